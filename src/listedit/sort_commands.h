#pragma once
// The point list's context-menu commands "並べ替え", by name and by number, as the window and
// kelvo-batch run them: the rows sorted by their names (sorting.h), then numbered 1 to n in the
// PLOT No. column. "整理" is TidyRows, which renumbers as it tidies.

#include "base/grid_table.h"

namespace kelvo {

void SortPointListByName(GridTable& pointList);
void SortPointListByNumber(GridTable& pointList);

}  // namespace kelvo
