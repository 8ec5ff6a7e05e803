/*
 * Converts values between Variant and VARIANT in both directions, recursing through arrays and
 * wrapping dispatch pointers as DispatchObject. On the way out, the filled VARIANT owns its
 * string, array or object reference, and its holder must clear it. On the way in, references are
 * resolved first, then arrays, then single values. Types without a counterpart raise
 * AutomationError. A round trip need not keep the type: an unsigned 32-bit integer comes in as a
 * real and goes out as VT_R8.
 */
#include "platform/win32/com_variant.h"

#include <oleauto.h>

#include <cstdio>
#include <string>

#include "base/errors.h"
#include "platform/win32/dispatch_object.h"
#include "platform/win32/system_message.h"
#include "platform/win32/wide_text.h"

namespace kelvo::win32 {
namespace {

void Check(HRESULT hr) {
  if (FAILED(hr)) throw AutomationError(SystemMessage(hr));
}

// VARTYPE is 16 bits wide, so the number has at most five digits (65535) and fits the buffer. The
// digits are ASCII, which is why widening them one by one gives valid UTF-16.
[[noreturn]] void Unsupported(VARTYPE type) {
  char code[16];
  std::snprintf(code, sizeof code, "%u", static_cast<unsigned>(type));
  std::u16string message = u"扱えないバリアント型です: ";
  for (const char* p = code; *p; ++p) message += static_cast<char16_t>(*p);
  throw AutomationError(message);
}

bool AllOfType(const std::vector<Variant>& items, Variant::Type type) {
  // Without this an empty list would pass for a list of reals; it goes out as an empty VT_VARIANT
  // array instead.
  if (items.empty()) return false;
  for (const Variant& item : items)
    if (item.type() != type) return false;
  return true;
}

// Creates the SAFEARRAY and fills it through `fill(data)`; destroys it when filling throws.
template <typename Element, typename Fill>
SAFEARRAY* MakeArray(VARTYPE type, size_t count, Fill fill) {
  SAFEARRAY* array = SafeArrayCreateVector(type, 0, static_cast<ULONG>(count));
  if (!array) throw AutomationError(SystemMessage(E_OUTOFMEMORY));
  void* data = nullptr;
  Check(SafeArrayAccessData(array, &data));
  try {
    fill(static_cast<Element*>(data));
  } catch (...) {
    // The access lock has to go first, because SafeArrayDestroy refuses a locked array. Destroying
    // it also clears the VARIANT elements filled before the throw.
    SafeArrayUnaccessData(array);
    SafeArrayDestroy(array);
    throw;
  }
  SafeArrayUnaccessData(array);
  return array;
}

SAFEARRAY* ToSafeArray(const std::vector<Variant>& items, VARTYPE& elementType) {
  if (AllOfType(items, Variant::Type::Real)) {
    elementType = VT_R8;
    return MakeArray<double>(VT_R8, items.size(), [&](double* data) {
      for (size_t i = 0; i < items.size(); ++i) data[i] = items[i].real_value();
    });
  }
  if (AllOfType(items, Variant::Type::Short)) {
    elementType = VT_I2;
    return MakeArray<SHORT>(VT_I2, items.size(), [&](SHORT* data) {
      for (size_t i = 0; i < items.size(); ++i) data[i] = static_cast<SHORT>(items[i].int_value());
    });
  }
  elementType = VT_VARIANT;
  return MakeArray<VARIANT>(VT_VARIANT, items.size(), [&](VARIANT* data) {
    // The new array's elements start zeroed, which is VT_EMPTY, so each slot meets ToComVariant's
    // demand for an empty target. An item that is itself an array recurses from here.
    for (size_t i = 0; i < items.size(); ++i) ToComVariant(items[i], data[i]);
  });
}

// The element type of an array that may not carry it (arrays made without a type record).
VARTYPE ElementType(SAFEARRAY* array) {
  VARTYPE type = VT_EMPTY;
  if (SUCCEEDED(SafeArrayGetVartype(array, &type)) && type != VT_EMPTY) return type;
  // The feature flags still tell these four kinds apart when no type is recorded. For the rest the
  // element type stays unknown, and the error names plain VT_ARRAY, 8192.
  if (array->fFeatures & FADF_VARIANT) return VT_VARIANT;
  if (array->fFeatures & FADF_BSTR) return VT_BSTR;
  if (array->fFeatures & FADF_DISPATCH) return VT_DISPATCH;
  if (array->fFeatures & FADF_UNKNOWN) return VT_UNKNOWN;
  Unsupported(VT_ARRAY);
}

Variant FromSafeArray(SAFEARRAY* array) {
  if (!array) return Variant::Array({});
  if (SafeArrayGetDim(array) != 1) throw AutomationError(u"多次元の配列は扱えません");
  const VARTYPE type = ElementType(array);
  // Rejected before an element is fetched: a record may be larger than the VARIANT field the loop
  // reads into.
  if (type == VT_RECORD || type == VT_VOID || type == VT_EMPTY || type == VT_NULL) Unsupported(type);
  LONG lower = 0, upper = -1;
  Check(SafeArrayGetLBound(array, 1, &lower));
  Check(SafeArrayGetUBound(array, 1, &upper));
  std::vector<Variant> items;
  // Both bounds are inclusive: 1 to 3 gives three items. An empty array has its upper bound one
  // below the lower, such as 0 and -1, so nothing is reserved and the loop does not run.
  items.reserve(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0);
  for (LONG i = lower; i <= upper; ++i) {
    ComVariant element;
    if (type == VT_VARIANT) {
      // SafeArrayGetElement copies strings and adds references, so the element owns its content
      // and its destructor releases it.
      Check(SafeArrayGetElement(array, &i, element.get()));
    } else if (type == VT_DECIMAL) {
      // A DECIMAL covers the whole VARIANT, type tag included, so the tag must be written after
      // the fetch.
      Check(SafeArrayGetElement(array, &i, &element.get()->decVal));
      element.get()->vt = type;
    } else {
      // The element lands in the VARIANT's value field, which all value types share.
      Check(SafeArrayGetElement(array, &i, &element.get()->llVal));
      // Set only after a successful fetch: if the fetch throws, the VARIANT is still VT_EMPTY and
      // clearing it touches no stray pointer.
      element.get()->vt = type;
    }
    items.push_back(FromComVariant(element.value()));
  }
  return Variant::Array(std::move(items));
}

Variant FromDispatch(IDispatch* dispatch) {
  // Building the ComPtr from the raw pointer adds a reference, so the object stays alive after the
  // source VARIANT is cleared. A null pointer becomes an object value holding null.
  return Variant::Object(
      dispatch ? std::make_shared<DispatchObject>(Microsoft::WRL::ComPtr<IDispatch>(dispatch)) : nullptr);
}

}  // namespace

void ToComVariant(const Variant& value, VARIANT& out) {
  switch (value.type()) {
    case Variant::Type::Empty:
      out.vt = VT_EMPTY;
      return;
    case Variant::Type::Bool:
      out.vt = VT_BOOL;
      // VARIANT_TRUE is -1 with all bits set, not 1, so the bool cannot simply be assigned.
      out.boolVal = value.bool_value() ? VARIANT_TRUE : VARIANT_FALSE;
      return;
    case Variant::Type::Short:
      out.vt = VT_I2;
      out.iVal = static_cast<SHORT>(value.int_value());
      return;
    case Variant::Type::Int:
      out.vt = VT_I4;
      out.lVal = value.int_value();
      return;
    case Variant::Type::Real:
      out.vt = VT_R8;
      out.dblVal = value.real_value();
      return;
    case Variant::Type::Text: {
      const std::u16string& text = value.text_value();
      BSTR bstr =
          SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size()));
      // Thrown before the type is set, so `out` remains empty and its owner can still clear it.
      if (!bstr) throw AutomationError(SystemMessage(E_OUTOFMEMORY));
      out.vt = VT_BSTR;
      out.bstrVal = bstr;
      return;
    }
    case Variant::Type::Array: {
      VARTYPE elementType = VT_VARIANT;
      SAFEARRAY* array = ToSafeArray(value.items(), elementType);
      // Tagged only now, because ToSafeArray may throw and `out` must not claim an array it lacks.
      out.vt = VT_ARRAY | elementType;
      out.parray = array;
      return;
    }
    case Variant::Type::Object: {
      if (!value.object()) {
        out.vt = VT_DISPATCH;
        out.pdispVal = nullptr;
        return;
      }
      // Only a DispatchObject has an IDispatch pointer to pass on; other AutoObject
      // implementations are refused.
      auto* object = dynamic_cast<DispatchObject*>(value.object().get());
      if (!object) throw AutomationError(u"オートメーション オブジェクトではない値は渡せません");
      out.vt = VT_DISPATCH;
      out.pdispVal = object->dispatch();
      // VariantClear releases one reference, so the VARIANT needs its own beside the one the
      // DispatchObject holds.
      out.pdispVal->AddRef();
      return;
    }
    case Variant::Type::Error:
      out.vt = VT_ERROR;
      out.scode = value.int_value();
      return;
  }
}

