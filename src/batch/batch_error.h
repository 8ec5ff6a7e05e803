#pragma once
// A failure of a kelvo-batch command: its one-line message and the exit status it ends with.

#include <string>

#include "base/errors.h"
#include "batch/batch.h"
#include "batch/batch_messages.h"

namespace kelvo {

class BatchError : public KelvoError {
 public:
  explicit BatchError(BatchText text, int status = kBatchError)
      : KelvoError(Say(BatchLanguage::Japanese, text), Say(BatchLanguage::English, text)),
        text_(std::move(text)),
        status_(status) {}
  // A message that is no entry of the catalogue yet, written as it stands.
  explicit BatchError(const std::u16string& text, int status = kBatchError)
      : BatchError(BatchText(text), status) {}
  const BatchText& text() const { return text_; }
  int status() const { return status_; }

 private:
  BatchText text_;
  int status_;
};

// A command line that does not say what to do; the message points to the command's help.
class UsageError : public BatchError {
 public:
  using BatchError::BatchError;
};

}  // namespace kelvo
