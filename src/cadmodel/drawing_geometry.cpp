/*
 * Reduces an entity to a chain of points in plan and answers window and pick questions from that
 * chain, so extents, window tests and pick distances agree on one shape. OutlineOf is the common
 * source for them; CrossesWindow also cuts the chain against the window's sides with the segment
 * Intersect. The intersection snap goes another way: NearestIntersection collects straight pieces
 * and true circles near the point and intersects them in pairs, so a snap on a circle is not
 * limited by the 64-step chain. Placed works on an entity's own fields instead of its outline. No
 * state is kept between calls.
 */
#include "cadmodel/drawing_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace kelvo::cadmodel {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// With 64 steps to a full turn, a chord strays from its circle by at most 1 - cos(pi/64) of the
// radius, about 0.12%: 1.2 units at radius 1000. Pick distances and window tests on curves carry
// that error.
constexpr int kCurveSteps = 64;

Point3 Add(Point3 a, Point3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Point3 Sub(Point3 a, Point3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Point3 Mul(Point3 a, double s) {
  return {a.x * s, a.y * s, a.z * s};
}
double Cross2(Point3 a, Point3 b) {
  return a.x * b.y - a.y * b.x;
}
double Length2(Point3 a) {
  return std::hypot(a.x, a.y);
}

// fmod keeps the sign of its argument, so a negative remainder needs one more turn: -pi/2 becomes
// 3*pi/2.
double Normalized(double angle) {
  angle = std::fmod(angle, kTwoPi);
  return angle < 0 ? angle + kTwoPi : angle;
}

// Counter-clockwise angle from start to end. Equal angles, or 0 and 2*pi, give a whole turn and
// not an empty arc. An arc through zero works too: from 290 to 30 degrees the remainder is -260,
// so the sweep is 100.
double Sweep(double start, double end) {
  double sweep = std::fmod(end - start, kTwoPi);
  if (sweep <= 0) sweep += kTwoPi;
  return sweep;
}

// Points along the arc from a to b whose bulge is b (tan of a quarter of the included angle).
void AppendBulgeArc(std::vector<Point3>& out, Point3 a, Point3 b, double bulge) {
  const double chord = Length2(Sub(b, a));
  // A straight segment has no centre to compute, and a zero chord would divide by zero in dir. The
  // end point is still added, so the chain goes on from b.
  if (bulge == 0 || chord == 0) {
    out.push_back(b);
    return;
  }
  const double angle = 4 * std::atan(bulge);  // signed: positive turns left
  const Point3 mid = Mul(Add(a, b), 0.5);
  const Point3 dir = Mul(Sub(b, a), 1 / chord);
  const Point3 left{-dir.y, dir.x, 0};
  // Signed distance from the chord's middle to the centre, along the left normal. It turns
  // negative for arcs of more than half a turn and for right turns, which puts the centre on the
  // other side. From (0,0) to (2,0) with bulge 1, the angle is pi, the offset practically 0 and
  // the centre (1,0); step 8 then lands on (1,-1).
  const double offset = (chord / 2) / std::tan(angle / 2);
  const Point3 center = Add(mid, Mul(left, offset));
  const double radius = Length2(Sub(a, center));
  const double a0 = std::atan2(a.y - center.y, a.x - center.x);
  const int steps = 16;
  // Starts at 1 because the caller has already added a. The last step takes b itself, so rounding
  // leaves no gap before the next segment.
  for (int i = 1; i <= steps; ++i) {
    const double t = a0 + angle * i / steps;
    const double z = a.z + (b.z - a.z) * i / steps;
    out.push_back(i == steps ? b
                             : Point3{center.x + radius * std::cos(t), center.y + radius * std::sin(t), z});
  }
}

void AppendArc(std::vector<Point3>& out, Point3 c, double r, double start, double sweep) {
  for (int i = 0; i <= kCurveSteps; ++i) {
    const double t = start + sweep * i / kCurveSteps;
    out.push_back({c.x + r * std::cos(t), c.y + r * std::sin(t), c.z});
  }
}

// The text's box in plan: the corners of a rough outline of its characters. A multi-line text
// stacks its lines downwards from its top left, each the text height times kMTextLineSpacing
// below the one before.
std::vector<Point3> TextBox(const Entity& e) {
  const double h = e.height > 0 ? e.height : 1;
  const bool multiLine = e.kind == EntityKind::MText;
  double chars = 0, widest = 0;
  int lines = 1;
  for (char16_t c : e.text) {
    if (multiLine && c == u'\n') {
      ++lines;
      chars = 0;
      continue;
    }
    // Widths are estimates in text heights: 0.6 for characters below 0x100, a full height for the
    // others. "AB" at height 2 with width factor 1 comes to 2.4.
    chars += c < 0x100 ? 0.6 : 1.0;
    widest = std::max(widest, chars);
  }
  // An empty text still gets a box a fifth of its height wide, so that it can be picked.
  const double w = std::max(h * e.widthFactor * widest, h * 0.2);
  // Two lines of height 3 give 3 + 3 * 5/3 = 8.
  const double tall = h + (lines - 1) * h * kMTextLineSpacing;
  // A left-aligned baseline text leaves its alignment point at (0, 0, 0); anchoring on it would
  // put the box at the origin.
  const bool leftBaseline = e.horizontal == 0 && e.vertical == 0;
  const Point3 anchor = leftBaseline || multiLine ? e.start : e.end;
  double dx = 0, dy = 0;
  if (multiLine) {
    dy = -tall;  // attached at its top left
  } else {
    if (e.horizontal == 1 || e.horizontal == 4) dx = -w / 2;
    if (e.horizontal == 2) dx = -w;
    if (e.vertical == 2 || e.horizontal == 4) dy = -h / 2;
    if (e.vertical == 3) dy = -h;
  }
  const double c = std::cos(e.rotation), s = std::sin(e.rotation);
  std::vector<Point3> box;
  // The first corner comes again at the end to close the outline, since callers walk consecutive
  // pairs of points. The shift by dx and dy comes before the rotation, so the text turns about its
  // anchor.
  for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, tall}, {0.0, tall}, {0.0, 0.0}}) {
    const double u = x + dx, v = y + dy;
    box.push_back({anchor.x + u * c - v * s, anchor.y + u * s + v * c, anchor.z});
  }
  return box;
}

