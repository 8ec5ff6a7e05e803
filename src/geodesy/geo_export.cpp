/*
 * Gathers the content of a map file from the point list. ExportOf sorts the rows into converted
 * and refused ones, dropping blank rows, and gives a non-empty plot range to ParcelOf. That
 * computes the area from the same list and converts the corners itself, independently of the
 * exported points. A parcel refused there fills only the problem text and the points remain,
 * whereas an unknown zone throws.
 */
#include "geodesy/geo_export.h"

#include <algorithm>

#include "area/parcel_area.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "geodesy/plane_zones.h"

namespace kelvo {
namespace {

// Twice the signed area in longitude and latitude: positive when the ring turns counter-clockwise
// as a map shows it (east to the right, north up).
double TurnOf(const std::vector<GeographicPoint>& ring) {
  // The modulo joins the last corner to the first, so the ring must not be closed yet. The unit
  // square (0,0), (1,0), (1,1), (0,1) gives 2.
  double sum = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const GeographicPoint& a = ring[i];
    const GeographicPoint& b = ring[(i + 1) % ring.size()];
    sum += a.longitude * b.latitude - b.longitude * a.latitude;
  }
  return sum;
}

std::optional<GeoParcel> ParcelOf(const GridTable& list, const PlaneZone& zone, const GeoExportOptions& o,
                                  std::u16string& problem) {
  const std::u16string heading = u"プロット範囲 " + o.range + u" の筆: ";
  ParcelArea area;
  try {
    area = ComputeParcelArea(list, o.range);
  } catch (const KelvoError& e) {
    problem = heading + e.message();
    return std::nullopt;
  }
  // A shape that was not checked passes as well as a simple one.
  if (area.shape != PolygonShape::Simple && area.shape != PolygonShape::NotChecked) {
    problem = heading + ShapeWarning(area);
    return std::nullopt;
  }
  GeoParcel parcel;
  parcel.range = o.range;
  for (const AreaRow& corner : area.rows) {
    const double x = static_cast<double>(ReadReal(corner.x.Text()));
    const double y = static_cast<double>(ReadReal(corner.y.Text()));
    // PlanePoint takes north first, whichever column holds it.
    const PlanePoint plane = o.north == NorthColumn::X ? PlanePoint{x, y} : PlanePoint{y, x};
    if (const GeoRefusal refusal = CheckPlanePoint(plane); refusal != GeoRefusal::None) {
      problem = heading + corner.name + u": " + RefusalText(refusal);
      return std::nullopt;
    }
    parcel.ring.push_back(FromPlane(zone, plane).geographic);
  }
  // The turn is measured on the converted ring because exchanging north and east mirrors it, so
  // the order in the list alone does not tell.
  if (TurnOf(parcel.ring) < 0) std::reverse(parcel.ring.begin(), parcel.ring.end());
  parcel.ring.push_back(parcel.ring.front());
  parcel.area = area.area.Text();
  parcel.registeredArea = RegisteredArea(area.area, o.category).Text();
  return parcel;
}

}  // namespace

GeoExport ExportOf(const GridTable& list, const GeoExportOptions& options) {
  const PlaneZone* zone = PlaneZoneByNumber(options.zone);
  if (!zone) throw KelvoError(u"座標系を選んでください");
  GeoExport content;
  content.zone = std::u16string(zone->roman);
  // The rows belong to this loop alone, so they can be moved out.
  for (GeoRow& row : ListToGeographic(list, *zone, options.north)) {
    if (row.converted())
      content.points.push_back(std::move(row));
    else if (!row.blank)
      content.leftOut.push_back(std::move(row));
  }
  if (!options.range.empty()) content.parcel = ParcelOf(list, *zone, options, content.parcelProblem);
  return content;
}

}  // namespace kelvo
