#include "cadmodel/block_placement.h"

#include <cmath>
#include <numbers>

namespace kelvo::cadmodel {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double Length(Point3 v) {
  return std::hypot(v.x, v.y);
}
double Direction(Point3 v) {
  return std::atan2(v.y, v.x);
}
Point3 Scaled(Point3 v, double s) {
  return {v.x * s, v.y * s, v.z * s};
}
Point3 Sum(Point3 a, Point3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
double Wrapped(double angle) {
  angle = std::fmod(angle, kTwoPi);
  return angle < 0 ? angle + kTwoPi : angle;
}

// A curve c + cos(t) p + sin(t) q for t from t0 to t1 (counter-clockwise when p, q turn so). The
// image of a circle, arc or ellipse under a linear map is such a curve; this finds its axes.
Entity CurveFromConjugates(const Entity& source, Point3 c, Point3 p, Point3 q, double t0, double t1,
                           bool whole) {
  // Axes: M = p cos s + q sin s and N = -p sin s + q cos s are perpendicular for this s, and the
  // curve is c + cos(t - s) M + sin(t - s) N.
  const double s =
      0.5 * std::atan2(2 * (p.x * q.x + p.y * q.y), (p.x * p.x + p.y * p.y) - (q.x * q.x + q.y * q.y));
  Point3 major = Sum(Scaled(p, std::cos(s)), Scaled(q, std::sin(s)));
  Point3 minor = Sum(Scaled(p, -std::sin(s)), Scaled(q, std::cos(s)));
  major.z = minor.z = 0;
  t0 -= s;
  t1 -= s;
  if (major.x * minor.y - major.y * minor.x < 0) {  // clockwise: run the parameter the other way
    minor = Scaled(minor, -1);
    const double a = -t1, b = -t0;
    t0 = a;
    t1 = b;
  }
  if (Length(minor) > Length(major)) {  // the longer one is the major axis, a quarter turn on
    std::swap(major, minor);
    minor = Scaled(minor, -1);
    t0 -= std::numbers::pi / 2;
    t1 -= std::numbers::pi / 2;
  }
  const double a = Length(major), b = Length(minor);
  Entity r = source;
  const bool round = a > 0 && std::fabs(a - b) <= 1e-12 * a;
  if (round && source.kind != EntityKind::Ellipse) {
    r.center = c;
    r.radius = a;
    if (source.kind == EntityKind::Arc) {
      r.startAngle = Wrapped(Direction(major) + t0);
      r.endAngle = Wrapped(Direction(major) + t1);
    }
    return r;
  }
  r.kind = EntityKind::Ellipse;
  r.center = c;
  r.majorAxis = major;
  r.radiusRatio = a > 0 ? b / a : 1;
  r.radius = 0;
  r.startAngle = whole ? 0 : Wrapped(t0);
  r.endAngle = whole ? kTwoPi : Wrapped(t1);
  if (!whole && r.endAngle <= r.startAngle) r.endAngle += kTwoPi;
  return r;
}

}  // namespace

BlockPlacement BlockPlacement::Of(Point3 blockBase, Point3 insertion, double sx, double sy, double sz,
                                  double rotation) {
  const double c = std::cos(rotation), s = std::sin(rotation);
  BlockPlacement m;
  m.xx = c * sx;
  m.xy = -s * sy;
  m.yx = s * sx;
  m.yy = c * sy;
  m.zz = sz;
  const Point3 base = m.ApplyToVector(blockBase);
  m.offset = {insertion.x - base.x, insertion.y - base.y, insertion.z - base.z};
  return m;
}

BlockPlacement BlockPlacement::After(const BlockPlacement& inner) const {
  BlockPlacement m;
  m.xx = xx * inner.xx + xy * inner.yx;
  m.xy = xx * inner.xy + xy * inner.yy;
  m.yx = yx * inner.xx + yy * inner.yx;
  m.yy = yx * inner.xy + yy * inner.yy;
  m.zz = zz * inner.zz;
  m.offset = Apply(inner.offset);
  return m;
}

Point3 BlockPlacement::ApplyToVector(Point3 v) const {
  return {xx * v.x + xy * v.y, yx * v.x + yy * v.y, zz * v.z};
}

Point3 BlockPlacement::Apply(Point3 p) const {
  return Sum(offset, ApplyToVector(p));
}

Entity PlacedByBlock(const Entity& e, const BlockPlacement& m) {
  Entity r = e;
  r.thickness = e.thickness * std::fabs(m.zz);
  switch (e.kind) {
    case EntityKind::Line:
      r.start = m.Apply(e.start);
      r.end = m.Apply(e.end);
      break;
    case EntityKind::Point:
    case EntityKind::BlockReference:
      r.start = m.Apply(e.start);
      break;
    case EntityKind::Circle:
    case EntityKind::Arc: {
      const Point3 p = m.ApplyToVector({e.radius, 0, 0}), q = m.ApplyToVector({0, e.radius, 0});
      const bool whole = e.kind == EntityKind::Circle;
      double t1 = e.endAngle;
      if (!whole && t1 <= e.startAngle) t1 += kTwoPi;
      r = CurveFromConjugates(e, m.Apply(e.center), p, q, whole ? 0 : e.startAngle, whole ? kTwoPi : t1,
                              whole);
      break;
    }
    case EntityKind::Ellipse: {
      const Point3 minor{-e.majorAxis.y * e.radiusRatio, e.majorAxis.x * e.radiusRatio, 0};
      const bool whole = std::fabs(e.endAngle - e.startAngle - kTwoPi) < 1e-12;
      r = CurveFromConjugates(e, m.Apply(e.center), m.ApplyToVector(e.majorAxis), m.ApplyToVector(minor),
                              e.startAngle, e.endAngle, whole);
      break;
    }
    case EntityKind::LwPolyline:
    case EntityKind::Polyline2d:
    case EntityKind::Polyline3d:
      if (e.kind != EntityKind::Polyline3d) r.elevation = m.offset.z + m.zz * e.elevation;
      for (auto& v : r.vertices) {
        v.at = m.Apply(v.at);
        if (e.kind != EntityKind::Polyline3d) v.at.z = r.elevation;
        if (m.Mirrors()) v.bulge = -v.bulge;
      }
      break;
    case EntityKind::Text:
    case EntityKind::MText: {
      r.start = m.Apply(e.start);
      if (e.horizontal != 0 || e.vertical != 0) r.end = m.Apply(e.end);
      const Point3 along = m.ApplyToVector({std::cos(e.rotation), std::sin(e.rotation), 0});
      const Point3 up = m.ApplyToVector({-std::sin(e.rotation), std::cos(e.rotation), 0});
      r.rotation = Wrapped(Direction(along));
      r.height = e.height * Length(up);
      if (Length(up) > 0) r.widthFactor = e.widthFactor * Length(along) / Length(up);
      break;
    }
  }
  return r;
}

}  // namespace kelvo::cadmodel
