#include "batch/list_line_cuts.h"

#include <bit>
#include <cstring>

namespace kelvo {
namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101u;
constexpr uint64_t kHighBits = 0x8080808080808080u;

// The high bit of each of the eight bytes that is below CR (TAB, LF and CR among them), exactly:
// the low seven bits of a byte plus 0x80 - CR - 1 reach 0x80 unless the byte is below CR + 1, and
// never carry into the next byte.
uint64_t BytesUpToCr(uint64_t word) {
  const uint64_t reach = (word & ~kHighBits) + kEveryByte * (0x80 - '\r' - 1);
  return ~(reach | word) & kHighBits;
}

}  // namespace

void CutListLines(std::string_view piece, std::vector<CutLine>& lines) {
  lines.clear();
  const auto* bytes = reinterpret_cast<const unsigned char*>(piece.data());
  const auto size = static_cast<uint32_t>(piece.size());
  if (size == 0) return;
  // Each line is written where it is kept: a line built aside and copied there would be read in
  // wide loads right after its narrow stores, which the processor cannot forward.
  CutLine* line = &lines.emplace_back();
  line->fields = 1;
  bool lastEnded = false;  // the piece's last byte ended a line
  const auto cut = [&](uint32_t i) {
    const unsigned char c = bytes[i];
    if (c == '\t') {
      if (line->fields <= kCutFields) line->fieldEnd[line->fields++ - 1] = i;
      return;
    }
    if (c != '\n' && c != '\r') return;
    // A CR whose LF follows ends its line at the LF.
    if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') return;
    const uint32_t end = c == '\n' && i > 0 && bytes[i - 1] == '\r' && line->start < i ? i - 1 : i;
    line->end = end;
    if (line->fields <= kCutFields) line->fieldEnd[line->fields - 1] = end;
    if (i + 1 == size) {
      lastEnded = true;
      return;
    }
    line = &lines.emplace_back();
    line->start = i + 1;
    line->fields = 1;
  };
  // Eight bytes at a time: most hold no byte that cuts, and the rest are found without a branch
  // for every byte. The last few bytes are read as a word too, so that the cut is made in one
  // place, inline.
  for (uint32_t i = 0; i < size; i += 8) {
    uint64_t word = 0;
    const uint32_t count = size - i < 8 ? size - i : 8;
    std::memcpy(&word, bytes + i, count);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    uint64_t found = BytesUpToCr(word);
    if (count < 8) found &= (uint64_t{1} << (8 * count)) - 1;
    for (; found != 0; found &= found - 1) cut(i + static_cast<uint32_t>(std::countr_zero(found)) / 8);
  }
  if (!lastEnded) {
    line->end = size;
    if (line->fields <= kCutFields) line->fieldEnd[line->fields - 1] = size;
  }
}

}  // namespace kelvo
