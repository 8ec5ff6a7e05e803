#pragma once
// Small point lists for the list-editing tests.

#include <string>
#include <vector>

#include "base/grid_table.h"
#include "base/numbers.h"

namespace kelvo::testing {

// A point list (five columns) whose rows carry the given names and X, Y texts "x1", "y1", ...
inline GridTable PointList(const std::vector<std::u16string>& names) {
  GridTable grid(static_cast<int>(names.size()) + 1, 5);
  grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  for (size_t i = 0; i < names.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    grid.SetCell(row, 0, names[i]);
    grid.SetCell(row, 1, u"x" + FormatInt(row));
    grid.SetCell(row, 2, u"y" + FormatInt(row));
  }
  return grid;
}

inline std::vector<std::u16string> Column(const GridTable& grid, int col) {
  std::vector<std::u16string> texts;
  for (int r = 1; r < grid.RowCount(); ++r) texts.emplace_back(grid.Cell(r, col));
  return texts;
}

}  // namespace kelvo::testing
