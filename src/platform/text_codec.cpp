#include "platform/text_codec.h"

#include <bit>
#include <cstring>

#include "platform/decode_output.h"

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

// Unpaired surrogates pass through as they are; an odd last byte is one U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian) {
  const size_t units = bytes.size() / 2;
  std::u16string out(units + bytes.size() % 2, kReplacement);
  if (bigEndian == (std::endian::native == std::endian::big)) {
    if (units > 0) std::memcpy(out.data(), bytes.data(), units * sizeof(char16_t));
    return out;
  }
  for (size_t i = 0; i < units; ++i) {
    const auto b0 = static_cast<unsigned char>(bytes[2 * i]);
    const auto b1 = static_cast<unsigned char>(bytes[2 * i + 1]);
    out[i] = static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
  }
  return out;
}

}  // namespace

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
    const auto b = static_cast<unsigned char>(bytes[i]);
    int length;
    char32_t cp;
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
      out[written++] = kReplacement;
      ++i;
      continue;
    }
    bool valid = i + length <= bytes.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if ((c & 0xC0) != 0x80)
        valid = false;
      else
        cp = cp << 6 | (c & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (!valid || cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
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

std::u16string DecodeTextFile(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return FromUtf8(bytes.substr(3));
  if (bytes.substr(0, 2) == "\xFF\xFE") return DecodeUtf16(bytes.substr(2), false);
  if (bytes.substr(0, 2) == "\xFE\xFF") return DecodeUtf16(bytes.substr(2), true);
  return DecodeAnsi(bytes);
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' || text[i] == u'\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

}  // namespace kelvo
