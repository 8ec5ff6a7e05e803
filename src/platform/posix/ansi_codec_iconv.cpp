// The ANSI code page of the Japanese systems Kelvo is made for, code page 932, through iconv.
// "CP932" rather than "SHIFT_JIS": only CP932 holds the vendor characters (①, ㎡, 髙, ～) and keeps
// 0x5C a backslash.

#include <errno.h>
#include <iconv.h>

#include <bit>
#include <cstring>
#include <stdexcept>

#include "platform/decode_output.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv does not know code page 932");
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Opening a converter costs more than converting a line, and some callers convert line by line
// (each DXF value, each settings line): one converter per thread and direction, reset before each
// use.
iconv_t DecodingConverter() {
  thread_local const Converter converter(std::endian::native == std::endian::big ? "UTF-16BE" : "UTF-16LE",
                                         "CP932");
  iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  return converter.get();
}

iconv_t EncodingConverter() {
  thread_local const Converter converter("CP932", "UTF-16LE");
  iconv(converter.get(), nullptr, nullptr, nullptr, nullptr);
  return converter.get();
}

// Where the stretch for iconv that starts at `from` ends: before a run of ASCII long enough to be
// worth widening apart (a call of iconv costs as much as a few dozen bytes, and Japanese text
// has ASCII trail bytes and short ASCII gaps throughout). The first byte of such a run stays in
// the stretch, as it may be the trail byte of a double-byte character; the next one always starts
// a character, as no ASCII byte starts a double-byte one.
const char* StretchEnd(const char* from, const char* end) {
  constexpr int kRunWorthWidening = 16;
  int ascii = 0;
  for (const char* p = from; p < end; ++p) {
    if (static_cast<unsigned char>(*p) >= 0x80) {
      ascii = 0;
    } else if (++ascii > kRunWorthWidening) {
      return p - kRunWorthWidening + 1;
    }
  }
  return end;
}

// Decodes `stretch` into `out` from unit `written` on and returns the units written by then. The
// text grows in steps as iconv fills it (iconv stops short with E2BIG and goes on when given more
// room), however long the stretch.
size_t DecodeStretch(iconv_t converter, std::string_view stretch, std::u16string& out, size_t written) {
  // iconv never writes through its input pointer.
  char* in = const_cast<char*>(stretch.data());
  size_t inLeft = stretch.size();
  while (inLeft > 0) {
    MakeRoom(out, written, 1);
    char* const start = reinterpret_cast<char*>(out.data() + written);
    char* outPtr = start;
    size_t outLeft = (out.size() - written) * sizeof(char16_t);
    const size_t rc = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    const int error = errno;
    written += static_cast<size_t>(outPtr - start) / sizeof(char16_t);
    if (rc != static_cast<size_t>(-1)) break;
    if (error == E2BIG) {
      // More than the room left, even should a character ever need two units.
      MakeRoom(out, written, out.size() - written + 2);
      continue;
    }
    // A byte that starts no valid character, or a character cut off at the end.
    MakeRoom(out, written, 1);
    out[written++] = 0xFFFD;
    ++in;
    --inLeft;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  return written;
}

// glibc's converters drop the tag characters (U+E0000 to U+E007F) without a word, where any other
// character the code page lacks stops the conversion: such a pair is found beforehand.
bool IsTagCharacter(std::u16string_view text, size_t i) {
  return text[i] == 0xDB40 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDC7F;
}

void EncodeStretch(std::u16string_view text, std::string& out) {
  iconv_t converter = EncodingConverter();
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
    const size_t rc = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, static_cast<size_t>(outPtr - buffer));
    if (rc != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // A character the code page cannot hold, or a lone surrogate: one "?" in its place. A pair
    // of surrogates is one character; a high surrogate without its low one is a unit alone, and
    // the unit after it is read again on its own.
    out += '?';
    const size_t at = (input.size() - inLeft) / 2;
    const bool pair = IsHighSurrogate(text[at]) && at + 1 < text.size() && IsLowSurrogate(text[at + 1]);
    const size_t skip = pair ? 4 : 2;
    in += skip;
    inLeft -= skip;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
}

}  // namespace

std::string EncodeAnsi(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  // A tag character is one the code page cannot hold, a "?" like the others.
  size_t from = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsTagCharacter(text, i)) continue;
    EncodeStretch(text.substr(from, i - from), out);
    out += '?';
    from = ++i + 1;
  }
  EncodeStretch(text.substr(from), out);
  return out;
}

std::u16string DecodeAnsi(std::string_view bytes) {
  // A character of the code page is one or two bytes and always one UTF-16 unit, and a byte that
  // is not valid becomes one U+FFFD: the text never outgrows a capacity of one unit per byte.
  std::u16string out;
  out.reserve(bytes.size());
  size_t written = 0;
  iconv_t converter = nullptr;  // opened only for text that is not all ASCII
  const char* from = bytes.data();
  const char* const end = from + bytes.size();
  while (from < end) {
    from = AppendAsciiRun(from, end, out, written);
    if (from == end) break;
    const char* const stretchEnd = StretchEnd(from, end);
    const std::string_view stretch(from, static_cast<size_t>(stretchEnd - from));
    if (!converter) converter = DecodingConverter();
    written = DecodeStretch(converter, stretch, out, written);
    from = stretchEnd;
  }
  out.resize(written);
  return out;
}

}  // namespace kelvo
