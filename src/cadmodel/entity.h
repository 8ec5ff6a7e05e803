#pragma once
// The entities of Kelvo's CAD model: the kinds a drawing holds and the fields of each.

#include <string>
#include <vector>

namespace kelvo::cadmodel {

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
  LwPolyline,  // "LWPOLYLINE"
  Polyline2d,  // "POLYLINE", plane
  Polyline3d,  // "POLYLINE", in space
  Text,
  Point,
  MText,           // not read by Kelvo: a kind its harvest skips
  BlockReference,  // likewise
};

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

}  // namespace kelvo::cadmodel
