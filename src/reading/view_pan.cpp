#include "reading/view_pan.h"

#include "base/numbers.h"
#include "cadlink/cad_automation.h"
#include "cadlink/command_line_channel.h"
#include "reading/cad_opening.h"

namespace kelvo {

bool PanViewToRow(const GridTable& grid, int row, CadSession& cad) {
  if (row < 1) return false;  // the header row holds captions, not a point
  if (grid.Cell(row, 1).empty() || grid.Cell(row, 2).empty()) return false;
  if (!IsCadRunning(cad.automation)) return false;
  CadApplication app = AttachCad(cad.automation);
  CadDocument document = app.ActiveDocument();
  const Variant centre = Variant::RealArray({static_cast<double>(ReadReal(grid.Cell(row, 1))),
                                             static_cast<double>(ReadReal(grid.Cell(row, 2))),
                                             static_cast<double>(ReadReal(grid.Cell(row, 3)))});
  const double height = document.GetVariable(u"VIEWSIZE").AsReal();
  app.ZoomCenter(centre, height);
  return true;
}

std::optional<std::u16string> PickTextLayer(CadSession& cad) {
  if (!cad.channel.BringCadToFront() || !IsCadRunning(cad.automation)) return std::nullopt;
  CadApplication app = CancelCommandAndAttach(cad);
  CadDocument document = app.ActiveDocument();
  MinimisedWindow minimised(cad.ui);
  cad.ui.Sleep(100);

  const Variant savedSnap = document.GetVariable(u"SNAPMODE");
  savedSnap.AsInt();  // a snap mode that is no integer is an error, before anything is changed
  document.SetVariable(u"SNAPMODE", Variant::Short(0));

  std::optional<std::u16string> layer;
  try {
    CadEntity picked = document.GetEntity(kLayerPickPrompt);
    if (picked.ObjectName() == u"AcDbText") {
      layer = picked.Layer();
    } else {
      cad.ui.ShowMessage(kNotAText);
    }
  } catch (const std::exception&) {
    // A cancelled pick ends here as well: nothing to report.
  }
  // Given back exactly as read, so the CAD gets the type it handed out.
  document.SetVariable(u"SNAPMODE", savedSnap);
  cad.ui.RestoreMainWindow();
  return layer;
}

}  // namespace kelvo
