#pragma once
// The stand-in CAD and spreadsheet that play the real programs where those do not run: they
// register their windows in the window system and their automation objects in the running-object
// table before the main window is created, and each shows a window for the person, opened on a
// drawing and a sheet. The viewer windows do not keep the program alive when the main window
// closes.

#include <QStringList>
#include <memory>

#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo {

// The running stand-ins; they close when it is destroyed (after the main window).
class RunningStandins {
 public:
  virtual ~RunningStandins() = default;
};

// Starts both stand-ins with their windows. The drawing and the sheet they open are named on the
// command line ("--drawing FILE.dxf", "--sheet FILE.csv"); without them, the samples shipped in
// data/samples beside the program or one of the folders above it. On Windows the real programs
// run: nothing starts and the result is empty.
std::unique_ptr<RunningStandins> StartStandins(standin::StandinWindowSystem& windows,
                                               standin::StandinAutomation& automation,
                                               const QStringList& arguments);

}  // namespace kelvo
