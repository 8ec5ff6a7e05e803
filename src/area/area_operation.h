#pragma once
// Drawing the coordinate area table into the CAD: the steps of the coordinate table (the CAD's
// command cancelled, the document taken anew, the size factor read, the table's top-left corner
// picked while the window is minimised, the scratch file inserted there).

#include <string>

#include "area/area_table.h"
#include "base/grid_table.h"
#include "cadlink/cad_session.h"

namespace kelvo {

// Fewer than three corners, or a cell that is no number, ends the operation with an error that
// names the reason; sides that cross ask the user whether to draw the table all the same.
void DrawAreaTable(const GridTable& points, const AreaTableOptions& options, CadSession& cad,
                   const std::u16string& scratchPath);

inline constexpr char16_t kDrawCrossingQuestion[] = u"\r\n求積表を作図しますか？";

}  // namespace kelvo
