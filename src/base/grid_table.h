#pragma once
// The data of one grid of the window: rows x columns of text, row 0 the header. Core operations
// work on it; the window only shows it.

#include <string>
#include <vector>

namespace kelvo {

// The current cell and the selected rectangle of a grid, as plain values (rows and columns from 0).
struct GridCursor {
  int row = 1;
  int col = 0;
  bool operator==(const GridCursor&) const = default;
};
struct GridSelection {
  int left = 0;
  int top = 1;
  int right = 0;
  int bottom = 1;
  bool operator==(const GridSelection&) const = default;
  bool IsSingleCell() const { return left == right && top == bottom; }
};

class GridTable {
 public:
  using Row = std::vector<std::u16string>;

  GridTable(int rowCount = 5, int colCount = 4);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColCount() const { return colCount_; }
  int DataRowCount() const { return RowCount() > 0 ? RowCount() - 1 : 0; }

  // Cut rows lose their cells; new rows start empty. At least one row (the header) stays.
  void SetRowCount(int count);
  void SetColCount(int count);

  // Reading outside the grid gives the empty text; writing outside it does nothing.
  const std::u16string& Cell(int row, int col) const;
  void SetCell(int row, int col, std::u16string text);

  const Row& RowAt(int row) const { return rows_.at(row); }
  Row& RowAt(int row) { return rows_.at(row); }

  // Removes row `from` and inserts it again at `to` (the rows between shift by one).
  void MoveRow(int from, int to);
  void ExchangeRows(int a, int b);
  // Empties every cell of the data rows (rows 1 to the last), keeping the row count.
  void ClearDataCells();
  // Writes 1, 2, ... n into `col` of the n data rows.
  void Renumber(int col);
  // Writes the header texts into row 0.
  void SetHeader(const std::vector<std::u16string>& texts);

 private:
  std::vector<Row> rows_;
  int colCount_;
};

}  // namespace kelvo
