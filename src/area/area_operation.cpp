/*
 * Takes the drawing, computes and judges the corners, and only then writes the table to the
 * scratch file, from which it is inserted. A refusal at one step leaves the later ones undone.
 */
#include "area/area_operation.h"

#include "cadlink/command_line_channel.h"
#include "plotting/coordinate_table.h"
#include "plotting/opening_steps.h"
#include "plotting/plotting_operations.h"
#include "plotting/scratch_file.h"

namespace kelvo {

void DrawAreaTable(const GridTable& points, const AreaTableOptions& options, CadSession& cad,
                   const std::u16string& scratchPath) {
  std::optional<OpenedDrawing> drawing = OpenDrawing(cad, options.table.useDimscale);
  if (!drawing) return;
  if (!cad.channel.BringCadToFront()) return;
  const ParcelArea area = ComputeParcelArea(points, options.range);
  if (area.shape == PolygonShape::TooFewPoints) throw KelvoError(ShapeWarning(area));
  // Only a crossing is put to the user; corners whose sides were not tested (NotChecked) are drawn
  // without a question.
  if (area.shape == PolygonShape::SelfCrossing &&
      cad.ui.ShowMessage(ShapeWarning(area) + kDrawCrossingQuestion, Buttons::YesNo) != Answer::Yes)
    return;
  const int decimals = ReadTableDecimals(options.table.decimals);
  DeleteScratchDxf(scratchPath);
  ScratchDxfWriter file(scratchPath);
  ComposeAreaTableDxf(file.dxf(), area, options, drawing->sizeFactor, decimals);
  file.Commit();
  if (!ScratchDxfExists(scratchPath)) return;
  InsertTableAtPickedCorner(drawing->document, cad.ui, scratchPath);
}

}  // namespace kelvo
