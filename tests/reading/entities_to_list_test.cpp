#include "reading/entities_to_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "standin_cad_fixture.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using testing::StandinCadFixture;

TTextBlk TextAt(std::u16string str, long double x, long double y, std::u16string layer = u"0") {
  TTextBlk t;
  t.str = std::move(str);
  t.pt10 = {x, y, 0};
  t.layer = std::move(layer);
  return t;
}

class EntToSlTest : public ::testing::Test {
 protected:
  // Scaling is switched off because it reads DIMSCALE from a CAD, and this fixture starts without
  // one.
  EntToSlTest() {
    options.radiusByDimscale = false;
    grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  }

  void Build() {
    CadSession session = world.session();
    EntitiesToPointList(grid, options, lists, session, busy);
  }
  // Row 0 is the header, so the cells start at row 1 and the result has RowCount() - 1 entries.
  std::vector<std::u16string> Column(int c) const {
    std::vector<std::u16string> cells;
    for (int r = 1; r < grid.RowCount(); ++r) cells.emplace_back(grid.Cell(r, c));
    return cells;
  }
  // One POINT at (x, y) whose row the name search names.
  std::u16string NameOfPointAt(long double x, long double y) {
    lists.HarvestedPoints = {{u"0", {x, y, 0}}};
    Build();
    return std::u16string(grid.Cell(1, 0));
  }

  StandinCadFixture world{false};  // no CAD unless a test starts it
  HarvestedEntities lists;
  PointListOptions options;
  GridTable grid{5, 5};
  bool busy = false;
};

TEST_F(EntToSlTest, SearchWindowIsASquareOfTheRadius) {
  struct Case {
    long double tx, ty;
    bool names;
  };
  // Radius 5: (4, 4) lies about 5.66 away yet inside the square; (5, 0) is on its edge, outside.
  for (const Case& c : {Case{4, 4, true}, Case{-4, -4, true}, Case{4.999L, 0, true}, Case{5, 0, false},
                        Case{0, -5, false}, Case{3, 5.5L, false}}) {
    lists.HarvestedTexts = {TextAt(u"N", c.tx, c.ty)};
    EXPECT_EQ(NameOfPointAt(0, 0), c.names ? u"N" : u"") << double(c.tx) << ", " << double(c.ty);
  }
}

TEST_F(EntToSlTest, NearestQualifyingTextWinsAndTiesGoToTheFirst) {
  // Distances from (0, 0) are about 4.24, 0.5, 1.41 and 1.41.
  lists.HarvestedTexts = {TextAt(u"far", 3, 3), TextAt(u"A,B", 0.5, 0), TextAt(u"near", 1, 1),
                          TextAt(u"tie", -1, 1)};
  // The comma text is nearest but never names the row; "near" and "tie" are equally near.
  EXPECT_EQ(NameOfPointAt(0, 0), u"near");
}

TEST_F(EntToSlTest, LayerFilterFoldsOnlyAsciiLetters) {
  options.layerFilter = true;
  options.searchLayer = u"kui-é";
  // "other" is nearest but on the wrong layer, and É does not match é, so the farthest text wins.
  lists.HarvestedTexts = {TextAt(u"other", 0.1L, 0, u"ZZ"), TextAt(u"accented", 0.2L, 0, u"KUI-É"),
                          TextAt(u"kui", 3, 0, u"KUI-é")};
  EXPECT_EQ(NameOfPointAt(0, 0), u"kui");
  options.searchLayer.clear();  // an empty layer name lifts the restriction
  EXPECT_EQ(NameOfPointAt(0, 0), u"other");
  options.layerFilter = false;
  options.searchLayer = u"kui-é";
  EXPECT_EQ(NameOfPointAt(0, 0), u"other");
}

TEST_F(EntToSlTest, RoundedCoordinatesAreWrittenAndSearchedFrom) {
  options.decimals = 0;
  // From the rounded (10, 20) the text lies 4.8 away in x; from the harvested (10.4, 20.4), 5.2.
  lists.HarvestedTexts = {TextAt(u"R", 5.2L, 20)};
  EXPECT_EQ(NameOfPointAt(10.4L, 20.4L), u"R");
  EXPECT_EQ(grid.Cell(1, 1), u"10");
  EXPECT_EQ(grid.Cell(1, 2), u"20");
  EXPECT_EQ(grid.Cell(1, 3), u"0");

  options.decimals = 3;
  // Halves round away from zero for both signs. The text R is still in the list but 22 away in y,
  // so the name stays empty.
  lists.HarvestedPoints = {{u"0", {1.0005L, -2.0005L, 0.25L}}};
  Build();
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"", u"1.001", u"-2.001", u"0.250", u"1"));
}

