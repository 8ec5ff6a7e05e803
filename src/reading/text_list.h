#pragma once
// The TEXT list: the harvested texts with their insertion points, in harvest order, and its
// sorting by a header click.

#include "base/grid_table.h"
#include "cadlink/AcadCtrl2016.h"

namespace kelvo {

// Fills the TEXT list (string, x, y, z of the insertion point, whatever the alignment). Without
// texts only the old cells are emptied and the row count stays; returns whether rows were written.
bool TextsToTextList(GridTable& grid, int decimals, bool ucs, const HarvestedEntities& harvested);

// The list's exchange sort on the text of `column` followed by that of `secondColumn` (-1: none),
// as text (ordinal, case-sensitive) or as numbers (not a number counts 0). Not stable: rows with
// equal keys end in the order the exchanges leave them.
void SortTextGrid(GridTable& grid, int column, int secondColumn, bool numeric, bool descending);

// A click on a header cell: " TEXT" by text, " X座標" and " Z座標" by number ascending, " Y座標"
// by number descending. Returns false for a click elsewhere (nothing sorted).
bool SortTextListByHeader(GridTable& grid, int column, int row);

}  // namespace kelvo
