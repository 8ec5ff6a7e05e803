/*
 * Sorts whole rows by column 0 and renumbers afterwards, since numbers written first would move
 * with their rows.
 */
#include "listedit/sort_commands.h"

#include "listedit/list_commands.h"
#include "listedit/sorting.h"

namespace kelvo {

void SortPointListByName(GridTable& pointList) {
  SortRowsByName(pointList, 0);
  pointList.Renumber(kPlotNoColumn);
}

void SortPointListByNumber(GridTable& pointList) {
  SortRowsByNumber(pointList, 0);
  pointList.Renumber(kPlotNoColumn);
}

}  // namespace kelvo
