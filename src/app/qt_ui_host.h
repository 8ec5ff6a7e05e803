#pragma once
// What core operations ask of the window, done by the Qt window: waits that keep the program's
// other windows (the stand-ins) alive, message boxes, file dialogs, the status bar and progress.

#include <QString>
#include <functional>

#include "platform/ui_host.h"

namespace kelvo {

class TForm1;

class QtUiHost : public UiHost {
 public:
  explicit QtUiHost(TForm1& form) : form_(form) {}

  // Waits with the main window blocked, as a sleeping program's window is: its mouse and key
  // input is dropped, while timers and the other windows of this process go on working.
  void Sleep(int milliseconds) override;
  void ProcessMessages() override;
  void MinimiseMainWindow() override;
  void RestoreMainWindow() override;
  void ForegroundMainWindow() override;
  void SetCaption(const std::u16string& caption) override;
  void SetStatusText(const std::u16string& text) override;
  void SetProgress(ProgressBarId bar, int position, int maximum) override;
  Answer ShowMessage(const std::u16string& text, Buttons buttons = Buttons::Ok,
                     const std::u16string& caption = {}) override;
  std::optional<std::u16string> AskOpenFile(const std::u16string& filter) override;
  std::optional<std::u16string> AskSaveFile(const std::u16string& filter) override;

  // Answerers that stand in for the person at the dialogs (window tests). Without one, a dialog
  // on a display-less platform is not shown and answers as if declined, so nothing waits forever.
  std::function<Answer(const std::u16string& text, Buttons buttons, const std::u16string& caption)>
      answerMessage;
  std::function<std::optional<std::u16string>(bool save, const std::u16string& filter)> answerFile;

 private:
  std::optional<std::u16string> AskFile(bool save, const std::u16string& filter);

  TForm1& form_;
};

// "*.sim|*.sim|*.*|*.*" (description, pattern, ...) in Qt's form "*.sim (*.sim);;*.* (*)".
QString ToQtFileFilter(const std::u16string& filter);

// True where no person can answer a dialog (the offscreen and minimal platforms).
bool IsHeadless();

}  // namespace kelvo
