#pragma once
// The stand-in CAD and spreadsheet that play the real programs where those do not run: they
// register their windows in the window system and their automation objects in the running-object
// table before the main window is created, and each shows a window for the person, opened on a
// drawing and a sheet. Closing a stand-in's window ends that program, as closing the real one
// does; the stand-ins' button in Kelvo's status bar starts it again. They live in Kelvo's process,
// so they close before Kelvo's window does, each offering to save first; a stand-in kept open
// keeps Kelvo's window open too, and no process stays behind without Kelvo's window.

#include <QStringList>
#include <memory>

#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

class QMainWindow;

namespace kelvo {

// The running stand-ins; they close when it is destroyed (after the main window).
class RunningStandins {
 public:
  virtual ~RunningStandins() = default;
  virtual bool cadRunning() const = 0;
  virtual bool spreadsheetRunning() const = 0;
  // Starts the program again, as a person would, on an empty drawing or workbook, and brings its
  // window to the front with the keyboard in its command line or its cells. Nothing happens while
  // it still runs.
  virtual void RestartCad() = 0;
  virtual void RestartSpreadsheet() = 0;
  // Closes the running ones as a person would, each offering to save what changed. False when
  // the person keeps one open.
  virtual bool CloseAll() = 0;
};

// Starts both stand-ins with their windows. The drawing and the sheet they open are named on the
// command line ("--drawing FILE.dxf", "--sheet FILE.csv"); without them, the samples shipped in
// data/samples beside the program or one of the folders above it. On Windows the real programs
// run: nothing starts and the result is empty.
std::unique_ptr<RunningStandins> StartStandins(standin::StandinWindowSystem& windows,
                                               standin::StandinAutomation& automation,
                                               const QStringList& arguments);

// Adds the stand-ins' button to the window's status bar, beside its text: its menu starts a
// stand-in whose window was closed. Nothing is added without stand-ins (on Windows).
void AddStandinButton(QMainWindow& window, RunningStandins* standins);

// Closing the window closes the stand-ins first; when one stays open, so does the window.
// Nothing happens without stand-ins (on Windows).
void CloseStandinsBeforeWindow(QMainWindow& window, RunningStandins* standins);

}  // namespace kelvo
