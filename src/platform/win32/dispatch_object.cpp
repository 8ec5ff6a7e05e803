/*
 * Calls a member of an automation object by name and turns the outcome into a Variant or an
 * AutomationError. Invoke looks up the member's id, lays the arguments out in InvokeArguments,
 * makes the call, and copies results back into the caller's list. InvokeArguments must live until
 * that copy is done, because the server is given pointers into its storage.
 */
#include "platform/win32/dispatch_object.h"

#include <oleauto.h>

#include <memory>
#include <string>

#include "base/errors.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/com_variant.h"
#include "platform/win32/system_message.h"
#include "platform/win32/wide_text.h"

namespace kelvo {
namespace {

using win32::ComVariant;

WORD FlagsFor(InvokeKind kind) {
  switch (kind) {
    case InvokeKind::Get:
      return DISPATCH_PROPERTYGET | DISPATCH_METHOD;
    case InvokeKind::Put:
      return DISPATCH_PROPERTYPUT;
    case InvokeKind::Call:
      return DISPATCH_METHOD | DISPATCH_PROPERTYGET;
  }
  return DISPATCH_METHOD;
}

// The server's own message for an exception it raised, else the system's text for its code.
std::u16string ExceptionMessage(EXCEPINFO& info) {
  // A server may postpone filling in the texts, so this has to run before the description is read.
  if (info.pfnDeferredFillIn) info.pfnDeferredFillIn(&info);
  std::u16string message;
  if (info.bstrDescription)
    message = win32::FromWide(info.bstrDescription, SysStringLen(info.bstrDescription));
  if (message.empty()) message = win32::SystemMessage(info.scode ? info.scode : DISP_E_EXCEPTION);
  // The receiver of an EXCEPINFO owns its three strings; SysFreeString accepts null for those left
  // unset.
  SysFreeString(info.bstrSource);
  SysFreeString(info.bstrDescription);
  SysFreeString(info.bstrHelpFile);
  return message;
}

// The arguments as IDispatch::Invoke wants them: last first. Integers and empty slots are passed
// by reference into storage that outlives the call, so what the server writes can be read back.
class InvokeArguments {
 public:
  // The vectors get their full size at once and never grow, so the pointers taken into them stay
  // valid. With three arguments, args[0] lands in passed_[2] and args[2] in passed_[0].
  InvokeArguments(InvokeKind kind, const std::vector<Variant>& args)
      : values_(args.size()), integers_(args.size()), passed_(args.size()) {
    const size_t count = args.size();
    for (size_t i = 0; i < count; ++i) {
      VARIANTARG& passed = passed_[count - 1 - i];
      VariantInit(&passed);
      // The last argument of a Put is the value to assign, so it travels by value even when it is
      // an integer or empty.
      const bool newValue = kind == InvokeKind::Put && i + 1 == count;
      if (args[i].type() == Variant::Type::Int && !newValue) {
        integers_[i] = args[i].int_value();
        passed.vt = VT_BYREF | VT_I4;
        passed.plVal = &integers_[i];
      } else if (args[i].IsEmpty() && !newValue) {
        passed.vt = VT_BYREF | VT_VARIANT;
        passed.pvarVal = values_[i].get();
      } else {
        win32::ToComVariant(args[i], *values_[i].get());
        passed = values_[i].value();  // a view: values_ owns what it holds
      }
    }
  }

  DISPPARAMS Parameters(DISPID* namedArgument) {
    DISPPARAMS parameters{};
    parameters.rgvarg = passed_.data();
    parameters.cArgs = static_cast<UINT>(passed_.size());
    // Named arguments come first in rgvarg, so DISPID_PROPERTYPUT names passed_[0], the new value
    // of a Put. The id is borrowed and must outlive the call.
    if (namedArgument) {
      parameters.rgdispidNamedArgs = namedArgument;
      parameters.cNamedArgs = 1;
    }
    return parameters;
  }

  void CopyBack(std::vector<Variant>& args) const {
    const size_t count = args.size();
    for (size_t i = 0; i < count; ++i) {
      // The tag shows which arguments went by reference; those passed by value keep what the
      // caller gave.
      const VARTYPE type = passed_[count - 1 - i].vt;
      if (type == (VT_BYREF | VT_I4))
        args[i] = Variant::Int(integers_[i]);
      else if (type == (VT_BYREF | VT_VARIANT))
        args[i] = win32::FromComVariant(values_[i].value());
    }
  }

 private:
  std::vector<ComVariant> values_;
  std::vector<LONG> integers_;
  std::vector<VARIANTARG> passed_;
};

}  // namespace

Variant DispatchObject::Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) {
  win32::EnsureComApartment();
  // A string_view need not be terminated, and GetIDsOfNames needs a terminated name.
  std::u16string member(name);
  auto* names = const_cast<LPOLESTR>(win32::Wide(member));
  DISPID id = DISPID_UNKNOWN;
  HRESULT hr = dispatch_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
  if (FAILED(hr)) throw AutomationError(win32::SystemMessage(hr) + u": " + member);

  InvokeArguments arguments(kind, args);
  DISPID putId = DISPID_PROPERTYPUT;
  DISPPARAMS parameters = arguments.Parameters(kind == InvokeKind::Put ? &putId : nullptr);
  ComVariant result;
  EXCEPINFO exception{};
  UINT argumentError = 0;
  hr = dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, FlagsFor(kind), &parameters,
                         kind == InvokeKind::Put ? nullptr : result.get(), &exception, &argumentError);
  // Tested before the general failure check, which would match this code too and lose the server's
  // own message.
  if (hr == DISP_E_EXCEPTION) throw AutomationError(ExceptionMessage(exception));
  if (FAILED(hr)) throw AutomationError(win32::SystemMessage(hr));
  // Reached only after success, so a failed call leaves args as they were.
  arguments.CopyBack(args);
  return win32::FromComVariant(result.value());
}

}  // namespace kelvo
