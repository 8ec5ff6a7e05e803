#pragma once
// The running-object table of the system: ProgID to class id, then the active object, asked for
// its dispatch interface.

#include "platform/automation.h"

namespace kelvo {

class ComAutomation : public Automation {
 public:
  bool IsRunning(std::u16string_view progId) override;
  AutoObjectPtr GetActiveObject(std::u16string_view progId) override;
};

}  // namespace kelvo