double DistanceToSegment(Point3 p, Point3 a, Point3 b) {
  const Point3 ab = Sub(b, a);
  const double len2 = ab.x * ab.x + ab.y * ab.y;
  // t is the foot of p on the line as a fraction of ab; clamping it makes the nearer end count
  // when the foot falls outside. A zero-length segment is measured as its point a.
  double t = len2 == 0 ? 0 : ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2;
  t = std::clamp(t, 0.0, 1.0);
  return Length2(Sub(p, Add(a, Mul(ab, t))));
}

// Even-odd rule: each edge that a ray from p towards larger x crosses flips the result. Comparing
// with > on both ends counts a shared vertex once and skips horizontal edges, which would
// otherwise divide by zero.
bool InsidePolygon(Point3 p, const std::vector<Point3>& polygon) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point3 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

struct Piece {
  Point3 a, b;
  const Entity* owner;
  size_t index;  // position along its owner
};

// The straight pieces that the intersection snap works on: lines and polyline segments (a bulged
// segment counts as its chord).
void AppendPieces(std::vector<Piece>& out, const Entity& e) {
  if (e.kind == EntityKind::Line) {
    out.push_back({e.start, e.end, &e, 0});
    return;
  }
  if (e.kind != EntityKind::LwPolyline && e.kind != EntityKind::Polyline2d &&
      e.kind != EntityKind::Polyline3d)
    return;
  const auto& v = e.vertices;
  if (v.size() < 2) return;
  // A closed polyline has one more segment, from the last vertex back to the first; the modulo
  // below supplies its end.
  const size_t segments = e.closed ? v.size() : v.size() - 1;
  for (size_t i = 0; i < segments; ++i) out.push_back({v[i].at, v[(i + 1) % v.size()].at, &e, i});
}

