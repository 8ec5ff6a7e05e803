#include "base/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "base/decode_output.h"

namespace kelvo {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

void PutCodePoint(std::u16string& out, size_t& written, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    out[written++] = static_cast<char16_t>(0xD800 + (cp >> 10));
    out[written++] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    out[written++] = static_cast<char16_t>(cp);
  }
}

// The code point of the UTF-8 sequence that starts with a byte of 0x80 or above at bytes[i], and
// its length; 0 when the sequence is cut, overlong, a surrogate or beyond U+10FFFF.
int DecodeUtf8Sequence(std::string_view bytes, size_t i, char32_t& cp) {
  const auto b = static_cast<unsigned char>(bytes[i]);
  int length;
  if ((b & 0xE0) == 0xC0) {
    length = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (bytes.size() - i < static_cast<size_t>(length)) return 0;
  for (int k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(bytes[i + k]);
    if ((c & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (c & 0x3F);
  }
  static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  const size_t n = bytes.size();
  size_t i = 0;
  while (i < n) {
    while (i + 8 <= n) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + i, 8);
      if (word & 0x8080808080808080u) break;
      i += 8;
    }
    if (i == n) break;
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    char32_t cp;
    const int length = DecodeUtf8Sequence(bytes, i, cp);
    if (length == 0) return false;
    i += static_cast<size_t>(length);
  }
  return true;
}

std::u16string FromUtf8(std::string_view bytes) {
  // No sequence yields more units than it has bytes (four bytes make a surrogate pair, a bad byte
  // one U+FFFD).
  std::u16string out;
  out.reserve(bytes.size());
  size_t written = 0;
  const char* const end = bytes.data() + bytes.size();
  size_t i = 0;
  while (i < bytes.size()) {
    i = static_cast<size_t>(AppendAsciiRun(bytes.data() + i, end, out, written) - bytes.data());
    if (i == bytes.size()) break;
    MakeRoom(out, written, std::min<size_t>(4, bytes.size() - i));
    char32_t cp;
    const int length = DecodeUtf8Sequence(bytes, i, cp);
    if (length == 0) {
      // One U+FFFD for the first byte alone: the bytes after it are read again on their own.
      out[written++] = kReplacement;
      ++i;
      continue;
    }
    PutCodePoint(out, written, cp);
    i += length;
  }
  out.resize(written);
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace kelvo
