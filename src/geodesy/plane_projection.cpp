#include "geodesy/plane_projection.h"

#include <GeographicLib/TransverseMercator.hpp>

namespace kelvo {
namespace {

// GRS80, the ellipsoid of JGD2011, and the scale on the central meridian of every zone.
constexpr double kSemiMajorAxis = 6378137.0;
constexpr double kFlattening = 1 / 298.257222101;
constexpr double kCentralScale = 0.9999;

const GeographicLib::TransverseMercator& Projection() {
  static const GeographicLib::TransverseMercator projection(kSemiMajorAxis, kFlattening, kCentralScale);
  return projection;
}

// The projection measures northing from the equator; a zone measures X from its origin's latitude.
double OriginNorthing(const PlaneZone& zone) {
  double easting = 0, northing = 0;
  Projection().Forward(zone.originLongitude, zone.originLatitude, zone.originLongitude, easting, northing);
  return northing;
}

}  // namespace

ProjectedPoint FromPlane(const PlaneZone& zone, PlanePoint plane) {
  ProjectedPoint p;
  p.plane = plane;
  Projection().Reverse(zone.originLongitude, plane.y, plane.x + OriginNorthing(zone), p.geographic.latitude,
                       p.geographic.longitude, p.factors.convergence, p.factors.scale);
  return p;
}

ProjectedPoint FromGeographic(const PlaneZone& zone, GeographicPoint geographic) {
  ProjectedPoint p;
  p.geographic = geographic;
  double northing = 0;
  Projection().Forward(zone.originLongitude, geographic.latitude, geographic.longitude, p.plane.y, northing,
                       p.factors.convergence, p.factors.scale);
  p.plane.x = northing - OriginNorthing(zone);
  return p;
}

}  // namespace kelvo
