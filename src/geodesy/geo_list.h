#pragma once
// The point list and latitude/longitude, row by row: what the window's " 緯度経度 " tab shows and
// what kelvo-batch geo prints come from here.

#include <string>
#include <vector>

#include "base/grid_table.h"
#include "geodesy/plane_projection.h"
#include "geodesy/zone_reach.h"

namespace kelvo {

// Which column of the point list holds the survey X (north); the other holds Y (east). A list
// from the CAD has the drawing's x (east) in its X column, so north is its Y column.
enum class NorthColumn { X, Y };

struct GeoRow {
  int listRow = 0;  // the data row of the list, from 1
  std::u16string name;
  std::u16string z;    // the Z cell as it stands
  bool blank = false;  // neither coordinate given: nothing to convert, nothing wrong
  GeoRefusal refusal = GeoRefusal::None;
  ProjectedPoint point;  // when neither blank nor refused

  bool converted() const { return !blank && refusal == GeoRefusal::None; }
};

// Every data row of a point list (name, X, Y, Z) in the zone, to latitude and longitude.
std::vector<GeoRow> ListToGeographic(const GridTable& list, const PlaneZone& zone, NorthColumn north);

// Every data row of a list of latitudes (in the X column) and longitudes (in the Y column), as
// ParseAngle reads them, into the zone.
std::vector<GeoRow> GeographicListToPlane(const GridTable& list, const PlaneZone& zone);

// The rows as a point list (name, X, Y, Z, PLOT No.) with the zone's X in the north column and its
// Y in the other, to 0.1 mm; a refused or blank row keeps its name and Z with empty coordinates,
// and a row with nothing at all is left out.
GridTable PlaneListOf(const std::vector<GeoRow>& rows, NorthColumn north);

// "3 行 (No.1): <the reason>", for a refused row.
std::u16string RowWarning(const GeoRow& row);

// The texts of a converted row, as the authority shows them.
std::u16string LatitudeText(const GeoRow& row);   // "36°06′13.58925″"
std::u16string LongitudeText(const GeoRow& row);  // "140°05′16.27815″"

std::u16string TrueNorthAngleText(const GeoRow& row);  // 真北方向角, "-0°08′59.92″"
std::u16string ScaleFactorText(const GeoRow& row);     // 縮尺係数, "0.99990647"

// The rows as a list: name, latitude and longitude in decimal degrees (so that the list reads
// back as GeographicListToPlane reads it), Z, the row's number, then latitude and longitude in
// 度分秒, 真北方向角 and 縮尺係数. Refused and blank rows keep their name, Z and number.
GridTable GeographicListOf(const std::vector<GeoRow>& rows);

}  // namespace kelvo
