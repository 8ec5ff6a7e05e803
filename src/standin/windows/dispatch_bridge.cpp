/*
 * Turns late-bound COM calls into calls on an AutoObject and its answers back into VARIANTs. A
 * caller first gets a DISPID from GetIDsOfNames, which appends new names to names_; Invoke maps
 * the DISPID back to the name, reverses the arguments, tells the listener and calls the object.
 * Objects in the answer are wrapped in new bridges, so further calls on them take the same path.
 * Exceptions from the call become EXCEPINFO, since they must not cross the COM boundary.
 */
#include "standin/windows/dispatch_bridge.h"

#include <oleauto.h>

#include <exception>

#include "base/ascii_case.h"
#include "base/errors.h"
#include "platform/win32/com_variant.h"
#include "platform/win32/system_message.h"
#include "platform/win32/wide_text.h"

namespace kelvo::standin::windows {
namespace {

InvokeKind KindOf(WORD flags) {
  if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) return InvokeKind::Put;
  // Callers ask for a property or a method alike; the object takes either for the other.
  return (flags & DISPATCH_PROPERTYGET) ? InvokeKind::Get : InvokeKind::Call;
}

BSTR Bstr(const std::u16string& text) {
  return SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
}

// The server's failure as the caller's EXCEPINFO: the message is what Kelvo's error box shows.
HRESULT Raise(EXCEPINFO* exception, const std::u16string& message, const std::u16string& source) {
  if (!exception) return DISP_E_EXCEPTION;
  *exception = EXCEPINFO{};
  // The receiver of the EXCEPINFO frees these strings.
  exception->bstrSource = Bstr(source);
  exception->bstrDescription = Bstr(message);
  exception->scode = DISP_E_EXCEPTION;
  return DISP_E_EXCEPTION;
}

}  // namespace

DispatchBridge* DispatchBridge::Wrap(AutoObjectPtr object, CallListener listener) {
  return new DispatchBridge(std::move(object), std::move(listener));
}

HRESULT DispatchBridge::QueryInterface(REFIID riid, void** object) {
  if (!object) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch) {
    *object = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG DispatchBridge::AddRef() {
  return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG DispatchBridge::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  // Returns the local copy, because the object may be gone and references_ with it.
  return static_cast<ULONG>(left);
}

HRESULT DispatchBridge::GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 0;
  return S_OK;
}

HRESULT DispatchBridge::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

// Gives out DISPIDs by position: if the first known name asked for is "Rows" it gets 1, "Name"
// then gets 2, and "ROWS" later finds 1 again. Entries are never removed or reordered, since
// callers may keep a DISPID.
HRESULT DispatchBridge::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  for (UINT n = 0; n < count; ++n) {
    const std::u16string name = win32::FromWide(names[n], names[n] ? wcslen(names[n]) : 0);
    ids[n] = DISPID_UNKNOWN;
    // Only the member's name has a DISPID here; named arguments are not taken.
    if (n > 0 || name.empty() || !object_->HasMember(name)) continue;
    for (size_t i = 0; i < names_.size() && ids[n] == DISPID_UNKNOWN; ++i)
      if (EqualsIgnoringAsciiCase(names_[i], name)) ids[n] = static_cast<DISPID>(i + 1);
    if (ids[n] == DISPID_UNKNOWN) {
      names_.push_back(name);
      ids[n] = static_cast<DISPID>(names_.size());
    }
  }
  // A request with argument names fails as a whole, though ids[0] may hold a usable DISPID.
  return count > 1 || ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT DispatchBridge::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO* exception, UINT* argumentError) {
  if (id < 1 || static_cast<size_t>(id) > names_.size()) return DISP_E_MEMBERNOTFOUND;
  if (!params) return E_INVALIDARG;
  const std::u16string& name = names_[static_cast<size_t>(id) - 1];
  const InvokeKind kind = KindOf(flags);
  // By COM convention a property put passes its new value as one named argument; other calls may
  // have none here.
  if (params->cNamedArgs > (kind == InvokeKind::Put ? 1u : 0u)) return DISP_E_NONAMEDARGS;
  // Arguments arrive last first.
  std::vector<Variant> args;
  args.reserve(params->cArgs);
  for (UINT i = params->cArgs; i-- > 0;) {
    try {
      args.push_back(win32::FromComVariant(params->rgvarg[i]));
    } catch (const AutomationError&) {
      // The index is the position in rgvarg, not in the reordered args.
      if (argumentError) *argumentError = i;
      return DISP_E_TYPEMISMATCH;
    }
  }
  // Kept to see which arguments the object changed; the rest are not written back.
  const std::vector<Variant> passed = args;
  try {
    if (listener_) listener_(name);
    const Variant value = object_->Invoke(kind, name, args);
    for (size_t i = 0; i < args.size(); ++i)
      if (!(args[i] == passed[i])) WriteBack(args[i], params->rgvarg[args.size() - 1 - i]);
    if (result) {
      // Initialised without clearing, as the result is an out parameter whose old content is
      // undefined.
      VariantInit(result);
      ToResult(value, *result);
    }
    return S_OK;
  } catch (const KelvoError& e) {
    return Raise(exception, e.message(), u"Kelvo");
  } catch (const std::exception&) {
    return Raise(exception, win32::SystemMessage(E_UNEXPECTED), u"Kelvo");
  }
}

void DispatchBridge::WriteBack(const Variant& value, VARIANT& passed) {
  if (passed.vt == (VT_BYREF | VT_VARIANT) && passed.pvarVal) {
    // Releases what the caller's variant held before it is overwritten.
    VariantClear(passed.pvarVal);
    ToResult(value, *passed.pvarVal);
  } else if (passed.vt == (VT_BYREF | VT_I4) && passed.plVal) {
    *passed.plVal = value.AsInt();
  }
}

void DispatchBridge::ToResult(const Variant& value, VARIANT& out) {
  if (value.type() == Variant::Type::Object) {
    out.vt = VT_DISPATCH;
    // The new bridge's single reference passes to the receiver, and the listener goes along so
    // that calls on the nested object are reported too.
    out.pdispVal = value.object() ? Wrap(value.object(), listener_) : nullptr;
    return;
  }
  win32::ToComVariant(value, out);
}

}  // namespace kelvo::standin::windows
