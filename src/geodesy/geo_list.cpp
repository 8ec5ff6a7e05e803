/*
 * Converts a list row by row between plane coordinates and latitude and longitude, and turns the
 * resulting rows into texts and new lists. Both directions begin a row with StartRow and ReadPair,
 * and each later step runs only while converted() still holds. A row that fails stays in the
 * result with its refusal instead of ending the run, so `point` may be used only after converted()
 * has been asked, as the text and list functions do.
 */
#include "geodesy/geo_list.h"

#include <optional>

#include "base/numbers.h"
#include "geodesy/angle_text.h"
#include "geodesy/map_text.h"

namespace kelvo {
namespace {

constexpr int kNameColumn = 0, kXColumn = 1, kYColumn = 2, kZColumn = 3;

// A row's two coordinate cells, read by `read`; the refusal when they are not both numbers.
template <typename Read>
GeoRefusal ReadPair(const GridTable& list, int row, Read read, double& first, double& second) {
  // An empty cell is reported as Missing even when the other cell is unreadable. The outputs are
  // set only when both cells were read, so a refusal leaves the caller's values as they were.
  const CellText a = list.Cell(row, kXColumn), b = list.Cell(row, kYColumn);
  const bool hasA = !TrimBlanks(a).empty(), hasB = !TrimBlanks(b).empty();
  if (!hasA || !hasB) return GeoRefusal::Missing;
  const std::optional<double> x = read(a.view()), y = read(b.view());
  if (!x || !y) return GeoRefusal::NotANumber;
  first = *x;
  second = *y;
  return GeoRefusal::None;
}

GeoRow StartRow(const GridTable& list, int row) {
  GeoRow r;
  r.listRow = row;
  r.name = std::u16string(list.Cell(row, kNameColumn).view());
  r.z = std::u16string(list.Cell(row, kZColumn).view());
  // Blank needs both cells empty; with one filled, the row goes on to ReadPair and is refused as
  // Missing.
  r.blank = TrimBlanks(list.Cell(row, kXColumn)).empty() && TrimBlanks(list.Cell(row, kYColumn)).empty();
  return r;
}

// Gives ParseReal the same form as ParseAngle, so that ReadPair can take either as its reader.
std::optional<double> ReadMetres(std::u16string_view text) {
  const std::optional<long double> value = ParseReal(text);
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

}  // namespace

std::vector<GeoRow> ListToGeographic(const GridTable& list, const PlaneZone& zone, NorthColumn north) {
  std::vector<GeoRow> rows;
  rows.reserve(list.DataRowCount());
  // Data rows start at 1, so listRow is also the row index in the list.
  for (int row = 1; row < list.RowCount(); ++row) {
    GeoRow r = StartRow(list, row);
    double first = 0, second = 0;
    if (!r.blank) r.refusal = ReadPair(list, row, ReadMetres, first, second);
    if (r.converted()) {
      // ReadPair returns the X column first, but PlanePoint wants north first, so the pair is
      // exchanged when north is the Y column.
      const PlanePoint plane =
          north == NorthColumn::X ? PlanePoint{first, second} : PlanePoint{second, first};
      r.refusal = CheckPlanePoint(plane);
      if (r.refusal == GeoRefusal::None) r.point = FromPlane(zone, plane);
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

std::vector<GeoRow> GeographicListToPlane(const GridTable& list, const PlaneZone& zone) {
  std::vector<GeoRow> rows;
  rows.reserve(list.DataRowCount());
  for (int row = 1; row < list.RowCount(); ++row) {
    GeoRow r = StartRow(list, row);
    GeographicPoint g;
    if (!r.blank) r.refusal = ReadPair(list, row, ParseAngle, g.latitude, g.longitude);
    if (r.converted()) r.refusal = CheckGeographicPoint(g);
    // Asked again because CheckGeographicPoint may just have refused the row.
    if (r.converted()) {
      r.point = FromGeographic(zone, g);
      // Millimetres cannot be the reason here: the place is simply not in this zone.
      if (CheckPlanePoint(r.point.plane) != GeoRefusal::None) r.refusal = GeoRefusal::OutsideZone;
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

GridTable PlaneListOf(const std::vector<GeoRow>& rows, NorthColumn north) {
  // Points into `rows`, which the caller keeps alive for the call; collecting first gives the size
  // of the new list.
  std::vector<const GeoRow*> kept;
  for (const GeoRow& r : rows)
    if (!r.blank || !TrimBlanks(r.name).empty() || !TrimBlanks(r.z).empty()) kept.push_back(&r);
  GridTable list(static_cast<int>(kept.size()) + 1, 5);
  for (size_t i = 0; i < kept.size(); ++i) {
    const GeoRow& r = *kept[i];
    const int row = static_cast<int>(i) + 1;
    std::u16string x, y;
    if (r.converted()) {
      x = FormatFixed(r.point.plane.x, 4);
      y = FormatFixed(r.point.plane.y, 4);
      // The projected x is north, so with north in the Y column its text moves there and the east
      // text goes to X.
      if (north == NorthColumn::Y) std::swap(x, y);
    }
    // The PLOT No. is the new row, not listRow: if row 2 had nothing in it, old rows 1 and 3
    // become 1 and 2.
    list.SetRow(row, {r.name, x, y, r.z, FormatInt(row)});
  }
  return list;
}

std::u16string RowWarning(const GeoRow& row) {
  return FormatInt(row.listRow) + u" 行 (" + row.name + u"): " + RefusalText(row.refusal);
}

std::u16string LatitudeText(const GeoRow& row) {
  return row.converted() ? FormatDegreesMinutesSeconds(row.point.geographic.latitude, 5) : u"";
}

std::u16string LongitudeText(const GeoRow& row) {
  return row.converted() ? FormatDegreesMinutesSeconds(row.point.geographic.longitude, 5) : u"";
}

std::u16string TrueNorthAngleText(const GeoRow& row) {
  // The angle shown has the opposite sign to the convergence: 0.15 degrees gives "-0°09′00.00″".
  return row.converted() ? FormatDegreesMinutesSeconds(-row.point.factors.convergence, 2) : u"";
}

std::u16string ScaleFactorText(const GeoRow& row) {
  return row.converted() ? FormatFixed(row.point.factors.scale, 8) : u"";
}

GridTable GeographicListOf(const std::vector<GeoRow>& rows) {
  // One row for each input row, blank ones included, plus row 0, so nothing shifts here as it can
  // in PlaneListOf.
  GridTable list(static_cast<int>(rows.size()) + 1, 9);
  for (size_t i = 0; i < rows.size(); ++i) {
    const GeoRow& r = rows[i];
    const int row = static_cast<int>(i) + 1;
    const bool c = r.converted();
    // Writes listRow, the number in the source list, so a refused row can be traced back to it.
    list.SetRow(row, {r.name, c ? DegreesText(r.point.geographic.latitude) : u"",
                      c ? DegreesText(r.point.geographic.longitude) : u"", r.z, FormatInt(r.listRow),
                      LatitudeText(r), LongitudeText(r), TrueNorthAngleText(r), ScaleFactorText(r)});
  }
  return list;
}

}  // namespace kelvo
