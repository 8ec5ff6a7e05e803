/*
 * Keeps each row's cells in one packed text inside a RowStore, each cell as its length followed by
 * its units, and lets a row stop short of the column count. No index of the cells exists, so
 * Locate walks the lengths from the row's start, and the single-cell and column operations work
 * from the place it returns. Whole-row reads make one walk of their own, and whole-row writes go
 * through Pack. Readers take running out of units as empty cells; writers fill the gap before a
 * cell that lies beyond the end.
 */
#include "base/grid_table.h"

#include <algorithm>
#include <iterator>

namespace kelvo {
namespace {

// The top bit marks the first of two length units, so 0x7FFF still takes one unit, while 0x8000 is
// written as 0x8001, 0x0000.
constexpr char16_t kLongLength = 0x8000;
// Two units of 15 bits each hold the length of the longest cell; a longer text is cut there.
constexpr size_t kMaxCellLength = (size_t{1} << 30) - 1;

size_t LengthUnits(size_t length) {
  return length < kLongLength ? 1 : 2;
}

// Leaves `pos` on the first unit of the cell's text, so callers add the returned length to reach
// the next cell.
size_t ReadLength(std::u16string_view packed, size_t& pos) {
  size_t length = packed[pos++];
  if (length & kLongLength) length = ((length & ~size_t{kLongLength}) << 15) | packed[pos++];
  return length;
}

char16_t* WriteLength(char16_t* out, size_t length) {
  if (length < kLongLength) {
    *out++ = static_cast<char16_t>(length);
  } else {
    *out++ = static_cast<char16_t>(kLongLength | (length >> 15));
    *out++ = static_cast<char16_t>(length & 0x7FFF);
  }
  return out;
}

// Where cell `col` of a packed row lies. A row packs only as many cells as were written; when it
// ends before the cell, `missing` tells how many empty cells come before it.
struct CellPlace {
  size_t start = 0;  // its length units
  size_t text = 0;   // its text
  size_t end = 0;    // one past its text
  size_t missing = 0;
};

CellPlace Locate(std::u16string_view packed, int col) {
  size_t pos = 0;
  for (int k = 0; k < col; ++k) {
    // With two cells packed and `col` 4, the walk stops at k = 2 and reports 2 missing cells,
    // columns 2 and 3.
    if (pos >= packed.size()) return {pos, pos, pos, static_cast<size_t>(col - k)};
    // ReadLength moves `pos` past the length units before the sum is taken, because the right side
    // of += is evaluated first (since C++17).
    pos += ReadLength(packed, pos);
  }
  if (pos >= packed.size()) return {pos, pos, pos, 0};
  size_t text = pos;
  const size_t length = ReadLength(packed, text);
  return {pos, text, text + length, 0};
}

template <typename Texts>
void Pack(const Texts& texts, int colCount, RowStore& rows, size_t row) {
  // The first pass only measures, since Replace needs the exact size; both passes must cut and
  // count alike, or the writing would not fill the room exactly.
  size_t size = 0;
  int count = 0;
  for (const auto& text : texts) {
    if (count++ == colCount) break;
    const size_t length = std::min(std::u16string_view(text).size(), kMaxCellLength);
    size += LengthUnits(length) + length;
  }
  char16_t* out = rows.Replace(row, size);
  count = 0;
  for (const auto& text : texts) {
    if (count++ == colCount) break;
    const std::u16string_view view(text);
    const size_t length = std::min(view.size(), kMaxCellLength);
    out = WriteLength(out, length);
    out = std::copy_n(view.data(), length, out);
  }
}

}  // namespace

GridTable::GridTable(int rowCount, int colCount) : colCount_(std::max(colCount, 1)) {
  SetRowCount(rowCount);
}

void GridTable::SetRowCount(int count) {
  rows_.Resize(static_cast<size_t>(std::max(count, 1)));
}

void GridTable::SetColCount(int count) {
  count = std::max(count, 1);
  if (count < colCount_)
    for (size_t r = 0; r < rows_.size(); ++r) rows_.Truncate(r, Locate(rows_.Units(r), count).start);
  colCount_ = count;
}

std::u16string_view GridTable::Cell(int row, int col) const {
  if (!Inside(row, col)) return {};
  const std::u16string_view packed = rows_.Units(static_cast<size_t>(row));
  const CellPlace place = Locate(packed, col);
  // For a cell past the packed end, both offsets equal the packed size, which substr accepts and
  // answers with an empty view.
  return packed.substr(place.text, place.end - place.text);
}

void GridTable::SetCell(int row, int col, std::u16string_view text) {
  if (!Inside(row, col)) return;
  const CellPlace place = Locate(rows_.Units(static_cast<size_t>(row)), col);
  // Such a cell already reads as empty, so the row stays short instead of growing by padding.
  if (place.missing > 0 && text.empty()) return;
  text = text.substr(0, kMaxCellLength);
  // A text from this very row would move under its own feet.
  const std::u16string_view units = rows_.Units(static_cast<size_t>(row));
  std::u16string copy;
  if (!text.empty() && text.data() >= units.data() && text.data() < units.data() + units.size()) {
    copy.assign(text);
    text = copy;
  }
  // Setting column 3 to "ab" in a row with one packed cell takes 2 missing cells + 1 length unit +
  // 2 text units = 5.
  const size_t newUnits = place.missing + LengthUnits(text.size()) + text.size();
  char16_t* out = rows_.Splice(static_cast<size_t>(row), place.start, place.end - place.start, newUnits);
  // A zero unit is the whole of an empty cell: length 0 and no text.
  std::fill_n(out, place.missing, u'\0');
  std::copy(text.begin(), text.end(), WriteLength(out + place.missing, text.size()));
}

GridTable::Row GridTable::RowTexts(int row) const {
  Row texts(static_cast<size_t>(colCount_));
  if (row < 0 || row >= RowCount()) return texts;
  const std::u16string_view packed = rows_.Units(static_cast<size_t>(row));
  size_t pos = 0;
  for (auto& text : texts) {
    // The remaining texts were created empty, which is what unpacked cells mean.
    if (pos >= packed.size()) break;
    const size_t length = ReadLength(packed, pos);
    text.assign(packed.substr(pos, length));
    pos += length;
  }
  return texts;
}

void GridTable::RowCells(int row, std::u16string_view* cells) const {
  std::fill_n(cells, colCount_, std::u16string_view());
  if (row < 0 || row >= RowCount()) return;
  const std::u16string_view packed = rows_.Units(static_cast<size_t>(row));
  size_t pos = 0;
  for (int c = 0; c < colCount_ && pos < packed.size(); ++c) {
    const size_t length = ReadLength(packed, pos);
    cells[c] = packed.substr(pos, length);
    pos += length;
  }
}

void GridTable::SetRow(int row, const Row& texts) {
  if (row < 0 || row >= RowCount()) return;
  Pack(texts, colCount_, rows_, static_cast<size_t>(row));
}

void GridTable::SetRow(int row, std::initializer_list<std::u16string_view> texts) {
  if (row < 0 || row >= RowCount()) return;
  Pack(texts, colCount_, rows_, static_cast<size_t>(row));
}

void GridTable::MoveRow(int from, int to) {
  if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to) return;
  const size_t f = static_cast<size_t>(from), t = static_cast<size_t>(to);
  if (from < to) {
    // The bounds are half-open: moving row 2 to 5 passes 2, 3, 6, and moving row 5 to 2 passes 2,
    // 5, 6.
    rows_.Rotate(f, f + 1, t + 1);
  } else {
    rows_.Rotate(t, f, f + 1);
  }
}

