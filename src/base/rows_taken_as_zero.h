#pragma once
// A coordinate cell that holds a text which is no number counts as 0, and the row is still drawn
// or written. So that this never happens unseen, each operation that draws or writes coordinates
// finds those rows and names them. A number too large for any drawing or file (beyond a double)
// is refused instead, with its row.

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "base/grid_table.h"

namespace kelvo {

struct RowsTakenAsZero {
  inline static constexpr size_t kNamed = 5;  // rows named in a message
  int count = 0;                              // rows with at least one such cell
  std::vector<int> first;                     // the first kNamed of them, as grid rows
  int last = 0;                               // the last row counted
  bool operator==(const RowsTakenAsZero&) const = default;

  // Rows come in increasing order, a row once per cell: it counts once.
  void Add(int row);
};

// The cell holds something that reads as no number: not blank and not a number.
bool IsTakenAsZero(std::u16string_view cell);

// The data rows whose cells in `columns` include one taken as 0, and only the rows that `used`
// keeps when it is given. A cell beyond the range of a double raises ConversionError naming its
// row and text (RefuseBeyondRange).
RowsTakenAsZero FindRowsTakenAsZero(const GridTable& grid, std::initializer_list<int> columns,
                                    const std::function<bool(int row)>& used = {});

[[noreturn]] void RefuseBeyondRange(int row, std::u16string_view text);

// For the status bar: " 数値でないため 0 とした行: 2 行 (3, 7)"; empty when there are none.
std::u16string TakenAsZeroStatus(const RowsTakenAsZero& rows);
// The rows named, "3, 7, …" when there are more.
std::u16string TakenAsZeroRowList(const RowsTakenAsZero& rows);

}  // namespace kelvo
