// KML 2.2 of the points and the parcel: a placemark each.

#include "base/numbers.h"
#include "geodesy/geo_export.h"
#include "geodesy/map_text.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// XML 1.0 holds no control character but TAB, LF and CR, and neither U+FFFE nor U+FFFF: such a
// character in a name becomes U+FFFD, so that every reader opens the file.
std::string XmlText(std::u16string_view text) {
  std::u16string clean(text);
  for (char16_t& c : clean)
    if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF) c = 0xFFFD;
  std::string out;
  for (char c : ToUtf8(clean)) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Coordinates(const GeographicPoint& p) {
  return ToUtf8(DegreesText(p.longitude)) + "," + ToUtf8(DegreesText(p.latitude));
}

std::string Data(std::string_view name, std::u16string_view value) {
  return "<Data name=\"" + std::string(name) + "\"><value>" + XmlText(value) + "</value></Data>";
}

}  // namespace

std::string KmlText(const GeoExport& content, std::u16string_view documentName) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml "
      "xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n"
      "<name>" +
      XmlText(documentName) + "</name>\n";
  for (const GeoRow& row : content.points) {
    out += "<Placemark><name>" + XmlText(row.name) + "</name><ExtendedData>" + Data("zone", content.zone) +
           Data("X", FormatFixed(row.point.plane.x, 4)) + Data("Y", FormatFixed(row.point.plane.y, 4));
    if (!TrimBlanks(row.z).empty()) out += Data("Z", row.z);
    out += "</ExtendedData><Point><coordinates>" + Coordinates(row.point.geographic) +
           "</coordinates></Point></Placemark>\n";
  }
  if (content.parcel) {
    std::string ring;
    for (const GeographicPoint& p : content.parcel->ring) ring += (ring.empty() ? "" : " ") + Coordinates(p);
    out +=
        "<Placemark><name>" + XmlText(content.parcel->range) + "</name><description>" +
        XmlText(u"面積 " + content.parcel->area + u" m², 地積 " + content.parcel->registeredArea + u" m²") +
        "</description><ExtendedData>" + Data("zone", content.zone) + Data("面積", content.parcel->area) +
        Data("地積", content.parcel->registeredArea) +
        "</ExtendedData><Polygon><outerBoundaryIs><LinearRing><coordinates>" + ring +
        "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>\n";
  }
  return out + "</Document>\n</kml>\n";
}

}  // namespace kelvo