Variant FromComVariant(const VARIANT& value) {
  const VARTYPE type = value.vt;
  // Followed by hand so that the inner VARIANT goes through every rule again, a further reference
  // or an array included.
  if (type == (VT_BYREF | VT_VARIANT)) return value.pvarVal ? FromComVariant(*value.pvarVal) : Variant();
  if (type & VT_BYREF) {
    ComVariant copy;
    // Copies what the reference points to, so the copy has no VT_BYREF and the second call reaches
    // the array or value cases. The cast only suits the API's signature.
    Check(VariantCopyInd(copy.get(), const_cast<VARIANT*>(&value)));
    return FromComVariant(copy.value());
  }
  if (type & VT_ARRAY) return FromSafeArray(value.parray);
  switch (type) {
    case VT_EMPTY:
    case VT_NULL:
      return Variant();
    case VT_BOOL:
      return Variant::Bool(value.boolVal != VARIANT_FALSE);
    case VT_I2:
      // Kept apart from Int so that an array of 16-bit integers goes back out as VT_I2.
      return Variant::Short(value.iVal);
    case VT_I4:
      return Variant::Int(value.lVal);
    case VT_INT:
      return Variant::Int(value.intVal);
    case VT_I1:
      return Variant::Int(value.cVal);
    case VT_UI1:
      return Variant::Int(value.bVal);
    case VT_UI2:
      return Variant::Int(value.uiVal);
    case VT_UI4:
      // Read as a real because values above 2147483647, such as 4000000000, do not fit a signed
      // 32-bit integer.
      return Variant::Real(value.ulVal);
    case VT_UINT:
      return Variant::Real(value.uintVal);
    case VT_I8:
      // A double is exact for integers up to 2^53; beyond that the nearest one is taken, so
      // 9007199254740993 reads as 9007199254740992.
      return Variant::Real(static_cast<double>(value.llVal));
    case VT_UI8:
      return Variant::Real(static_cast<double>(value.ullVal));
    case VT_R4:
      return Variant::Real(value.fltVal);
    case VT_R8:
      return Variant::Real(value.dblVal);
    case VT_DATE: {
      // A date cell shows the user a date, not its serial number: the system's short date form in
      // the user's locale (and the time, when the value has one).
      BSTR text = nullptr;
      Check(VarBstrFromDate(value.date, LOCALE_USER_DEFAULT, 0, &text));
      Variant date = Variant::Text(text ? FromWide(text, SysStringLen(text)) : std::u16string());
      SysFreeString(text);
      return date;
    }
    case VT_CY:
    case VT_DECIMAL: {
      ComVariant real;
      // OLE does the scaling: a currency is stored as an integer of ten-thousandths, so 125000
      // becomes 12.5.
      Check(VariantChangeType(real.get(), const_cast<VARIANT*>(&value), 0, VT_R8));
      return Variant::Real(real.value().dblVal);
    }
    case VT_BSTR:
      return Variant::Text(value.bstrVal ? FromWide(value.bstrVal, SysStringLen(value.bstrVal))
                                         : std::u16string());
    case VT_DISPATCH:
      return FromDispatch(value.pdispVal);
    case VT_UNKNOWN: {
      if (!value.punkVal) return Variant::Object(nullptr);
      Microsoft::WRL::ComPtr<IDispatch> dispatch;
      // An object without IDispatch cannot be called by name, so it counts as an unsupported type.
      if (FAILED(value.punkVal->QueryInterface(IID_IDispatch,
                                               reinterpret_cast<void**>(dispatch.GetAddressOf()))))
        Unsupported(type);
      return Variant::Object(std::make_shared<DispatchObject>(std::move(dispatch)));
    }
    case VT_ERROR:
      // The code is kept as a value, not thrown, and ToComVariant writes the same code back.
      return Variant::Error(value.scode);
    default:
      Unsupported(type);
  }
}

}  // namespace kelvo::win32