// A circle, or an arc of it from `start` through `sweep` (counter-clockwise, radians).
struct Round {
  Point3 center;
  double radius = 0;
  double start = 0;
  double sweep = kTwoPi;
};

// Returns true when it has added a round, so the caller can look at the back of the list and need
// not try the entity as straight pieces.
bool AppendRound(std::vector<Round>& out, const Entity& e) {
  if (e.kind == EntityKind::Circle) {
    out.push_back({e.center, e.radius});
    return true;
  }
  if (e.kind == EntityKind::Arc) {
    out.push_back({e.center, e.radius, e.startAngle, Sweep(e.startAngle, e.endAngle)});
    return true;
  }
  return false;
}

bool OnRound(const Round& k, Point3 x) {
  if (k.sweep >= kTwoPi) return true;
  // Angle from the arc's start to x, counter-clockwise. A point at the start may come out just
  // below a whole turn through rounding, so both ends of the range get the tolerance.
  const double from = Normalized(std::atan2(x.y - k.center.y, x.x - k.center.x) - k.start);
  const double eps = 1e-9;
  return from <= k.sweep + eps || from >= kTwoPi - eps;
}

// Measures to the full circle even for an arc. That is never more than the distance to the arc, so
// as a first filter it drops no arc within reach; OnRound later rejects points outside the sweep.
double DistanceToRound(Point3 p, const Round& k) {
  return std::fabs(Length2(Sub(p, k.center)) - k.radius);
}

// Where a straight piece crosses or touches a circle or arc.
std::vector<Point3> Intersect(const Piece& p, const Round& k) {
  std::vector<Point3> out;
  const Point3 d = Sub(p.b, p.a);
  const double length = Length2(d);
  if (length == 0 || k.radius <= 0) return out;
  const Point3 dir = Mul(d, 1 / length);
  const Point3 ac = Sub(k.center, p.a);
  const double along = ac.x * dir.x + ac.y * dir.y;  // to the foot of the centre on the line
  const double across = Cross2(dir, ac);
  const double eps = 1e-9 * std::max(1.0, k.radius);
  // The tolerance lets a tangent line that misses by rounding count as touching; the max below
  // then keeps the square root from a negative argument.
  if (std::fabs(across) > k.radius + eps) return out;
  const double half = std::sqrt(std::max(0.0, k.radius * k.radius - across * across));
  // The two crossings lie half a chord either side of the foot. A piece from (0,0) to (10,0) and a
  // circle at (5,3) of radius 5 give along 5, across 3 and half 4, so crossings at x = 1 and 9.
  for (const double t : {along - half, along + half}) {
    if (t < -eps || t > length + eps) continue;
    const Point3 x = Add(p.a, Mul(d, t / length));
    if (OnRound(k, x)) out.push_back(x);
    // A tangent has both crossings in one place; stopping here avoids reporting it twice.
    if (half == 0) break;
  }
  return out;
}

// Where two circles or arcs cross or touch.
std::vector<Point3> Intersect(const Round& k, const Round& m) {
  std::vector<Point3> out;
  const Point3 between = Sub(m.center, k.center);
  const double d = Length2(between);
  // Concentric circles have no single crossing and would divide by zero below. The other two tests
  // drop circles too far apart and one lying inside the other.
  if (d == 0 || d > k.radius + m.radius || d < std::fabs(k.radius - m.radius)) return out;
  // Distance from k's centre to the line through both crossings. Radii 5 and 5 with centres 8
  // apart give along 4 and half 3.
  const double along = (d * d + k.radius * k.radius - m.radius * m.radius) / (2 * d);
  const double half = std::sqrt(std::max(0.0, k.radius * k.radius - along * along));
  const Point3 dir = Mul(between, 1 / d);
  const Point3 foot = Add(k.center, Mul(dir, along));
  for (const double side : {-half, half}) {
    const Point3 x{foot.x - dir.y * side, foot.y + dir.x * side, k.center.z};
    if (OnRound(k, x) && OnRound(m, x)) out.push_back(x);
    if (half == 0) break;
  }
  return out;
}

