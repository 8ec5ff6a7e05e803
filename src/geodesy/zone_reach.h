#pragma once
// Which points a zone can be trusted with. The projection converts anything without a word, so a
// point far outside its zone (the wrong zone chosen, a list in millimetres read as metres, a
// latitude in the longitude's place) would come out as a place somewhere else on earth. Such
// points are refused, each with its reason.

#include <string>

#include "geodesy/plane_projection.h"

namespace kelvo {

// A zone covers a prefecture or a few; beyond this distance from its origin a point is in
// another zone, or not in metres.
inline constexpr double kZoneReachMetres = 500000;
// No place of Japan lies this far from any zone's origin, even in the wrong zone: a list whose
// points do is in millimetres when a thousandth of it is within the zone's reach.
inline constexpr double kFarthestPlaceMetres = 4000000;

enum class GeoRefusal {
  None,
  Missing,               // one of the two coordinates is empty
  NotANumber,            // a coordinate that is no number (or no angle)
  FarFromOrigin,         // beyond the zone's reach
  LooksLikeMillimetres,  // beyond any place in metres, but within the reach when read as millimetres
  OutsideZone,           // a latitude and longitude whose place is beyond the zone's reach
  LatitudeOutOfRange,
  LongitudeOutOfRange,
};

GeoRefusal CheckPlanePoint(PlanePoint plane);
GeoRefusal CheckGeographicPoint(GeographicPoint geographic);

// The reason in the words the window and kelvo-batch show.
std::u16string RefusalText(GeoRefusal refusal);

}  // namespace kelvo
