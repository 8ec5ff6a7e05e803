#include "reading/harvest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "fake_cad.h"
#include "platform/errors.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using testing::FakeCad;
using ::testing::IsEmpty;

class HarvestTest : public ::testing::Test {
 protected:
  void SetUp() override { cad.Start(); }

  // Selects `entities` on screen and runs the point list's harvest.
  HarvestOutcome RunPointList(std::vector<AutoObjectPtr> entities, HarvestRunOptions options = {}) {
    cad.onSelect = [entities](const std::vector<Variant>&) { return entities; };
    CadSession session = cad.session();
    HarvestHooks hooks;
    hooks.buildList = [this] { ++builds; };
    hooks.setListGroupEnabled = [this](bool enabled) { groupEnabled = enabled; };
    return RunHarvest(options, lists, session, hooks);
  }

  FakeCad cad;
  HarvestedEntities lists;
  int builds = 0;
  std::optional<bool> groupEnabled;
};

TEST_F(HarvestTest, ReadsEveryKindAsTheCadReturnsIt) {
  const double halfPi = std::numbers::pi / 2;
  auto text = testing::Text({.str = u"BM1",
                             .pt10 = {1, 2, 3},
                             .pt11 = {4, 5, 6},
                             .layer = u"KUI",
                             .horizontal = 1,
                             .vertical = 2,
                             .rotation = halfPi,
                             .color = 0x10007});
  const auto outcome = RunPointList({
      testing::Line({0, 0, 0}, {10, 0, 1}, 0.5),
      testing::Circle({5, 6, 7}, 2),
      testing::Arc({1, 1, 0}, 3, 0, halfPi),
      testing::Ellipse({2, 2, 0}, {4, 0, 0}, 0.5, 0, std::numbers::pi),
      testing::Other(u"AcDbMText"),
      text,
      testing::PointEntity({7, 8, 9}, u"P"),
      testing::Other(u"AcDbBlockReference"),
  });
  EXPECT_TRUE(outcome.harvested);
  EXPECT_FALSE(outcome.failed);

  ASSERT_EQ(lists.HarvestedLines.size(), 1u);
  EXPECT_EQ(lists.HarvestedLines[0].ed, (TAcadPoint{10, 0, 1}));
  EXPECT_EQ(lists.HarvestedLines[0].atsumi, 0.5);
  EXPECT_EQ(lists.HarvestedLines[0].code210, (TAcadPoint{0, 0, 1}));
  ASSERT_EQ(lists.HarvestedCircles.size(), 1u);
  EXPECT_EQ(lists.HarvestedCircles[0].center, (TAcadPoint{5, 6, 7}));
  EXPECT_EQ(lists.HarvestedCircles[0].hankei, 2);
  ASSERT_EQ(lists.HarvestedArcs.size(), 1u);
  EXPECT_EQ(lists.HarvestedArcs[0].stdeg, 0);
  EXPECT_DOUBLE_EQ(lists.HarvestedArcs[0].eddeg, 90);
  ASSERT_EQ(lists.HarvestedEllipses.size(), 1u);
  EXPECT_EQ(lists.HarvestedEllipses[0].endpoint, (TAcadPoint{4, 0, 0}));
  EXPECT_EQ(lists.HarvestedEllipses[0].henpei, 0.5);
  EXPECT_DOUBLE_EQ(lists.HarvestedEllipses[0].owari, 180);

  ASSERT_EQ(lists.HarvestedTexts.size(), 1u);
  const TTextBlk& t = lists.HarvestedTexts[0];
  EXPECT_EQ(t.str, u"BM1");
  EXPECT_EQ(t.layer, u"KUI");
  EXPECT_EQ(t.pt10, (TAcadPoint{1, 2, 3}));
  EXPECT_EQ(t.pt11, (TAcadPoint{4, 5, 6}));
  EXPECT_EQ(t.code50, halfPi);  // radians, as the CAD returns it
  EXPECT_EQ(t.color, 7);        // the low 16 bits
  EXPECT_EQ(t.code72, 1);
  EXPECT_EQ(t.code73, 2);
  EXPECT_EQ(t.code40, 2.5);
  EXPECT_EQ(t.code210, (TAcadPoint{0, 0, 1}));

  ASSERT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(lists.HarvestedPoints[0].pt, (TAcadPoint{7, 8, 9}));
  EXPECT_EQ(lists.HarvestedPoints[0].layer, u"P");
  EXPECT_EQ(builds, 1);
}

