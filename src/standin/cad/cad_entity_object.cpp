// The entities of the stand-in CAD as automation objects. A harvest reads several properties of
// every selected entity, so an entity object is made per call and answers through one table
// lookup instead of registering handlers.

#include <cmath>
#include <numbers>
#include <unordered_map>

#include "base/errors.h"
#include "cadmodel/drawing_geometry.h"
#include "standin/cad/automation_values.h"
#include "standin/cad/cad_objects.h"

namespace kelvo::standin {
namespace {

using cadmodel::Drawing;
using cadmodel::Entity;
using cadmodel::EntityKind;
using cadmodel::Point3;
using cadmodel::Vertex;

// Ties three places together: Members maps a name to its value, Has says which entity kinds own
// it, and Get or Put carries it out. A new member needs its entry in the table and in Has, or its
// name is refused as unknown.
enum class Member {
  ObjectName,
  Handle,
  Layer,
  Color,
  Update,
  Delete,
  Normal,
  Thickness,
  StartPoint,
  EndPoint,
  Length,
  Center,
  Radius,
  StartAngle,
  EndAngle,
  MajorAxis,
  MinorAxis,
  RadiusRatio,
  StartParameter,
  EndParameter,
  Coordinates,
  Coordinate,
  GetBulge,
  Elevation,
  Closed,
  InsertionPoint,
  TextAlignmentPoint,
  TextString,
  Height,
  ScaleFactor,
  Rotation,
  HorizontalAlignment,
  VerticalAlignment,
  ObliqueAngle,
  StyleName,
  Name,
};

// By name in any case of ASCII letters, found without folding a copy of the name.
using MemberTable =
    std::unordered_map<std::u16string, Member, cadmodel::FoldedNameHash, cadmodel::FoldedNameEqual>;

const MemberTable& Members() {
  // Built at the first call and shared by all entity objects afterwards. The lookups pass a string
  // view, so the hash and the equality both have to accept views as well as strings.
  static const MemberTable members = {
      {u"OBJECTNAME", Member::ObjectName},
      {u"HANDLE", Member::Handle},
      {u"LAYER", Member::Layer},
      {u"COLOR", Member::Color},
      {u"UPDATE", Member::Update},
      {u"DELETE", Member::Delete},
      {u"NORMAL", Member::Normal},
      {u"THICKNESS", Member::Thickness},
      {u"STARTPOINT", Member::StartPoint},
      {u"ENDPOINT", Member::EndPoint},
      {u"LENGTH", Member::Length},
      {u"CENTER", Member::Center},
      {u"RADIUS", Member::Radius},
      {u"STARTANGLE", Member::StartAngle},
      {u"ENDANGLE", Member::EndAngle},
      {u"MAJORAXIS", Member::MajorAxis},
      {u"MINORAXIS", Member::MinorAxis},
      {u"RADIUSRATIO", Member::RadiusRatio},
      {u"STARTPARAMETER", Member::StartParameter},
      {u"ENDPARAMETER", Member::EndParameter},
      {u"COORDINATES", Member::Coordinates},
      {u"COORDINATE", Member::Coordinate},
      {u"GETBULGE", Member::GetBulge},
      {u"ELEVATION", Member::Elevation},
      {u"CLOSED", Member::Closed},
      {u"INSERTIONPOINT", Member::InsertionPoint},
      {u"TEXTALIGNMENTPOINT", Member::TextAlignmentPoint},
      {u"TEXTSTRING", Member::TextString},
      {u"HEIGHT", Member::Height},
      {u"SCALEFACTOR", Member::ScaleFactor},
      {u"ROTATION", Member::Rotation},
      {u"HORIZONTALALIGNMENT", Member::HorizontalAlignment},
      {u"VERTICALALIGNMENT", Member::VerticalAlignment},
      {u"OBLIQUEANGLE", Member::ObliqueAngle},
      {u"STYLENAME", Member::StyleName},
      {u"NAME", Member::Name},
  };
  return members;
}

// The kinds whose points are read from `vertices`; Coordinates, Coordinate and Closed rest on
// this.
bool IsPolyline(EntityKind k) {
  return k == EntityKind::LwPolyline || k == EntityKind::Polyline2d || k == EntityKind::Polyline3d;
}
bool IsText(EntityKind k) {
  return k == EntityKind::Text || k == EntityKind::MText;
}

// Which members each kind has, as the real object model gives them.
bool Has(EntityKind k, Member m) {
  using K = EntityKind;
  // There is no default case, so a compiler that warns of unhandled enum values can point to a
  // member without a rule. At run time such a member would reach the final false and count as
  // unknown for every kind.
  switch (m) {
    case Member::ObjectName:
    case Member::Handle:
    case Member::Layer:
    case Member::Color:
    case Member::Update:
    case Member::Delete:
      return true;
    case Member::Normal:
      return k != K::Polyline3d;
    case Member::Thickness:
      return k == K::Line || k == K::Circle || k == K::Arc || k == K::LwPolyline || k == K::Polyline2d ||
             k == K::Point;
    case Member::StartPoint:
    case Member::EndPoint:
      return k == K::Line || k == K::Arc || k == K::Ellipse;
    case Member::Length:
      return k == K::Line || k == K::LwPolyline || k == K::Polyline2d || k == K::Polyline3d;
    case Member::Center:
      return k == K::Circle || k == K::Arc || k == K::Ellipse;
    case Member::Radius:
      return k == K::Circle || k == K::Arc;
    case Member::StartAngle:
    case Member::EndAngle:
      return k == K::Arc || k == K::Ellipse;
    case Member::MajorAxis:
    case Member::MinorAxis:
    case Member::RadiusRatio:
    case Member::StartParameter:
    case Member::EndParameter:
      return k == K::Ellipse;
    case Member::Coordinates:
      return IsPolyline(k) || k == K::Point;
    case Member::Coordinate:
    case Member::Closed:
      return IsPolyline(k);
    case Member::GetBulge:
    case Member::Elevation:
      return k == K::LwPolyline || k == K::Polyline2d;
    case Member::InsertionPoint:
      return IsText(k) || k == K::BlockReference;
    case Member::TextString:
    case Member::Height:
      return IsText(k);
    case Member::Rotation:
      return IsText(k) || k == K::BlockReference;
    case Member::TextAlignmentPoint:
    case Member::ScaleFactor:
    case Member::HorizontalAlignment:
    case Member::VerticalAlignment:
    case Member::ObliqueAngle:
    case Member::StyleName:
      return k == K::Text;
    case Member::Name:
      return k == K::BlockReference;
  }
  return false;
}

// Sets the layout of vertex arrays. An LwPolyline gives x and y only, and its height is read
// through Elevation; the others give x, y and z. Four vertices thus make 8 reals for an LwPolyline
// and 12 for a Polyline3d.
int RealsPerVertex(EntityKind k) {
  return k == EntityKind::LwPolyline ? 2 : 3;
}

// Coordinate(k) holds the same reals that Coordinates holds from index k * RealsPerVertex on, so
// the two layouts have to change together.
Variant VertexVariant(const Entity& e, const Vertex& v) {
  if (RealsPerVertex(e.kind) == 2) return Variant::RealArray({v.at.x, v.at.y});
  return PointVariant(v.at);
}

// Takes the vertex number, counted from 0, from the first argument; `call` only serves the error
// text.
size_t VertexIndex(const Entity& e, const std::vector<Variant>& args, std::u16string_view call) {
  if (args.empty()) throw AutomationError(std::u16string(call) + u": 引数の数が正しくありません");
  const int k = args[0].AsInt();
  // Checked while still signed, as a negative number cast to size_t would become a huge index. An
  // entity without vertices refuses every index, 0 included.
  if (k < 0 || k >= static_cast<int>(e.vertices.size()))
    throw AutomationError(std::u16string(call) + u": 引数が無効です");
  return static_cast<size_t>(k);
}

// The angle is in radians, counted from the X axis towards the Y axis, and the point keeps the
// center's z. Center (10, 0, 0) with radius 5 gives (10, 5, 0) at a quarter turn.
Point3 ArcPoint(const Entity& e, double angle) {
  return {e.center.x + e.radius * std::cos(angle), e.center.y + e.radius * std::sin(angle), e.center.z};
}

// The parameter is not the angle seen from the center, except where the two meet on the axes or
// the ratio is 1. With major axis (4, 0, 0) and ratio 0.5 the minor axis is (0, 2, 0); parameter
// π/4 gives about (2.83, 1.41) from the center, which is seen at 26.6° and not at 45°.
Point3 EllipsePoint(const Entity& e, double parameter) {
  // The major axis turned a quarter counterclockwise in the XY plane and scaled by the ratio;
  // Get's MinorAxis uses the same formula.
  const Point3 minor{-e.majorAxis.y * e.radiusRatio, e.majorAxis.x * e.radiusRatio, 0};
  const double c = std::cos(parameter), s = std::sin(parameter);
  return {e.center.x + e.majorAxis.x * c + minor.x * s, e.center.y + e.majorAxis.y * c + minor.y * s,
          e.center.z + e.majorAxis.z * c};
}

double PolylineLength(const Entity& e) {
  double length = 0;
  const auto& v = e.vertices;
  // Without this, size() - 1 would wrap round to a huge count for an open polyline with no
  // vertices.
  if (v.size() < 2) return 0;
  // A closed polyline has one segment more, from the last vertex back to the first; the modulo
  // below makes that step.
  const size_t segments = e.closed ? v.size() : v.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    const Point3 a = v[i].at, b = v[(i + 1) % v.size()].at;
    const double chord = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) +
                                   (e.kind == EntityKind::Polyline3d ? (b.z - a.z) * (b.z - a.z) : 0));
    // The bulge belongs to the vertex where the segment starts. A Polyline3d has straight segments
    // only, so its bulges are ignored.
    const double bulge = e.kind == EntityKind::Polyline3d ? 0 : v[i].bulge;
    // Straight segments need their own branch: with angle 0 the arc formula would divide by zero
    // and then multiply by zero, giving NaN.
    if (bulge == 0) {
      length += chord;
    } else {
      // A bulge is the tangent of a quarter of the arc's included angle, and its sign only tells
      // the side, hence fabs. Bulge 1 over a chord of 2 gives angle π and radius 2 / (2 *
      // sin(π/2)) = 1, so the arc adds π to the length.
      const double angle = 4 * std::atan(std::fabs(bulge));
      length += chord / (2 * std::sin(angle / 2)) * angle;
    }
  }
  return length;
}

