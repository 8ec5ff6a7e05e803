/*
 * Calls a handler and turns its exceptions into message boxes. bad_alloc is caught first because
 * it is a std::exception too and would otherwise lose its own wording.
 */
#include "gui/handler_guard.h"

#include <new>

#include "base/errors.h"
#include "base/out_of_memory.h"
#include "platform/text_codec.h"

namespace kelvo {

void RunHandler(UiHost& ui, const std::function<void()>& handler, const std::u16string& operation) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    ui.ShowMessage(OutOfMemoryMessage(operation.empty() ? u"操作" : operation, LastFailedAllocationBytes()));
  } catch (const KelvoError& e) {
    ui.ShowMessage(e.message());
  } catch (const std::exception& e) {
    ui.ShowMessage(FromUtf8(e.what()));
  }
}

}  // namespace kelvo
