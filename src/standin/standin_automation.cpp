/*
 * Keeps a table from program id to application object, and dispatches automation calls by name to
 * handlers that derived objects install. An id in the table with a null object means installed but
 * not running; asking about an id missing from it is an error. NamedObject holds separate handler
 * tables for reading, writing and calling, all keyed by the folded name, so registration and
 * lookup must both go through Fold.
 */
#include "standin/standin_automation.h"

#include "base/errors.h"

namespace kelvo::standin {

StandinAutomation::StandinAutomation() {
  KnowProgId(u"Gcad.Application");
  KnowProgId(u"Excel.Application");
}

void StandinAutomation::KnowProgId(const std::u16string& progId) {
  // An id that is already present keeps its object, so this does not stop a running program.
  known_.try_emplace(progId, nullptr);
}

void StandinAutomation::Register(const std::u16string& progId, AutoObjectPtr object) {
  known_[progId] = std::move(object);
}

void StandinAutomation::Unregister(const std::u16string& progId) {
  // The key stays with a null object: IsRunning then answers false, where erasing it would make it
  // throw.
  if (auto it = known_.find(progId); it != known_.end()) it->second.reset();
}

bool StandinAutomation::IsRunning(std::u16string_view progId) {
  auto it = known_.find(progId);
  if (it == known_.end()) throw AutomationError(u"無効なクラス文字列です");
  return it->second != nullptr;
}

AutoObjectPtr StandinAutomation::GetActiveObject(std::u16string_view progId) {
  // An unknown id has already thrown inside IsRunning, so the lookup below cannot miss.
  if (!IsRunning(progId)) throw AutomationError(u"操作を利用できません");
  return known_.find(progId)->second;
}

std::u16string NamedObject::Fold(std::u16string_view name) {
  std::u16string folded(name);
  for (auto& c : folded)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return folded;
}

void NamedObject::OnGet(const std::u16string& name, Handler handler) {
  get_[Fold(name)] = std::move(handler);
}
void NamedObject::OnPut(const std::u16string& name, Handler handler) {
  put_[Fold(name)] = std::move(handler);
}
void NamedObject::OnCall(const std::u16string& name, Handler handler) {
  call_[Fold(name)] = std::move(handler);
}

void NamedObject::Property(const std::u16string& name, std::function<Variant()> get,
                           std::function<void(const Variant&)> put) {
  OnGet(name, [get](std::vector<Variant>&) { return get(); });
  if (put) {
    OnPut(name, [put](std::vector<Variant>& args) {
      // Arguments before the last are ignored, so this suits properties without an index.
      put(args.back());
      return Variant();
    });
  }
}

const Variant& NamedObject::Arg(const std::vector<Variant>& args, size_t i, std::u16string_view call) {
  if (i >= args.size()) throw AutomationError(std::u16string(call) + u": 引数の数が正しくありません");
  return args[i];
}

bool NamedObject::HasMember(std::u16string_view name) const {
  const std::u16string key = Fold(name);
  return get_.count(key) || put_.count(key) || call_.count(key);
}

Variant NamedObject::Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) {
  const std::u16string key = Fold(name);
  auto& table = kind == InvokeKind::Get ? get_ : kind == InvokeKind::Put ? put_ : call_;
  if (auto it = table.find(key); it != table.end()) return it->second(args);
  // Automation servers let a method without arguments be read as a property, and the reverse.
  if (kind != InvokeKind::Put) {
    auto& other = kind == InvokeKind::Get ? call_ : get_;
    if (auto it = other.find(key); it != other.end()) return it->second(args);
  }
  // Writing to a name that has just a read handler ends here as well.
  throw AutomationError(u"不明な名前です: " + std::u16string(name));
}

}  // namespace kelvo::standin
