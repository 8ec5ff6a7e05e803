/*
 * Walks a table from row 1, gathering the rows where a filled cell is no number, and words them as
 * a list or status text. A number beyond the range of a double ends the walk with an exception.
 * The count goes on after the list of named rows is full.
 */
#include "base/rows_taken_as_zero.h"

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {

void RowsTakenAsZero::Add(int row) {
  // Comparing with the last row suffices while rows come in order: two such cells in row 7 count
  // once.
  if (count > 0 && row == last) return;
  ++count;
  last = row;
  if (first.size() < kNamed) first.push_back(row);
}

bool IsTakenAsZero(std::u16string_view cell) {
  return !TrimBlanks(cell).empty() && !ParseReal(cell);
}

void RefuseBeyondRange(int row, std::u16string_view text) {
  const std::u16string number(TrimBlanks(text));
  throw ConversionError(FormatInt(row) + u" 行目の '" + number + u"' は扱える数値の範囲を超えています.",
                        u"row " + FormatInt(row) + u": '" + number + u"' is beyond the range of numbers");
}

RowsTakenAsZero FindRowsTakenAsZero(const GridTable& grid, std::initializer_list<int> columns,
                                    const std::function<bool(int row)>& used) {
  RowsTakenAsZero rows;
  for (int row = 1; row < grid.RowCount(); ++row) {
    if (used && !used(row)) continue;
    for (const int col : columns) {
      const CellText cell = grid.Cell(row, col);
      // Tested first, since ParseReal may also reject a number for its size, and "1e99999" would
      // then pass as a zero.
      if (IsBeyondDoubleRange(cell)) RefuseBeyondRange(row, cell);
      if (IsTakenAsZero(cell)) rows.Add(row);
    }
  }
  return rows;
}

std::u16string TakenAsZeroRowList(const RowsTakenAsZero& rows) {
  std::u16string list;
  for (const int row : rows.first) {
    if (!list.empty()) list += u", ";
    list += FormatInt(row);
  }
  if (static_cast<size_t>(rows.count) > rows.first.size()) list += u", …";
  return list;
}

std::u16string TakenAsZeroStatus(const RowsTakenAsZero& rows) {
  if (rows.count == 0) return {};
  return u" 数値でないため 0 とした行: " + FormatInt(rows.count) + u" 行 (" + TakenAsZeroRowList(rows) + u")";
}

}  // namespace kelvo
