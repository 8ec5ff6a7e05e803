#pragma once
// Kelvo's texts are UTF-16 code units, as are the system's wide strings: converting is a cast.

#include <string>
#include <string_view>

namespace kelvo::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide characters are UTF-16 code units");

// The text as a terminated wide string; the argument must outlive the pointer.
inline const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

inline std::u16string FromWide(const wchar_t* text, size_t length) {
  return std::u16string(reinterpret_cast<const char16_t*>(text), length);
}
inline std::u16string FromWide(std::wstring_view text) {
  return FromWide(text.data(), text.size());
}

}  // namespace kelvo::win32
