/*
 * Checks the area table at two levels. The AreaTable tests compute a parcel's area, compose the
 * table as DXF tags and read back its texts, rules and positions, with a golden file and an
 * outside DXF reader as further judges. The AreaOperation tests run DrawAreaTable against a logged
 * CAD and look at the order of its steps, the file it writes, and what remains when the pick is
 * cancelled, the points are unusable or the sides cross.
 */
#include "area/area_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "area/area_operation.h"
#include "base/errors.h"
#include "plotting/plotting_test_support.h"
#include "plotting/scratch_file.h"
#include "support/logged_cad.h"

namespace kelvo {
namespace {

using plotting_test::EntitiesOfType;
using plotting_test::EntityAt;
using plotting_test::PointList;
using Log = std::vector<std::string>;

// A small parcel: 2A = 20.5 (7.25 - 6) + 25.25 (14 - 5) + 20 (6 - 7.25) + 12.125 (5 - 14)
//                    = 25.625 + 227.25 - 25 - 109.125 = 118.75.
GridTable Parcel() {
  return PointList({{u"A-1", u"20.5", u"5", u"0", u"1"},
                    {u"A-2", u"25.25", u"7.25", u"0", u"2"},
                    {u"A-3", u"20", u"14", u"0", u"3"},
                    {u"境界", u"12.125", u"6", u"0", u"4"}});
}

// In a TEXT entity, code 1 is the string and codes 10 and 20 are the x and y of its first point.
// One line per text, in the order of the tags, lets a test compare content and place together.
std::vector<std::string> Texts(const std::vector<DxfTag>& tags) {
  std::vector<std::string> texts;
  for (size_t at : EntitiesOfType(tags, u"TEXT")) {
    std::string text, x, y;
    for (const auto& tag : EntityAt(tags, at)) {
      if (tag.code == 1) text = ToUtf8(plotting_test::TextOf(tag));
      if (tag.code == 10) x = ToUtf8(plotting_test::TextOf(tag));
      if (tag.code == 20) y = ToUtf8(plotting_test::TextOf(tag));
    }
    texts.push_back(text + " @ " + x + ", " + y);
  }
  return texts;
}

std::vector<DxfTag> Compose(const GridTable& grid, const AreaTableOptions& options, double sizeFactor = 1.0,
                            int decimals = 3) {
  DxfTagCollector collector;
  ComposeAreaTableDxf(collector, ComputeParcelArea(grid, options.range), options, sizeFactor, decimals);
  return collector.tags;
}

TEST(AreaTable, TheParcelMatchesTheGoldenFile) {
  plotting_test::ExpectMatchesGolden(ComposeAreaTableDxf(ComputeParcelArea(Parcel()), {}, 1.0, 3),
                                     "../area/area_table_parcel.dxf");
}

TEST(AreaTable, CoordinatesShowTheTablesDecimalsAndTheSumsEveryDigit) {
  AreaTableOptions o;
  o.category = LandCategory::Other;
  const std::vector<std::string> texts = Texts(Compose(Parcel(), o, 1.0, 1));
  // Headings, then per point its name and four values; the last value column ends at
  // 25 + 3 * 30 + 45 = 160, its texts one row height in.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 5, texts.begin() + 10),
            (std::vector<std::string>{"A-1 @ 5.00000000, -7.50000000", "20.5 @ 50.00000000, -7.50000000",
                                      "5.0 @ 80.00000000, -7.50000000", "1.25 @ 110.00000000, -7.50000000",
                                      "25.62500 @ 155.00000000, -7.50000000"}));
  // The heading and four points take five rows of 5, so the sums stand at the middles of the rows
  // from -25 down. Halving 118.75000 adds a digit, and the category Other turns 59.375 into the
  // whole number 59.
  EXPECT_EQ(
      std::vector<std::string>(texts.end() - 6, texts.end()),
      (std::vector<std::string>{"倍面積 @ 5.00000000, -27.50000000", "118.75000 @ 155.00000000, -27.50000000",
                                "面積 @ 5.00000000, -32.50000000", "59.375000 @ 155.00000000, -32.50000000",
                                "地積 @ 5.00000000, -37.50000000", "59 @ 155.00000000, -37.50000000"}));
}

TEST(AreaTable, ThePlotRangeAndTheSizeFactorApply) {
  AreaTableOptions o;
  o.range = u"1-3";
  const std::vector<DxfTag> tags = Compose(Parcel(), o, 2.0);
  // Heading, three points and three sums: seven rows of 10, eight horizontal rules.
  // 2A = 20.5 (7.25 - 14) + 25.25 (14 - 5) + 20 (5 - 7.25) = 43.875.
  EXPECT_EQ(EntitiesOfType(tags, u"LINE").size(), 8u + 6u);
  // Half of 43.875 is 21.9375, which is cut to 21.93; rounding would give 21.94. At factor 2 the
  // seventh row runs from -60 to -70 with its middle at -65, and the text's point lies 10 inside
  // the width of 320.
  const std::vector<std::string> texts = Texts(tags);
  EXPECT_EQ(texts.back(), "21.93 @ 310.00000000, -65.00000000");
}

TEST(AreaTable, RulesBetweenTheCoordinateColumnsEndWithThePoints) {
  const std::vector<DxfTag> tags = Compose(Parcel(), {});
  std::vector<std::u16string> verticalEnds;
  for (size_t at : EntitiesOfType(tags, u"LINE")) {
    const std::vector<DxfTag> line = EntityAt(tags, at);
    // Tags are read by position, so this depends on the order in which a LINE is written: 2 is the
    // rule's x, 3 the y where it starts and 5 the y where it ends.
    if (line[3].value == "0.0")
      verticalEnds.push_back(plotting_test::TextOf(line[2]) + u" to " + plotting_test::TextOf(line[5]));
  }
  // The outer rules and the one before the last column run through the heading, four points and
  // three sums, 8 × 5 = 40. The other three stop at 5 × 5 = 25, since the sum rows have no values
  // in those columns.
  EXPECT_EQ(verticalEnds,
            (std::vector<std::u16string>{u"0.00000000 to -40.00000000", u"25.00000000 to -25.00000000",
                                         u"55.00000000 to -25.00000000", u"85.00000000 to -25.00000000",
                                         u"115.00000000 to -40.00000000", u"160.00000000 to -40.00000000"}));
}

TEST(AreaTable, ADxfLibraryReadsTheTableWithoutComplaint) {
  constexpr char kPython[] = "/usr/bin/python3";
  if (!std::filesystem::exists(kPython)) GTEST_SKIP() << kPython << " is not installed";
  plotting_test::TemporaryFolder folder;
  const std::u16string plain = folder.File("area_plain.dxf");
  SaveScratchDxf(ComposeAreaTableDxf(ComputeParcelArea(Parcel()), {}, 1.0, 3), plain);
  // Input that strains a DXF file: bars in one layer name and nothing in the other, a line break,
  // an empty name and a character beyond 16 bits among the point names, an exponent, and zero
  // decimals.
  AreaTableOptions awkward;
  awkward.table.lineLayer = u"|線|";
  awkward.table.textLayer = u"";
  awkward.category = LandCategory::Other;
  const std::u16string odd = folder.File("area_awkward.dxf");
  SaveScratchDxf(ComposeAreaTableDxf(
                     ComputeParcelArea(PointList(
                         {{u"①\r\n", u"0", u"0"}, {u"", u"-1e3", u"0.0001"}, {u"P\U0001F6003", u"0", u"1"}})),
                     awkward, 2.5, 0),
                 odd);
  const std::string command = std::string(kPython) + " \"" + KELVO_SOURCE_DIR +
                              "/tests/plotting/check_dxf.py\" \"" + ToUtf8(plain) + "\" \"" + ToUtf8(odd) +
                              "\" 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << "ezdxf complained about a file (its words are printed above)";
}

class AreaOperation : public testing::Test {
 protected:
  void SetUp() override { cad_.Start(); }
  void Draw(const GridTable& grid, const AreaTableOptions& options = {}) {
    CadSession session = cad_.session();
    DrawAreaTable(grid, options, session, path_);
  }
  std::string Written() const { return plotting_test::ReadBinaryFile(ToUtf8(path_)); }

