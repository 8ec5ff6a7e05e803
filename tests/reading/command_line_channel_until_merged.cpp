// The command-line channel for these tests until its own implementation is on the main line;
// this file goes then. It follows the same search rules in their simplest form.

#include "cadlink/command_line_channel.h"

namespace kelvo {
namespace {
bool StartsWith(const std::u16string& s, std::u16string_view p) {
  return s.compare(0, p.size(), p) == 0;
}
}  // namespace

WindowHandle CommandLineChannel::FindCadMainWindow() {
  for (WindowHandle w : windows_.TopLevelWindows()) {
    const std::u16string title = windows_.WindowText(w, 255);
    const std::u16string cls = windows_.ClassName(w, 255);
    if (StartsWith(title, u"IJCAD ") && StartsWith(cls, u"Afx:") &&
        cls.find(u":8:") != std::u16string::npos) {
      mainWindow_ = w;
      processId_ = windows_.ProcessId(w);
      break;
    }
  }
  return mainWindow_;
}

WindowHandle CommandLineChannel::FindCadTextWindow() {
  FindCadMainWindow();
  return textWindow_;
}

bool CommandLineChannel::SendToCommandLine(std::u16string_view text) {
  FindCadMainWindow();
  WindowHandle line = windows_.FindChildByTitle(mainWindow_, u"コマンド ライン");
  WindowHandle target = windows_.FirstChild(windows_.NextSibling(windows_.FirstChild(line)));
  if (line == kNoWindow || !windows_.IsWindow(target)) return false;
  for (char16_t c : text) windows_.SendChar(target, c);
  return true;
}

bool CommandLineChannel::BringCadToFront() {
  FindCadMainWindow();
  if (!windows_.IsWindow(mainWindow_)) return false;
  if (windows_.IsMinimised(mainWindow_)) {
    windows_.Restore(mainWindow_);
    ui_.Sleep(100);
  }
  windows_.SetForeground(mainWindow_);
  return true;
}

}  // namespace kelvo
