/*
 * Converts DXF records to model entities and passes them to the `take` callback. Top-level records
 * go straight through ModelEntity; for a block's contents the reader calls Enter, then AddPlaced
 * for its entities, then Leave. The placements form a stack whose top already combines the
 * enclosing ones, so AddPlaced applies just that one.
 */
#include "cadmodel/entities_from_dxf.h"

#include <cmath>

namespace kelvo::cadmodel {
namespace {

EntityKind KindOf(DxfEntityType type) {
  switch (type) {
    case DxfEntityType::Line:
      return EntityKind::Line;
    case DxfEntityType::Point:
      return EntityKind::Point;
    case DxfEntityType::Circle:
      return EntityKind::Circle;
    case DxfEntityType::Arc:
      return EntityKind::Arc;
    case DxfEntityType::Ellipse:
      return EntityKind::Ellipse;
    case DxfEntityType::Text:
      return EntityKind::Text;
    case DxfEntityType::MText:
      return EntityKind::MText;
    case DxfEntityType::LwPolyline:
      return EntityKind::LwPolyline;
    case DxfEntityType::Polyline2d:
      return EntityKind::Polyline2d;
    case DxfEntityType::Polyline3d:
      return EntityKind::Polyline3d;
  }
  // Reached only by a value outside the enumerators, since the switch returns for those listed.
  return EntityKind::Point;
}

bool Finite(Point3 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Scales of block references multiply: a placed entity may leave the range of double.
bool Finite(const Entity& e) {
  for (Point3 p : {e.start, e.end, e.center, e.majorAxis})
    if (!Finite(p)) return false;
  for (const Vertex& v : e.vertices)
    if (!Finite(v.at) || !std::isfinite(v.bulge)) return false;
  for (double d : {e.radius, e.startAngle, e.endAngle, e.radiusRatio, e.height, e.widthFactor, e.rotation,
                   e.elevation, e.thickness})
    if (!std::isfinite(d)) return false;
  return true;
}

}  // namespace

Point3 ModelPoint(const DxfPoint& p) {
  return {p.x, p.y, p.z};
}

// Takes over the record's layer and text by moving them, so the caller must not rely on those
// afterwards. Fields are copied whatever the kind.
Entity ModelEntity(DxfEntity&& d) {
  Entity e;
  e.kind = KindOf(d.type);
  e.layer = std::move(d.layer);
  e.color = d.color;
  e.thickness = d.thickness;
  e.normal = ModelPoint(d.normal);
  e.start = ModelPoint(d.start);
  e.end = ModelPoint(d.end);
  e.center = ModelPoint(d.center);
  e.radius = d.radius;
  e.startAngle = d.startAngle;
  e.endAngle = d.endAngle;
  e.majorAxis = ModelPoint(d.majorAxis);
  e.radiusRatio = d.radiusRatio;
  e.vertices.reserve(d.vertices.size());
  for (const DxfVertex& v : d.vertices) e.vertices.push_back({ModelPoint(v.at), v.bulge});
  e.closed = d.closed;
  e.elevation = d.elevation;
  e.text = std::move(d.text);
  e.height = d.height;
  e.widthFactor = d.widthFactor;
  e.rotation = d.rotation;
  e.horizontal = d.horizontal;
  e.vertical = d.vertical;
  return e;
}

// Each Enter needs its Leave, which pops without checking for an empty stack.
void EntitiesFromDxf::Enter(const DxfBlockPlacement& p) {
  const BlockPlacement own =
      BlockPlacement::Of(ModelPoint(p.blockBase), ModelPoint(p.at), p.sx, p.sy, p.sz, p.rotation);
  placements_.push_back(placements_.empty() ? own : placements_.back().After(own));
}

bool EntitiesFromDxf::AddPlaced(const DxfEntity& entity, const std::u16string& layer, int color) {
  // Works on a copy because the same block record may be placed again by another reference.
  Entity e = ModelEntity(DxfEntity(entity));
  if (!placements_.empty()) e = PlacedByBlock(e, placements_.back());
  // Tested after placing, as that is where finite input can overflow. On false, nothing has
  // reached `take_`.
  if (!Finite(e)) return false;
  // The caller's layer and colour replace the record's own.
  e.layer = layer;
  e.color = color;
  take_(std::move(e));
  return true;
}

}  // namespace kelvo::cadmodel
