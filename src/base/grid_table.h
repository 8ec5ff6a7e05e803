#pragma once
// The data of one grid of the window: rows x columns of text, row 0 the header. Core operations
// work on it; the window only shows it.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/cell_text.h"
#include "base/row_store.h"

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

// A grid holds up to a million rows (a large survey file lands in two grids at once), so each row
// keeps all its cells in one packed text rather than one string per cell, and the rows share large
// blocks: that is a fraction of the memory and of the allocations.
class GridTable {
 public:
  // The texts of one row, as copies (see RowTexts and SetRow).
  using Row = std::vector<std::u16string>;

  GridTable(int rowCount = 5, int colCount = 4);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  int ColCount() const { return colCount_; }
  int DataRowCount() const { return RowCount() > 0 ? RowCount() - 1 : 0; }

  // Cut rows lose their cells; new rows start empty. At least one row (the header) stays.
  void SetRowCount(int count);
  void SetColCount(int count);

  // Reading outside the grid gives the empty text; writing outside it does nothing. The text
  // stays valid until the grid is written to (a write may move every row's units; the text it
  // writes may come from the grid itself).
  CellText Cell(int row, int col) const;
  void SetCell(int row, int col, std::u16string_view text);

  // The row's ColCount() texts (empty outside the grid).
  Row RowTexts(int row) const;
  // The row's cells into `cells` (ColCount() of them) as the grid keeps them, for writing them out
  // without decoding: each is its UTF-8 bytes (`utf8`) or, where the grid keeps units, those
  // (`units`); valid as long as the texts of Cell. An empty cell has neither. One walk through the
  // row where Cell walks it once per cell.
  struct StoredCell {
    std::u16string_view units;
    std::string_view utf8;
  };
  void RowStoredCells(int row, StoredCell* cells) const;
  // The packed form of the row's first `count` cells up to the last of them that is not empty:
  // two rows hold the same texts there exactly when these are the same units, so it serves as a
  // key to hash and compare rows by, valid as long as the texts of Cell.
  std::u16string_view TextsKey(int row, int count) const;
  // The row's whole packed form (TextsKey of every column), and a row written back from one that
  // this grid handed out: a history of the grid keeps rows in it, at a fraction of their texts'
  // size. The form is the grid's own; it means nothing elsewhere.
  std::u16string_view PackedRow(int row) const { return TextsKey(row, colCount_); }
  void SetPackedRow(int row, std::u16string_view packed);
  // Writes the row's cells from the texts in column order; texts beyond ColCount() are dropped,
  // cells beyond the texts become empty.
  void SetRow(int row, const Row& texts);
  void SetRow(int row, std::initializer_list<std::u16string_view> texts);
  // The same from the UTF-8 bytes of `count` texts, without decoding those the grid keeps in
  // UTF-8; the row is stored exactly as SetRow stores the decoded texts. False, with the row as
  // it was, where a text is not UTF-8 of characters up to U+FFFF (the caller decodes it then).
  bool SetRowFromUtf8(int row, const std::string_view* texts, int count);

  // Removes row `from` and inserts it again at `to` (the rows between shift by one).
  void MoveRow(int from, int to);
  void ExchangeRows(int a, int b);
  // Data row k (from 1) becomes the former row sourceRows[k - 1]; the data rows end with the
  // last source. Each source is a data row and is named at most once.
  void RearrangeDataRows(const std::vector<int>& sourceRows);
  // Moves column `from` to `to` in every row (the columns between shift by one).
  void MoveColumn(int from, int to);
  // Empties every cell of the data rows (rows 1 to the last), keeping the row count.
  void ClearDataCells();
  void ClearRow(int row);
  // Writes 1, 2, ... n into `col` of the n data rows.
  void Renumber(int col);
  // Writes the header texts into row 0.
  void SetHeader(const std::vector<std::u16string>& texts);

 private:
  bool Inside(int row, int col) const { return row >= 0 && row < RowCount() && col >= 0 && col < colCount_; }

  // Each packed row holds its cells one after the other, each its length and its text (see
  // grid_table.cpp); cells past the end of the packed text are empty.
  RowStore rows_;
  int colCount_;
};

}  // namespace kelvo
