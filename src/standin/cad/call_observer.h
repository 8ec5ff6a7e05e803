#pragma once
// Whoever watches the automation calls that the stand-in CAD answers, each before it is answered:
// a test that records them, makes some of them fail as a real server's calls can fail, or answers
// one with a value the stand-in would not give.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation.h"

namespace kelvo::standin {

class CallObserver {
 public:
  virtual ~CallObserver() = default;
  // `object` is the kind of the object called ("Application", "Document", "SelectionSet", ..., or
  // an entity's ObjectName); `name` as the caller spelt it. An AutomationError thrown here fails
  // the call; a value returned is its answer in place of the stand-in's.
  virtual std::optional<Variant> BeforeCall(const std::u16string& object, InvokeKind kind,
                                            std::u16string_view name, const std::vector<Variant>& args) = 0;
};

}  // namespace kelvo::standin
