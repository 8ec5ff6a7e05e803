#pragma once
// The steps that open every reading operation that works in the CAD, and the guard that gives
// the user the window back when an error escapes while it is minimised.

#include <exception>

#include "cadlink/cad_automation.h"
#include "cadlink/cad_session.h"

namespace kelvo {

inline constexpr char16_t kEscape[] = u"\x1b";

// Types one Escape into the CAD's command line (cancelling whatever runs there), waits 100 ms,
// attaches to the running CAD and makes its main window the foreground window.
CadApplication CancelCommandAndAttach(CadSession& cad);

// Minimises the tool's window for as long as the user works in the CAD. The operation restores
// the window itself at its normal places; when an error escapes before that, the destructor
// restores it, so that the error report is seen and the window is never left out of reach.
class MinimisedWindow {
 public:
  explicit MinimisedWindow(UiHost& ui) : ui_(ui), exceptions_(std::uncaught_exceptions()) {
    ui_.MinimiseMainWindow();
  }
  ~MinimisedWindow() {
    if (std::uncaught_exceptions() > exceptions_) ui_.RestoreMainWindow();
  }
  MinimisedWindow(const MinimisedWindow&) = delete;
  MinimisedWindow& operator=(const MinimisedWindow&) = delete;

 private:
  UiHost& ui_;
  int exceptions_;
};

}  // namespace kelvo
