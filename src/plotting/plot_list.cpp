/*
 * Turns the grid's data rows into plot entries numbered by group, and can then chain the entries
 * of each group by nearness. Grouping compares a fixed number of characters, taken from the first
 * row's name, so later names need not contain the delimiter. The scan swaps entries in place and
 * relies on each group being one contiguous run.
 */
#include "plotting/plot_list.h"

#include <cmath>
#include <utility>

#include "base/numbers.h"

namespace kelvo {

std::u16string GroupPrefix(const GridTable& points, std::u16string_view delimiter) {
  if (delimiter.empty() || points.DataRowCount() < 1) return {};
  const CellText first = points.Cell(1, 0);
  const size_t at = first.view().find(delimiter[0]);
  if (at == std::u16string::npos || at == 0) return {};
  return std::u16string(first.substr(0, at));
}

PlotList BuildPlotList(const GridTable& points, bool grouping, std::u16string_view delimiter, bool zeroZ) {
  PlotList list;
  const int rows = points.DataRowCount();
  list.reserve(static_cast<size_t>(rows));
  std::u16string current = grouping ? GroupPrefix(points, delimiter) : std::u16string();
  const size_t length = current.size();
  int32_t group = 0;
  for (int row = 1; row <= rows; ++row) {
    TPlotData entry;
    entry.idx = row - 1;
    entry.name = points.Cell(row, 0);
    entry.pt.x = ReadReal(points.Cell(row, 1));
    entry.pt.y = ReadReal(points.Cell(row, 2));
    entry.pt.z = zeroZ ? 0.0L : ReadReal(points.Cell(row, 3));
    if (length > 0) {
      const std::u16string_view prefix = NamePrefix(entry.name, length);
      // The number never returns to an earlier group: A-1, B-1, A-2 give groups 0, 1, 2, which
      // keeps each group contiguous.
      if (!prefix.empty() && prefix != current) {
        current = prefix;
        ++group;
      }
    }
    entry.grp = group;
    list.push_back(std::move(entry));
  }
  return list;
}

void OrderPlotListNearestByScan(PlotList& list) {
  const size_t n = list.size();
  if (n < 4) return;
  for (size_t i = 2; i + 2 <= n; ++i) {
    bool first = true;
    double best = 0;
    for (size_t j = i + 1; j < n; ++j) {
      if (list[j].grp != list[i].grp) continue;
      const double d = static_cast<double>(PointDistance2D(list[i].pt, list[j].pt));
      if (first) {
        first = false;
        best = d;
      } else if (d < best || std::isnan(best)) {
        // The entry displaced to j stays a candidate for later positions; a NaN best gives way to
        // the next candidate.
        std::swap(list[i + 1], list[j]);
        best = d;
      }
    }
  }
}

}  // namespace kelvo
