#pragma once
// The clipboard as the list commands see it: plain text only. The window backs it with the
// system clipboard; tests with a string.

#include <string>

namespace kelvo {

class TextClipboard {
 public:
  virtual ~TextClipboard() = default;
  virtual std::u16string Text() const = 0;
  // Replaces whatever the clipboard held.
  virtual void SetText(const std::u16string& text) = 0;
};

}  // namespace kelvo
