#pragma once
// Typing into the CAD's command line: finds the CAD's main window, its docked command line and
// its text window among the desktop's windows, and sends characters one WM_CHAR at a time.

#include <cstdint>
#include <string_view>

#include "platform/ui_host.h"
#include "platform/window_system.h"

namespace kelvo {

class CommandLineChannel {
 public:
  CommandLineChannel(WindowSystem& windows, UiHost& ui) : windows_(windows), ui_(ui) {}

  WindowHandle FindCadMainWindow();
  WindowHandle FindCadTextWindow();
  // False when no edit window exists (nothing is sent), or when a character was not delivered
  // (the window system's bound ran out): typing stops there and the rest is not sent.
  bool SendToCommandLine(std::u16string_view text);
  // False when the CAD main window does not exist; otherwise restored if minimised and foregrounded.
  bool BringCadToFront();

  // The remembered values; a search that finds nothing leaves them as they were.
  WindowHandle mainWindow() const { return mainWindow_; }
  uint32_t processId() const { return processId_; }
  WindowHandle textWindow() const { return textWindow_; }
  WindowHandle textEditWindow() const { return textEditWindow_; }

 private:
  WindowSystem& windows_;
  UiHost& ui_;
  WindowHandle mainWindow_ = kNoWindow;
  uint32_t processId_ = 0;
  WindowHandle textWindow_ = kNoWindow;
  WindowHandle textEditWindow_ = kNoWindow;
};

}  // namespace kelvo
