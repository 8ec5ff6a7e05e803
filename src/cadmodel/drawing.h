#pragma once
// The drawing of Kelvo's CAD model: entities with handles, layers and system variables. Listeners
// hear of every change, so a viewer can repaint from them without knowing who changed what.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "cadmodel/ascii_names.h"
#include "cadmodel/entity.h"

namespace kelvo::cadmodel {

// A system variable's value: a real, a 16-bit integer ("SNAPMODE"), a text ("CLAYER") or a point.
using VariableValue = std::variant<double, int16_t, std::u16string, Point3>;

// The handles a drawing gives its entities in the order they come: hexadecimal numbers from 2A0 on.
class HandleSequence {
 public:
  std::u16string Next();

 private:
  uint32_t next_ = 0x2A0;
};

struct DrawingChange {
  enum class What { EntityAdded, EntityChanged, EntityErased, LayerAdded, VariableChanged, Cleared };
  What what;
  std::u16string name;  // the entity's handle, the layer's or the variable's name
};

class Drawing {
 public:
  Drawing();  // layer "0" and the system variables with their usual values

  // Entities, in the order they were added. Add gives the entity a new handle and returns it.
  const std::u16string& Add(Entity entity);
  const std::deque<Entity>& entities() const { return entities_; }
  size_t EntityCount() const { return entities_.size(); }
  const Entity* Find(std::u16string_view handle) const;
  // Changes an entity in place and tells the listeners; false when the handle is unknown.
  bool Modify(std::u16string_view handle, const std::function<void(Entity&)>& change);
  bool Erase(std::u16string_view handle);
  void Clear();  // every entity; the layers and variables stay

  std::vector<const Entity*> ByLayer(std::u16string_view layer) const;
  std::vector<const Entity*> ByKind(EntityKind kind) const;
  std::vector<const Entity*> ByKindAndLayer(EntityKind kind, std::u16string_view layer) const;

  // Layer names compare without regard to ASCII case, as the CAD's do.
  const std::vector<std::u16string>& layers() const { return layers_; }
  bool HasLayer(std::u16string_view name) const;
  // The layer's name as the drawing spells it; null when it has no such layer.
  const std::u16string* LayerNamed(std::u16string_view name) const;
  void AddLayer(const std::u16string& name);  // nothing when it exists
  // A layer's colour number, 1 to 255, negative while the layer is off; none unless one was set.
  std::optional<int> LayerColor(std::u16string_view name) const;
  void SetLayerColor(const std::u16string& name, int color);  // adds the layer when it is new

  // System variables by name (any case); null for a name the drawing does not know.
  const VariableValue* Variable(std::u16string_view name) const;
  bool HasVariable(std::u16string_view name) const { return Variable(name) != nullptr; }
  void SetVariable(std::u16string_view name, VariableValue value);
  void SetPointVariable(std::u16string_view name, Point3 p) { SetVariable(name, p); }
  // The value of a variable of that type; zero, empty or the origin otherwise.
  Point3 PointVariable(std::u16string_view name) const;
  double RealVariable(std::u16string_view name) const;
  std::u16string TextVariable(std::u16string_view name) const;

  // Listeners, told after every change. Subscribe returns an id for Unsubscribe.
  int Subscribe(std::function<void(const DrawingChange&)> listener);
  void Unsubscribe(int id);

 private:
  struct HandleHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view handle) const { return std::hash<std::u16string_view>{}(handle); }
  };
  template <typename T>
  using ByFoldedName = std::unordered_map<std::u16string, T, FoldedNameHash, FoldedNameEqual>;

  void Notify(DrawingChange::What what, const std::u16string& name);
  void Reindex();

  std::deque<Entity> entities_;
  std::unordered_map<std::u16string, size_t, HandleHash, std::equal_to<>> index_;  // position in entities_
  HandleSequence handles_;
  std::vector<std::u16string> layers_;
  ByFoldedName<size_t> layerIndex_;  // position in layers_
  ByFoldedName<int> layerColors_;
  ByFoldedName<VariableValue> variables_;
  std::map<int, std::function<void(const DrawingChange&)>> listeners_;
  int nextListener_ = 1;
};

}  // namespace kelvo::cadmodel
