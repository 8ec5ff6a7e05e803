#pragma once
// The automation calls of a stand-in CAD as a test sees them: recorded in order once asked to,
// failing where a rule says so, as the calls of a real server can fail, and answered with what a
// test gives, where a real CAD answers what the stand-in does not (a point that is no point).

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "standin/cad/call_observer.h"
#include "standin/cad/standin_cad.h"

namespace kelvo::test_support {

// One automation call, as the CAD saw it.
struct CallRecord {
  std::u16string object;  // "Application", "Document", "SelectionSet", ..., or the entity's ObjectName
  InvokeKind kind;
  std::u16string name;  // as the caller spelt it
  std::vector<Variant> args;
};

class CadCalls final : public standin::CallObserver {
 public:
  // Watches the CAD's calls until destroyed.
  explicit CadCalls(standin::StandinCad& cad);
  ~CadCalls() override;
  CadCalls(const CadCalls&) = delete;
  CadCalls& operator=(const CadCalls&) = delete;

  // Makes calls of this name fail with an AutomationError: the nth such call from now (1 = the
  // next one), or every call when nth is 0. objectKind narrows it to one kind of object
  // ("SelectionSet", "Utility", "AcDbText", ...). Names compare without regard to ASCII case.
  void FailCall(const std::u16string& name, int nth = 0, const std::u16string& objectKind = {});
  void ClearFailures();
  // The next call of this name is answered with `answer` (the stand-in does not see it).
  void AnswerCall(const std::u16string& name, Variant answer);
  // Every call, in order, once recording is on (off by default: a large harvest makes millions of
  // calls).
  void RecordCalls(bool on);
  const std::vector<CallRecord>& calls() const { return calls_; }
  // Told of every call as it comes, recording on or not.
  std::function<void(const CallRecord&)> onCall;
  int CallCount(std::u16string_view name) const;  // of the recorded calls

  std::optional<Variant> BeforeCall(const std::u16string& object, InvokeKind kind, std::u16string_view name,
                                    const std::vector<Variant>& args) override;

 private:
  struct FailureRule {
    std::u16string name;  // folded
    int remaining = 0;    // calls to let pass before the failing one; -1: every call fails
    std::u16string objectKind;
  };

  standin::StandinCad& cad_;
  std::vector<FailureRule> failures_;
  std::deque<std::pair<std::u16string, Variant>> answers_;  // folded names
  bool recording_ = false;
  std::vector<CallRecord> calls_;
};

}  // namespace kelvo::test_support
