#include "geodesy/zone_reach.h"

#include <cmath>

namespace kelvo {

GeoRefusal CheckPlanePoint(PlanePoint plane) {
  if (!std::isfinite(plane.x) || !std::isfinite(plane.y)) return GeoRefusal::NotANumber;
  const double distance = std::hypot(plane.x, plane.y);
  if (distance <= kZoneReachMetres) return GeoRefusal::None;
  return distance > kFarthestPlaceMetres && distance / 1000 <= kZoneReachMetres
             ? GeoRefusal::LooksLikeMillimetres
             : GeoRefusal::FarFromOrigin;
}

GeoRefusal CheckGeographicPoint(GeographicPoint geographic) {
  if (!std::isfinite(geographic.latitude) || !std::isfinite(geographic.longitude))
    return GeoRefusal::NotANumber;
  if (std::fabs(geographic.latitude) > 90) return GeoRefusal::LatitudeOutOfRange;
  if (std::fabs(geographic.longitude) > 180) return GeoRefusal::LongitudeOutOfRange;
  return GeoRefusal::None;
}

std::u16string RefusalText(GeoRefusal refusal) {
  switch (refusal) {
    case GeoRefusal::None:
      return {};
    case GeoRefusal::Missing:
      return u"座標の片方が空です";
    case GeoRefusal::NotANumber:
      return u"数値ではありません";
    case GeoRefusal::FarFromOrigin:
      return u"座標系の原点から 500 km "
             u"を超えています（系の選択と、ミリメートルの値でないかを確かめてください）";
    case GeoRefusal::LooksLikeMillimetres:
      return u"座標系の原点から 500 km "
             u"を超えています。ミリメートルの値ではありませんか（メートルで入れてください）";
    case GeoRefusal::OutsideZone:
      return u"選んだ系の原点から 500 km を超える場所です（系を確かめてください）";
    case GeoRefusal::LatitudeOutOfRange:
      return u"緯度が ±90° を超えています（緯度と経度が逆ではありませんか）";
    case GeoRefusal::LongitudeOutOfRange:
      return u"経度が ±180° を超えています";
  }
  return {};
}

}  // namespace kelvo
