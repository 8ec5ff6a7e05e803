#include "standin/cad/cad_engine.h"

#include "base/errors.h"

namespace kelvo::standin {

void CadEngine::Log(CommandLogEntry::Kind kind, std::u16string text) {
  log.push_back({kind, std::move(text)});
  Notify(CadEvent::What::CommandLine);
}

void CadEngine::BeforeCall(int objectGeneration, const std::u16string& object, InvokeKind kind,
                           std::u16string_view name) {
  // The server of a closed CAD is gone: what the caller still holds answers nothing.
  if (!running || objectGeneration != generation) throw AutomationError(u"RPC サーバーを利用できません。");
  if (recordCalls) calls.push_back({object, kind, std::u16string(name)});
  if (failures.empty()) return;
  const std::u16string folded = UpperAscii(name);
  for (auto it = failures.begin(); it != failures.end(); ++it) {
    if (it->name != folded) continue;
    if (!it->objectKind.empty() && UpperAscii(it->objectKind) != UpperAscii(object)) continue;
    if (it->remaining < 0) throw AutomationError(u"呼び出しに失敗しました: " + std::u16string(name));
    if (it->remaining-- == 0) {
      failures.erase(it);
      throw AutomationError(u"呼び出しに失敗しました: " + std::u16string(name));
    }
  }
}

void CadEngine::Notify(CadEvent::What what) {
  if (listeners.empty()) return;
  const CadEvent event{what};
  for (const auto& [id, listener] : std::map(listeners)) listener(event);
}

}  // namespace kelvo::standin
