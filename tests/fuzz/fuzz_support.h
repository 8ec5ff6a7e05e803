#pragma once
// What the fuzz targets share: turning libFuzzer's bytes into the texts Kelvo reads, and stopping
// with a message when a property does not hold (libFuzzer then keeps the input as a finding).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text_codec.h"

namespace kelvo::fuzz {

inline std::string_view Bytes(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Pairs of bytes as UTF-16 units (little-endian), so that lone surrogates and every other unit a
// clipboard or a UTF-16 file can hold come up; an odd last byte is dropped.
inline std::u16string Units(std::string_view bytes) {
  std::u16string text(bytes.size() / 2, u'\0');
  for (size_t i = 0; i < text.size(); ++i)
    text[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                    static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
  return text;
}

[[noreturn]] inline void Fail(const char* what, std::u16string_view detail = {}) {
  std::fprintf(stderr, "property broken: %s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  %s\n", ToUtf8(detail).c_str());
  std::abort();
}

inline void Expect(bool holds, const char* what, std::u16string_view detail = {}) {
  if (!holds) Fail(what, detail);
}

}  // namespace kelvo::fuzz