TEST_F(HarvestTest, PolylineVerticesFollowTheirHeaderInSelectionOrder) {
  // A lightweight polyline of 4 vertices (upper bound 7) takes its elevation as z; a 3D polyline
  // of 4 vertices (upper bound 11) keeps its own z and has no bulges; a 2D polyline reads 3 reals
  // per vertex but takes the elevation as z.
  RunPointList({
      testing::LwPolyline(u"A1", {0, 0, 10, 0, 10, 10, 0, 10}, 7.5, true, {0, 0.5, 0, 0}),
      testing::Polyline3d(u"B2", {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4}),
      testing::Polyline2d(u"C3", {5, 5, 99, 6, 6, 99}, 2, {0.25, 0}),
  });
  ASSERT_EQ(lists.HarvestedPolylines.size(), 3u);
  EXPECT_EQ(lists.HarvestedPolylines[0].hand, u"A1");
  EXPECT_EQ(lists.HarvestedPolylines[0].code70, 1);
  EXPECT_EQ(lists.HarvestedPolylines[0].code38, 7.5);
  EXPECT_EQ(lists.HarvestedPolylines[1].hand, u"B2");
  EXPECT_EQ(lists.HarvestedPolylines[1].code210, (TAcadPoint{0, 0, 1}));
  EXPECT_EQ(lists.HarvestedPolylines[1].code38, 0);
  EXPECT_EQ(lists.HarvestedPolylines[2].code38, 2);

  const auto& v = lists.HarvestedVertices;
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0].hand, u"A1");
  EXPECT_EQ(v[1].code10, (TAcadPoint{10, 0, 7.5}));
  EXPECT_EQ(v[1].code42, 0.5);
  EXPECT_EQ(v[3].code10, (TAcadPoint{0, 10, 7.5}));
  EXPECT_EQ(v[4].hand, u"B2");
  EXPECT_EQ(v[4].code10, (TAcadPoint{1, 1, 1}));
  EXPECT_EQ(v[7].code10, (TAcadPoint{4, 4, 4}));
  EXPECT_EQ(v[7].code42, 0);
  EXPECT_EQ(v[8].hand, u"C3");
  EXPECT_EQ(v[8].code10, (TAcadPoint{5, 5, 2}));
  EXPECT_EQ(v[8].code42, 0.25);
  EXPECT_EQ(v[9].code10, (TAcadPoint{6, 6, 2}));
}

TEST_F(HarvestTest, OnlyUnsupportedObjectsEmptyTheLists) {
  lists.HarvestedPoints.push_back({u"0", {1, 1, 1}});
  lists.HarvestedEllipses.push_back({});
  RunPointList({testing::Other(u"AcDbMText"), testing::Other(u"AcDbBlockReference")});
  EXPECT_THAT(lists.HarvestedPoints, IsEmpty());
  EXPECT_THAT(lists.HarvestedEllipses, IsEmpty());
  EXPECT_EQ(builds, 1);
}

TEST_F(HarvestTest, NothingSelectedKeepsListsAndStillDeletesTheSet) {
  lists.HarvestedPoints.push_back({u"0", {1, 1, 1}});
  const auto outcome = RunPointList({});
  EXPECT_FALSE(outcome.harvested);
  EXPECT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(builds, 0);
  EXPECT_THAT(cad.SelectionSetNames(), IsEmpty());
  EXPECT_THAT(cad.ui.Texts(u"message"), IsEmpty());
  EXPECT_EQ(groupEnabled, true);
}

