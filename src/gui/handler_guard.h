#pragma once
// Runs one event handler as the window's event loop does: an error that escapes it is shown in a
// message box with the error's text, the handler stops there, and the window stays usable. Running
// out of memory is shown so too, in words that name the operation and the size it asked for,
// and the lists stay as the handler left them.

#include <functional>
#include <string>

#include "platform/ui_host.h"

namespace kelvo {

// `operation`: the control's caption, as the user knows the operation.
void RunHandler(UiHost& ui, const std::function<void()>& handler, const std::u16string& operation = {});

}  // namespace kelvo
