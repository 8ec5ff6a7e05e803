/*
 * Builds entity records by kind: each function starts from the defaults, sets the type and fills
 * in the geometry it is given. Layer, colour, thickness and normal keep their defaults, so a
 * caller that needs others sets them on the returned record. Arcs build on circles and plane
 * polylines on lightweight ones, with only the type replaced afterwards.
 */
#include "dxf/dxf_entity.h"

#include <numbers>

namespace kelvo {

DxfEntity DxfEntity::Line(DxfPoint a, DxfPoint b) {
  DxfEntity e;
  e.type = DxfEntityType::Line;
  e.start = a;
  e.end = b;
  return e;
}

DxfEntity DxfEntity::Point(DxfPoint position) {
  DxfEntity e;
  e.type = DxfEntityType::Point;
  e.start = position;
  return e;
}

DxfEntity DxfEntity::Circle(DxfPoint center, double radius) {
  DxfEntity e;
  e.type = DxfEntityType::Circle;
  e.center = center;
  e.radius = radius;
  return e;
}

DxfEntity DxfEntity::Arc(DxfPoint center, double radius, double startAngle, double endAngle) {
  DxfEntity e = Circle(center, radius);
  e.type = DxfEntityType::Arc;
  e.startAngle = startAngle;
  e.endAngle = endAngle;
  return e;
}

DxfEntity DxfEntity::Ellipse(DxfPoint center, DxfPoint majorAxis, double ratio) {
  DxfEntity e;
  e.type = DxfEntityType::Ellipse;
  e.center = center;
  e.majorAxis = majorAxis;
  e.radiusRatio = ratio;
  // These are parameters in radians, not degrees; 0 to 2 pi makes the ellipse a full one.
  e.startAngle = 0;
  e.endAngle = 2 * std::numbers::pi;
  return e;
}

DxfEntity DxfEntity::AlignedText(std::u16string text, DxfPoint insertion, DxfPoint alignment, double height,
                                 int horizontal, int vertical) {
  DxfEntity e;
  e.type = DxfEntityType::Text;
  e.text = std::move(text);
  e.start = insertion;
  e.end = alignment;
  e.height = height;
  e.horizontal = horizontal;
  e.vertical = vertical;
  return e;
}

DxfEntity DxfEntity::MText(std::u16string text, DxfPoint insertion, double height) {
  DxfEntity e;
  e.type = DxfEntityType::MText;
  e.text = std::move(text);
  e.start = insertion;
  e.height = height;
  return e;
}

DxfEntity DxfEntity::LwPolyline(std::vector<DxfVertex> vertices, bool closed, double elevation) {
  DxfEntity e;
  e.type = DxfEntityType::LwPolyline;
  e.vertices = std::move(vertices);
  // The elevation overwrites whatever z the vertices bring: (1, 2, 9) at elevation 5 becomes (1,
  // 2, 5). Records compare by all their fields, so the vertices and the elevation must agree.
  for (auto& v : e.vertices) v.at.z = elevation;
  e.closed = closed;
  e.elevation = elevation;
  return e;
}

DxfEntity DxfEntity::Polyline2d(std::vector<DxfVertex> vertices, bool closed, double elevation) {
  DxfEntity e = LwPolyline(std::move(vertices), closed, elevation);
  e.type = DxfEntityType::Polyline2d;
  return e;
}

// Here each vertex keeps its own z, and the record's elevation stays 0.
DxfEntity DxfEntity::Polyline3d(std::vector<DxfVertex> vertices, bool closed) {
  DxfEntity e;
  e.type = DxfEntityType::Polyline3d;
  e.vertices = std::move(vertices);
  e.closed = closed;
  return e;
}

}  // namespace kelvo
