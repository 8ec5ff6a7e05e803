#include "support/cad_calls.h"

#include "base/errors.h"
#include "cadmodel/ascii_names.h"

namespace kelvo::test_support {

using cadmodel::UpperAscii;

CadCalls::CadCalls(standin::StandinCad& cad) : cad_(cad) {
  cad_.SetCallObserver(this);
}

CadCalls::~CadCalls() {
  // The CAD must not keep a pointer to a destroyed observer, so it has to outlive this object.
  cad_.SetCallObserver(nullptr);
}

void CadCalls::FailCall(const std::u16string& name, int nth, const std::u16string& objectKind) {
  // An nth of 3 is stored as 2, the calls still to let pass; 0 or less becomes -1, which fails
  // every call.
  failures_.push_back({UpperAscii(name), nth <= 0 ? -1 : nth - 1, objectKind});
}

void CadCalls::ClearFailures() {
  failures_.clear();
}

void CadCalls::AnswerCall(const std::u16string& name, Variant answer) {
  answers_.emplace_back(UpperAscii(name), std::move(answer));
}

void CadCalls::RecordCalls(bool on) {
  recording_ = on;
}

int CadCalls::CallCount(std::u16string_view name) const {
  int count = 0;
  for (const auto& c : calls_)
    if (EqualsIgnoringAsciiCase(c.name, name)) ++count;
  return count;
}

std::optional<Variant> CadCalls::BeforeCall(const std::u16string& object, InvokeKind kind,
                                            std::u16string_view name, const std::vector<Variant>& args) {
  if (recording_ || onCall) {
    CallRecord call{object, kind, std::u16string(name), args};
    if (onCall) onCall(call);
    if (recording_) calls_.push_back(std::move(call));
  }
  if (failures_.empty() && answers_.empty()) return std::nullopt;
  const std::u16string folded = UpperAscii(name);
  for (auto it = answers_.begin(); it != answers_.end(); ++it) {
    if (it->first != folded) continue;
    Variant answer = std::move(it->second);
    // Each answer serves one call, which returns before the failure rules and so does not count
    // towards them.
    answers_.erase(it);
    return answer;
  }
  for (auto it = failures_.begin(); it != failures_.end(); ++it) {
    if (it->name != folded) continue;
    if (!it->objectKind.empty() && UpperAscii(it->objectKind) != UpperAscii(object)) continue;
    if (it->remaining < 0) throw AutomationError(u"呼び出しに失敗しました: " + std::u16string(name));
    if (it->remaining-- == 0) {
      failures_.erase(it);
      throw AutomationError(u"呼び出しに失敗しました: " + std::u16string(name));
    }
  }
  return std::nullopt;
}

}  // namespace kelvo::test_support
