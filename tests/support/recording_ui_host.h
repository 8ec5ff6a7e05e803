#pragma once
// A UiHost for tests and for running without a window: it records what an operation asked of
// the window, answers questions and file dialogs from queues, and its sleep advances a fake
// clock instead of waiting.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui_host.h"

namespace kelvo::test_support {

class RecordingUiHost : public UiHost {
 public:
  struct Event {
    std::u16string what;   // "sleep", "messages", "minimise", "restore", "foreground", "caption",
                           // "status", "progress", "message", "open", "save"
    std::u16string text;   // caption, status or message text; dialog filter
    long long number = 0;  // sleep milliseconds; progress position
  };

  long long now() const { return nowMs_; }  // the fake clock, in milliseconds
  const std::vector<Event>& events() const { return events_; }
  std::vector<std::u16string> Texts(const std::u16string& what) const;  // the texts of one kind of event
  void ClearEvents() { events_.clear(); }

  // Answers to the next message boxes (Ok when the queue is empty) and file dialogs (cancel).
  std::deque<Answer> answers;
  std::deque<std::optional<std::u16string>> openFiles;
  std::deque<std::optional<std::u16string>> saveFiles;
  // Called on every sleep and message pass: lets a test act while the operation waits.
  std::function<void()> onIdle;
  // Called for every event as it happens.
  std::function<void(const Event&)> onEvent;
  // Answers StopRequested (recorded as "stop?"); never stops when empty.
  std::function<bool()> stopRequested;

  bool minimised() const { return minimised_; }
  const std::u16string& caption() const { return caption_; }
  const std::u16string& status() const { return status_; }

  void Sleep(int milliseconds) override;
  void ProcessMessages() override;
  void MinimiseMainWindow() override;
  void RestoreMainWindow() override;
  void ForegroundMainWindow() override;
  void SetCaption(const std::u16string& caption) override;
  void SetStatusText(const std::u16string& text) override;
  void SetProgress(ProgressBarId bar, int position, int maximum) override;
  bool StopRequested() override;
  Answer ShowMessage(const std::u16string& text, Buttons buttons, const std::u16string& caption) override;
  std::optional<std::u16string> AskOpenFile(const std::u16string& filter) override;
  std::optional<std::u16string> AskSaveFile(const std::u16string& filter) override;

 private:
  void Record(Event e);
  long long nowMs_ = 0;
  bool minimised_ = false;
  std::u16string caption_;
  std::u16string status_;
  std::vector<Event> events_;
};

}  // namespace kelvo::test_support