  test_support::LoggedCad cad_;
  // path_ takes its value from folder_, and members are initialised in the order of declaration,
  // so folder_ has to stand above it.
  plotting_test::TemporaryFolder folder_;
  std::u16string path_ = folder_.File("kelvo.dxf");
};

TEST_F(AreaOperation, TakesTheStepsOfTheCoordinateTable) {
  cad_.cad.drawing().SetVariable(u"DIMSCALE", 2.0);
  cad_.cad.user().PickPoint({10, 20, 0});
  Draw(Parcel());
  // The whole log is compared, so a call added, dropped or moved fails the test. The DIMSCALE of
  // 2.0 read on the way comes back below as the size factor of the written file.
  EXPECT_EQ(cad_.log,
            (Log{"type \\x1b", "sleep 100", "ActiveDocument", "GetVariable DIMSCALE", "cad foreground",
                 "minimise", "sleep 100", "Utility", "GetPoint 作表の左上基点を指示 : ",
                 "SendCommand -INSERT *" + test_support::Shown(path_) + "\\r@ 1 0\\r", "restore"}));
  EXPECT_EQ(Written(), ComposeAreaTableDxf(ComputeParcelArea(Parcel()), {}, 2.0, 3));
}

TEST_F(AreaOperation, ACancelledPickInsertsNothing) {
  cad_.cad.user().Cancel();
  // Cancelling is no error: the call returns normally, and the restore still comes last.
  Draw(Parcel());
  EXPECT_EQ(cad_.inserted(), 0u);
  EXPECT_EQ(cad_.log.back(), "restore");
}

TEST_F(AreaOperation, TooFewPointsOrABadCellEndItWithAMessageBeforeAnyFileIsWritten) {
  EXPECT_THROW(Draw(PointList({{u"A", u"1", u"2"}, {u"B", u"3", u"4"}})), KelvoError);
  EXPECT_THROW(Draw(PointList({{u"A", u"1", u"2"}, {u"B", u"x", u"4"}, {u"C", u"5", u"4"}})),
               ConversionError);
  EXPECT_FALSE(std::filesystem::exists(ToUtf8(path_)));
  EXPECT_EQ(cad_.inserted(), 0u);
}

TEST_F(AreaOperation, CrossingSidesAskFirst) {
  // Sides 1 - 2 and 3 - 4 cross at (1, 1). The two triangles cancel each other, so 2A comes to 0,
  // yet the answer Yes still draws the table.
  const GridTable bowTie =
      PointList({{u"1", u"0", u"0"}, {u"2", u"2", u"2"}, {u"3", u"2", u"0"}, {u"4", u"0", u"2"}});
  cad_.ui.answers.push_back(Answer::No);
  Draw(bowTie);
  EXPECT_EQ(cad_.log.back(), "message");
  EXPECT_FALSE(std::filesystem::exists(ToUtf8(path_)));

  cad_.ui.answers.push_back(Answer::Yes);
  cad_.cad.user().PickPoint({0, 0, 0});
  Draw(bowTie);
  EXPECT_GT(cad_.inserted(), 0u);
  EXPECT_EQ(cad_.ui.Texts(u"message").front(),
            u"辺が交差しています (1 - 2 と 3 - 4)。測点の順序を確かめてください\r\n求積表を作図しますか？");
}

}  // namespace
}  // namespace kelvo
