#include "cadmodel/drawing.h"

namespace kelvo::cadmodel {
namespace {

std::u16string Hex(uint32_t value) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  char16_t text[8];
  size_t at = sizeof text / sizeof text[0];
  do {
    text[--at] = digits[value % 16];
    value /= 16;
  } while (value != 0);
  return std::u16string(text + at, text + sizeof text / sizeof text[0]);
}

}  // namespace

std::u16string HandleSequence::Next() {
  return Hex(next_++);
}

Drawing::Drawing() {
  layers_.push_back(u"0");
  layerIndex_[u"0"] = 0;
  variables_[u"DIMSCALE"] = 1.0;
  variables_[u"VIEWSIZE"] = 100.0;
  variables_[u"VIEWCTR"] = Point3{0, 0, 0};
  variables_[u"UCSXDIR"] = Point3{1, 0, 0};
  variables_[u"UCSYDIR"] = Point3{0, 1, 0};
  variables_[u"UCSORG"] = Point3{0, 0, 0};
  variables_[u"LASTPOINT"] = Point3{0, 0, 0};
  variables_[u"INSBASE"] = Point3{0, 0, 0};
  variables_[u"SNAPMODE"] = int16_t{0};
  variables_[u"OSMODE"] = int16_t{0};
  variables_[u"CLAYER"] = std::u16string(u"0");
  variables_[u"TEXTSIZE"] = 2.5;
}

const std::u16string& Drawing::Add(Entity entity) {
  entity.handle = handles_.Next();
  AddLayer(entity.layer);
  index_[entity.handle] = entities_.size();
  entities_.push_back(std::move(entity));
  Notify(DrawingChange::What::EntityAdded, entities_.back().handle);
  return entities_.back().handle;
}

const Entity* Drawing::Find(std::u16string_view handle) const {
  auto it = index_.find(handle);
  return it == index_.end() ? nullptr : &entities_[it->second];
}

bool Drawing::Modify(std::u16string_view handle, const std::function<void(Entity&)>& change) {
  auto it = index_.find(handle);
  if (it == index_.end()) return false;
  Entity& e = entities_[it->second];
  const std::u16string keep = e.handle;
  change(e);
  e.handle = keep;
  AddLayer(e.layer);
  Notify(DrawingChange::What::EntityChanged, keep);
  return true;
}

bool Drawing::Erase(std::u16string_view handle) {
  auto it = index_.find(handle);
  if (it == index_.end()) return false;
  const std::u16string erased = it->first;
  entities_.erase(entities_.begin() + static_cast<std::ptrdiff_t>(it->second));
  Reindex();
  Notify(DrawingChange::What::EntityErased, erased);
  return true;
}

void Drawing::Clear() {
  entities_.clear();
  index_.clear();
  Notify(DrawingChange::What::Cleared, {});
}

void Drawing::Reindex() {
  index_.clear();
  for (size_t i = 0; i < entities_.size(); ++i) index_[entities_[i].handle] = i;
}

std::vector<const Entity*> Drawing::ByLayer(std::u16string_view layer) const {
  std::vector<const Entity*> found;
  for (const auto& e : entities_)
    if (EqualsIgnoringAsciiCase(e.layer, layer)) found.push_back(&e);
  return found;
}

std::vector<const Entity*> Drawing::ByKind(EntityKind kind) const {
  std::vector<const Entity*> found;
  for (const auto& e : entities_)
    if (e.kind == kind) found.push_back(&e);
  return found;
}

std::vector<const Entity*> Drawing::ByKindAndLayer(EntityKind kind, std::u16string_view layer) const {
  std::vector<const Entity*> found;
  for (const auto& e : entities_)
    if (e.kind == kind && EqualsIgnoringAsciiCase(e.layer, layer)) found.push_back(&e);
  return found;
}

bool Drawing::HasLayer(std::u16string_view name) const {
  return layerIndex_.find(name) != layerIndex_.end();
}

const std::u16string* Drawing::LayerNamed(std::u16string_view name) const {
  const auto it = layerIndex_.find(name);
  return it == layerIndex_.end() ? nullptr : &layers_[it->second];
}

void Drawing::AddLayer(const std::u16string& name) {
  if (!layerIndex_.try_emplace(name, layers_.size()).second) return;
  layers_.push_back(name);
  Notify(DrawingChange::What::LayerAdded, name);
}

std::optional<int> Drawing::LayerColor(std::u16string_view name) const {
  const auto it = layerColors_.find(name);
  if (it == layerColors_.end()) return std::nullopt;
  return it->second;
}

void Drawing::SetLayerColor(const std::u16string& name, int color) {
  AddLayer(name);
  layerColors_[name] = color;
  Notify(DrawingChange::What::LayerAdded, name);
}

const VariableValue* Drawing::Variable(std::u16string_view name) const {
  const auto it = variables_.find(name);
  return it == variables_.end() ? nullptr : &it->second;
}

void Drawing::SetVariable(std::u16string_view name, VariableValue value) {
  const auto [it, added] = variables_.try_emplace(std::u16string(name), std::move(value));
  if (!added) it->second = std::move(value);
  Notify(DrawingChange::What::VariableChanged, UpperAscii(name));
}

Point3 Drawing::PointVariable(std::u16string_view name) const {
  const VariableValue* v = Variable(name);
  const Point3* p = v ? std::get_if<Point3>(v) : nullptr;
  return p ? *p : Point3{};
}

double Drawing::RealVariable(std::u16string_view name) const {
  const VariableValue* v = Variable(name);
  const double* r = v ? std::get_if<double>(v) : nullptr;
  return r ? *r : 0;
}

std::u16string Drawing::TextVariable(std::u16string_view name) const {
  const VariableValue* v = Variable(name);
  const std::u16string* t = v ? std::get_if<std::u16string>(v) : nullptr;
  return t ? *t : std::u16string();
}

int Drawing::Subscribe(std::function<void(const DrawingChange&)> listener) {
  listeners_[nextListener_] = std::move(listener);
  return nextListener_++;
}

void Drawing::Unsubscribe(int id) {
  listeners_.erase(id);
}

void Drawing::Notify(DrawingChange::What what, const std::u16string& name) {
  if (listeners_.empty()) return;
  const DrawingChange change{what, name};
  for (const auto& [id, listener] : std::map(listeners_)) listener(change);
}

}  // namespace kelvo::cadmodel
