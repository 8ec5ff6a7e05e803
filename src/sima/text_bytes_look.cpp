/*
 * Classifies a file's bytes while they pass through in chunks. The first non-empty chunk settles
 * the byte-order mark, and this decides whether later bytes are paired into UTF-16 units or looked
 * at singly. Both paths record the first binary control character, and the single-byte path also
 * tracks whether the bytes are valid UTF-8. Chunks must come in file order, because the running
 * offset and a half unit carry over from one call to the next.
 */
#include "sima/text_bytes_look.h"

#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

bool IsBinaryControl(uint16_t c) {
  if (c >= 0x20) return false;
  return c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && c != 0x1A && c != 0x1B;
}

}  // namespace

void TextBytesLook::SeeUnit(uint16_t unit, uint64_t offset) {
  // Only the first hit is kept, so later ones never move the reported offset.
  if (!binaryAt_ && IsBinaryControl(unit)) binaryAt_ = offset;
}

void TextBytesLook::See(std::string_view chunk) {
  // An empty first chunk must not settle the mark as None, and the odd-byte case below reads
  // chunk[0].
  if (chunk.empty()) return;
  uint64_t start = offset_;
  offset_ += chunk.size();
  if (mark_ == Mark::Unseen) {
    if (chunk.starts_with("\xFF\xFE")) {
      mark_ = Mark::Utf16Le;
    } else if (chunk.starts_with("\xFE\xFF")) {
      mark_ = Mark::Utf16Be;
    } else if (chunk.starts_with("\xEF\xBB\xBF")) {
      mark_ = Mark::Utf8;
    } else {
      mark_ = Mark::None;
    }
    if (utf16()) {
      chunk.remove_prefix(2);
      start += 2;
    }
  }
  if (utf16()) {
    // Units lie at even offsets from the mark; a chunk may end inside one.
    size_t i = 0;
    uint64_t unitOffset = start;
    const auto unitOf = [this](unsigned char first, unsigned char second) {
      return static_cast<uint16_t>(mark_ == Mark::Utf16Le ? first | second << 8 : first << 8 | second);
    };
    if (odd_) {
      // The unit began one byte before this chunk. With chunks FF FE 41 and 00 42, the second has
      // start 3, so the unit 0x0041 is placed at offset 2 and pairing goes on from offset 4.
      SeeUnit(unitOf(*odd_, static_cast<unsigned char>(chunk[0])), start - 1);
      odd_.reset();
      i = 1;
      unitOffset = start + 1;
    }
    for (; i + 1 < chunk.size(); i += 2, unitOffset += 2)
      SeeUnit(unitOf(static_cast<unsigned char>(chunk[i]), static_cast<unsigned char>(chunk[i + 1])),
              unitOffset);
    if (i < chunk.size()) odd_ = static_cast<unsigned char>(chunk[i]);
    return;
  }
  for (size_t i = 0; i < chunk.size(); ++i) {
    const auto byte = static_cast<unsigned char>(chunk[i]);
    if (byte >= 0x80) nonAscii_ = true;
    if (!binaryAt_ && IsBinaryControl(byte)) binaryAt_ = start + i;
  }
  // The result latches: once a chunk is invalid, no later one is checked. Chunks before the first
  // non-ASCII byte need no check, as ASCII is valid UTF-8.
  if (mark_ == Mark::None && validUtf8_ && nonAscii_) validUtf8_ = IsValidUtf8(chunk);
}

TextBytesLook LookAtTextBytes(std::string_view bytes) {
  TextBytesLook look;
  look.See(bytes);
  return look;
}

std::u16string NotTextReason(const std::u16string& path, uint64_t offset) {
  return path + u" はテキストファイルではありません (" + FormatInt(static_cast<int64_t>(offset) + 1) +
         u" バイト目に文字でないデータ).";
}

std::u16string NotTextReasonInEnglish(const std::u16string& path, uint64_t offset) {
  return path + u" is no text file (byte " + FormatInt(static_cast<int64_t>(offset) + 1) +
         u" holds no character)";
}

}  // namespace kelvo
