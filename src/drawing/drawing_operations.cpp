#include "drawing/drawing_operations.h"

#include <exception>

#include "cadlink/command_line_channel.h"
#include "drawing/coordinate_table.h"
#include "drawing/opening_steps.h"
#include "drawing/plot_dxf.h"
#include "drawing/scratch_file.h"

namespace kelvo {
namespace {

bool HasFirstX(const GridTable& points) {
  return points.RowCount() > 1 && !points.Cell(1, 1).empty();
}

}  // namespace

void PlotPointList(const GridTable& points, const PlotOptions& options, bool zeroZ, CadSession& cad,
                   const std::u16string& scratchPath, const PlotLot* lot) {
  ScratchDxfCommandPath(scratchPath);  // a path the CAD cannot take stops here, before any typing
  std::optional<OpenedDrawing> drawing = OpenDrawing(cad, options.useDimscale);
  if (!drawing) return;
  if (!cad.channel.BringCadToFront() || !HasFirstX(points)) return;
  ScratchDxfWriter file(scratchPath);
  const int entityCount = ComposePlotDxf(file.dxf(), points, options, zeroZ, drawing->sizeFactor, lot);
  file.Commit();
  if (entityCount > 0 && ScratchDxfExists(scratchPath))
    InsertScratchDxf(drawing->document, scratchPath, kPlotInsertAnswers);
}

void DrawCoordinateTable(const GridTable& points, const TableOptions& options, bool yx, CadSession& cad,
                         const std::u16string& scratchPath) {
  ScratchDxfCommandPath(scratchPath);
  std::optional<OpenedDrawing> drawing = OpenDrawing(cad, options.useDimscale);
  if (!drawing) return;
  if (!cad.channel.BringCadToFront() || !HasFirstX(points)) return;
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
