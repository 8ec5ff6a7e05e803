#include "plotting/plotting_operations.h"

#include <exception>

#include "base/numbers.h"
#include "cadlink/command_line_channel.h"
#include "plotting/coordinate_table.h"
#include "plotting/opening_steps.h"
#include "plotting/plot_dxf.h"
#include "plotting/plot_range.h"
#include "plotting/scratch_file.h"

namespace kelvo {
namespace {

// The steps after the opening ones: the CAD's window to the front, and a list to draw.
bool CadInFrontWithAList(const GridTable& points, CadSession& cad) {
  if (!cad.channel.BringCadToFront()) {
    cad.ui.SetStatusText(kCadWindowMissingStatus);
    return false;
  }
  if (points.RowCount() > 1 && !points.Cell(1, 1).empty()) return true;
  cad.ui.SetStatusText(kNoFirstXStatus);
  return false;
}

bool AnyRowInPlotRange(const GridTable& points, std::u16string_view rangeText) {
  const PlotRange range(rangeText);
  for (int r = 1; r < points.RowCount(); ++r)
    if (range.Contains(ReadInt(points.Cell(r, 4)))) return true;  // by PLOT No.
  return false;
}

// Points, circles and labels follow the plot range; a polyline takes every row.
void SayWhyNothingWasPlotted(const GridTable& points, const PlotOptions& options, UiHost& ui) {
  const bool perRow = options.points || options.circles || options.names || options.coordinates;
  ui.SetStatusText(perRow && !AnyRowInPlotRange(points, options.range) ? kNoRowInPlotRangeStatus
                                                                       : kNothingToPlotStatus);
}

}  // namespace

void PlotPointList(const GridTable& points, const PlotOptions& options, bool zeroZ, CadSession& cad,
                   const std::u16string& scratchPath, const PlotLot* lot) {
  ScratchDxfCommandPath(scratchPath);  // a path the CAD cannot take stops here, before any typing
  std::optional<OpenedDrawing> drawing = OpenDrawing(cad, options.useDimscale);
  if (!drawing || !CadInFrontWithAList(points, cad)) return;
  ScratchDxfWriter file(scratchPath);
  const int entityCount = ComposePlotDxf(file.dxf(), points, options, zeroZ, drawing->sizeFactor, lot);
  file.Commit();
  if (entityCount == 0) SayWhyNothingWasPlotted(points, options, cad.ui);
  if (entityCount > 0 && ScratchDxfExists(scratchPath))
    InsertScratchDxf(drawing->document, scratchPath, kPlotInsertAnswers);
}

void DrawCoordinateTable(const GridTable& points, const TableOptions& options, bool yx, CadSession& cad,
                         const std::u16string& scratchPath) {
  ScratchDxfCommandPath(scratchPath);
  std::optional<OpenedDrawing> drawing = OpenDrawing(cad, options.useDimscale);
  if (!drawing || !CadInFrontWithAList(points, cad)) return;
  DeleteScratchDxf(scratchPath);
  const int decimals = ReadTableDecimals(options.decimals);
  ScratchDxfWriter file(scratchPath);
  ComposeTableDxf(file.dxf(), points, options, yx, drawing->sizeFactor, decimals);
  file.Commit();
  if (!ScratchDxfExists(scratchPath)) return;
  InsertTableAtPickedCorner(drawing->document, cad.ui, scratchPath);
}

void InsertTableAtPickedCorner(CadDocument& document, UiHost& ui, const std::u16string& scratchPath) {
  ui.MinimiseMainWindow();
  try {
    ui.Sleep(100);
    // The answer must be a point; the CAD remembers it as its last point, where "@" inserts.
    VariantToPoint(document.GetPoint(kTableBasePointPrompt));
    InsertScratchDxf(document, scratchPath, kTableInsertAnswers);
  } catch (const std::exception&) {
    // A cancelled pick is the user's answer, not an error: nothing is inserted and nothing said.
  }
  ui.RestoreMainWindow();
}

}  // namespace kelvo
