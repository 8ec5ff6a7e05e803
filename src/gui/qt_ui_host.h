#pragma once
// What core operations ask of the window, done by the Qt window: waits that keep the program's
// other windows (the stand-ins) alive, message boxes, file dialogs, the status bar and progress.

#include <QString>
#include <functional>
#include <memory>
#include <utility>

#include "platform/ui_host.h"

class QDialog;
class QFileDialog;
class QMessageBox;
class QWidget;

namespace kelvo {

class TForm1;

// The dialog's exec(), where a person can answer it. On a display-less platform the dialog is
// not shown and counts as declined (QDialog::Rejected), so that nothing waits forever.
int ShowDialogModally(QDialog& dialog);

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
  // Shows what is pending (the progress of a transfer) with the window's input dropped, and
  // tells whether Esc was pressed in the window meanwhile.
  bool StopRequested() override;
  Answer ShowMessage(const std::u16string& text, Buttons buttons = Buttons::Ok,
                     const std::u16string& caption = {}) override;
  std::optional<std::u16string> AskOpenFile(const std::u16string& filter) override;
  std::optional<std::u16string> AskSaveFile(const std::u16string& filter) override;

  // Answerers that stand in for the person at the dialogs (window tests): with one, no dialog is
  // made at all.
  std::function<Answer(const std::u16string& text, Buttons buttons, const std::u16string& caption)>
      answerMessage;
  std::function<std::optional<std::u16string>(bool save, const std::u16string& filter)> answerFile;
  // Shows a dialog made here (message boxes, file dialogs, the version box) modally and gives
  // its result. A window test puts in its place one that answers the dialog it is given, so
  // that no test waits on a modal box, least of all a native one that it cannot reach.
  std::function<int(QDialog& dialog)> runDialog = ShowDialogModally;

  // The folder the next file dialog opens in: that of the last file chosen in one (empty: the
  // working folder).
  const QString& fileFolder() const { return fileFolder_; }
  // The last file chosen in a file dialog (answerers' choices included).
  const QString& lastChosenFile() const { return lastChosenFile_; }

 private:
  std::optional<std::u16string> AskFile(bool save, const std::u16string& filter);

  TForm1& form_;
  QString fileFolder_;
  QString lastChosenFile_;
};

// Kelvo's message box: captioned with the caption given, else the application's title; a
// question icon for questions, a warning icon for the OK boxes (each reports a failure); the
// buttons named as the text names them.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const std::u16string& text, Buttons buttons,
                                            const std::u16string& caption);

// The captions of the Yes and No buttons. A question that explains its answers ("Yes = 追加 /
// No = 初期化") gets buttons that carry those words, so that the text names what the box shows.
std::pair<QString, QString> YesNoCaptions(const QString& text);

// The open or save dialog, titled "開く" or "名前を付けて保存" and opened in the folder given.
// The title is set here, since a native dialog shows none when it is given none. The save
// dialog does not ask about an existing file: the operation that saves asks that itself.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, bool save, const std::u16string& filter,
                                            const QString& folder);

// "*.sim|*.sim|*.*|*.*" (description, pattern, ...) in Qt's form "*.sim (*.sim);;*.* (*)".
QString ToQtFileFilter(const std::u16string& filter);

// True where no person can answer a dialog (the offscreen and minimal platforms).
bool IsHeadless();

}  // namespace kelvo
