#pragma once
// A UiHost with no window behind it: it never waits, shows nothing, answers a message box with
// its default button and every file dialog as cancelled. Hosts without a window (kelvo-batch,
// benchmarks, backend tests) override only what they need.

#include "platform/ui_host.h"

namespace kelvo {

class QuietUiHost : public UiHost {
 public:
  void Sleep(int) override {}
  void ProcessMessages() override {}
  void MinimiseMainWindow() override {}
  void RestoreMainWindow() override {}
  void ForegroundMainWindow() override {}
  void SetCaption(const std::u16string&) override {}
  void SetStatusText(const std::u16string&) override {}
  void SetProgress(ProgressBarId, int, int) override {}
  Answer ShowMessage(const std::u16string&, Buttons, const std::u16string&) override { return Answer::Ok; }
  std::optional<std::u16string> AskOpenFile(const std::u16string&) override { return std::nullopt; }
  std::optional<std::u16string> AskSaveFile(const std::u16string&) override { return std::nullopt; }
};

}  // namespace kelvo
