#include "platform/text_codec.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kelvo {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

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
