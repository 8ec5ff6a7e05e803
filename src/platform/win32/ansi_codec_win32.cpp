// The ANSI code page of the running system (code page 932 on the Japanese systems Kelvo is made
// for), through the system's own conversion tables.

#include <windows.h>

#include <string>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

const wchar_t* AsWide(std::u16string_view text) {
  return reinterpret_cast<const wchar_t*>(text.data());
}

// UTF-8 as the ANSI code page takes neither a default character nor the best-fit switch.
bool AnsiIsUtf8() {
  return GetACP() == CP_UTF8;
}

std::string EncodeUnits(std::u16string_view text, DWORD flags, const char* defaultChar) {
  if (text.empty()) return {};
  const int units = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(CP_ACP, flags, AsWide(text), units, nullptr, 0, defaultChar, nullptr);
  if (size <= 0) return {};
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, flags, AsWide(text), units, out.data(), size, defaultChar, nullptr);
  return out;
}

// One character of `bytes` starting at `at` that converts strictly, or none.
int StrictCharLength(std::string_view bytes, size_t at, int maxCharSize) {
  for (int length = 1; length <= maxCharSize && at + length <= bytes.size(); ++length) {
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data() + at, length, nullptr, 0) > 0)
      return length;
  }
  return 0;
}

std::u16string DecodeStrict(std::string_view bytes) {
  const int size = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(),
                                       static_cast<int>(bytes.size()), nullptr, 0);
  if (size <= 0) return {};
  std::u16string out(static_cast<size_t>(size), u'\0');
  MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data(), static_cast<int>(bytes.size()),
                      reinterpret_cast<wchar_t*>(out.data()), size);
  return out;
}

}  // namespace

std::string EncodeAnsi(std::u16string_view text) {
  // No best fit: a character the code page cannot hold becomes a visible "?" rather than a look-alike
  // ("é" is not silently written as "e").
  if (AnsiIsUtf8()) return EncodeUnits(text, 0, nullptr);
  std::string out = EncodeUnits(text, WC_NO_BEST_FIT_CHARS, "?");
  if (out.empty() && !text.empty()) {
    // The whole text was refused: one character at a time, each refused one a "?".
    for (char16_t unit : text) {
      const std::string one = EncodeUnits(std::u16string_view(&unit, 1), WC_NO_BEST_FIT_CHARS, "?");
      out += one.empty() ? std::string("?") : one;
    }
  }
  return out;
}

std::u16string DecodeAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  std::u16string out = DecodeStrict(bytes);
  if (!out.empty()) return out;
  // Some bytes are not valid: decode character by character, each invalid byte a U+FFFD, so
  // that the valid text around it survives.
  CPINFO info{};
  const int maxCharSize = GetCPInfo(CP_ACP, &info) ? static_cast<int>(info.MaxCharSize) : 2;
  for (size_t at = 0; at < bytes.size();) {
    const int length = StrictCharLength(bytes, at, maxCharSize);
    if (length == 0) {
      out += static_cast<char16_t>(0xFFFD);
      ++at;
      continue;
    }
    out += DecodeStrict(bytes.substr(at, static_cast<size_t>(length)));
    at += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace kelvo