void GridTable::ExchangeRows(int a, int b) {
  if (a < 0 || a >= RowCount() || b < 0 || b >= RowCount()) return;
  rows_.Swap(static_cast<size_t>(a), static_cast<size_t>(b));
}

void GridTable::RearrangeDataRows(const std::vector<int>& sourceRows) {
  // Starting at 1 leaves the header row in place.
  rows_.Rearrange(1, sourceRows);
}

void GridTable::MoveColumn(int from, int to) {
  if (from < 0 || from >= colCount_ || to < 0 || to >= colCount_ || from == to) return;
  const int first = std::min(from, to);
  const int last = std::max(from, to);
  for (size_t r = 0; r < rows_.size(); ++r) {
    // The cells first..last lie side by side; moving one column is rotating that stretch.
    const CellPlace end = Locate(rows_.Units(r), last + 1);
    // A short row is first padded through column `last`, so that every cell of the stretch has
    // real units to rotate.
    if (end.missing > 0) {
      const size_t size = rows_.Units(r).size();
      std::fill_n(rows_.Splice(r, size, 0, end.missing), end.missing, u'\0');
    }
    // Fetched only after the padding, because the splice may move the row's units.
    const std::u16string_view units = rows_.Units(r);
    char16_t* data = rows_.Data(r);
    const CellPlace moved = Locate(units, from);
    // Each cell's length travels with its text. Moving right splits the stretch after the moved
    // cell, so column 1 to 3 turns A B C D into A C D B; moving left splits before it, bringing it
    // to the front.
    std::rotate(data + Locate(units, first).start, data + (from < to ? moved.end : moved.start),
                data + Locate(units, last + 1).start);
  }
}

void GridTable::ClearDataCells() {
  // Cut to the header and grown again: the cut gives the rows' memory back at once.
  const size_t count = rows_.size();
  rows_.Resize(1);
  rows_.Resize(count);
}

void GridTable::ClearRow(int row) {
  if (row >= 0 && row < RowCount()) rows_.Clear(static_cast<size_t>(row));
}

void GridTable::Renumber(int col) {
  if (col < 0 || col >= colCount_) return;
  // The digits are written from a buffer of their own: a million rows make no million strings.
  char16_t digits[16];
  for (int r = 1; r < RowCount(); ++r) {
    char16_t* start = std::end(digits);
    // Digits come out last first, so they fill the buffer from its end: 120 writes 0, 2, 1. Rows
    // start at 1, so at least one digit is written.
    for (int value = r; value > 0; value /= 10) *--start = static_cast<char16_t>(u'0' + value % 10);
    SetCell(r, col, std::u16string_view(start, static_cast<size_t>(std::end(digits) - start)));
  }
}

void GridTable::SetHeader(const std::vector<std::u16string>& texts) {
  // The grid only widens here; with fewer texts than columns, the remaining header cells keep
  // their content.
  if (static_cast<int>(texts.size()) > colCount_) SetColCount(static_cast<int>(texts.size()));
  for (size_t c = 0; c < texts.size(); ++c) SetCell(0, static_cast<int>(c), texts[c]);
}

}  // namespace kelvo
