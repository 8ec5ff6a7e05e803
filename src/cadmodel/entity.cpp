/*
 * Names the entity kinds as DXF does and builds entities with the fields their kind needs, leaving
 * the others at their defaults. Several factories build on a simpler one and then change the kind,
 * so a change to Circle, LwPolyline or Text also reaches Arc, Polyline2d, AlignedText and MText.
 * Arguments are stored without range checks.
 */
#include "cadmodel/entity.h"

#include <numbers>

namespace kelvo::cadmodel {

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
    // Both kinds share one name, so a filter by name cannot tell a plane polyline from one in
    // space.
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

// Angles are kept as given; an end below the start means an arc that passes through zero.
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
  // A whole ellipse; for a part of one, the caller sets both parameters afterwards.
  e.startAngle = 0;
  e.endAngle = 2 * std::numbers::pi;
  e.layer = std::move(layer);
  return e;
}

Entity Entity::LwPolyline(std::vector<Vertex> vertices, bool closed, std::u16string layer, double elevation) {
  Entity e;
  e.kind = EntityKind::LwPolyline;
  e.vertices = std::move(vertices);
  // Overwrites whatever z the vertices came with, so they agree with the elevation field that
  // Placed later moves them by.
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
  // Segments in space are straight, hence the zero bulge. Each point keeps its own z, and
  // elevation stays 0.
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

// The kind stays Text. Once either code is non-zero, the alignment point takes part in placing the
// text, so it must be a real position.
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

// The text may hold newline characters, which part its lines, and the insertion point is its top
// left corner.
Entity Entity::MText(std::u16string text, Point3 insertion, double height, std::u16string layer) {
  Entity e = Text(std::move(text), insertion, height, std::move(layer));
  e.kind = EntityKind::MText;
  return e;
}

Entity Entity::BlockReference(std::u16string name, Point3 insertion, std::u16string layer) {
  Entity e;
  e.kind = EntityKind::BlockReference;
  // The block's name shares the field that holds a text's string, so check the kind before reading
  // it. Scale stays 1 and rotation 0.
  e.text = std::move(name);
  e.start = insertion;
  e.layer = std::move(layer);
  return e;
}

}  // namespace kelvo::cadmodel
