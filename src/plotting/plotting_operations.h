#pragma once
// The two plotting operations of the window: plotting the point list and drawing it as a
// coordinate table. Each composes the scratch DXF, saves it beside the program and has the CAD
// insert it. Where one ends without drawing (no CAD, no CAD window, a list without data rows or
// whose first row has no X, a plot with nothing to draw), the status bar says why.

#include <string>

#include "base/grid_table.h"
#include "cadlink/cad_automation.h"
#include "cadlink/cad_session.h"
#include "plotting/lot_ring.h"
#include "plotting/plot_options.h"
#include "plotting/table_options.h"

namespace kelvo {

// Inserted at 0,0,0 when at least one vertex, point, circle or label was written. zeroZ plots
// every point at elevation 0. A lot given is drawn with the points.
void PlotPointList(const GridTable& points, const PlotOptions& options, bool zeroZ, CadSession& cad,
                   const std::u16string& scratchPath, const PlotLot* lot = nullptr);

// The user picks the table's top-left corner in the CAD while the window is minimised; a
// cancelled or failed pick inserts nothing and says nothing. yx swaps the X and Y values.
void DrawCoordinateTable(const GridTable& points, const TableOptions& options, bool yx, CadSession& cad,
                         const std::u16string& scratchPath);

// The window minimised, the user picks a table's top-left corner and the scratch file is inserted
// there; a cancelled or failed pick inserts nothing and says nothing. The window is restored.
void InsertTableAtPickedCorner(CadDocument& document, UiHost& ui, const std::u16string& scratchPath);

inline constexpr char16_t kTableBasePointPrompt[] = u"作表の左上基点を指示 : ";

inline constexpr char16_t kNoFirstXStatus[] = u" 座標リストの 1 行目に X座標 がありません";
inline constexpr char16_t kNoRowInPlotRangeStatus[] = u" プロット範囲 に当てはまる行がありません";
inline constexpr char16_t kNothingToPlotStatus[] = u" 描画する図形がありません (CAD 描画 のチェック)";

}  // namespace kelvo
