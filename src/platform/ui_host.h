#pragma once
// What a core operation asks of the window it runs for. The Qt window implements it; tests use
// RecordingUiHost, whose sleep advances a fake clock.

#include <optional>
#include <string>

namespace kelvo {

enum class Answer { Yes, No, Cancel, Ok };
enum class Buttons { Ok, YesNo, YesNoCancel };
// Main and Text are the bars of the main and TEXT tabs; Status is the one in the status bar that
// long transfers use, shown while its maximum is 0 (no end known) or more and hidden below that.
enum class ProgressBarId { Main = 1, Text = 2, Status = 3 };

class UiHost {
 public:
  virtual ~UiHost() = default;
  virtual void Sleep(int milliseconds) = 0;
  virtual void ProcessMessages() = 0;
  virtual void MinimiseMainWindow() = 0;
  virtual void RestoreMainWindow() = 0;
  virtual void ForegroundMainWindow() = 0;
  virtual void SetCaption(const std::u16string& caption) = 0;
  virtual void SetStatusText(const std::u16string& text) = 0;
  virtual void SetProgress(ProgressBarId bar, int position, int maximum) = 0;
  // Between two steps of a long operation: brings what it showed onto the screen and tells
  // whether the person pressed Esc meanwhile. A host without a person never stops.
  virtual bool StopRequested() { return false; }
  // A standard message box; caption empty means the application's title.
  virtual Answer ShowMessage(const std::u16string& text, Buttons buttons = Buttons::Ok,
                             const std::u16string& caption = {}) = 0;
  // File dialogs; filter in the form "*.sim|*.sim|*.*|*.*". No value when cancelled.
  virtual std::optional<std::u16string> AskOpenFile(const std::u16string& filter) = 0;
  virtual std::optional<std::u16string> AskSaveFile(const std::u16string& filter) = 0;
};

}  // namespace kelvo
