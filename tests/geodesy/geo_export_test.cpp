#include "geodesy/geo_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

// The golden file's bytes against the text; on a difference the text goes beside the test's
// temporary files, to be compared with (or, once checked, to become) the golden file.
void ExpectGolden(const std::string& text, const char* name) {
  std::ifstream in(std::filesystem::path(KELVO_TEST_DATA) / "geodesy" / name, std::ios::binary);
  const std::string golden{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (text == golden) return;
  const std::filesystem::path actual = std::filesystem::path(testing::TempDir()) / name;
  std::ofstream(actual, std::ios::binary) << text;
  ADD_FAILURE() << name << " differs from the golden file; the text written is in " << actual.string();
}

// Three corners of a lot in zone IX, north in the Y column, listed clockwise as a map shows them,
// with a name that JSON and XML must escape, and a row the zone cannot hold.
GridTable Lot() {
  GridTable list(6, 5);
  list.SetRow(1, {u"A\"1<&>", u"22916.2436", u"11543.6883", u"12.5", u"1"});
  list.SetRow(2, {u"A2", u"22926.2436", u"11543.6883", u"", u"2"});
  list.SetRow(3, {u"A3", u"22926.2436", u"11533.6883", u"1e", u"3"});
  list.SetRow(4, {u"far", u"922916", u"11543", u"", u"4"});
  return list;
}

TEST(GeoExport, WritesThePointsAndTheParcelAsRfc7946AndKmlSay) {
  GeoExportOptions options;
  options.zone = 9;
  options.north = NorthColumn::Y;
  options.range = u"1-3";
  const GeoExport content = ExportOf(Lot(), options);
  ASSERT_EQ(content.points.size(), 3u);
  ASSERT_TRUE(content.parcel.has_value());
  EXPECT_EQ(content.parcel->area, u"50.000000000");
  ASSERT_EQ(content.leftOut.size(), 1u);
  EXPECT_EQ(content.leftOut[0].name, u"far");
  EXPECT_TRUE(content.parcelProblem.empty());
  // The ring turns counter-clockwise and ends where it starts.
  const std::vector<GeographicPoint>& ring = content.parcel->ring;
  ASSERT_EQ(ring.size(), 4u);
  EXPECT_EQ(ring.front().latitude, ring.back().latitude);
  // Listed clockwise (north-west, north-east, south-east), so the ring runs backwards from A3.
  EXPECT_EQ(ring[0].longitude, content.points[2].point.geographic.longitude);
  EXPECT_EQ(ring[2].longitude, content.points[0].point.geographic.longitude);

  ExpectGolden(GeoJsonText(content), "lot.geojson");
  ExpectGolden(KmlText(content, u"lot"), "lot.kml");
}

// A name may hold anything a cell holds: control characters, a TAB, half a surrogate pair.
TEST(GeoExport, KeepsBothFilesWellFormedWhateverTheNamesHold) {
  GridTable list(2, 5);
  list.SetRow(1, {std::u16string(u"a\u0001b\tc") + char16_t(0xD800) + u"\\", u"22916.2436", u"11543.6883",
                  u"", u"1"});
  const GeoExport content = ExportOf(list, GeoExportOptions{});
  const std::string json = GeoJsonText(content), kml = KmlText(content, u"x");
  EXPECT_NE(json.find("\"name\":\"a\\u0001b\\u0009c\xEF\xBF\xBD\\\\\""), std::string::npos) << json;
  EXPECT_NE(kml.find("<name>a\xEF\xBF\xBD"
                     "b\tc\xEF\xBF\xBD\\</name>"),
            std::string::npos)
      << kml;
  EXPECT_EQ(kml.find('\x01'), std::string::npos);
}

TEST(GeoExport, LeavesOutAParcelItCannotDrawAndSaysWhy) {
  GeoExportOptions options;
  options.range = u"2-4";  // a corner beyond the zone's reach
  GeoExport content = ExportOf(Lot(), options);
  EXPECT_FALSE(content.parcel.has_value());
  EXPECT_NE(content.parcelProblem.find(u"far"), std::u16string::npos);

  options.range = u"1-2";  // two corners
  content = ExportOf(Lot(), options);
  EXPECT_FALSE(content.parcel.has_value());
  EXPECT_FALSE(content.parcelProblem.empty());

  options.range.clear();  // no plot range: points only, and no word about a parcel
  content = ExportOf(Lot(), options);
  EXPECT_FALSE(content.parcel.has_value());
  EXPECT_TRUE(content.parcelProblem.empty());

  options.zone = 0;
  EXPECT_THROW(ExportOf(Lot(), options), KelvoError);
}

}  // namespace
}  // namespace kelvo
