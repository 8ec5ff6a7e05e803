/*
 * Gates automation calls by run, records the command line's history and passes events to
 * listeners.
 */
#include "standin/cad/cad_engine.h"

#include "base/errors.h"

namespace kelvo::standin {

void CadEngine::Log(CommandLogEntry::Kind kind, std::u16string text) {
  // Stored before the event goes out, so a listener that reads the log finds the new entry.
  log.push_back({kind, std::move(text)});
  Notify(CadEvent::What::CommandLine);
}

std::optional<Variant> CadEngine::BeforeCall(int objectGeneration, const std::u16string& object,
                                             InvokeKind kind, std::u16string_view name,
                                             const std::vector<Variant>& args) {
  // The server of a closed CAD is gone: what the caller still holds answers nothing.
  if (!running || objectGeneration != generation) throw AutomationError(u"RPC サーバーを利用できません。");
  return observer ? observer->BeforeCall(object, kind, name, args) : std::nullopt;
}

void CadEngine::Notify(CadEvent::What what) {
  if (listeners.empty()) return;
  const CadEvent event{what};
  // Loops over a copy, so a listener may add or remove listeners; one removed meanwhile still
  // hears this event.
  for (const auto& [id, listener] : std::map(listeners)) listener(event);
}

}  // namespace kelvo::standin
