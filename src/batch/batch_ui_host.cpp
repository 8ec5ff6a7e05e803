/*
 * Answers an operation's message boxes without a user: notices are printed and counted, questions
 * get a silent Yes.
 */
#include "batch/batch_ui_host.h"

#include "platform/text_codec.h"

namespace kelvo {

Answer BatchUiHost::ShowMessage(const std::u16string& text, Buttons buttons, const std::u16string&) {
  if (buttons != Buttons::Ok) return Answer::Yes;
  ++messageCount_;
  err_ << "kelvo-batch: " << ToUtf8(text) << '\n';
  return Answer::Ok;
}

}  // namespace kelvo