TEST_F(EntToSlTest, RadiusThatIsNoNumberNamesNothing) {
  options.searchRadius = u"abc";
  lists.HarvestedTexts = {TextAt(u"N", 0.1L, 0)};
  EXPECT_EQ(NameOfPointAt(0, 0), u"");
}

TEST_F(EntToSlTest, RadiusIsScaledByDimscaleAfterAnEscape) {
  world.cad.Start();
  world.drawing().SetVariable(u"DIMSCALE", 2.0);
  options.radiusByDimscale = true;
  lists.HarvestedTexts = {TextAt(u"N", 8, 0)};
  EXPECT_EQ(NameOfPointAt(0, 0), u"N");
  EXPECT_EQ(world.typed, u"\x1b");
  EXPECT_EQ(world.ui.now(), 100);
}

TEST_F(EntToSlTest, FailingDimscaleLeavesTheGridAndClearsTheFlag) {
  world.cad.Start();
  world.calls.FailCall(u"GetVariable");
  options.radiusByDimscale = true;
  grid.SetCell(1, 0, u"kept");
  lists.HarvestedPoints = {{u"0", {1, 2, 3}}};
  EXPECT_THROW(Build(), AutomationError);
  EXPECT_EQ(grid.Cell(1, 0), u"kept");
  EXPECT_EQ(grid.RowCount(), 5);
  EXPECT_FALSE(busy);
}

TEST_F(EntToSlTest, FlagIsSetWhileTheWindowProcessesMessages) {
  std::vector<bool> seen;
  world.ui.onIdle = [&] { seen.push_back(busy); };
  Build();
  EXPECT_THAT(seen, ElementsAre(true));
  EXPECT_FALSE(busy);
}

TEST_F(EntToSlTest, UcsFrameOfTheHarvestConvertsRowsAndTexts) {
  options.ucs = true;
  lists.UcsXAxis = {0, 1, 0};
  lists.UcsYAxis = {-1, 0, 0};
  lists.UcsOrigin = {100, 0, 0};
  // The text at world (100, 13) lies at UCS (13, 0), 3 away from the point's (10, 0).
  lists.HarvestedTexts = {TextAt(u"U", 100, 13)};
  // World (100, 10) less the origin is (0, 10), which gives 10 along the X axis (0, 1, 0) and 0
  // along Y. Converting just one of point and text would put them far apart and lose the name.
  EXPECT_EQ(NameOfPointAt(100, 10), u"U");
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"U", u"10", u"0", u"0", u"1"));
}

TEST_F(EntToSlTest, SourcesComeInOrderThenSortedTidiedAndCounted) {
  options.vertices = true;
  options.texts = true;
  // The name search would name the unnamed rows from nearby texts, for example the one at (5, 5)
  // from P2 at (2, 2).
  options.nameSearch = false;
  TTextBlk centred = TextAt(u"P10", 1, 1);
  centred.code72 = 1;  // centred: listed at its alignment point
  centred.pt11 = {7, 7, 0};
  lists.HarvestedTexts = {centred, TextAt(u"P2", 2, 2)};
  lists.HarvestedVertices = {{u"A", {5, 5, 0}, 0}, {u"A", {6, 6, 0}, 0}};
  lists.HarvestedPoints = {{u"0", {5, 5, 0}}};  // on the first vertex: a repeated row
  lists.HarvestedCircles = {{{8, 8, 0}, 1, 0, {}}};
  Build();
  // Six rows come in and the repeated (5, 5) goes. Empty names sort first in source order, and P2
  // comes before P10 because the digits compare as a number.
  EXPECT_THAT(Column(0), ElementsAre(u"", u"", u"", u"P2", u"P10"));
  EXPECT_THAT(Column(1), ElementsAre(u"5", u"6", u"8", u"2", u"7"));
  EXPECT_THAT(Column(4), ElementsAre(u"1", u"2", u"3", u"4", u"5"));
  EXPECT_EQ(world.ui.status(), u"1 / 5");
}

TEST_F(EntToSlTest, NoSourceLeavesOneEmptyRowNumberedOne) {
  grid.SetRowCount(9);
  grid.SetCell(3, 0, u"old");
  options.points = false;
  options.circles = false;
  lists.HarvestedPoints = {{u"0", {1, 2, 3}}};
  Build();
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"", u"", u"", u"", u"1"));
  EXPECT_EQ(world.ui.status(), u"1 / 1");
}

TEST_F(EntToSlTest, TextRowsKeepTheirOwnStringWhenNoOtherTextIsNearer) {
  options.texts = true;
  options.decimals = 1;
  // BM1 is listed at the rounded 10.0, so its own text is 0.04 away and BM2 is 2 away.
  lists.HarvestedTexts = {TextAt(u"BM1", 10.04L, 0), TextAt(u"BM2", 12, 0)};
  Build();
  EXPECT_THAT(Column(0), ElementsAre(u"BM1", u"BM2"));
}

}  // namespace
}  // namespace kelvo
