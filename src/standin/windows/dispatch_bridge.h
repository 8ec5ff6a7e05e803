#pragma once
// An automation object of the stand-ins as a COM server: IDispatch over the AutoObject that the
// stand-in answers in-process, so that another program's late-bound calls reach the very object
// model the stand-ins answer on Linux. A name the object has gets its DISPID on first use and
// keeps it; one it has not is refused there (DISP_E_UNKNOWNNAME), as the real servers refuse it.

#include <windows.h>
// The stand-in desktop has a CreateWindow of its own.
#undef CreateWindow

#include <oaidl.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/automation.h"

namespace kelvo::standin::windows {

class DispatchBridge : public IDispatch {
 public:
  // Told of every call before it is made (a scripted user acts in the middle of a transfer).
  using CallListener = std::function<void(std::u16string_view name)>;

  // A new COM object with one reference, which the caller owns.
  static DispatchBridge* Wrap(AutoObjectPtr object, CallListener listener = {});

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // Without type information: callers bind by name, as Kelvo does.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                   EXCEPINFO* exception, UINT* argumentError) override;

 private:
  DispatchBridge(AutoObjectPtr object, CallListener listener)
      : object_(std::move(object)), listener_(std::move(listener)) {}
  virtual ~DispatchBridge() = default;
  // The result as the caller receives it: objects become bridges of their own.
  void ToResult(const Variant& value, VARIANT& out);
  // What the object wrote into an argument goes back to a caller that passed it by reference.
  void WriteBack(const Variant& value, VARIANT& passed);

  AutoObjectPtr object_;
  CallListener listener_;
  std::vector<std::u16string> names_;  // DISPID n is names_[n - 1]
  LONG references_ = 1;
};

}  // namespace kelvo::standin::windows