std::optional<Point3> Intersect(const Piece& p, const Piece& q) {
  const Point3 r = Sub(p.b, p.a), s = Sub(q.b, q.a);
  const double denom = Cross2(r, s);
  const double scale = Length2(r) * Length2(s);
  // The cross product over both lengths is the sine of the angle between them, so the test does
  // not depend on drawing size. Overlapping pieces on one line also give no point.
  if (scale == 0 || std::fabs(denom) <= 1e-12 * scale) return std::nullopt;  // parallel
  const Point3 qp = Sub(q.a, p.a);
  // t and u are fractions along p and q; both must lie in 0 to 1. For (0,0)-(10,0) and
  // (4,-2)-(4,2), denom is 40, t 0.4 and u 0.5, so the point is (4,0).
  const double t = Cross2(qp, s) / denom;
  const double u = Cross2(qp, r) / denom;
  const double eps = 1e-9;
  if (t < -eps || t > 1 + eps || u < -eps || u > 1 + eps) return std::nullopt;
  return Add(p.a, Mul(r, t));
}

}  // namespace

std::vector<Point3> OutlineOf(const Entity& e) {
  std::vector<Point3> out;
  switch (e.kind) {
    case EntityKind::Line:
      out = {e.start, e.end};
      break;
    case EntityKind::Circle:
      AppendArc(out, e.center, e.radius, 0, kTwoPi);
      break;
    case EntityKind::Arc:
      AppendArc(out, e.center, e.radius, e.startAngle, Sweep(e.startAngle, e.endAngle));
      break;
    case EntityKind::Ellipse: {
      // The major axis turned a quarter left and shortened by the ratio. The loop then steps the
      // ellipse's parameter, not the true angle from its centre.
      const Point3 minor{-e.majorAxis.y * e.radiusRatio, e.majorAxis.x * e.radiusRatio, 0};
      const double sweep = Sweep(e.startAngle, e.endAngle);
      for (int i = 0; i <= kCurveSteps; ++i) {
        const double t = e.startAngle + sweep * i / kCurveSteps;
        out.push_back(Add(e.center, Add(Mul(e.majorAxis, std::cos(t)), Mul(minor, std::sin(t)))));
      }
      break;
    }
    case EntityKind::LwPolyline:
    case EntityKind::Polyline2d:
    case EntityKind::Polyline3d: {
      const auto& v = e.vertices;
      // Needed before size() - 1, which would wrap round for an empty list.
      if (v.empty()) break;
      out.push_back(v[0].at);
      const size_t segments = e.closed ? v.size() : v.size() - 1;
      for (size_t i = 0; i < segments; ++i)
        AppendBulgeArc(out, v[i].at, v[(i + 1) % v.size()].at,
                       e.kind == EntityKind::Polyline3d ? 0 : v[i].bulge);
      break;
    }
    case EntityKind::Text:
    case EntityKind::MText:
      out = TextBox(e);
      break;
    case EntityKind::Point:
    // A block reference counts as its insertion point alone, so selection and picking ignore the
    // block's contents.
    case EntityKind::BlockReference:
      out = {e.start};
      break;
  }
  return out;
}

