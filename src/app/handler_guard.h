#pragma once
// Runs one event handler as the window's event loop does: an error that escapes it is shown in a
// message box with the error's text, the handler stops there, and the window stays usable.

#include <functional>

#include "platform/ui_host.h"

namespace kelvo {

void RunHandler(UiHost& ui, const std::function<void()>& handler);

}  // namespace kelvo
