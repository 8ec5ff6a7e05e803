// geo: the point list of a zone to latitude and longitude, or a list of latitudes and longitudes
// to the zone, as the window's " 緯度経度 " tab converts them; and the KML and GeoJSON files of its
// buttons.

#include "base/numbers.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "geodesy/geo_export.h"
#include "geodesy/plane_zones.h"
#include "platform/text_file.h"
#include "settings/geo_settings.h"

namespace kelvo {
namespace {

// An explicit --zone wins outright: a value that names no zone is an error and does not fall back
// to the settings. Without the option, a settings number that matches no zone is reported in the
// same way as a missing one.
const PlaneZone& ZoneArgument(const ParsedArguments& args, const Settings& settings) {
  if (const std::optional<std::u16string> text = args.Value(u"--zone")) {
    if (const PlaneZone* zone = FindPlaneZone(*text)) return *zone;
    throw UsageError({u"bad-zone", {*text}});
  }
  if (const PlaneZone* zone = PlaneZoneByNumber(settings.GeoZone)) return *zone;
  throw UsageError(BatchText(u"no-zone"));
}

NorthColumn NorthArgument(const ParsedArguments& args, const Settings& settings) {
  const std::optional<std::u16string> text = args.Value(u"--north");
  if (!text) return NorthColumnOf(settings);
  if (*text == u"X" || *text == u"x") return NorthColumn::X;
  if (*text == u"Y" || *text == u"y") return NorthColumn::Y;
  throw UsageError({u"bad-north", {*text}});
}

// True for --from latlon, false for --to latlon (the default).
bool FromLatLon(const ParsedArguments& args) {
  // Both options are looked at together because the direction is in the option's name, while the
  // value can only be latlon. With neither given the result is false.
  const std::optional<std::u16string> to = args.Value(u"--to"), from = args.Value(u"--from");
  if (to && from) throw UsageError(BatchText(u"to-and-from"));
  if ((to && *to != u"latlon") || (from && *from != u"latlon"))
    throw UsageError({u"bad-latlon-direction", {to ? *to : *from}});
  return from.has_value();
}

// Takes the file name without folder and last extension: "out/site.v2.kml" gives "site.v2". Both
// kinds of slash count as separators, and a name whose only dot comes first, such as ".kml", is
// kept whole.
std::u16string DocumentName(const std::u16string& path) {
  const size_t slash = path.find_last_of(u"/\\");
  std::u16string name = path.substr(slash == std::u16string::npos ? 0 : slash + 1);
  const size_t dot = name.rfind(u'.');
  return dot == std::u16string::npos || dot == 0 ? name : name.substr(0, dot);
}

// There is no default label, so a compiler can warn when a new refusal has no message. None yields
// an empty key, which WarnRefusals never asks for.
std::u16string_view RefusalKey(GeoRefusal refusal) {
  switch (refusal) {
    case GeoRefusal::None:
      break;
    case GeoRefusal::Missing:
      return u"geo-missing";
    case GeoRefusal::NotANumber:
      return u"geo-not-a-number";
    case GeoRefusal::FarFromOrigin:
      return u"geo-far-from-origin";
    case GeoRefusal::LooksLikeMillimetres:
      return u"geo-millimetres";
    case GeoRefusal::OutsideZone:
      return u"geo-outside-zone";
    case GeoRefusal::LatitudeOutOfRange:
      return u"geo-latitude-range";
    case GeoRefusal::LongitudeOutOfRange:
      return u"geo-longitude-range";
  }
  return {};
}

// Warns of every refused row; true when there was one.
bool WarnRefusals(const std::vector<GeoRow>& rows, BatchStreams& io) {
  bool refused = false;
  for (const GeoRow& row : rows) {
    if (row.blank || row.refusal == GeoRefusal::None) continue;
    // The reason is worded here in the stream's language because it goes in as plain text for {3}
    // of the surrounding message.
    Warn(io, {u"geo-row-refused",
              {FormatInt(row.listRow), row.name,
               std::u16string(CatalogueText(io.language, RefusalKey(row.refusal)))}});
    refused = true;
  }
  return refused;
}

}  // namespace

int RunGeo(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const Settings settings = CommandSettings(args);
  const PlaneZone& zone = ZoneArgument(args, settings);
  const NorthColumn north = NorthArgument(args, settings);
  const bool fromLatLon = FromLatLon(args);
  GeoExportOptions exportOptions;
  exportOptions.zone = zone.number;
  exportOptions.north = north;
  exportOptions.range = args.Value(u"--range").value_or(u"");
  exportOptions.category = CategoryArgument(args);
  const GridTable list = ReadListArgument(listPath, args, settings, io);

  // Both directions produce the same row type, so the warnings and the exit status below need only
  // one path.
  const std::vector<GeoRow> rows =
      fromLatLon ? GeographicListToPlane(list, zone) : ListToGeographic(list, zone, north);
  const bool refused = WarnRefusals(rows, io);
  // The north column used here must be the one in exportOptions, since ExportOf reads this list
  // back as plane coordinates by that setting.
  const GridTable planeList = fromLatLon ? PlaneListOf(rows, north) : GridTable();
  PutRows(fromLatLon ? planeList : GeographicListOf(rows), args, io);

  const std::optional<std::u16string> kml = args.Value(u"--kml"), geojson = args.Value(u"--geojson");
  if (kml || geojson) {
    // The files are built from plane coordinates in both directions: the list itself, or the one
    // just converted.
    const GeoExport content = ExportOf(fromLatLon ? planeList : list, exportOptions);
    // A problem with the parcel is only a warning: the files are still written and the exit status
    // does not change.
    if (!content.parcelProblem.empty()) Warn(io, content.parcelProblem);
    if (kml) WriteFileReplacing(*kml, KmlText(content, DocumentName(*kml)));
    if (geojson) WriteFileReplacing(*geojson, GeoJsonText(content));
  }
  // Refused rows show only in the status; the rows and the files have been written by then.
  return refused ? kBatchRefused : kBatchOk;
}

}  // namespace kelvo
