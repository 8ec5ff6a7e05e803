// The ANSI code page of the Japanese systems Kelvo is made for, code page 932, through iconv.
// "CP932" rather than "SHIFT_JIS": only CP932 holds the vendor characters (①, ㎡, 髙, ～) and keeps
// 0x5C a backslash.

#include <errno.h>
#include <iconv.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "base/decode_output.h"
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

// Bytes that are characters of their own in Windows' code page 932 and that iconv's CP932 lacks:
// read and written as Windows does, so that a file goes through Kelvo unchanged on either system.
struct SingleByte {
  unsigned char byte;
  char16_t unit;
};
constexpr SingleByte kSingleBytes[] = {
    {0x80, 0x0080}, {0xA0, 0xF8F0}, {0xFD, 0xF8F1}, {0xFE, 0xF8F2}, {0xFF, 0xF8F3},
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

// The unit of a byte that iconv does not read as the start of a character: its own character for
// the few of kSingleBytes, otherwise U+FFFD.
char16_t SingleByteUnit(unsigned char byte) {
  for (const SingleByte& single : kSingleBytes) {
    if (single.byte == byte) return single.unit;
  }
  return 0xFFFD;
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
    // A byte that starts no character iconv knows, or a character cut off at the end.
    MakeRoom(out, written, 1);
    out[written++] = SingleByteUnit(static_cast<unsigned char>(*in));
    ++in;
    --inLeft;
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
  }
  return written;
}

// What a character of the basic plane is written as, asked of iconv the first time the character
// is written and remembered (survey text has few distinct characters, and writers encode it value
// by value). A character is written only as bytes that read back as that very character: iconv
// writes some characters the code page lacks as a look-alike (¥ as the backslash, — as the bytes
// of ―, 〜 as those of ～), and those, like every character iconv refuses, are one "?".
// An entry is 0 while unknown, else kKnown with one or two bytes, the first in the high byte.
constexpr std::uint32_t kKnown = 1u << 31;
constexpr std::uint32_t kTwoBytes = 1u << 30;
std::atomic<std::uint32_t> characterBytes[0x10000];

std::uint32_t OneByte(unsigned char byte) {
  return kKnown | byte;
}

std::uint32_t AskIconv(char16_t c) {
  for (const SingleByte& single : kSingleBytes) {
    if (single.unit == c) return OneByte(single.byte);
  }
  const char input[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  char* in = const_cast<char*>(input);
  size_t inLeft = sizeof input;
  char bytes[4];
  char* outPtr = bytes;
  size_t outLeft = sizeof bytes;
  if (iconv(EncodingConverter(), &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
    return OneByte('?');
  const size_t length = static_cast<size_t>(outPtr - bytes);
  if (length < 1 || length > 2) return OneByte('?');
  std::u16string back;
  back.resize(DecodeStretch(DecodingConverter(), std::string_view(bytes, length), back, 0));
  if (back.size() != 1 || back[0] != c) return OneByte('?');
  if (length == 1) return OneByte(static_cast<unsigned char>(bytes[0]));
  return kKnown | kTwoBytes | static_cast<unsigned char>(bytes[0]) << 8 |
         static_cast<unsigned char>(bytes[1]);
}

// Writes the bytes of `c`, which is neither ASCII nor a surrogate, at `to`; returns the end.
char* PutCharacter(char16_t c, char* to) {
  std::uint32_t entry = characterBytes[c].load(std::memory_order_relaxed);
  if (entry == 0) {
    entry = AskIconv(c);
    // Every thread that asks gets the same answer: no order among threads is needed.
    characterBytes[c].store(entry, std::memory_order_relaxed);
  }
  if (entry & kTwoBytes) *to++ = static_cast<char>(entry >> 8 & 0xFF);
  *to++ = static_cast<char>(entry & 0xFF);
  return to;
}

}  // namespace

std::string EncodeAnsi(std::u16string_view text) {
  // No character takes more than two bytes.
  std::string out(text.size() * 2, '\0');
  char* to = out.data();
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c < 0x80) {
      *to++ = static_cast<char>(c);
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      // Nothing beyond the basic plane is in the code page: a pair of surrogates is one character,
      // one "?"; a surrogate without its other half is a unit alone, one "?" too.
      if (IsHighSurrogate(c) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) ++i;
      *to++ = '?';
    } else {
      to = PutCharacter(c, to);
    }
  }
  out.resize(static_cast<size_t>(to - out.data()));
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
