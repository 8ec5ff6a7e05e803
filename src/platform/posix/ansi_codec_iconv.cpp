// The ANSI code page of the Japanese systems Kelvo is made for, code page 932, through iconv.
// "CP932" rather than "SHIFT_JIS": only CP932 holds the vendor characters (①, ㎡, 髙, ～) and keeps
// 0x5C a backslash.

#include <errno.h>
#include <iconv.h>

#include <cstring>
#include <stdexcept>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv cannot convert to code page 932");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::string EncodeAnsi(std::u16string_view text) {
  Converter converter("CP932", "UTF-16LE");
  std::string out;
  out.reserve(text.size() * 2);
  std::string input;
  input.resize(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    input[2 * i] = static_cast<char>(text[i] & 0xFF);
    input[2 * i + 1] = static_cast<char>(text[i] >> 8);
  }
  char* in = input.data();
  size_t inLeft = input.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(converter.get(), &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // A character the code page cannot hold (or a lone surrogate): one "?" in its place.
    out += '?';
    const size_t consumed = input.size() - inLeft;
    const char16_t unit = text[consumed / 2];
    const size_t skip = IsHighSurrogate(unit) && inLeft >= 4 ? 4 : 2;
    in += std::min(skip, inLeft);
    inLeft -= std::min(skip, inLeft);
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

std::u16string DecodeAnsi(std::string_view bytes) {
  Converter converter("UTF-16LE", "CP932");
  std::u16string out;
  out.reserve(bytes.size());
  std::string input(bytes);
  char* in = input.data();
  size_t inLeft = input.size();
  char buffer[8192];
  auto flush = [&](char* end) {
    for (char* p = buffer; p + 1 < end; p += 2)
      out += static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
  };
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t rc = iconv(converter.get(), &in, &inLeft, &outPtr, &outLeft);
    flush(outPtr);
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // A byte that starts no valid character, or a character cut off at the end.
    out += static_cast<char16_t>(0xFFFD);
    ++in;
    --inLeft;
    iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace kelvo
