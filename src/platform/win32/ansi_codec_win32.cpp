// The ANSI code page of the running system (code page 932 on the Japanese systems Kelvo is made
// for), through the system's own conversion tables.

#include <windows.h>

#include <algorithm>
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

wchar_t* AsWide(char16_t* text) {
  return reinterpret_cast<wchar_t*>(text);
}

// Where the piece of the text that starts at `at` ends: after about `kPieceBytes`, at the first
// place known to be a character boundary. That is where two ASCII bytes meet: the first may be the
// trail byte of a double-byte character, but no ASCII byte starts one.
size_t PieceEnd(std::string_view bytes, size_t at) {
  constexpr size_t kPieceBytes = 4096;
  for (size_t p = std::min(bytes.size(), at + kPieceBytes); p < bytes.size(); ++p) {
    if (static_cast<unsigned char>(bytes[p - 1]) < 0x80 && static_cast<unsigned char>(bytes[p]) < 0x80)
      return p;
  }
  return bytes.size();
}

// What the code page is, as far as reading it goes.
struct CodePage {
  int maxCharSize = 2;
  char16_t defaultUnit = u'?';  // what the system reads a byte that is no character as
};

// The character of a byte that starts no character the system accepts as valid, or 0. Some bytes
// are characters of their own in the system's table that the system still calls invalid when
// asked to be strict (in code page 932: 0xA0 and 0xFD to 0xFF, read as U+F8F0 to U+F8F3, and
// written back as those bytes): such a byte is read as its character, so that a file goes through
// Kelvo unchanged. A lead byte without its trail byte is no character.
char16_t OwnCharacter(char byte, const CodePage& codePage) {
  if (IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(byte))) return 0;
  wchar_t unit = 0;
  if (MultiByteToWideChar(CP_ACP, 0, &byte, 1, &unit, 1) != 1) return 0;
  if (unit == codePage.defaultUnit || unit == 0xFFFD) return 0;
  return static_cast<char16_t>(unit);
}

// Decodes bytes [at, end) into `out` from unit `written` on, and returns the units written by then.
// A piece that is not all valid goes character by character, each invalid byte a U+FFFD, so that
// the valid text around it survives.
size_t DecodePiece(std::string_view bytes, size_t at, size_t end, const CodePage& codePage,
                   std::u16string& out, size_t written) {
  const int maxCharSize = codePage.maxCharSize;
  // Never short by the bound in DecodeAnsi; no room at all would ask for the size only.
  if (out.size() - written < end - at) out.resize(written + (end - at));
  const int room = static_cast<int>(out.size() - written);
  const int units = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data() + at,
                                        static_cast<int>(end - at), AsWide(out.data() + written), room);
  if (units > 0) return written + static_cast<size_t>(units);
  while (at < end) {
    // Room for the longest character, whatever the code page.
    const int needed = 2 * maxCharSize;
    if (out.size() - written < static_cast<size_t>(needed)) out.resize(written + static_cast<size_t>(needed));
    int length = 1;
    int one = 0;
    for (; length <= maxCharSize && at + static_cast<size_t>(length) <= end; ++length) {
      one = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, bytes.data() + at, length,
                                AsWide(out.data() + written), needed);
      if (one > 0) break;
    }
    if (one > 0) {
      written += static_cast<size_t>(one);
      at += static_cast<size_t>(length);
    } else {
      const char16_t own = OwnCharacter(bytes[at], codePage);
      out[written++] = own ? own : char16_t{0xFFFD};
      ++at;
    }
  }
  return written;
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
  // No ANSI code page but UTF-8 holds a character beyond the basic plane, and the conversion would
  // write a "?" for each of its two units: one "?" for the character.
  const auto pairStart = [&text](size_t i) {
    return text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
           text[i + 1] <= 0xDFFF;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (!pairStart(i)) continue;
    std::u16string single(text.substr(0, i));
    for (; i < text.size(); ++i) {
      if (pairStart(i)) {
        single += u'?';
        ++i;
      } else {
        single += text[i];
      }
    }
    return EncodeAnsi(single);
  }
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
  // Some bytes are not valid: piece by piece, straight into the text. No character of an ANSI code
  // page has more UTF-16 units than bytes, nor has a U+FFFD for an invalid byte.
  CodePage codePage;
  CPINFOEXW info{};
  if (GetCPInfoExW(CP_ACP, 0, &info)) {
    codePage.maxCharSize = static_cast<int>(info.MaxCharSize);
    codePage.defaultUnit = static_cast<char16_t>(info.UnicodeDefaultChar);
  }
  out.resize(bytes.size());
  size_t written = 0;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = PieceEnd(bytes, at);
    written = DecodePiece(bytes, at, end, codePage, out, written);
    at = end;
  }
  out.resize(written);
  return out;
}

}  // namespace kelvo
