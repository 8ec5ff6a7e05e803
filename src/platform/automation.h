#pragma once
// Late-bound automation: objects reached by name, as the CAD and the spreadsheet expose them.
// On Windows one IDispatch wrapper implements AutoObject; here the stand-ins do.

#include <string>
#include <string_view>
#include <vector>

#include "platform/variant.h"

namespace kelvo {

enum class InvokeKind { Get, Put, Call };

class AutoObject {
 public:
  virtual ~AutoObject() = default;

  // One call by name. Arguments are passed by reference: a server may write results back into
  // them (as the CAD's GetEntity does with the picked object and point). Put takes the new value
  // as the last argument. Failures throw AutomationError with the server's message.
  virtual Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) = 0;
  // Whether the object has a member of this name, as a server tells when asked for its DISPID;
  // an object that cannot tell says yes and lets Invoke decide.
  virtual bool HasMember(std::u16string_view name) const {
    (void)name;
    return true;
  }

  Variant Get(std::u16string_view name, std::vector<Variant> args = {}) {
    return Invoke(InvokeKind::Get, name, args);
  }
  void Put(std::u16string_view name, Variant value, std::vector<Variant> args = {}) {
    args.push_back(std::move(value));
    Invoke(InvokeKind::Put, name, args);
  }
  Variant Call(std::u16string_view name, std::vector<Variant> args = {}) {
    return Invoke(InvokeKind::Call, name, args);
  }
  // Properties that answer objects.
  AutoObjectPtr GetObject(std::u16string_view name, std::vector<Variant> args = {}) {
    return Get(name, std::move(args)).AsObject();
  }
};

class Automation {
 public:
  virtual ~Automation() = default;
  // True when an object for the ProgID is registered as running. An unregistered ProgID throws.
  virtual bool IsRunning(std::u16string_view progId) = 0;
  // The running object for the ProgID; throws AutomationError when there is none.
  virtual AutoObjectPtr GetActiveObject(std::u16string_view progId) = 0;
};

}  // namespace kelvo