TEST_F(HarvestTest, PointListRunSelectsThenEscapesThenRestoresAndDeletes) {
  RunPointList({testing::PointEntity({1, 2, 3})});
  EXPECT_THAT(cad.log,
              ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise", u"select",
                          u"type:\x1b", u"restore", u"delete:ssTemp", u"restore", u"restore", u"foreground"));
  EXPECT_THAT(cad.lastFilter, IsEmpty());  // every kind can be selected
  EXPECT_EQ(cad.ui.now(), 200);            // the two waits of 100 ms
}

TEST_F(HarvestTest, AnErrorInTheMiddleKeepsWhatWasReadAndReportsFailure) {
  auto broken = testing::PointEntity({2, 2, 2});
  broken->Failing(u"Coordinates");
  const auto outcome =
      RunPointList({testing::PointEntity({1, 1, 1}), broken, testing::PointEntity({3, 3, 3})});
  EXPECT_TRUE(outcome.failed);
  ASSERT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(lists.HarvestedPoints[0].pt, (TAcadPoint{1, 1, 1}));
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(groupEnabled, false);
  EXPECT_THAT(cad.ui.Texts(u"message"), ElementsAre(u"取得失敗"));
  EXPECT_THAT(cad.SelectionSetNames(), IsEmpty());
  // The message comes after the window is back in front.
  EXPECT_THAT(std::vector<std::u16string>(cad.log.end() - 4, cad.log.end()),
              ElementsAre(u"restore", u"restore", u"foreground", u"message"));
}

TEST_F(HarvestTest, AFailingListBuildCountsAsAFailedHarvest) {
  cad.onSelect = [](const std::vector<Variant>&) {
    return std::vector<AutoObjectPtr>{testing::PointEntity({})};
  };
  CadSession session = cad.session();
  HarvestHooks hooks;
  hooks.buildList = [] { throw AutomationError(u"DIMSCALE を読めません"); };
  hooks.setListGroupEnabled = [this](bool enabled) { groupEnabled = enabled; };
  EXPECT_TRUE(RunHarvest({}, lists, session, hooks).failed);
  EXPECT_EQ(groupEnabled, false);
}

