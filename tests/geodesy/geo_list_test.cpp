/*
 * Converts whole lists between the plane coordinates of a zone and latitudes and longitudes, in
 * both directions, and checks the texts and refusals that come out. Plane rows go through
 * ListToGeographic, latitude text through ReadLatLonList and then GeographicListToPlane. Both ways
 * yield GeoRow values, which GeographicListOf and PlaneListOf lay out as tables again. One point
 * in zone IX recurs in the tests, so the same figures are met going out and coming back.
 */
#include "geodesy/geo_list.h"

#include <gtest/gtest.h>

#include "geodesy/latlon_text.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// The lookup gives a pointer that is dereferenced unchecked, so the number must be one that the
// zone table holds.
const PlaneZone& ZoneIX() {
  return *PlaneZoneByNumber(9);
}

// Row 0 is left unset as the heading, so the first row given becomes table row 1; one row given
// makes a table of two.
GridTable List(std::initializer_list<GridTable::Row> rows) {
  GridTable list(static_cast<int>(rows.size()) + 1, 5);
  int r = 0;
  for (const GridTable::Row& row : rows) list.SetRow(++r, row);
  return list;
}

// The survey authority's published check, read from either column order.
TEST(GeoList, ReadsTheNorthFromTheColumnTheSettingNames) {
  // Both lists hold the same north, 11543.6883, once in column 1 and once in column 2, so both
  // passes of the loop must give the same texts.
  const GridTable northInX = List({{u"P", u"11543.6883", u"22916.2436", u"12.5"}});
  const GridTable northInY = List({{u"P", u"22916.2436", u"11543.6883", u"12.5"}});
  for (const auto& [list, north] :
       {std::pair{northInX, NorthColumn::X}, std::pair{northInY, NorthColumn::Y}}) {
    const std::vector<GeoRow> rows = ListToGeographic(list, ZoneIX(), north);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_TRUE(rows[0].converted());
    EXPECT_EQ(rows[0].name, u"P");
    EXPECT_EQ(rows[0].z, u"12.5");
    EXPECT_EQ(ToUtf8(LatitudeText(rows[0])), "36°06′13.58925″");
    EXPECT_EQ(ToUtf8(LongitudeText(rows[0])), "140°05′16.27815″");
    // The whole degrees are zero here, so the minus sign cannot come from printing them as a
    // number and must be written for the angle itself.
    EXPECT_EQ(ToUtf8(TrueNorthAngleText(rows[0])), "-0°08′59.92″");
    EXPECT_EQ(ToUtf8(ScaleFactorText(rows[0])), "0.99990647");
  }
}

TEST(GeoList, RefusesWhatTheZoneCannotHoldWithItsReason) {
  const GridTable list = List({
      {u"near", u"499000", u"0"},      // within 500 km
      {u"far", u"400000", u"400000"},  // 566 km: the wrong zone, or a site 566 m from it in millimetres
      {u"mm", u"11543688.3", u"22916243.6"},  // the check in millimetres: 25,660 km
      {u"half", u"100", u""},
      {u"text", u"100", u"abc"},
      {u"empty", u"", u""},
      {u"", u" ", u"\t"},
  });
  const std::vector<GeoRow> rows = ListToGeographic(list, ZoneIX(), NorthColumn::X);
  ASSERT_EQ(rows.size(), 7u);
  // None stands for the converted first row and for the two blank ones, so a refusal of None does
  // not by itself mean that a row has coordinates. A name alone, as in "empty", still leaves a row
  // blank.
  const GeoRefusal expected[] = {
      GeoRefusal::None,    GeoRefusal::FarFromOrigin, GeoRefusal::LooksLikeMillimetres,
      GeoRefusal::Missing, GeoRefusal::NotANumber,    GeoRefusal::None,
      GeoRefusal::None};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(ToUtf8(rows[i].name));
    EXPECT_EQ(rows[i].listRow, static_cast<int>(i) + 1);
    EXPECT_EQ(rows[i].refusal, expected[i]);
    // Fails only for a refusal that has no words; None may have an empty text.
    EXPECT_FALSE(RefusalText(rows[i].refusal).empty() && rows[i].refusal != GeoRefusal::None);
  }
  EXPECT_TRUE(rows[0].converted());
  EXPECT_TRUE(rows[5].blank);
  EXPECT_TRUE(rows[6].blank);
  EXPECT_EQ(LatitudeText(rows[1]), u"");
}

