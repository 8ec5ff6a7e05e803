/*
 * Makes the CAD ready for drawing and hands back its active document; the running check comes
 * first because all later steps talk to the CAD.
 */
#include "plotting/opening_steps.h"

#include "cadlink/command_line_channel.h"

namespace kelvo {

std::optional<OpenedDrawing> OpenDrawing(CadSession& cad, bool useDimscale) {
  if (!IsCadRunningOrSay(cad.automation, cad.ui)) return std::nullopt;
  cad.channel.SendToCommandLine(u"\x1b");
  cad.ui.Sleep(100);
  OpenedDrawing drawing{AttachCad(cad.automation).ActiveDocument()};
  if (useDimscale) drawing.sizeFactor = drawing.document.GetVariable(u"DIMSCALE").AsReal();
  return drawing;
}

}  // namespace kelvo
