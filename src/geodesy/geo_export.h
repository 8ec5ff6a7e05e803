#pragma once
// What "KML 保存" and "GeoJSON 保存" (and kelvo-batch geo --kml, --geojson) put on the map: the
// points of the list with their names, and the plot range as the closed polygon of a parcel with
// its area as the " 面積 " tab computes it.

#include <optional>
#include <string>
#include <vector>

#include "area/registered_area.h"
#include "base/grid_table.h"
#include "geodesy/geo_list.h"

namespace kelvo {

struct GeoParcel {
  std::u16string range;               // the plot range that chose its corners
  std::vector<GeographicPoint> ring;  // counter-clockwise, closed: the last point is the first
  std::u16string area;                // m², as the area tab shows it
  std::u16string registeredArea;      // 地積 of the category
};

struct GeoExport {
  std::u16string zone;          // "IX"
  std::vector<GeoRow> points;   // converted rows only
  std::vector<GeoRow> leftOut;  // refused rows
  std::optional<GeoParcel> parcel;
  std::u16string parcelProblem;  // why a plot range gave no parcel
};

struct GeoExportOptions {
  int zone = 9;
  NorthColumn north = NorthColumn::Y;
  std::u16string range;  // empty: points only
  LandCategory category = LandCategory::Residential;

  bool operator==(const GeoExportOptions&) const = default;
};

// Rows that cannot be converted are left out; a parcel with a corner left out, fewer than three
// corners or crossing sides is left out, and the problem says why.
GeoExport ExportOf(const GridTable& list, const GeoExportOptions& options);

// The files' texts, UTF-8. GeoJSON by RFC 7946: longitude before latitude, no "crs", the height
// in the properties. KML 2.2: "lon,lat" coordinates, the height and the zone coordinates in the
// placemark's data.
std::string GeoJsonText(const GeoExport& content);
std::string KmlText(const GeoExport& content, std::u16string_view documentName);

}  // namespace kelvo
