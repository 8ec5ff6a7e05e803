#include "platform/text_codec.h"

#include <algorithm>
#include <bit>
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

namespace {

enum class FileEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

struct ByteOrderMark {
  FileEncoding encoding;
  size_t length;
};

ByteOrderMark MarkOf(std::string_view bytes) {
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return {FileEncoding::Utf8, 3};
  if (bytes.substr(0, 2) == "\xFF\xFE") return {FileEncoding::Utf16LE, 2};
  if (bytes.substr(0, 2) == "\xFE\xFF") return {FileEncoding::Utf16BE, 2};
  return {FileEncoding::Ansi, 0};
}

std::u16string Decode(FileEncoding encoding, std::string_view bytes) {
  switch (encoding) {
    case FileEncoding::Utf8:
      return FromUtf8(bytes);
    case FileEncoding::Utf16LE:
      return DecodeUtf16(bytes, false);
    case FileEncoding::Utf16BE:
      return DecodeUtf16(bytes, true);
    case FileEncoding::Ansi:
      break;
  }
  return DecodeAnsi(bytes);
}

// Where the piece that starts at `start` ends: after the last line end within `pieceBytes`, or
// after the first one beyond when a line is longer than that. In code page 932 and UTF-8 the
// bytes of CR and LF never occur inside another character, and in UTF-16 no unit of another
// character equals them, so a cut there leaves every character whole.
size_t PieceEnd(std::string_view bytes, size_t start, size_t pieceBytes, FileEncoding encoding) {
  const size_t unit = encoding == FileEncoding::Utf16LE || encoding == FileEncoding::Utf16BE ? 2 : 1;
  const auto unitIs = [&](size_t at, char c) {
    if (unit == 1) return bytes[at] == c;
    const char low = encoding == FileEncoding::Utf16LE ? bytes[at] : bytes[at + 1];
    const char high = encoding == FileEncoding::Utf16LE ? bytes[at + 1] : bytes[at];
    return low == c && high == 0;
  };
  pieceBytes = std::max(pieceBytes / unit * unit, unit);
  if (bytes.size() - start <= pieceBytes) return bytes.size();
  const size_t window = start + pieceBytes;
  for (size_t at = window; at > start;) {
    at -= unit;
    if (unitIs(at, '\n')) return at + unit;
    // A CR with its next unit inside the window, which is no LF (there is none after it).
    if (unitIs(at, '\r') && at + unit < window) return at + unit;
  }
  for (size_t at = window; at + unit <= bytes.size(); at += unit) {
    if (unitIs(at, '\n')) return at + unit;
    if (unitIs(at, '\r')) {
      const bool lfFollows = at + 2 * unit <= bytes.size() && unitIs(at + unit, '\n');
      return at + (lfFollows ? 2 : 1) * unit;
    }
  }
  return bytes.size();
}

}  // namespace

std::u16string DecodeTextFile(std::string_view bytes) {
  const ByteOrderMark mark = MarkOf(bytes);
  return Decode(mark.encoding, bytes.substr(mark.length));
}

void DecodeTextFileInPieces(std::string_view bytes, size_t pieceBytes,
                            const std::function<void(std::u16string_view)>& piece) {
  const ByteOrderMark mark = MarkOf(bytes);
  bytes.remove_prefix(mark.length);
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = PieceEnd(bytes, start, pieceBytes, mark.encoding);
    piece(Decode(mark.encoding, bytes.substr(start, end - start)));
    start = end;
  }
}

void DecodeUtf8InPieces(std::string_view bytes, size_t pieceBytes,
                        const std::function<void(std::u16string_view)>& piece) {
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = PieceEnd(bytes, start, pieceBytes, FileEncoding::Utf8);
    piece(FromUtf8(bytes.substr(start, end - start)));
    start = end;
  }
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
