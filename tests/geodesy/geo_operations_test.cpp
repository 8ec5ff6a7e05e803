/*
 * Runs the operations that fill the point list from latitude text and save points as a map file,
 * and checks what they leave behind when they are refused or declined. Questions and messages go
 * to a RecordingUiHost, which replies from the answers and saveFiles set beforehand and keeps the
 * texts by kind. The tests read those texts to see what was asked, and the list or the disk to see
 * what was changed.
 */
#include "geodesy/geo_operations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using test_support::RecordingUiHost;
namespace fs = std::filesystem;

// Row 0 takes the headings and the points start at row 1, so a fill that touched the headings
// would show.
GridTable PointList(std::initializer_list<GridTable::Row> rows) {
  GridTable list(static_cast<int>(rows.size()) + 1, 5);
  list.SetRow(0, {u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  int r = 0;
  for (const GridTable::Row& row : rows) list.SetRow(++r, row);
  return list;
}

TEST(FillPointListFromLatLon, WritesTheZoneIntoTheListOrNothingAtAll) {
  RecordingUiHost ui;
  GridTable list = PointList({{u"old", u"1", u"2", u"3", u"1"}});
  EXPECT_TRUE(FillPointListFromLatLon(u"K1\t36°06′13.58925″\t140°05′16.27815″\t25.1\n\nK2,36.1,140.1\n",
                                      *PlaneZoneByNumber(9), NorthColumn::Y, list, ui));
  EXPECT_TRUE(ui.Texts(u"message").empty());
  ASSERT_EQ(list.DataRowCount(), 2);
  EXPECT_EQ(list.RowTexts(0)[0], u" 測点");
  EXPECT_EQ(list.RowTexts(1), (GridTable::Row{u"K1", u"22916.2436", u"11543.6883", u"25.1", u"1"}));
  EXPECT_EQ(list.RowTexts(2)[0], u"K2");
  // The number counts the rows written, not the lines read: K2 is the third line of the text.
  EXPECT_EQ(list.RowTexts(2)[4], u"2");

  const GridTable before = list;
  // The first line is good by itself, yet it is not written, because the other two fail: one is a
  // heading, the other lies outside zone IX. One message names both, by line and name.
  EXPECT_FALSE(FillPointListFromLatLon(u"K1,36.1,140.1\n名称,緯度,経度\nK3,26,127.5\n", *PlaneZoneByNumber(9),
                                       NorthColumn::Y, list, ui));
  ASSERT_EQ(ui.Texts(u"message").size(), 1u);
  const std::u16string message = ui.Texts(u"message")[0];
  EXPECT_NE(message.find(u"2 行 (名称)"), std::u16string::npos);
  EXPECT_NE(message.find(u"3 行 (K3)"), std::u16string::npos);
  EXPECT_EQ(list.RowTexts(1), before.RowTexts(1));
  EXPECT_EQ(list.DataRowCount(), before.DataRowCount());
}

// The folder name includes the test's name, so the tests of this fixture do not find each other's
// files.
class SaveMapFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("kelvo-geo-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(SaveMapFileTest, AddsTheExtensionAsksBeforeLeavingRowsOutAndBeforeReplacing) {
  GeoExportOptions options;
  // 9e6 reads as a number but is too far out to convert, so the content carries one point and one
  // row left out.
  const GeoExport content = ExportOf(
      PointList({{u"A", u"22916.2436", u"11543.6883", u"", u"1"}, {u"far", u"9e6", u"0", u"", u"2"}}),
      options);
  RecordingUiHost ui;
  // One Yes is enough: it answers for the row left out, and there is no site.geojson yet to be
  // replaced.
  ui.answers = {Answer::Yes};
  ui.saveFiles = {(folder_ / "site").u16string()};
  const std::optional<std::u16string> saved = SaveMapFile(content, MapFormat::GeoJson, ui);
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(fs::path(*saved).filename(), "site.geojson");
  EXPECT_TRUE(fs::exists(*saved));
  ASSERT_EQ(ui.Texts(u"message").size(), 1u);
  EXPECT_NE(ui.Texts(u"message")[0].find(u"2 行 (far)"), std::u16string::npos);

  // No to the rows left out: nothing asked further, nothing written.
  ui.ClearEvents();
  ui.answers = {Answer::No};
  ui.saveFiles = {(folder_ / "other.kml").u16string()};
  EXPECT_FALSE(SaveMapFile(content, MapFormat::Kml, ui).has_value());
  EXPECT_FALSE(fs::exists(folder_ / "other.kml"));
  // The rows left out are asked about before a file name, so after a No the name prepared above is
  // not used.
  EXPECT_TRUE(ui.Texts(u"save").empty());

  // An existing file is replaced only after a Yes.
  ui.answers = {Answer::Yes, Answer::No};
  ui.saveFiles = {*saved};
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the save begins.
  std::ofstream(fs::path(*saved)) << "kept";
  EXPECT_FALSE(SaveMapFile(content, MapFormat::GeoJson, ui).has_value());
  std::ifstream in{fs::path(*saved)};
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

TEST_F(SaveMapFileTest, SaysSoWhenNoPointCanGoIn) {
  GeoExportOptions options;
  RecordingUiHost ui;
  // With no point left there is nothing to agree to, so no answer is prepared: a message ends the
  // save before a file name is asked for.
  EXPECT_FALSE(
      SaveMapFile(ExportOf(PointList({{u"far", u"9e6", u"0", u"", u"1"}}), options), MapFormat::Kml, ui));
  ASSERT_EQ(ui.Texts(u"message").size(), 1u);
  EXPECT_TRUE(ui.Texts(u"save").empty());
}

}  // namespace
}  // namespace kelvo
