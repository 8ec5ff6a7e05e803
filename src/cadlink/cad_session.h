#pragma once
// What an operation that talks to the CAD works with: the outside world's interfaces and the
// remembered window handles of the command-line channel.

#include "platform/automation.h"
#include "platform/ui_host.h"
#include "platform/window_system.h"

namespace kelvo {

class CommandLineChannel;

struct CadSession {
  WindowSystem& windows;
  Automation& automation;
  UiHost& ui;
  CommandLineChannel& channel;
};

}  // namespace kelvo
