#pragma once
// Equality of names without regard to the case of ASCII letters, as the profile functions, the
// CAD and the spreadsheet compare section, key, layer and literal names; other characters must
// be the same.

#include <string_view>

namespace kelvo {

constexpr char16_t FoldAsciiCase(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

constexpr bool EqualsIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldAsciiCase(a[i]) != FoldAsciiCase(b[i])) return false;
  return true;
}

}  // namespace kelvo
