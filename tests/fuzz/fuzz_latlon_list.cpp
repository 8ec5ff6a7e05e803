// A pasted list of latitudes and longitudes of any text, turned into a zone's coordinates: every
// line is a row, converted or refused with its reason; a converted row lies within the zone's
// reach, and nothing but a line with nothing at all is left out of the point list made of them.

#include <cmath>
#include <cstdint>

#include "fuzz_support.h"
#include "geodesy/geo_list.h"
#include "geodesy/latlon_text.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const PlaneZone* zone = PlaneZoneByNumber(data[0] % 19 + 1);
  const std::u16string text = fuzz::Units(fuzz::Bytes(data + 1, size - 1));
  const GridTable latlon = ReadLatLonList(text);
  const std::vector<GeoRow> rows = GeographicListToPlane(latlon, *zone);
  fuzz::Expect(static_cast<int>(rows.size()) == latlon.DataRowCount(), "a row for every line");
  size_t kept = 0;
  for (const GeoRow& row : rows) {
    if (row.converted()) {
      fuzz::Expect(std::hypot(row.point.plane.x, row.point.plane.y) <= kZoneReachMetres, "within the reach");
      fuzz::Expect(!RefusalText(row.refusal).empty() || row.refusal == GeoRefusal::None, "a reason");
    } else if (!row.blank) {
      fuzz::Expect(!RefusalText(row.refusal).empty(), "a refusal says why");
    }
    if (!row.blank || !row.name.empty() || !row.z.empty()) ++kept;
  }
  fuzz::Expect(PlaneListOf(rows, NorthColumn::Y).DataRowCount() == static_cast<int>(kept),
               "nothing invented");
  return 0;
}
