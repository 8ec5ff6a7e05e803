/*
 * Finds an already running automation server by its ProgID through the running-object table and
 * hands it out as a DispatchObject, after ClassIdOf has readied COM on the calling thread.
 */
#include "platform/win32/com_automation.h"

#include <objbase.h>
#include <oleauto.h>
#include <wrl/client.h>

#include <memory>
#include <string>

#include "base/errors.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/dispatch_object.h"
#include "platform/win32/system_message.h"
#include "platform/win32/wide_text.h"

namespace kelvo {
namespace {

// Throws AutomationError for a ProgID that is not registered.
CLSID ClassIdOf(std::u16string_view progId) {
  win32::EnsureComApartment();
  const std::u16string name(progId);
  CLSID id{};
  const HRESULT hr = CLSIDFromProgID(win32::Wide(name), &id);
  if (FAILED(hr)) throw AutomationError(win32::SystemMessage(hr));
  return id;
}

}  // namespace

// A lookup that fails for whatever reason reads as false, but an unregistered ProgID throws from
// ClassIdOf instead.
bool ComAutomation::IsRunning(std::u16string_view progId) {
  const CLSID id = ClassIdOf(progId);
  Microsoft::WRL::ComPtr<IUnknown> object;
  return SUCCEEDED(::GetActiveObject(id, nullptr, object.GetAddressOf()));
}

AutoObjectPtr ComAutomation::GetActiveObject(std::u16string_view progId) {
  const CLSID id = ClassIdOf(progId);
  Microsoft::WRL::ComPtr<IUnknown> object;
  HRESULT hr = ::GetActiveObject(id, nullptr, object.GetAddressOf());
  if (FAILED(hr)) throw AutomationError(win32::SystemMessage(hr));
  Microsoft::WRL::ComPtr<IDispatch> dispatch;
  // A running object that offers no IDispatch fails here, since DispatchObject reaches members by
  // name through that interface.
  hr = object.As(&dispatch);
  if (FAILED(hr)) throw AutomationError(win32::SystemMessage(hr));
  return std::make_shared<DispatchObject>(std::move(dispatch));
}

}  // namespace kelvo
