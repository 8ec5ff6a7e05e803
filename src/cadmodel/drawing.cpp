#include "cadmodel/drawing.h"

#include <numbers>

#include "platform/errors.h"

namespace kelvo::standin {
namespace {

std::u16string Hex(uint32_t value) {
  static const char16_t digits[] = u"0123456789ABCDEF";
  std::u16string text;
  do {
    text.insert(text.begin(), digits[value % 16]);
    value /= 16;
  } while (value != 0);
  return text;
}

}  // namespace

std::u16string ObjectNameOf(EntityKind kind) {
  switch (kind) {
    case EntityKind::Line:
      return u"AcDbLine";
    case EntityKind::Circle:
      return u"AcDbCircle";
    case EntityKind::Arc:
      return u"AcDbArc";
    case EntityKind::Ellipse:
      return u"AcDbEllipse";
    case EntityKind::LwPolyline:
      return u"AcDbPolyline";
    case EntityKind::Polyline2d:
      return u"AcDb2dPolyline";
    case EntityKind::Polyline3d:
      return u"AcDb3dPolyline";
    case EntityKind::Text:
      return u"AcDbText";
    case EntityKind::Point:
      return u"AcDbPoint";
    case EntityKind::MText:
      return u"AcDbMText";
    case EntityKind::BlockReference:
      return u"AcDbBlockReference";
  }
  return u"AcDbEntity";
}

std::u16string DxfNameOf(EntityKind kind) {
  switch (kind) {
    case EntityKind::Line:
      return u"LINE";
    case EntityKind::Circle:
      return u"CIRCLE";
    case EntityKind::Arc:
      return u"ARC";
    case EntityKind::Ellipse:
      return u"ELLIPSE";
    case EntityKind::LwPolyline:
      return u"LWPOLYLINE";
    case EntityKind::Polyline2d:
    case EntityKind::Polyline3d:
      return u"POLYLINE";
    case EntityKind::Text:
      return u"TEXT";
    case EntityKind::Point:
      return u"POINT";
    case EntityKind::MText:
      return u"MTEXT";
    case EntityKind::BlockReference:
      return u"INSERT";
  }
  return u"";
}

Entity Entity::Line(Point3 a, Point3 b, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::Line;
  e.start = a;
  e.end = b;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::Circle(Point3 center, double radius, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::Circle;
  e.center = center;
  e.radius = radius;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::Arc(Point3 center, double radius, double startAngle, double endAngle, std::u16string layer) {
  Entity e = Circle(center, radius, std::move(layer));
  e.kind = EntityKind::Arc;
  e.startAngle = startAngle;
  e.endAngle = endAngle;
  return e;
}

Entity Entity::Ellipse(Point3 center, Point3 majorAxis, double ratio, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::Ellipse;
  e.center = center;
  e.majorAxis = majorAxis;
  e.radiusRatio = ratio;
  e.startAngle = 0;
  e.endAngle = 2 * std::numbers::pi;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::LwPolyline(std::vector<Vertex> vertices, bool closed, std::u16string layer, double elevation) {
  Entity e;
  e.kind = EntityKind::LwPolyline;
  e.vertices = std::move(vertices);
  for (auto& v : e.vertices) v.at.z = elevation;
  e.closed = closed;
  e.elevation = elevation;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::Polyline2d(std::vector<Vertex> vertices, bool closed, std::u16string layer, double elevation) {
  Entity e = LwPolyline(std::move(vertices), closed, std::move(layer), elevation);
  e.kind = EntityKind::Polyline2d;
  return e;
}

Entity Entity::Polyline3d(std::vector<Point3> points, bool closed, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::Polyline3d;
  for (const auto& p : points) e.vertices.push_back({p, 0});
  e.closed = closed;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::Text(std::u16string text, Point3 insertion, double height, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::Text;
  e.text = std::move(text);
  e.start = insertion;
  e.height = height;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::AlignedText(std::u16string text, Point3 insertion, Point3 alignment, double height,
                           int horizontal, int vertical, std::u16string layer) {
  Entity e = Text(std::move(text), insertion, height, std::move(layer));
  e.end = alignment;
  e.horizontal = horizontal;
  e.vertical = vertical;
  return e;
}

Entity Entity::Point(Point3 position, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::Point;
  e.start = position;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::MText(std::u16string text, Point3 insertion, double height, std::u16string layer) {
  Entity e = Text(std::move(text), insertion, height, std::move(layer));
  e.kind = EntityKind::MText;
  return e;
}

Entity Entity::BlockReference(std::u16string name, Point3 insertion, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::BlockReference;
  e.text = std::move(name);
  e.start = insertion;
  e.layer = std::move(layer);
  return e;
}

std::u16string UpperAscii(std::u16string_view name) {
  std::u16string folded(name);
  for (auto& c : folded)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return folded;
}

Variant PointVariant(Point3 p) {
  return Variant::RealArray({p.x, p.y, p.z});
}

Point3 ToPoint3(const Variant& v) {
  if (!v.IsArray()) throw AutomationError(u"点は 3 つの実数の配列で指定してください");
  const auto& items = v.AsArray();
  if (items.size() < 3) throw AutomationError(u"点は 3 つの実数の配列で指定してください");
  return {items[0].AsReal(), items[1].AsReal(), items[2].AsReal()};
}

Drawing::Drawing() {
  layers_.push_back(u"0");
  variables_[u"DIMSCALE"] = Variant::Real(1.0);
  variables_[u"VIEWSIZE"] = Variant::Real(100.0);
  variables_[u"VIEWCTR"] = PointVariant({0, 0, 0});
  variables_[u"UCSXDIR"] = PointVariant({1, 0, 0});
  variables_[u"UCSYDIR"] = PointVariant({0, 1, 0});
  variables_[u"UCSORG"] = PointVariant({0, 0, 0});
  variables_[u"LASTPOINT"] = PointVariant({0, 0, 0});
  variables_[u"INSBASE"] = PointVariant({0, 0, 0});
  variables_[u"SNAPMODE"] = Variant::Short(0);
  variables_[u"OSMODE"] = Variant::Short(0);
  variables_[u"CLAYER"] = Variant::Text(u"0");
  variables_[u"TEXTSIZE"] = Variant::Real(2.5);
}

const std::u16string& Drawing::Add(Entity entity) {
  entity.handle = Hex(nextHandle_++);
  AddLayer(entity.layer);
  index_[entity.handle] = entities_.size();
  entities_.push_back(std::move(entity));
  Notify(DrawingChange::What::EntityAdded, entities_.back().handle);
  return entities_.back().handle;
}

const Entity* Drawing::Find(std::u16string_view handle) const {
  auto it = index_.find(std::u16string(handle));
  return it == index_.end() ? nullptr : &entities_[it->second];
}

bool Drawing::Modify(std::u16string_view handle, const std::function<void(Entity&)>& change) {
  auto it = index_.find(std::u16string(handle));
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
  auto it = index_.find(std::u16string(handle));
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
  const std::u16string wanted = UpperAscii(layer);
  for (const auto& e : entities_)
    if (UpperAscii(e.layer) == wanted) found.push_back(&e);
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
  const std::u16string wanted = UpperAscii(layer);
  for (const auto& e : entities_)
    if (e.kind == kind && UpperAscii(e.layer) == wanted) found.push_back(&e);
  return found;
}

bool Drawing::HasLayer(std::u16string_view name) const {
  for (const auto& l : layers_)
    if (l == name) return true;
  const std::u16string wanted = UpperAscii(name);
  for (const auto& l : layers_)
    if (UpperAscii(l) == wanted) return true;
  return false;
}

void Drawing::AddLayer(const std::u16string& name) {
  if (HasLayer(name)) return;
  layers_.push_back(name);
  Notify(DrawingChange::What::LayerAdded, name);
}

std::optional<int> Drawing::LayerColor(std::u16string_view name) const {
  const auto it = layerColors_.find(UpperAscii(name));
  if (it == layerColors_.end()) return std::nullopt;
  return it->second;
}

void Drawing::SetLayerColor(const std::u16string& name, int color) {
  AddLayer(name);
  layerColors_[UpperAscii(name)] = color;
  Notify(DrawingChange::What::LayerAdded, name);
}

Variant Drawing::Variable(std::u16string_view name) const {
  auto it = variables_.find(UpperAscii(name));
  return it == variables_.end() ? Variant() : it->second;
}

bool Drawing::HasVariable(std::u16string_view name) const {
  return variables_.count(UpperAscii(name)) != 0;
}

void Drawing::SetVariable(std::u16string_view name, Variant value) {
  const std::u16string key = UpperAscii(name);
  variables_[key] = std::move(value);
  Notify(DrawingChange::What::VariableChanged, key);
}

void Drawing::SetPointVariable(std::u16string_view name, Point3 p) {
  SetVariable(name, PointVariant(p));
}

Point3 Drawing::PointVariable(std::u16string_view name) const {
  return ToPoint3(Variable(name));
}

double Drawing::RealVariable(std::u16string_view name) const {
  return Variable(name).AsReal();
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

}  // namespace kelvo::standin
