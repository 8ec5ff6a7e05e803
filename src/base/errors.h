#pragma once
// The one error type that crosses the layers. Its message is what the window's error box shows.

#include <stdexcept>
#include <string>
#include <system_error>

namespace kelvo {

class KelvoError : public std::runtime_error {
 public:
  explicit KelvoError(const std::u16string& message);
  // The message in Japanese, for the window, and in English, for a program that speaks the
  // user's language (kelvo-batch).
  KelvoError(const std::u16string& message, const std::u16string& english);
  const std::u16string& message() const { return message_; }
  // The English text where one is given, else the message.
  const std::u16string& english() const { return english_.empty() ? message_ : english_; }

 private:
  std::u16string message_;
  std::u16string english_;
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

// The system's reason for a failed file operation, in Japanese for the common ones (a missing file,
// a denied access, a full disk, ...), else in the system's words; and in English.
std::u16string FileErrorReason(const std::error_code& error);
std::u16string FileErrorReasonInEnglish(const std::error_code& error);

}  // namespace kelvo
