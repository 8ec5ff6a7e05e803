#pragma once
// The steps every drawing operation takes before it composes its file: the CAD must be running;
// an Escape cancels whatever command runs in it; after 100 ms the active document is taken anew;
// the size factor is read.

#include <optional>

#include "cadlink/cad_automation.h"
#include "cadlink/cad_session.h"

namespace kelvo {

struct OpenedDrawing {
  CadDocument document;
  double sizeFactor = 1.0;  // DIMSCALE, or 1 when the sizes are not to follow it
};

// No value when the CAD is not running: nothing has been done then but the status bar saying so.
// Automation failures throw.
std::optional<OpenedDrawing> OpenDrawing(CadSession& cad, bool useDimscale);

}  // namespace kelvo
