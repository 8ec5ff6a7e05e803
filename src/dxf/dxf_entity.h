#pragma once
// An entity record of a DXF file as the reader reads it, of the kinds it reads: the values of its
// groups with the defaults of those it leaves out, angles in radians. Only the fields of its type
// mean something; the rest keep their defaults.

#include <string>
#include <vector>

namespace kelvo {

struct DxfPoint {
  double x = 0;
  double y = 0;
  double z = 0;
  bool operator==(const DxfPoint&) const = default;
};

enum class DxfEntityType {
  Line,
  Point,
  Circle,
  Arc,
  Ellipse,
  Text,  // TEXT, and a block reference's ATTRIB
  MText,
  LwPolyline,
  Polyline2d,  // POLYLINE, plane
  Polyline3d,  // POLYLINE, flag 8
};

struct DxfVertex {
  DxfPoint at;
  double bulge = 0;  // of the segment that starts here
  bool operator==(const DxfVertex&) const = default;
};

struct DxfEntity {
  DxfEntityType type = DxfEntityType::Point;
  std::u16string layer = u"0";  // 8
  int color = 256;              // 62: 256 by layer, 0 by block
  double thickness = 0;         // 39
  DxfPoint normal{0, 0, 1};     // 210

  DxfPoint start;         // 10 of lines, points and texts; 11 is the line's end, the text's alignment point
  DxfPoint end;           //
  DxfPoint center;        // 10 of circles, arcs and ellipses
  double radius = 0;      // 40
  double startAngle = 0;  // arcs 50 and 51, ellipses' parameters 41 and 42
  double endAngle = 0;
  DxfPoint majorAxis;      // 11 of an ellipse, relative to its centre
  double radiusRatio = 1;  // 40 of an ellipse

  std::vector<DxfVertex> vertices;  // the plane kinds' at the elevation
  bool closed = false;              // 70, bit 1
  double elevation = 0;             // 38 of LWPOLYLINE, 30 of POLYLINE

  std::u16string text;     // 1; a multi-line text's plain text
  double height = 0;       // 40
  double widthFactor = 1;  // 41
  double rotation = 0;     // 50; a multi-line text's x axis where given
  int horizontal = 0;      // 72
  int vertical = 0;        // 73; 74 of an attribute

  bool operator==(const DxfEntity&) const = default;

  static DxfEntity Line(DxfPoint a, DxfPoint b);
  static DxfEntity Point(DxfPoint position);
  static DxfEntity Circle(DxfPoint center, double radius);
  static DxfEntity Arc(DxfPoint center, double radius, double startAngle, double endAngle);
  static DxfEntity Ellipse(DxfPoint center, DxfPoint majorAxis, double ratio);
  static DxfEntity AlignedText(std::u16string text, DxfPoint insertion, DxfPoint alignment, double height,
                               int horizontal, int vertical);
  static DxfEntity MText(std::u16string text, DxfPoint insertion, double height);
  static DxfEntity LwPolyline(std::vector<DxfVertex> vertices, bool closed, double elevation);
  static DxfEntity Polyline2d(std::vector<DxfVertex> vertices, bool closed, double elevation);
  static DxfEntity Polyline3d(std::vector<DxfVertex> vertices, bool closed);
};

}  // namespace kelvo