void Extents::Add(Point3 p) {
  // The first point sets both corners; comparing with the default (0, 0, 0) would pull the origin
  // into the box.
  if (empty) {
    min = max = p;
    empty = false;
    return;
  }
  min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
  max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

Extents ExtentsOf(const Entity& e) {
  Extents extents;
  for (const auto& p : OutlineOf(e)) extents.Add(p);
  return extents;
}

// The corners may come in any order, and touching the border counts as inside. Height is ignored.
bool InsideWindow(const Entity& e, Point3 a, Point3 b) {
  const Extents x = ExtentsOf(e);
  if (x.empty) return false;
  return x.min.x >= std::min(a.x, b.x) && x.max.x <= std::max(a.x, b.x) && x.min.y >= std::min(a.y, b.y) &&
         x.max.y <= std::max(a.y, b.y);
}

bool CrossesWindow(const Entity& e, Point3 a, Point3 b) {
  const auto outline = OutlineOf(e);
  if (outline.empty()) return false;
  const Point3 lo{std::min(a.x, b.x), std::min(a.y, b.y), 0};
  const Point3 hi{std::max(a.x, b.x), std::max(a.y, b.y), 0};
  auto inside = [&](Point3 p) { return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y; };
  for (const auto& p : outline)
    if (inside(p)) return true;
  const Point3 corners[] = {lo, {hi.x, lo.y, 0}, hi, {lo.x, hi.y, 0}};
  // Reached when no outline point is inside, so a piece can only pass right through. Once no side
  // is cut either, a text's box holds the whole window or none of it, and testing one corner
  // settles it.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Piece piece{outline[i], outline[i + 1], nullptr, 0};
    for (int k = 0; k < 4; ++k)
      if (Intersect(piece, {corners[k], corners[(k + 1) % 4], nullptr, 0})) return true;
  }
  // A window wholly inside a text's box still touches the text.
  return (e.kind == EntityKind::Text || e.kind == EntityKind::MText) && InsidePolygon(lo, outline);
}

double DistanceInPlan(const Entity& e, Point3 p) {
  const auto outline = OutlineOf(e);
  // Infinity keeps an entity without an outline from being picked at any finite tolerance.
  if (outline.empty()) return std::numeric_limits<double>::infinity();
  if ((e.kind == EntityKind::Text || e.kind == EntityKind::MText) && InsidePolygon(p, outline)) return 0;
  // A single point makes no segment, so the loop below would leave it at infinity.
  if (outline.size() == 1) return Length2(Sub(p, outline[0]));
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i + 1 < outline.size(); ++i)
    best = std::min(best, DistanceToSegment(p, outline[i], outline[i + 1]));
  return best;
}

const Entity* EntityAt(const Drawing& drawing, Point3 p, double tolerance) {
  const Entity* best = nullptr;
  double bestDistance = tolerance;
  for (const auto& e : drawing.entities()) {
    const double d = DistanceInPlan(e, p);
    // Less-or-equal accepts a hit exactly at the tolerance, and among equally near entities the
    // later one wins.
    if (d <= bestDistance) {
      best = &e;
      bestDistance = d;
    }
  }
  return best;
}

std::optional<Point3> NearestIntersection(const Drawing& drawing, Point3 p, double aperture) {
  std::vector<Piece> pieces;
  std::vector<Round> rounds;
  for (const auto& e : drawing.entities()) {
    if (AppendRound(rounds, e)) {
      // An intersection lies on both of its curves, so a curve farther than the aperture cannot
      // supply one within it. Dropping those early keeps the pairwise loops short.
      if (DistanceToRound(p, rounds.back()) > aperture) rounds.pop_back();
      continue;
    }
    std::vector<Piece> own;
    AppendPieces(own, e);
    for (const auto& piece : own)
      if (DistanceToSegment(p, piece.a, piece.b) <= aperture) pieces.push_back(piece);
  }
  std::optional<Point3> best;
  double bestDistance = aperture;
  auto consider = [&](Point3 x) {
    const double d = Length2(Sub(x, p));
    if (d <= bestDistance) {
      best = x;
      bestDistance = d;
    }
  };
  // A polyline's corner is where two of its own segments meet: the snap finds it as well.
  for (size_t i = 0; i < pieces.size(); ++i) {
    for (size_t j = i + 1; j < pieces.size(); ++j)
      if (const auto x = Intersect(pieces[i], pieces[j])) consider(*x);
    for (const Round& k : rounds)
      for (const Point3 x : Intersect(pieces[i], k)) consider(x);
  }
  for (size_t i = 0; i < rounds.size(); ++i)
    for (size_t j = i + 1; j < rounds.size(); ++j)
      for (const Point3 x : Intersect(rounds[i], rounds[j])) consider(x);
  return best;
}

