#pragma once
// The window's side of an operation when kelvo-batch runs it: no waiting, no window to minimise,
// message boxes written to the error stream (a question is answered Yes: the command line has
// already said what to do) and the save dialog answered with the file named on the command line.

#include <optional>
#include <ostream>
#include <string>

#include "batch/batch_messages.h"
#include "platform/quiet_ui_host.h"

namespace kelvo {

class BatchUiHost : public QuietUiHost {
 public:
  BatchUiHost(std::ostream& err, BatchLanguage language,
              std::optional<std::u16string> saveFile = std::nullopt)
      : err_(err), language_(language), saveFile_(std::move(saveFile)) {}

  Answer ShowMessage(const std::u16string& text, Buttons buttons, const std::u16string& caption) override;
  std::optional<std::u16string> AskSaveFile(const std::u16string&) override { return saveFile_; }

  int messageCount() const { return messageCount_; }

 private:
  std::ostream& err_;
  BatchLanguage language_;
  std::optional<std::u16string> saveFile_;
  int messageCount_ = 0;
};

}  // namespace kelvo
