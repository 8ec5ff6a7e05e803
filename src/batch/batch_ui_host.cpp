#include "batch/batch_ui_host.h"

#include "platform/text_codec.h"

namespace kelvo {

namespace {

// The window's fixed messages that a batch command meets, in the catalogue's words: the SIMA/W
// save's "N 行の測点名が空白です.".
BatchText Worded(const std::u16string& text) {
  constexpr std::u16string_view kEmptyName = u" 行の測点名が空白です.";
  if (text.ends_with(kEmptyName)) return {u"name-missing", {text.substr(0, text.size() - kEmptyName.size())}};
  return {text, {}};
}

}  // namespace

Answer BatchUiHost::ShowMessage(const std::u16string& text, Buttons buttons, const std::u16string&) {
  if (buttons != Buttons::Ok) return Answer::Yes;
  ++messageCount_;
  err_ << "kelvo-batch: " << ToUtf8(Say(language_, Worded(text))) << '\n';
  return Answer::Ok;
}

}  // namespace kelvo
