#include "geodesy/plane_zones.h"

#include <array>

#include "base/ascii_case.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

constexpr double DegreesMinutes(int degrees, int minutes) {
  return degrees + minutes / 60.0;
}

constexpr std::array<PlaneZone, 19> kZones = {{
    {1, u"I", DegreesMinutes(33, 0), DegreesMinutes(129, 30), 6669},
    {2, u"II", DegreesMinutes(33, 0), DegreesMinutes(131, 0), 6670},
    {3, u"III", DegreesMinutes(36, 0), DegreesMinutes(132, 10), 6671},
    {4, u"IV", DegreesMinutes(33, 0), DegreesMinutes(133, 30), 6672},
    {5, u"V", DegreesMinutes(36, 0), DegreesMinutes(134, 20), 6673},
    {6, u"VI", DegreesMinutes(36, 0), DegreesMinutes(136, 0), 6674},
    {7, u"VII", DegreesMinutes(36, 0), DegreesMinutes(137, 10), 6675},
    {8, u"VIII", DegreesMinutes(36, 0), DegreesMinutes(138, 30), 6676},
    {9, u"IX", DegreesMinutes(36, 0), DegreesMinutes(139, 50), 6677},
    {10, u"X", DegreesMinutes(40, 0), DegreesMinutes(140, 50), 6678},
    {11, u"XI", DegreesMinutes(44, 0), DegreesMinutes(140, 15), 6679},
    {12, u"XII", DegreesMinutes(44, 0), DegreesMinutes(142, 15), 6680},
    {13, u"XIII", DegreesMinutes(44, 0), DegreesMinutes(144, 15), 6681},
    {14, u"XIV", DegreesMinutes(26, 0), DegreesMinutes(142, 0), 6682},
    {15, u"XV", DegreesMinutes(26, 0), DegreesMinutes(127, 30), 6683},
    {16, u"XVI", DegreesMinutes(26, 0), DegreesMinutes(124, 0), 6684},
    {17, u"XVII", DegreesMinutes(26, 0), DegreesMinutes(131, 0), 6685},
    {18, u"XVIII", DegreesMinutes(20, 0), DegreesMinutes(136, 0), 6686},
    {19, u"XIX", DegreesMinutes(26, 0), DegreesMinutes(154, 0), 6687},
}};

}  // namespace

std::span<const PlaneZone> PlaneZones() {
  return kZones;
}

const PlaneZone* PlaneZoneByNumber(int number) {
  return number >= 1 && number <= static_cast<int>(kZones.size()) ? &kZones[number - 1] : nullptr;
}

const PlaneZone* FindPlaneZone(std::u16string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() >= u'0' && text.front() <= u'9') {
    const std::optional<int32_t> number = ParseInt(text);
    return number ? PlaneZoneByNumber(*number) : nullptr;
  }
  for (const PlaneZone& zone : kZones)
    if (EqualsIgnoringAsciiCase(zone.roman, text)) return &zone;
  return nullptr;
}

}  // namespace kelvo