TEST(GeoList, TurnsLatitudesAndLongitudesIntoTheZoneInTheNorthColumn) {
  // The second line has no name and is the first line's point in decimals: 36 + 6/60 +
  // 13.58925/3600 = 36.10377479167.
  const GridTable latlon = ReadLatLonList(
      u"K1\t36°06′13.58925″\t140°05′16.27815″\t25.1\r\n"
      u"36.10377479167,140.08785504167\r\n"
      u"\r\n"
      u"K3,140.08,36.10\r\n"  // longitude and latitude swapped
      u"K4\t26°\t127.5°\r\n"  // Okinawa, not in zone IX
      u"名称,緯度,経度\r\n"
      u"36.1\r\n");
  const std::vector<GeoRow> rows = GeographicListToPlane(latlon, ZoneIX());
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[0].refusal, GeoRefusal::None);
  EXPECT_EQ(rows[1].refusal, GeoRefusal::None);
  EXPECT_TRUE(rows[2].blank);
  // The first number is taken as the latitude, and 140.08 is beyond 90.
  EXPECT_EQ(rows[3].refusal, GeoRefusal::LatitudeOutOfRange);
  EXPECT_EQ(rows[4].refusal, GeoRefusal::OutsideZone);
  EXPECT_EQ(rows[5].refusal, GeoRefusal::NotANumber);
  EXPECT_EQ(rows[6].refusal, GeoRefusal::Missing);
  // The empty third line counts too, so a refusal points at the line as the text has it.
  EXPECT_EQ(rows[5].listRow, 6);

  const GridTable northInY = PlaneListOf(rows, NorthColumn::Y);
  ASSERT_EQ(northInY.DataRowCount(), 6);  // the empty line is left out
  EXPECT_EQ(northInY.RowTexts(1), (GridTable::Row{u"K1", u"22916.2436", u"11543.6883", u"25.1", u"1"}));
  EXPECT_EQ(northInY.RowTexts(2), (GridTable::Row{u"", u"22916.2436", u"11543.6883", u"", u"2"}));
  EXPECT_EQ(northInY.RowTexts(3), (GridTable::Row{u"K3", u"", u"", u"", u"3"}));
  const GridTable northInX = PlaneListOf(rows, NorthColumn::X);
  EXPECT_EQ(northInX.RowTexts(1), (GridTable::Row{u"K1", u"11543.6883", u"22916.2436", u"25.1", u"1"}));
}

TEST(GeoList, ListsLatitudesSoThatTheyReadBack) {
  const std::vector<GeoRow> there = ListToGeographic(
      List({{u"P", u"11543.6883", u"22916.2436", u"12.5"}, {u"Q", u"", u""}}), ZoneIX(), NorthColumn::X);
  const GridTable geographic = GeographicListOf(there);
  // The latitude ends 2e-10 of a degree below the 36.10377479167 read above, some 0.02 mm on the
  // ground and less than the last decimal of the plane coordinates.
  EXPECT_EQ(geographic.RowTexts(1),
            (GridTable::Row{u"P", u"36.1037747915", u"140.0878550422", u"12.5", u"1", u"36°06′13.58925″",
                            u"140°05′16.27815″", u"-0°08′59.92″", u"0.99990647"}));
  EXPECT_EQ(geographic.RowTexts(2), (GridTable::Row{u"Q", u"", u"", u"", u"2", u"", u"", u"", u""}));
  // The decimal degrees stand right after the name, where the reader looks for them. Their tenth
  // decimal is about 0.01 mm, fine enough to bring back X and Y to 0.1 mm.
  const std::vector<GeoRow> back = GeographicListToPlane(geographic, ZoneIX());
  EXPECT_EQ(PlaneListOf(back, NorthColumn::X).RowTexts(1),
            (GridTable::Row{u"P", u"11543.6883", u"22916.2436", u"12.5", u"1"}));
}

}  // namespace
}  // namespace kelvo
