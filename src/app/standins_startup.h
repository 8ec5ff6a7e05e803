#pragma once
// The stand-in CAD and spreadsheet that play the real programs where those do not run: they
// register their windows in the window system and their automation objects in the running-object
// table before the main window is created. Viewer windows that they show for a person should not
// keep the program alive when the main window closes (Qt::WA_QuitOnClose off).

#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo {

void StartStandins(standin::StandinWindowSystem& windows, standin::StandinAutomation& automation);

}  // namespace kelvo
