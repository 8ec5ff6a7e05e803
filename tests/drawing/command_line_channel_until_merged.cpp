// The command-line channel for these tests until its own implementation is on the main line;
// this file goes then. It follows the same search rules in their simplest form.

#include "cadlink/command_line_channel.h"

namespace kelvo {
namespace {

// The class mark tells the two kinds of window apart: ":8:" is searched for the main window and
// ":b:" for the text window. Both need a title starting with "IJCAD " as well.
bool IsCadWindow(WindowSystem& windows, WindowHandle w, std::u16string_view classMark) {
  const std::u16string title = windows.WindowText(w, 255);
  const std::u16string cls = windows.ClassName(w, 255);
  return title.starts_with(u"IJCAD ") && cls.starts_with(u"Afx:") &&
         cls.find(classMark) != std::u16string::npos;
}

}  // namespace

// Without a match the handle found earlier stays in place, so the callers test it with IsWindow
// before they use it.
WindowHandle CommandLineChannel::FindCadMainWindow() {
  for (WindowHandle w : windows_.TopLevelWindows()) {
    if (!IsCadWindow(windows_, w, u":8:")) continue;
    mainWindow_ = w;
    processId_ = windows_.ProcessId(w);
    break;
  }
  return mainWindow_;
}

WindowHandle CommandLineChannel::FindCadTextWindow() {
  // Sets processId_, by which the loop below passes over text windows that belong to another
  // running CAD.
  FindCadMainWindow();
  for (WindowHandle w : windows_.TopLevelWindows()) {
    if (!IsCadWindow(windows_, w, u":b:")) continue;
    if (windows_.WindowText(w, 255).find(u"テキスト ウィンドウ") == std::u16string::npos) continue;
    if (windows_.ProcessId(w) != processId_) continue;
    textWindow_ = w;
    break;
  }
  textEditWindow_ = windows_.FirstChild(windows_.FirstChild(textWindow_));
  return textWindow_;
}

bool CommandLineChannel::SendToCommandLine(std::u16string_view text) {
  FindCadMainWindow();
  WindowHandle target = windows_.FindChildByTitle(mainWindow_, u"コマンド ライン");
  // The input field is reached by position: first child of the command line bar, its next sibling,
  // then that one's first child. If this leads to no window, the text window's edit field is used.
  target = windows_.FirstChild(windows_.NextSibling(windows_.FirstChild(target)));
  if (!windows_.IsWindow(target)) {
    FindCadTextWindow();
    target = textEditWindow_;
  }
  if (!windows_.IsWindow(target)) return false;
  // Characters go out one at a time, so a false result can mean that the beginning of the text has
  // already arrived.
  for (char16_t c : text)
    if (!windows_.SendChar(target, c)) return false;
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
