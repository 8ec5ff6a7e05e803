#pragma once
// The list a plot draws from: one entry per data row of the point list, grouped by the name
// prefix before the delimiter, optionally reordered as a nearest-neighbour chain.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/grid_table.h"
#include "cadlink/AcadCtrl2016.h"

namespace kelvo {

struct TPlotData {
  int32_t idx = 0;  // grid row - 1 when built
  int32_t grp = 0;  // group number, counting up at each change of the name prefix
  TAcadPoint pt;
  std::u16string name;
  bool operator==(const TPlotData&) const = default;
};

using PlotList = std::vector<TPlotData>;

// The group prefix: the first row's name up to its first delimiter (the first character of
// `delimiter`). Empty when there is no grouping: no delimiter, none in that name, or the name
// begins with it.
std::u16string GroupPrefix(const GridTable& points, std::u16string_view delimiter);

// The first `length` characters of a name (fewer when it is shorter): the part compared with the
// current prefix. An empty part never starts a group.
inline std::u16string_view NamePrefix(std::u16string_view name, size_t length) {
  return name.substr(0, length);
}

// One entry per data row; x, y, z from columns 1 to 3 (z 0 with zeroZ; unreadable cells give 0).
// With grouping, the group number goes up whenever a name's prefix differs from the current one.
PlotList BuildPlotList(const GridTable& points, bool grouping, std::u16string_view delimiter, bool zeroZ);

// Greedy nearest-neighbour chain within each group: from position 3 on, each position receives,
// among the entries after it, the one of its group nearest (in the plane) to the entry before it;
// on equal distances the one standing first wins. The first three entries and the first entry of
// every group keep their places; lists of fewer than four entries do not change. Groups must be
// contiguous runs, as BuildPlotList makes them.
void OrderPlotListNearest(PlotList& list);

// The same chain computed by scanning every candidate, as the definition reads; the reference
// for the fast path of OrderPlotListNearest, and its way for lists whose coordinates are too
// large (or not numbers) for the fast path's double estimates.
void OrderPlotListNearestByScan(PlotList& list);

}  // namespace kelvo
