// GeoJSON (RFC 7946) of the points and the parcel: one feature per line.

#include "base/numbers.h"
#include "geodesy/geo_export.h"
#include "geodesy/map_text.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

std::string JsonString(std::u16string_view text) {
  std::string out = "\"";
  for (char c : ToUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      static const char kHex[] = "0123456789abcdef";
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// A cell's number as a JSON number where its text is one, else the text itself: nothing is lost.
std::string JsonValue(std::u16string_view cell) {
  const std::u16string_view text = TrimBlanks(cell);
  return IsJsonNumber(text) ? ToUtf8(text) : JsonString(cell);
}

std::string Position(const GeographicPoint& p) {
  return "[" + ToUtf8(DegreesText(p.longitude)) + "," + ToUtf8(DegreesText(p.latitude)) + "]";
}

}  // namespace

std::string GeoJsonText(const GeoExport& content) {
  std::string out = "{\"type\":\"FeatureCollection\",\"features\":[\n";
  bool first = true;
  const auto feature = [&](const std::string& geometry, const std::string& properties) {
    out += first ? "" : ",\n";
    first = false;
    out += "{\"type\":\"Feature\",\"geometry\":" + geometry + ",\"properties\":{" + properties + "}}";
  };
  const std::string zone = JsonString(content.zone);
  for (const GeoRow& row : content.points) {
    std::string properties = "\"name\":" + JsonString(row.name) + ",\"zone\":" + zone +
                             ",\"X\":" + ToUtf8(FormatFixed(row.point.plane.x, 4)) +
                             ",\"Y\":" + ToUtf8(FormatFixed(row.point.plane.y, 4));
    if (!TrimBlanks(row.z).empty()) properties += ",\"Z\":" + JsonValue(row.z);
    feature("{\"type\":\"Point\",\"coordinates\":" + Position(row.point.geographic) + "}", properties);
  }
  if (content.parcel) {
    std::string ring;
    for (const GeographicPoint& p : content.parcel->ring) ring += (ring.empty() ? "" : ",") + Position(p);
    feature("{\"type\":\"Polygon\",\"coordinates\":[[" + ring + "]]}",
            "\"name\":" + JsonString(content.parcel->range) + ",\"zone\":" + zone + ",\"面積\":" +
                JsonValue(content.parcel->area) + ",\"地積\":" + JsonValue(content.parcel->registeredArea));
  }
  return out + "\n]}\n";
}

}  // namespace kelvo
