#include "base/grid_table.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvo {
namespace {
const std::u16string kEmpty;
}

GridTable::GridTable(int rowCount, int colCount) : colCount_(std::max(colCount, 1)) {
  SetRowCount(rowCount);
}

void GridTable::SetRowCount(int count) {
  count = std::max(count, 1);
  rows_.resize(static_cast<size_t>(count), Row(static_cast<size_t>(colCount_)));
}

void GridTable::SetColCount(int count) {
  colCount_ = std::max(count, 1);
  for (auto& row : rows_) row.resize(static_cast<size_t>(colCount_));
}

const std::u16string& GridTable::Cell(int row, int col) const {
  if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_) return kEmpty;
  return rows_[row][col];
}

void GridTable::SetCell(int row, int col, std::u16string text) {
  if (row < 0 || row >= RowCount() || col < 0 || col >= colCount_) return;
  rows_[row][col] = std::move(text);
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
  rows_[a].swap(rows_[b]);
}

void GridTable::ClearDataCells() {
  for (size_t r = 1; r < rows_.size(); ++r)
    for (auto& cell : rows_[r]) cell.clear();
}

void GridTable::Renumber(int col) {
  if (col < 0 || col >= colCount_) return;
  for (int r = 1; r < RowCount(); ++r) rows_[r][col] = FormatInt(r);
}

void GridTable::SetHeader(const std::vector<std::u16string>& texts) {
  if (static_cast<int>(texts.size()) > colCount_) SetColCount(static_cast<int>(texts.size()));
  for (size_t c = 0; c < texts.size(); ++c) rows_[0][c] = texts[c];
}

}  // namespace kelvo
