#pragma once
// Plane rectangular coordinates of a zone to JGD2011 latitude and longitude and back, through
// GeographicLib's transverse Mercator projection (Krüger's series to the sixth order, good to a
// few nanometres within thousands of kilometres of the central meridian) on the GRS80 ellipsoid.

#include "geodesy/plane_zones.h"

namespace kelvo {

struct PlanePoint {
  double x = 0;  // north, metres from the zone's origin
  double y = 0;  // east
};

struct GeographicPoint {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
};

// What a point's place in its zone brings with it.
struct ZoneFactors {
  double convergence =
      0;  // degrees from true north to the zone's X axis, clockwise; 真北方向角 is its negative
  double scale = 0;  // point scale factor (縮尺係数)
};

struct ProjectedPoint {
  GeographicPoint geographic;
  PlanePoint plane;
  ZoneFactors factors;
};

// Both convert anything finite without a word, however far from the zone: the callers refuse
// points out of the zone's reach (geo_checks.h).
ProjectedPoint FromPlane(const PlaneZone& zone, PlanePoint plane);
ProjectedPoint FromGeographic(const PlaneZone& zone, GeographicPoint geographic);

}  // namespace kelvo
