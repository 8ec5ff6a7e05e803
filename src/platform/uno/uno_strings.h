#pragma once
// Texts between Kelvo (UTF-16 in std::u16string) and UNO (UTF-16 in OUString): the same code
// units, copied. The SDK's code unit is an unsigned 16-bit integer of the same layout.

#include <rtl/ustring.hxx>
#include <string>
#include <string_view>

namespace kelvo::uno {

inline rtl::OUString ToOUString(std::u16string_view text) {
  return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.data()),
                       static_cast<sal_Int32>(text.size()));
}

inline std::u16string FromOUString(const rtl::OUString& text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text.getStr()),
                        static_cast<size_t>(text.getLength()));
}

}  // namespace kelvo::uno