TEST_F(HarvestTest, StatusTextCountsEntitiesOnlyForThePointList) {
  RunPointList({testing::PointEntity({}), testing::Circle({}, 1), testing::Other(u"AcDbMText")});
  EXPECT_THAT(cad.ui.Texts(u"status"), ElementsAre(u"1 / 3", u"2 / 3", u"3 / 3"));
  // Position 0 of 3, then 1, 2, 3, then back to 0, on the main bar.
  std::vector<long long> positions;
  for (const auto& e : cad.ui.events())
    if (e.what == u"progress" && e.text == u"1") positions.push_back(e.number >> 32);
  EXPECT_THAT(positions, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(HarvestTest, TextListRunFiltersTextsRestoresFirstAndIgnoresErrors) {
  auto broken = testing::Text({});
  broken->Failing(u"TextString");
  cad.onSelect = [broken](const std::vector<Variant>&) { return std::vector<AutoObjectPtr>{broken}; };
  CadSession session = cad.session();
  bool groupTouched = false;
  HarvestHooks hooks;
  hooks.buildList = [this] { ++builds; };
  hooks.setListGroupEnabled = [&](bool) { groupTouched = true; };
  const auto outcome = RunHarvest({HarvestTarget::TextList, false}, lists, session, hooks);

  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(builds, 0);
  EXPECT_FALSE(groupTouched);
  EXPECT_THAT(cad.ui.Texts(u"message"), IsEmpty());
  EXPECT_THAT(cad.ui.Texts(u"status"), IsEmpty());
  ASSERT_EQ(cad.lastFilter.size(), 2u);
  EXPECT_EQ(cad.lastFilter[0], Variant::Array({Variant::Short(0)}));
  EXPECT_EQ(cad.lastFilter[1], Variant::Array({Variant::Text(u"TEXT")}));
  EXPECT_THAT(cad.log, ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise", u"select",
                                   u"restore", u"type:\x1b", u"delete:ssTemp", u"restore", u"restore"));
}

TEST_F(HarvestTest, TextListRunReadsIntoTheTextBar) {
  cad.onSelect = [](const std::vector<Variant>&) { return std::vector<AutoObjectPtr>{testing::Text({})}; };
  CadSession session = cad.session();
  RunHarvest({HarvestTarget::TextList, false}, lists, session, {});
  EXPECT_EQ(lists.HarvestedTexts.size(), 1u);
  for (const auto& e : cad.ui.events()) {
    if (e.what == u"progress") {
      EXPECT_EQ(e.text, u"2");
    }
  }
}

TEST_F(HarvestTest, ALeftOverSelectionSetIsEmptiedAndReused) {
  cad.AddSelectionSet(u"other", {});
  cad.AddSelectionSet(u"ssTemp", {testing::PointEntity({9, 9, 9})});
  RunPointList({testing::PointEntity({1, 1, 1})});
  ASSERT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(lists.HarvestedPoints[0].pt, (TAcadPoint{1, 1, 1}));
  EXPECT_THAT(cad.SelectionSetNames(), ElementsAre(u"other"));
  EXPECT_NE(std::find(cad.log.begin(), cad.log.end(), u"clear:ssTemp"), cad.log.end());
}

TEST_F(HarvestTest, UcsFrameIsCapturedOnlyWhenAskedAndResetOtherwise) {
  cad.variables[u"UCSXDIR"] = testing::Pt(0, 1, 0);
  cad.variables[u"UCSYDIR"] = testing::Pt(-1, 0, 0);
  cad.variables[u"UCSORG"] = testing::Pt(100, 0, 0);
  RunPointList({}, {HarvestTarget::PointList, true});
  EXPECT_EQ(lists.UcsXAxis, (TAcadPoint{0, 1, 0}));
  EXPECT_EQ(lists.UcsYAxis, (TAcadPoint{-1, 0, 0}));
  EXPECT_EQ(lists.UcsOrigin, (TAcadPoint{100, 0, 0}));
  RunPointList({}, {HarvestTarget::PointList, false});
  EXPECT_EQ(lists.UcsXAxis, (TAcadPoint{1, 0, 0}));
  EXPECT_EQ(lists.UcsYAxis, (TAcadPoint{0, 1, 0}));
  EXPECT_EQ(lists.UcsOrigin, (TAcadPoint{0, 0, 0}));
}

TEST(HarvestWithoutCad, PointListRunOnlyBringsItsWindowBack) {
  FakeCad cad;  // not started: no window, nothing registered
  HarvestedEntities lists;
  lists.UcsXAxis = {0, 1, 0};
  CadSession session = cad.session();
  bool groupTouched = false;
  HarvestHooks hooks;
  hooks.setListGroupEnabled = [&](bool) { groupTouched = true; };
  const auto outcome = RunHarvest({}, lists, session, hooks);
  EXPECT_FALSE(outcome.reachedCad);
  EXPECT_FALSE(groupTouched);
  EXPECT_EQ(lists.UcsXAxis, (TAcadPoint{1, 0, 0}));
  EXPECT_THAT(cad.log, ElementsAre(u"restore", u"foreground"));
}

TEST(HarvestWithoutCad, TextListRunReturnsAtOnce) {
  FakeCad cad;
  HarvestedEntities lists;
  CadSession session = cad.session();
  RunHarvest({HarvestTarget::TextList, false}, lists, session, {});
  EXPECT_THAT(cad.log, IsEmpty());
}

TEST_F(HarvestTest, AnErrorBeforeTheSelectionGivesTheWindowBack) {
  // The selection sets cannot be listed: the error reaches the caller, the window comes back.
  cad.failSelectionSets = true;
  CadSession session = cad.session();
  EXPECT_THROW(RunHarvest({}, lists, session, {}), AutomationError);
  EXPECT_THAT(cad.log,
              ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise", u"restore"));
}

}  // namespace
}  // namespace kelvo
