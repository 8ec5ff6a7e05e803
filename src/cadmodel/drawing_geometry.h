#pragma once
// Plane geometry of the model's entities: what a selection window encloses, what a pick
// hits, where the intersection snap lands, and how an inserted drawing is placed.

#include <optional>
#include <vector>

#include "cadmodel/drawing.h"

namespace kelvo::cadmodel {

struct Extents {
  Point3 min;
  Point3 max;
  bool empty = true;
  void Add(Point3 p);
};

// The distance from one line of a multi-line text to the next, in text heights (the drawing
// format's default spacing).
inline constexpr double kMTextLineSpacing = 5.0 / 3.0;

// In plan (x and y); curves are followed closely enough for selection and display.
Extents ExtentsOf(const Entity& e);
// The entity as a chain of points in plan, curves followed by short pieces; a text is the outline
// of its box, a point one point.
std::vector<Point3> OutlineOf(const Entity& e);
// The entity lies entirely inside the rectangle of the two corners.
bool InsideWindow(const Entity& e, Point3 a, Point3 b);
// The entity lies inside the rectangle or crosses its border (a crossing selection).
bool CrossesWindow(const Entity& e, Point3 a, Point3 b);
// The distance in plan from p to the entity's nearest part.
double DistanceInPlan(const Entity& e, Point3 p);
// The entity nearest to p within tolerance, or null.
const Entity* EntityAt(const Drawing& drawing, Point3 p, double tolerance);
// The intersection nearest to p, among the lines, polyline segments (a polyline's own corners
// included), circles and arcs that pass within aperture of p.
std::optional<Point3> NearestIntersection(const Drawing& drawing, Point3 p, double aperture);

// The angle of the ellipse's point of a parameter, measured from its major axis (what the CAD's
// object model calls an ellipse's start and end angles), from 0 to a whole turn.
double EllipseAngle(const Entity& ellipse, double parameter);

// Placement of an inserted drawing: a point q goes to base + rotation(scale * (q - origin)).
struct Placement {
  Point3 origin;  // the inserted drawing's base point
  Point3 base;    // where it goes
  double scale = 1;
  double rotation = 0;  // radians, about the z axis
};
Entity Placed(const Entity& e, const Placement& placement);

}  // namespace kelvo::cadmodel
