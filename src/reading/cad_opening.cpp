/*
 * Clears the CAD's command line before attaching, so that later automation calls find no command
 * running.
 */
#include "reading/cad_opening.h"

#include "cadlink/command_line_channel.h"

namespace kelvo {

CadApplication CancelCommandAndAttach(CadSession& cad) {
  cad.channel.SendToCommandLine(kEscape);
  cad.ui.Sleep(100);
  CadApplication app = AttachCad(cad.automation);
  cad.windows.SetForeground(app.Hwnd());
  return app;
}

}  // namespace kelvo
