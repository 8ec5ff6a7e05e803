#pragma once
// Japan's 19 plane rectangular coordinate systems on JGD2011 (EPSG 6669 to 6687): the origin of
// each zone, where X = Y = 0, with X to the north and Y to the east in metres and the scale
// 0.9999 on the zone's central meridian.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelvo {

struct PlaneZone {
  int number;                 // 1 to 19
  std::u16string_view roman;  // "IX"
  double originLatitude;      // degrees
  double originLongitude;     // degrees, the central meridian
  int epsg;                   // 6668 + number
};

std::span<const PlaneZone> PlaneZones();

// "IX", "ix" and "9" name zone IX; anything else names none.
const PlaneZone* FindPlaneZone(std::u16string_view text);
const PlaneZone* PlaneZoneByNumber(int number);

}  // namespace kelvo
