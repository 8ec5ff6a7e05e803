#pragma once
// The one error type that crosses the layers. Its message is what the window's error box shows.

#include <stdexcept>
#include <string>

namespace kelvo {

class KelvoError : public std::runtime_error {
 public:
  explicit KelvoError(const std::u16string& message);
  const std::u16string& message() const { return message_; }

 private:
  std::u16string message_;
};

// A failing call into the CAD's or the spreadsheet's automation server.
class AutomationError : public KelvoError {
 public:
  using KelvoError::KelvoError;
};

// A file that cannot be read or written.
class FileError : public KelvoError {
 public:
  using KelvoError::KelvoError;
};

// A text that must be a number and is not (the message names the text, as a conversion error does).
class ConversionError : public KelvoError {
 public:
  using KelvoError::KelvoError;
};

}  // namespace kelvo
