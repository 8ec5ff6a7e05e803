#include "cadlink/command_line_channel.h"

#include <string>

namespace kelvo {
namespace {

// The window calls read titles and class names into buffers of this many characters.
constexpr int kTextBuffer = 255;

constexpr std::u16string_view kCadTitlePrefix = u"IJCAD ";
constexpr std::u16string_view kAfxPrefix = u"Afx:";
constexpr std::u16string_view kMainClassMark = u":8:";
constexpr std::u16string_view kTextClassMark = u":b:";
constexpr std::u16string_view kTextWindowMark = u"テキスト ウィンドウ";
constexpr std::u16string_view kCommandLineTitle = u"コマンド ライン";

bool HasCadTitle(std::u16string_view title) {
  return !title.empty() && title.starts_with(kCadTitlePrefix);
}

bool IsAfxClass(std::u16string_view className, std::u16string_view mark) {
  return className.starts_with(kAfxPrefix) && className.find(mark) != std::u16string_view::npos;
}

}  // namespace

WindowHandle CommandLineChannel::FindCadMainWindow() {
  for (WindowHandle w : windows_.TopLevelWindows()) {
    if (!HasCadTitle(windows_.WindowText(w, kTextBuffer))) continue;
    if (!IsAfxClass(windows_.ClassName(w, kTextBuffer), kMainClassMark)) continue;
    mainWindow_ = w;
    processId_ = windows_.ProcessId(w);
    break;
  }
  return mainWindow_;
}

WindowHandle CommandLineChannel::FindCadTextWindow() {
  FindCadMainWindow();
  for (WindowHandle w : windows_.TopLevelWindows()) {
    const std::u16string title = windows_.WindowText(w, kTextBuffer);
    if (!HasCadTitle(title)) continue;
    if (!IsAfxClass(windows_.ClassName(w, kTextBuffer), kTextClassMark)) continue;
    if (title.find(kTextWindowMark) == std::u16string::npos) continue;
    if (windows_.ProcessId(w) != processId_) continue;
    textWindow_ = w;
    break;
  }
  if (textWindow_ != kNoWindow) {
    const WindowHandle frame = windows_.FirstChild(textWindow_);
    textEditWindow_ = frame == kNoWindow ? kNoWindow : windows_.FirstChild(frame);
  }
  return textWindow_;
}

bool CommandLineChannel::SendToCommandLine(std::u16string_view text) {
  FindCadMainWindow();
  // The docked command line's edit window: first child, its next sibling, that one's first child.
  WindowHandle target = windows_.FindChildByTitle(mainWindow_, kCommandLineTitle);
  if (target != kNoWindow) target = windows_.FirstChild(target);
  if (target != kNoWindow) target = windows_.NextSibling(target);
  if (target != kNoWindow) target = windows_.FirstChild(target);
  if (target == kNoWindow || !windows_.IsWindow(target)) {
    FindCadTextWindow();
    target = textEditWindow_;
  }
  if (target == kNoWindow || !windows_.IsWindow(target)) return false;
  // A character that the CAD does not take in time ends the typing: what follows would land in
  // a command line whose state nobody knows.
  for (char16_t c : text)
    if (!windows_.SendChar(target, c)) return false;
  return true;
}

bool CommandLineChannel::BringCadToFront() {
  FindCadMainWindow();
  if (mainWindow_ == kNoWindow || !windows_.IsWindow(mainWindow_)) return false;
  if (windows_.IsMinimised(mainWindow_)) {
    windows_.Restore(mainWindow_);
    ui_.Sleep(100);
  }
  windows_.SetForeground(mainWindow_);
  return true;
}

}  // namespace kelvo
