#pragma once
// Where the lines of a list's UTF-8 bytes end and where their TAB fields end, found in one pass
// over the bytes: the cuts that ForEachLine and SplitListLine make in the decoded text, as
// offsets, so that a second thread can find them while the first puts the cells into the list.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kelvo {

// The fields of a point list's line: name, X, Y, Z and PLOT No.
inline constexpr size_t kCutFields = 5;

struct CutLine {
  uint32_t start = 0;  // the line's first byte
  uint32_t end = 0;    // one past its last, before its CR or LF
  // The count of TAB fields, at most kCutFields + 1 (more are not counted), and where each of the
  // first kCutFields of them ends (the line's end for the last one).
  uint32_t fields = 0;
  uint32_t fieldEnd[kCutFields] = {};

  std::string_view Line(std::string_view piece) const { return piece.substr(start, end - start); }
  // Field k (below kCutFields and below `fields`).
  std::string_view Field(std::string_view piece, size_t k) const {
    const uint32_t from = k == 0 ? start : fieldEnd[k - 1] + 1;
    return piece.substr(from, fieldEnd[k] - from);
  }
};

// The lines of `piece` into `lines` (cleared first): they end at CR LF, LF or CR, and a final line
// ending does not start another line. A piece is at most 4 GB.
void CutListLines(std::string_view piece, std::vector<CutLine>& lines);

}  // namespace kelvo