// With ratio 0.5, parameter pi/4 gives atan2(0.354, 0.707), about 26.6 degrees. Parameter and
// angle agree at the ends of the axes.
double EllipseAngle(const Entity& e, double parameter) {
  double angle = std::atan2(e.radiusRatio * std::sin(parameter), std::cos(parameter));
  if (angle < 0) angle += 2 * std::numbers::pi;
  return angle;
}

Entity Placed(const Entity& e, const Placement& placement) {
  const double s = placement.scale;
  const double c = std::cos(placement.rotation), n = std::sin(placement.rotation);
  auto turn = [&](Point3 v) { return Point3{v.x * c - v.y * n, v.x * n + v.y * c, v.z}; };
  auto place = [&](Point3 q) { return Add(placement.base, turn(Mul(Sub(q, placement.origin), s))); };
  const double size = std::fabs(s);
  // A negative scale turns the plan half round.
  const double turnAngle = placement.rotation + (s < 0 ? std::numbers::pi : 0);

  Entity r = e;
  r.thickness = e.thickness * size;
  switch (e.kind) {
    case EntityKind::Line:
      r.start = place(e.start);
      r.end = place(e.end);
      break;
    case EntityKind::Circle:
    case EntityKind::Arc:
      r.center = place(e.center);
      r.radius = e.radius * size;
      if (e.kind == EntityKind::Arc) {
        // With scale -1 and no rotation, an arc from 0 to pi/2 becomes pi to 3*pi/2. The end may
        // fall below the start after normalizing; Sweep allows for that.
        r.startAngle = Normalized(e.startAngle + turnAngle);
        r.endAngle = Normalized(e.endAngle + turnAngle);
      }
      break;
    case EntityKind::Ellipse:
      r.center = place(e.center);
      // The sign of s already turns the axis, and the parameters are measured from it, so they
      // stay as they are.
      r.majorAxis = turn(Mul(e.majorAxis, s));
      break;
    case EntityKind::LwPolyline:
    case EntityKind::Polyline2d:
      r.elevation = placement.base.z + (e.elevation - placement.origin.z) * s;
      for (auto& v : r.vertices) {
        v.at = place(v.at);
        // Keeps the rule that plane vertices lie at the elevation. Bulges need no change under
        // uniform scale and rotation.
        v.at.z = r.elevation;
      }
      break;
    case EntityKind::Polyline3d:
      for (auto& v : r.vertices) v.at = place(v.at);
      break;
    case EntityKind::Text:
    case EntityKind::MText:
      r.start = place(e.start);
      // An unused alignment point must stay (0, 0, 0) and not be moved along.
      if (e.horizontal != 0 || e.vertical != 0) r.end = place(e.end);
      r.height = e.height * size;
      r.rotation = Normalized(e.rotation + turnAngle);
      break;
    case EntityKind::Point:
      r.start = place(e.start);
      break;
    case EntityKind::BlockReference:
      r.start = place(e.start);
      r.scale = e.scale * s;
      // The scale keeps its sign here and so carries the half turn; adding turnAngle would turn
      // the block twice.
      r.rotation = Normalized(e.rotation + placement.rotation);
      break;
  }
  return r;
}

}  // namespace kelvo::cadmodel
