#pragma once
// A failure of a kelvo-batch command: its one-line message and the exit status it ends with.

#include <string>

#include "batch/batch.h"
#include "platform/errors.h"

namespace kelvo {

class BatchError : public KelvoError {
 public:
  explicit BatchError(const std::u16string& message, int status = kBatchError)
      : KelvoError(message), status_(status) {}
  int status() const { return status_; }

 private:
  int status_;
};

// A command line that does not say what to do; the message points to the command's help.
class UsageError : public BatchError {
 public:
  using BatchError::BatchError;
};

}  // namespace kelvo
