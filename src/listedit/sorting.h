#pragma once
// Sorting and tidying the point list. Rows always move whole, all columns together.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/grid_table.h"

namespace kelvo {

struct TrailingNumber {
  std::u16string head;    // the text before the trailing digits
  std::u16string digits;  // the longest run of ASCII digits at the end
  bool found() const { return !digits.empty(); }
};
TrailingNumber SplitTrailingNumber(std::u16string_view text);

// Ascending by the head (ordinal) and then the trailing number; the result is exactly that of
// the exchange sort the list has always used, rows with equal keys included. Does not renumber.
void SortRowsByName(GridTable& grid, int column);
// Ascending by the trailing number only (a name without one, or with one beyond 32 bits, counts
// as 0). Does not renumber.
void SortRowsByNumber(GridTable& grid, int column);
// Removes rows that repeat an earlier row in columns 0 to 3 (the topmost stays) and empty rows;
// renumbers column 4.
void TidyRows(GridTable& grid);
// The same without renumbering, for a caller that writes the numbers itself.
void DropRepeatedAndEmptyRows(GridTable& grid);

}  // namespace kelvo
