#pragma once
// The running-object table of this machine as the stand-ins see it, and a base class for
// stand-in automation objects that answer calls by name.

#include <functional>
#include <map>
#include <string>

#include "platform/automation.h"

namespace kelvo::standin {

class StandinAutomation : public Automation {
 public:
  StandinAutomation();  // knows "Gcad.Application" and "Excel.Application", neither running

  void KnowProgId(const std::u16string& progId);                      // installed, not running
  void Register(const std::u16string& progId, AutoObjectPtr object);  // running
  void Unregister(const std::u16string& progId);                      // no longer running

  bool IsRunning(std::u16string_view progId) override;
  AutoObjectPtr GetActiveObject(std::u16string_view progId) override;

 private:
  std::map<std::u16string, AutoObjectPtr, std::less<>> known_;
};

// Answers Get, Put and Call by name; names match without regard to ASCII case, as automation
// names do. An unknown name throws AutomationError.
class NamedObject : public AutoObject, public std::enable_shared_from_this<NamedObject> {
 public:
  using Handler = std::function<Variant(std::vector<Variant>& args)>;

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override;
  bool HasMember(std::u16string_view name) const override;

 protected:
  void OnGet(const std::u16string& name, Handler handler);
  void OnPut(const std::u16string& name, Handler handler);  // the new value is args.back()
  void OnCall(const std::u16string& name, Handler handler);
  // A property that is read and written as one value.
  void Property(const std::u16string& name, std::function<Variant()> get,
                std::function<void(const Variant&)> put = {});

  // Argument i, or an AutomationError naming the call when it is missing.
  static const Variant& Arg(const std::vector<Variant>& args, size_t i, std::u16string_view call);

 private:
  static std::u16string Fold(std::u16string_view name);
  std::map<std::u16string, Handler> get_, put_, call_;
};

}  // namespace kelvo::standin
