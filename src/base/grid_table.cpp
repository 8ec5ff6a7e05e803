#include "base/grid_table.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvo {
namespace {

constexpr char16_t kLongLength = 0x8000;
// Two units of 15 bits each hold the length of the longest cell; a longer text is cut there.
constexpr size_t kMaxCellLength = (size_t{1} << 30) - 1;

size_t LengthUnits(size_t length) {
  return length < kLongLength ? 1 : 2;
}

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
    if (pos >= packed.size()) return {pos, pos, pos, static_cast<size_t>(col - k)};
    pos += ReadLength(packed, pos);
  }
  if (pos >= packed.size()) return {pos, pos, pos, 0};
  size_t text = pos;
  const size_t length = ReadLength(packed, text);
  return {pos, text, text + length, 0};
}

template <typename Texts>
PackedRow Pack(const Texts& texts, int colCount) {
  size_t size = 0;
  int count = 0;
  for (const auto& text : texts) {
    if (count++ == colCount) break;
    const size_t length = std::min(std::u16string_view(text).size(), kMaxCellLength);
    size += LengthUnits(length) + length;
  }
  PackedRow packed = PackedRow::OfSize(size);
  char16_t* out = packed.data();
  count = 0;
  for (const auto& text : texts) {
    if (count++ == colCount) break;
    const std::u16string_view view(text);
    const size_t length = std::min(view.size(), kMaxCellLength);
    out = WriteLength(out, length);
    out = std::copy_n(view.data(), length, out);
  }
  return packed;
}

}  // namespace

GridTable::GridTable(int rowCount, int colCount) : colCount_(std::max(colCount, 1)) {
  SetRowCount(rowCount);
}

void GridTable::SetRowCount(int count) {
  rows_.resize(static_cast<size_t>(std::max(count, 1)));
}

void GridTable::SetColCount(int count) {
  count = std::max(count, 1);
  if (count < colCount_)
    for (auto& packed : rows_) packed.Truncate(Locate(packed.view(), count).start);
  colCount_ = count;
}

std::u16string_view GridTable::Cell(int row, int col) const {
  if (!Inside(row, col)) return {};
  const std::u16string_view packed = rows_[row].view();
  const CellPlace place = Locate(packed, col);
  return packed.substr(place.text, place.end - place.text);
}

void GridTable::SetCell(int row, int col, std::u16string_view text) {
  if (!Inside(row, col)) return;
  PackedRow& packed = rows_[row];
  const CellPlace place = Locate(packed.view(), col);
  if (place.missing > 0 && text.empty()) return;
  text = text.substr(0, kMaxCellLength);
  // A text from this very row would move under its own feet.
  const std::u16string_view units = packed.view();
  std::u16string copy;
  if (!text.empty() && text.data() >= units.data() && text.data() < units.data() + units.size()) {
    copy.assign(text);
    text = copy;
  }
  const size_t newUnits = place.missing + LengthUnits(text.size()) + text.size();
  char16_t* out = packed.Splice(place.start, place.end - place.start, newUnits);
  std::fill_n(out, place.missing, u'\0');
  std::copy(text.begin(), text.end(), WriteLength(out + place.missing, text.size()));
}

GridTable::Row GridTable::RowTexts(int row) const {
  Row texts(static_cast<size_t>(colCount_));
  if (row < 0 || row >= RowCount()) return texts;
  const std::u16string_view packed = rows_[row].view();
  size_t pos = 0;
  for (auto& text : texts) {
    if (pos >= packed.size()) break;
    const size_t length = ReadLength(packed, pos);
    text.assign(packed.substr(pos, length));
    pos += length;
  }
  return texts;
}

void GridTable::SetRow(int row, const Row& texts) {
  if (row < 0 || row >= RowCount()) return;
  rows_[row] = Pack(texts, colCount_);
}

void GridTable::SetRow(int row, std::initializer_list<std::u16string_view> texts) {
  if (row < 0 || row >= RowCount()) return;
  rows_[row] = Pack(texts, colCount_);
}

void GridTable::MoveRow(int from, int to) {
  if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to) return;
  if (from < to) {
    std::rotate(rows_.begin() + from, rows_.begin() + from + 1, rows_.begin() + to + 1);
  } else {
    std::rotate(rows_.begin() + to, rows_.begin() + from, rows_.begin() + from + 1);
  }
}

void GridTable::ExchangeRows(int a, int b) {
  if (a < 0 || a >= RowCount() || b < 0 || b >= RowCount()) return;
  std::swap(rows_[a], rows_[b]);
}

void GridTable::RearrangeDataRows(const std::vector<int>& sourceRows) {
  std::vector<PackedRow> arranged(sourceRows.size());
  for (size_t k = 0; k < sourceRows.size(); ++k)
    if (sourceRows[k] >= 1 && sourceRows[k] < RowCount()) arranged[k] = std::move(rows_[sourceRows[k]]);
  rows_.resize(1);
  rows_.insert(rows_.end(), std::make_move_iterator(arranged.begin()),
               std::make_move_iterator(arranged.end()));
}

void GridTable::MoveColumn(int from, int to) {
  if (from < 0 || from >= colCount_ || to < 0 || to >= colCount_ || from == to) return;
  const int first = std::min(from, to);
  const int last = std::max(from, to);
  for (auto& packed : rows_) {
    // The cells first..last lie side by side; moving one column is rotating that stretch.
    const CellPlace end = Locate(packed.view(), last + 1);
    if (end.missing > 0) std::fill_n(packed.Splice(packed.size(), 0, end.missing), end.missing, u'\0');
    const std::u16string_view units = packed.view();
    char16_t* data = packed.data();
    const CellPlace moved = Locate(units, from);
    std::rotate(data + Locate(units, first).start, data + (from < to ? moved.end : moved.start),
                data + Locate(units, last + 1).start);
  }
}

void GridTable::ClearDataCells() {
  for (size_t r = 1; r < rows_.size(); ++r) rows_[r].Clear();
}

void GridTable::ClearRow(int row) {
  if (row >= 0 && row < RowCount()) rows_[row].Clear();
}

void GridTable::Renumber(int col) {
  if (col < 0 || col >= colCount_) return;
  for (int r = 1; r < RowCount(); ++r) SetCell(r, col, FormatInt(r));
}

void GridTable::SetHeader(const std::vector<std::u16string>& texts) {
  if (static_cast<int>(texts.size()) > colCount_) SetColCount(static_cast<int>(texts.size()));
  for (size_t c = 0; c < texts.size(); ++c) SetCell(0, static_cast<int>(c), texts[c]);
}

}  // namespace kelvo
