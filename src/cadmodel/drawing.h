#pragma once
// The stand-in CAD's drawing: entities with handles, layers and system variables. Listeners hear
// of every change, so a viewer can repaint from them without knowing who changed what.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/variant.h"

namespace kelvo::standin {

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const Point3&) const = default;
};

enum class EntityKind {
  Line,
  Circle,
  Arc,
  Ellipse,
  LwPolyline,  // "AcDbPolyline"
  Polyline2d,  // "AcDb2dPolyline"
  Polyline3d,  // "AcDb3dPolyline"
  Text,
  Point,
  MText,           // not read by Kelvo: a kind its harvest skips
  BlockReference,  // likewise
};

// The automation class name: "AcDbLine", "AcDbPolyline", ...
std::u16string ObjectNameOf(EntityKind kind);
// The DXF type name, which the selection filter matches: "LINE", "LWPOLYLINE", "POLYLINE", "INSERT", ...
std::u16string DxfNameOf(EntityKind kind);

struct Vertex {
  Point3 at;
  double bulge = 0;  // of the segment that starts here
  bool operator==(const Vertex&) const = default;
};

// One entity. Only the fields of its kind mean something; the rest keep their defaults.
struct Entity {
  EntityKind kind = EntityKind::Point;
  std::u16string handle;  // given by the drawing
  std::u16string layer = u"0";
  int color = 256;  // 256 by layer, 0 by block, 1 to 255 a colour number
  double thickness = 0;
  Point3 normal{0, 0, 1};

  Point3 start;           // line start; point position; text, multi-line text and block insertion point
  Point3 end;             // line end; text alignment point
  Point3 center;          // circle, arc, ellipse
  double radius = 0;      // circle, arc
  double startAngle = 0;  // arc angles and ellipse parameters, radians
  double endAngle = 0;
  Point3 majorAxis;  // ellipse: end of the major axis relative to the centre
  double radiusRatio = 1;

  std::vector<Vertex> vertices;  // polylines; lightweight and 2D vertices lie at the elevation
  bool closed = false;
  double elevation = 0;

  std::u16string text;  // text string; block name
  double height = 0;
  double widthFactor = 1;
  double rotation = 0;  // radians
  int horizontal = 0;   // 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit
  int vertical = 0;     // 0 baseline, 1 bottom, 2 middle, 3 top
  double scale = 1;     // block reference

  bool operator==(const Entity&) const = default;

  static Entity Line(Point3 a, Point3 b, std::u16string layer = u"0");
  static Entity Circle(Point3 center, double radius, std::u16string layer = u"0");
  static Entity Arc(Point3 center, double radius, double startAngle, double endAngle,
                    std::u16string layer = u"0");
  static Entity Ellipse(Point3 center, Point3 majorAxis, double ratio, std::u16string layer = u"0");
  static Entity LwPolyline(std::vector<Vertex> vertices, bool closed = false, std::u16string layer = u"0",
                           double elevation = 0);
  static Entity Polyline2d(std::vector<Vertex> vertices, bool closed = false, std::u16string layer = u"0",
                           double elevation = 0);
  static Entity Polyline3d(std::vector<Point3> points, bool closed = false, std::u16string layer = u"0");
  // Left-aligned on the baseline: the alignment point stays (0, 0, 0), as the CAD reports it.
  static Entity Text(std::u16string text, Point3 insertion, double height, std::u16string layer = u"0");
  // With alignment codes (DXF groups 72 and 73) and both points.
  static Entity AlignedText(std::u16string text, Point3 insertion, Point3 alignment, double height,
                            int horizontal, int vertical, std::u16string layer = u"0");
  static Entity Point(Point3 position, std::u16string layer = u"0");
  static Entity MText(std::u16string text, Point3 insertion, double height, std::u16string layer = u"0");
  static Entity BlockReference(std::u16string name, Point3 insertion, std::u16string layer = u"0");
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
  void AddLayer(const std::u16string& name);  // nothing when it exists
  // A layer's colour number, 1 to 255, negative while the layer is off; none unless one was set.
  std::optional<int> LayerColor(std::u16string_view name) const;
  void SetLayerColor(const std::u16string& name, int color);  // adds the layer when it is new

  // System variables by name (any case). Points are arrays of three reals, reals are reals,
  // integers are 16-bit ("SNAPMODE"). Unknown names give an empty value.
  Variant Variable(std::u16string_view name) const;
  bool HasVariable(std::u16string_view name) const;
  void SetVariable(std::u16string_view name, Variant value);
  void SetPointVariable(std::u16string_view name, Point3 p);
  Point3 PointVariable(std::u16string_view name) const;
  double RealVariable(std::u16string_view name) const;

  // Listeners, told after every change. Subscribe returns an id for Unsubscribe.
  int Subscribe(std::function<void(const DrawingChange&)> listener);
  void Unsubscribe(int id);

 private:
  void Notify(DrawingChange::What what, const std::u16string& name);
  void Reindex();

  std::deque<Entity> entities_;
  std::unordered_map<std::u16string, size_t> index_;  // handle -> position in entities_
  uint32_t nextHandle_ = 0x2A0;
  std::vector<std::u16string> layers_;
  std::map<std::u16string, int> layerColors_;    // upper-case names
  std::map<std::u16string, Variant> variables_;  // upper-case names
  std::map<int, std::function<void(const DrawingChange&)>> listeners_;
  int nextListener_ = 1;
};

// Names of layers, variables, commands and automation members compare in upper case, ASCII letters
// only.
std::u16string UpperAscii(std::u16string_view name);

Variant PointVariant(Point3 p);     // an array of three reals
Point3 ToPoint3(const Variant& v);  // elements 0..2; throws AutomationError when v is no such array

}  // namespace kelvo::standin
