/*
 * Empties the lists of harvested entities and does the arithmetic on points: distance and nearness
 * in plan, change into a UCS frame, and unpacking of an automation array. The functions share no
 * state, and results come back by value. An unusable array ends in an AutomationError rather than
 * a default point.
 */
#include "cadlink/AcadCtrl2016.h"

#include <cmath>

#include "base/errors.h"

namespace kelvo {

// The UCS axes and origin keep their values; only the entity lists are emptied.
void HarvestedEntities::ClearAll() {
  HarvestedLines.clear();
  HarvestedCircles.clear();
  HarvestedEllipses.clear();
  HarvestedArcs.clear();
  HarvestedPolylines.clear();
  HarvestedVertices.clear();
  HarvestedPoints.clear();
  HarvestedTexts.clear();
}

long double PointDistance2D(const TAcadPoint& a, const TAcadPoint& b) {
  const long double dy = a.y - b.y;
  const long double dx = a.x - b.x;
  return std::sqrt(dy * dy + dx * dx);
}

// Tests a square, not a circle: with t = 1, offsets of 0.9 in both x and y are near, though the
// distance is about 1.27. The bound is strict, so t = 0 matches nothing.
bool PointsNear(const TAcadPoint& a, const TAcadPoint& b, double t) {
  if (!(std::fabs(a.x - b.x) < t)) return false;
  return std::fabs(a.y - b.y) < t;
}

TAcadPoint WorldToUcs(const TAcadPoint& p, const TAcadPoint& xAxis, const TAcadPoint& yAxis,
                      const TAcadPoint& origin) {
  const TAcadPoint d{p.x - origin.x, p.y - origin.y, p.z - origin.z};
  // The Z axis is the cross product X × Y; the dot products below are true coordinates only when
  // both given axes are unit length and perpendicular.
  const TAcadPoint zAxis{xAxis.y * yAxis.z - xAxis.z * yAxis.y, xAxis.z * yAxis.x - xAxis.x * yAxis.z,
                         xAxis.x * yAxis.y - xAxis.y * yAxis.x};
  auto dot = [](const TAcadPoint& u, const TAcadPoint& v) { return u.x * v.x + u.y * v.y + u.z * v.z; };
  return {dot(d, xAxis), dot(d, yAxis), dot(d, zAxis)};
}

TAcadPoint VariantToPoint(const Variant& v) {
  if (!v.IsArray()) throw AutomationError(u"点の値が配列ではありません");
  const auto& items = v.AsArray();
  if (items.size() < 3) throw AutomationError(u"点の配列に 3 つの座標がありません");
  return {items[0].AsReal(), items[1].AsReal(), items[2].AsReal()};
}

}  // namespace kelvo