// Refers to its entity by handle and looks it up in the drawing at each call. It therefore never
// holds a pointer that an edit could leave dangling, and it notices when the entity is gone.
class EntityObject : public NamedObject {
 public:
  // The generation is read through engine_, since the parameter has been moved from by then. This
  // relies on engine_ being declared before generation_, because members are initialized in order
  // of declaration.
  EntityObject(std::shared_ptr<CadEngine> engine, std::u16string handle)
      : engine_(std::move(engine)), handle_(std::move(handle)), generation_(engine_->generation) {}

  // The members of the entity's kind; an erased entity fails at the call instead.
  bool HasMember(std::u16string_view name) const override {
    const auto it = Members().find(name);
    if (it == Members().end()) return false;
    const Entity* e = engine_->drawing.Find(handle_);
    return !e || Has(e->kind, it->second);
  }

  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
    // Looked up before BeforeCall because the observer is told the entity's class name; an erased
    // entity goes by the general one.
    const Entity* e = engine_->drawing.Find(handle_);
    if (std::optional<Variant> answer =
            engine_->BeforeCall(generation_, e ? ObjectNameOf(e->kind) : u"AcDbEntity", kind, name, args))
      return *answer;
    // Comes after BeforeCall, so after the CAD has quit the caller gets the server error rather
    // than this one, and an observer may answer for an erased entity too.
    if (!e) throw AutomationError(u"オブジェクトは削除されています");
    const auto it = Members().find(name);
    // A name that only other kinds have fails just like one that doesn't exist: Radius on a Line
    // is an unknown name.
    if (it == Members().end() || !Has(e->kind, it->second))
      throw AutomationError(u"不明な名前です: " + std::u16string(name));
    // Everything but a Put goes to Get, which handles methods such as Delete and GetBulge beside
    // the properties.
    if (kind == InvokeKind::Put) return Put(it->second, name, args);
    return Get(*e, it->second, args);
  }

 private:
  // Relies on Invoke having checked Has, and so reads fields without asking whether the kind uses
  // them. Only Coordinate and GetBulge look at the arguments.
  Variant Get(const Entity& e, Member m, std::vector<Variant>& args) {
    switch (m) {
      case Member::ObjectName:
        return Variant::Text(ObjectNameOf(e.kind));
      case Member::Handle:
        return Variant::Text(e.handle);
      case Member::Layer:
        return Variant::Text(e.layer);
      case Member::Color:
        return Variant::Int(e.color);
      case Member::Update:
        // Update sends a change that touches no field through Drawing::Modify, the same way a Put
        // takes.
        engine_->drawing.Modify(handle_, [](Entity&) {});
        return Variant();
      case Member::Delete:
        // `e` refers to the entity being erased, so nothing may read it after this line.
        engine_->drawing.Erase(handle_);
        return Variant();
      case Member::Normal:
        return PointVariant(e.normal);
      case Member::Thickness:
        return Variant::Real(e.thickness);
      case Member::StartPoint:
        if (e.kind == EntityKind::Arc) return PointVariant(ArcPoint(e, e.startAngle));
        // An ellipse keeps parameters in startAngle and endAngle, so they go to EllipsePoint as
        // they are. StartParameter and EndParameter return them raw, while StartAngle and EndAngle
        // convert them with EllipseAngle.
        if (e.kind == EntityKind::Ellipse) return PointVariant(EllipsePoint(e, e.startAngle));
        return PointVariant(e.start);
      case Member::EndPoint:
        if (e.kind == EntityKind::Arc) return PointVariant(ArcPoint(e, e.endAngle));
        if (e.kind == EntityKind::Ellipse) return PointVariant(EllipsePoint(e, e.endAngle));
        return PointVariant(e.end);
      case Member::Length:
        // A line has its ends in `start` and `end` rather than in `vertices`, so PolylineLength
        // would give 0 for it.
        if (e.kind == EntityKind::Line)
          return Variant::Real(std::sqrt((e.end.x - e.start.x) * (e.end.x - e.start.x) +
                                         (e.end.y - e.start.y) * (e.end.y - e.start.y) +
                                         (e.end.z - e.start.z) * (e.end.z - e.start.z)));
        return Variant::Real(PolylineLength(e));
      case Member::Center:
        return PointVariant(e.center);
      case Member::Radius:
        return Variant::Real(e.radius);
      case Member::StartAngle:
        return Variant::Real(e.kind == EntityKind::Ellipse ? cadmodel::EllipseAngle(e, e.startAngle)
                                                           : e.startAngle);
      case Member::EndAngle:
        return Variant::Real(e.kind == EntityKind::Ellipse ? cadmodel::EllipseAngle(e, e.endAngle)
                                                           : e.endAngle);
      case Member::MajorAxis:
        return PointVariant(e.majorAxis);
      case Member::MinorAxis:
        return PointVariant({-e.majorAxis.y * e.radiusRatio, e.majorAxis.x * e.radiusRatio, 0});
      case Member::RadiusRatio:
        return Variant::Real(e.radiusRatio);
      case Member::StartParameter:
        return Variant::Real(e.startAngle);
      case Member::EndParameter:
        return Variant::Real(e.endAngle);
      case Member::Coordinates: {
        // A Point entity keeps its position in `start` and always gives three reals.
        if (e.kind == EntityKind::Point) return PointVariant(e.start);
        std::vector<double> reals;
        // Room for the larger layout; an LwPolyline uses two thirds of it.
        reals.reserve(e.vertices.size() * 3);
        for (const auto& v : e.vertices) {
          reals.push_back(v.at.x);
          reals.push_back(v.at.y);
          if (RealsPerVertex(e.kind) == 3) reals.push_back(v.at.z);
        }
        return Variant::RealArray(reals);
      }
      case Member::Coordinate:
        return VertexVariant(e, e.vertices[VertexIndex(e, args, u"Coordinate")]);
      case Member::GetBulge:
        return Variant::Real(e.vertices[VertexIndex(e, args, u"GetBulge")].bulge);
      case Member::Elevation:
        return Variant::Real(e.elevation);
      case Member::Closed:
        return Variant::Bool(e.closed);
      case Member::InsertionPoint:
        // Text, MText and block references keep the insertion point in `start`; a Text has its
        // alignment point in `end`.
        return PointVariant(e.start);
      case Member::TextAlignmentPoint:
        return PointVariant(e.end);
      case Member::TextString:
        return Variant::Text(e.text);
      case Member::Height:
        return Variant::Real(e.height);
      case Member::ScaleFactor:
        return Variant::Real(e.widthFactor);
      case Member::Rotation:
        return Variant::Real(e.rotation);
      case Member::HorizontalAlignment:
        return Variant::Int(e.horizontal);
      case Member::VerticalAlignment:
        return Variant::Int(e.vertical);
      case Member::ObliqueAngle:
        // The model's texts are answered with a fixed slant and, below, a fixed style name.
        return Variant::Real(0);
      case Member::StyleName:
        return Variant::Text(u"Standard");
      case Member::Name:
        // A block reference keeps the name of its block in `text`, the field that holds the
        // content of a Text.
        return Variant::Text(e.text);
    }
    return Variant();
  }

  // Only Layer, Color and TextString can be set. Every other member the kind has, methods
  // included, ends in the read-only error.
  Variant Put(Member m, std::u16string_view name, std::vector<Variant>& args) {
    if (args.empty()) throw AutomationError(std::u16string(name) + u": 引数の数が正しくありません");
    // In a property put the new value is the last argument, after any index.
    const Variant& value = args.back();
    Drawing& drawing = engine_->drawing;
    switch (m) {
      case Member::Layer: {
        // The entity gets the name as the drawing returns it, not as the caller wrote it. It is
        // copied first, so that the change doesn't read through a pointer into the drawing while
        // Modify is at work.
        const std::u16string* layer = drawing.LayerNamed(value.AsText());
        if (!layer) throw AutomationError(u"キーが見つかりません");
        const std::u16string named = *layer;
        drawing.Modify(handle_, [&](Entity& x) { x.layer = named; });
        return Variant();
      }
      case Member::Color: {
        const int color = value.AsInt();
        // Both ends are allowed: 0 and 256 pass, -1 and 257 throw before the entity is touched.
        if (color < 0 || color > 256) throw AutomationError(u"Color: 値が範囲外です");
        drawing.Modify(handle_, [&](Entity& x) { x.color = color; });
        return Variant();
      }
      case Member::TextString:
        drawing.Modify(handle_, [&](Entity& x) { x.text = value.AsText(); });
        return Variant();
      default:
        throw AutomationError(std::u16string(name) + u": 読み込み専用のプロパティです");
    }
  }

  std::shared_ptr<CadEngine> engine_;
  std::u16string handle_;
  // The run of the CAD in which the object was made; BeforeCall compares it with the current one.
  int generation_;
};

}  // namespace

// The handle is not checked here; one that names no entity gives an object whose calls fail as for
// an erased entity.
AutoObjectPtr MakeEntityObject(std::shared_ptr<CadEngine> engine, const std::u16string& handle) {
  return std::make_shared<EntityObject>(std::move(engine), handle);
}

}  // namespace kelvo::standin
