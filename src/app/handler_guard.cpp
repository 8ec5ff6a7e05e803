/*
 * Calls the handler and shows a KelvoError's own message or a standard exception's UTF-8 text;
 * other types pass through.
 */
#include "app/handler_guard.h"

#include "platform/errors.h"
#include "platform/text_codec.h"

namespace kelvo {

void RunHandler(UiHost& ui, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const KelvoError& e) {
    ui.ShowMessage(e.message());
  } catch (const std::exception& e) {
    ui.ShowMessage(FromUtf8(e.what()));
  }
}

}  // namespace kelvo
