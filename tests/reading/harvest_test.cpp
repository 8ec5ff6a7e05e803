#include "reading/harvest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "base/errors.h"
#include "standin_cad_fixture.h"

namespace kelvo {
namespace {

using cadmodel::Vertex;
using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Entity;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::StandinCadFixture;

constexpr double kHalfPi = std::numbers::pi / 2;

class HarvestTest : public ::testing::Test {
 protected:
  // The user selects `handles` on screen; the run of `options` follows.
  HarvestOutcome Run(std::vector<std::u16string> handles, HarvestRunOptions options = {}) {
    world.user.SelectEntities(std::move(handles));
    CadSession session = world.session();
    HarvestHooks hooks;
    hooks.buildList = [this] { ++builds; };
    hooks.setListGroupEnabled = [this](bool enabled) { groupEnabled = enabled; };
    hooks.showRowIndicator = [this] { world.ui.SetStatusText(u"row indicator"); };
    return RunHarvest(options, lists, session, hooks);
  }

  StandinCadFixture world;
  HarvestedEntities lists;
  int builds = 0;
  std::optional<bool> groupEnabled;
};

TEST_F(HarvestTest, ReadsEveryKindAsTheCadReturnsIt) {
  Entity line = Entity::Line({0, 0, 0}, {10, 0, 1});
  line.thickness = 0.5;
  Entity text = Entity::AlignedText(u"BM1", {1, 2, 3}, {4, 5, 6}, 2.5, 1, 2, u"KUI");
  text.rotation = kHalfPi;
  text.color = 0x10007;
  const auto outcome = Run({
      world.Add(line),
      world.Add(Entity::Circle({5, 6, 7}, 2)),
      world.Add(Entity::Arc({1, 1, 0}, 3, 0, kHalfPi)),
      world.Add(Entity::Ellipse({2, 2, 0}, {4, 0, 0}, 0.5)),
      world.Add(Entity::MText(u"M", {0, 0, 0}, 2.5)),
      world.Add(text),
      world.Add(Entity::Point({7, 8, 9}, u"P")),
      world.Add(Entity::BlockReference(u"B", {0, 0, 0})),
  });
  EXPECT_TRUE(outcome.harvested);
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(outcome.passedOverMText, 1);
  EXPECT_EQ(PassedOverNote(outcome), u"MTEXT 1 個は読み取りません（測点名は TEXT から）");

  ASSERT_EQ(lists.HarvestedLines.size(), 1u);
  EXPECT_EQ(lists.HarvestedLines[0].ed, (TAcadPoint{10, 0, 1}));
  EXPECT_EQ(lists.HarvestedLines[0].atsumi, 0.5);
  EXPECT_EQ(lists.HarvestedLines[0].code210, (TAcadPoint{0, 0, 1}));
  ASSERT_EQ(lists.HarvestedCircles.size(), 1u);
  EXPECT_EQ(lists.HarvestedCircles[0].center, (TAcadPoint{5, 6, 7}));
  EXPECT_EQ(lists.HarvestedCircles[0].hankei, 2);
  ASSERT_EQ(lists.HarvestedArcs.size(), 1u);
  EXPECT_EQ(lists.HarvestedArcs[0].stdeg, 0);
  EXPECT_DOUBLE_EQ(lists.HarvestedArcs[0].eddeg, 90);  // degrees
  ASSERT_EQ(lists.HarvestedEllipses.size(), 1u);
  EXPECT_EQ(lists.HarvestedEllipses[0].endpoint, (TAcadPoint{4, 0, 0}));
  EXPECT_EQ(lists.HarvestedEllipses[0].henpei, 0.5);
  EXPECT_DOUBLE_EQ(lists.HarvestedEllipses[0].owari, 360);

  ASSERT_EQ(lists.HarvestedTexts.size(), 1u);
  const TTextBlk& t = lists.HarvestedTexts[0];
  EXPECT_EQ(t.str, u"BM1");
  EXPECT_EQ(t.layer, u"KUI");
  EXPECT_EQ(t.pt10, (TAcadPoint{1, 2, 3}));
  EXPECT_EQ(t.pt11, (TAcadPoint{4, 5, 6}));
  EXPECT_EQ(t.code50, kHalfPi);  // radians, as the CAD returns it
  EXPECT_EQ(t.color, 7);         // the low 16 bits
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
  // per vertex and takes the elevation as z.
  const auto a = world.Add(Entity::LwPolyline(
      {{{0, 0, 0}, 0}, {{10, 0, 0}, 0.5}, {{10, 10, 0}, 0}, {{0, 10, 0}, 0}}, true, u"0", 7.5));
  const auto b = world.Add(Entity::Polyline3d({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 4, 4}}));
  const auto c = world.Add(Entity::Polyline2d({{{5, 5, 0}, 0.25}, {{6, 6, 0}, 0}}, false, u"0", 2));
  Run({a, b, c});
  ASSERT_EQ(lists.HarvestedPolylines.size(), 3u);
  EXPECT_EQ(lists.HarvestedPolylines[0].hand, a);
  EXPECT_EQ(lists.HarvestedPolylines[0].code70, 1);
  EXPECT_EQ(lists.HarvestedPolylines[0].code38, 7.5);
  EXPECT_EQ(lists.HarvestedPolylines[1].hand, b);
  // For a 3D polyline the expected normal is (0, 0, 1) and the elevation 0, as this kind need not
  // lie in one plane.
  EXPECT_EQ(lists.HarvestedPolylines[1].code210, (TAcadPoint{0, 0, 1}));
  EXPECT_EQ(lists.HarvestedPolylines[1].code38, 0);
  EXPECT_EQ(lists.HarvestedPolylines[2].code38, 2);

  const auto& v = lists.HarvestedVertices;
  // 4 + 4 + 2 vertices in one flat list: 0 to 3 belong to a, 4 to 7 to b, 8 and 9 to c. The handle
  // in `hand` is what ties a vertex to its polyline.
  ASSERT_EQ(v.size(), 10u);
  EXPECT_EQ(v[0].hand, a);
  EXPECT_EQ(v[1].code10, (TAcadPoint{10, 0, 7.5}));
  EXPECT_EQ(v[1].code42, 0.5);
  EXPECT_EQ(v[3].code10, (TAcadPoint{0, 10, 7.5}));
  EXPECT_EQ(v[4].hand, b);
  EXPECT_EQ(v[4].code10, (TAcadPoint{1, 1, 1}));
  EXPECT_EQ(v[7].code10, (TAcadPoint{4, 4, 4}));
  EXPECT_EQ(v[7].code42, 0);
  EXPECT_EQ(v[8].hand, c);
  EXPECT_EQ(v[8].code10, (TAcadPoint{5, 5, 2}));
  EXPECT_EQ(v[8].code42, 0.25);
  EXPECT_EQ(v[9].code10, (TAcadPoint{6, 6, 2}));
}

// A selection without a supported entity still counts as a harvest: the old contents go and the
// list is built once. Compare the empty selection in the next test, which keeps them.
TEST_F(HarvestTest, OnlyUnsupportedObjectsEmptyTheLists) {
  lists.HarvestedPoints.push_back({u"0", {1, 1, 1}});
  lists.HarvestedEllipses.push_back({});
  Run({world.Add(Entity::MText(u"M", {}, 1)), world.Add(Entity::BlockReference(u"B", {}))});
  EXPECT_THAT(lists.HarvestedPoints, IsEmpty());
  EXPECT_THAT(lists.HarvestedEllipses, IsEmpty());
  EXPECT_EQ(builds, 1);
}

TEST_F(HarvestTest, NothingSelectedKeepsListsAndStillDeletesTheSet) {
  lists.HarvestedPoints.push_back({u"0", {1, 1, 1}});
  world.Add(Entity::Point({}));
  const auto outcome = Run({});
  EXPECT_FALSE(outcome.harvested);
  EXPECT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(builds, 0);
  EXPECT_THAT(world.cad.SelectionSetNames(), IsEmpty());
  EXPECT_THAT(world.ui.Texts(u"message"), IsEmpty());
  EXPECT_EQ(groupEnabled, true);
}

TEST_F(HarvestTest, PointListRunSelectsThenEscapesThenRestores) {
  Run({world.Add(Entity::Point({1, 2, 3}))});
  // The order matters: an escape goes out before the window is minimised for the selection, and a
  // second one before it is restored. The window ends in front.
  EXPECT_THAT(world.log,
              ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise", u"select",
                          u"type:\x1b", u"restore", u"restore", u"restore", u"foreground"));
  ASSERT_EQ(world.user.prompts.size(), 1u);
  EXPECT_EQ(world.user.prompts[0].typeFilter, u"");  // every kind can be selected
  EXPECT_THAT(world.cad.SelectionSetNames(), IsEmpty());
  EXPECT_EQ(world.ui.now(), 200);  // the two waits of 100 ms
}

TEST_F(HarvestTest, AnErrorInTheMiddleKeepsWhatWasReadAndReportsFailure) {
  const auto first = world.Add(Entity::Point({1, 1, 1}));
  const auto second = world.Add(Entity::Point({2, 2, 2}));
  const auto third = world.Add(Entity::Point({3, 3, 3}));
  world.calls.FailCall(u"Coordinates", 2, u"AcDbPoint");
  const auto outcome = Run({first, second, third});
  EXPECT_TRUE(outcome.failed);
  ASSERT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(lists.HarvestedPoints[0].pt, (TAcadPoint{1, 1, 1}));
  EXPECT_EQ(builds, 0);
  EXPECT_EQ(groupEnabled, false);
  EXPECT_THAT(world.ui.Texts(u"message"), ElementsAre(u"取得失敗"));
  // The count of the entities read gives way to the list as it stands.
  EXPECT_THAT(world.ui.Texts(u"status"), ElementsAre(u"1 / 3", u"2 / 3", u"row indicator"));
  EXPECT_THAT(world.cad.SelectionSetNames(), IsEmpty());
  // The message comes once the window is back in front.
  EXPECT_THAT(std::vector<std::u16string>(world.log.end() - 4, world.log.end()),
              ElementsAre(u"restore", u"restore", u"foreground", u"message"));
}

TEST_F(HarvestTest, EscAtTheSelectionIsACancelWhetherTheCadReturnsAnEmptySetOrRaises) {
  // Both forms of cancel have to look the same to the caller: CAD reached, nothing harvested, no
  // failure and no message.
  for (const bool raises : {false, true}) {
    world.cad.SetSelectionCancelRaises(raises);
    // Cleared on each pass, so the value checked at the end was set in this pass. It comes from
    // the point-list run, as the text-list run leaves the hook alone.
    groupEnabled.reset();
    for (const HarvestTarget target : {HarvestTarget::PointList, HarvestTarget::TextList}) {
      world.user.Cancel();
      CadSession session = world.session();
      HarvestHooks hooks;
      hooks.setListGroupEnabled = [this](bool enabled) { groupEnabled = enabled; };
      const HarvestOutcome outcome = RunHarvest({target, false}, lists, session, hooks);
      EXPECT_TRUE(outcome.reachedCad) << raises;
      EXPECT_FALSE(outcome.harvested) << raises;
      EXPECT_FALSE(outcome.failed) << raises;
    }
    EXPECT_EQ(groupEnabled, true) << raises;
    EXPECT_THAT(world.ui.Texts(u"message"), IsEmpty()) << raises;
    EXPECT_THAT(world.cad.SelectionSetNames(), IsEmpty()) << raises;
  }
}

TEST_F(HarvestTest, AFailingListBuildCountsAsAFailedHarvest) {
  world.user.SelectEntities({world.Add(Entity::Point({}))});
  CadSession session = world.session();
  HarvestHooks hooks;
  // Thrown from inside the hook. RunHarvest catches it and reports it as `failed`, and the error
  // does not reach the caller.
  hooks.buildList = [] { throw AutomationError(u"DIMSCALE を読めません"); };
  hooks.setListGroupEnabled = [this](bool enabled) { groupEnabled = enabled; };
  EXPECT_TRUE(RunHarvest({}, lists, session, hooks).failed);
  EXPECT_EQ(groupEnabled, false);
}

TEST_F(HarvestTest, StatusTextCountsEntitiesOnlyForThePointList) {
  Run({world.Add(Entity::Point({})), world.Add(Entity::Circle({}, 1)),
       world.Add(Entity::MText(u"M", {}, 1))});
  // The MText counts as the third entity although no list takes it.
  EXPECT_THAT(world.ui.Texts(u"status"), ElementsAre(u"1 / 3", u"2 / 3", u"3 / 3"));
  // Position 0 of 3, then 1, 2, 3, then back to 0, on the main bar.
  std::vector<long long> positions;
  // The upper 32 bits of the event's number hold the position, so 2 of 3 arrives with 2 there. The
  // final 0 resets the bar.
  for (const auto& e : world.ui.events())
    if (e.what == u"progress" && e.text == u"1") positions.push_back(e.number >> 32);
  EXPECT_THAT(positions, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(HarvestTest, TextListRunSelectsOnlyTextsAndRestoresBeforeTheEscape) {
  const auto text = world.Add(Entity::Text(u"T1", {1, 1, 0}, 2.5));
  const auto point = world.Add(Entity::Point({}));
  // Both are picked, but the TEXT filter lets just the text into the set, so no point is read.
  const auto outcome = Run({text, point}, {HarvestTarget::TextList, false});
  EXPECT_TRUE(outcome.harvested);
  EXPECT_EQ(world.user.prompts.at(0).typeFilter, u"TEXT");
  EXPECT_EQ(lists.HarvestedTexts.size(), 1u);
  EXPECT_THAT(lists.HarvestedPoints, IsEmpty());
  EXPECT_THAT(world.ui.Texts(u"status"), IsEmpty());
  for (const auto& e : world.ui.events()) {
    if (e.what == u"progress") {
      EXPECT_EQ(e.text, u"2");
    }
  }
  // Unlike the point-list run, the window is restored before the second escape, and no foreground
  // call ends the run.
  EXPECT_THAT(world.log, ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise",
                                     u"select", u"restore", u"type:\x1b", u"restore", u"restore"));
  EXPECT_EQ(groupEnabled, std::nullopt);
}

TEST_F(HarvestTest, TextListRunIgnoresErrors) {
  world.calls.FailCall(u"TextString", 1, u"AcDbText");
  const auto outcome =
      Run({world.Add(Entity::Text(u"T1", {1, 1, 0}, 2.5))}, {HarvestTarget::TextList, false});
  EXPECT_FALSE(outcome.failed);
  EXPECT_EQ(builds, 0);
  EXPECT_THAT(world.ui.Texts(u"message"), IsEmpty());
  EXPECT_THAT(world.cad.SelectionSetNames(), IsEmpty());
}

TEST_F(HarvestTest, ALeftOverSelectionSetIsEmptiedAndReused) {
  // An interrupted run left "ssTemp" with an entity in it.
  const auto old = world.Add(Entity::Point({9, 9, 9}));
  {
    auto document = world.cad.application()->GetObject(u"ActiveDocument");
    auto sets = document->GetObject(u"SelectionSets");
    sets->Call(u"Add", {Variant::Text(u"other")});
    world.user.SelectEntities({old});
    sets->Call(u"Add", {Variant::Text(u"ssTemp")}).AsObject()->Call(u"SelectOnScreen");
  }
  world.calls.RecordCalls(true);
  Run({world.Add(Entity::Point({1, 1, 1}))});
  ASSERT_EQ(lists.HarvestedPoints.size(), 1u);
  EXPECT_EQ(lists.HarvestedPoints[0].pt, (TAcadPoint{1, 1, 1}));
  EXPECT_THAT(world.cad.SelectionSetNames(), ElementsAre(u"other"));
  EXPECT_EQ(world.calls.CallCount(u"Clear"), 1);
  EXPECT_EQ(world.calls.CallCount(u"Add"), 0);
}

TEST_F(HarvestTest, UcsFrameIsCapturedOnlyWhenAskedAndResetOtherwise) {
  world.drawing().SetPointVariable(u"UCSXDIR", {0, 1, 0});
  world.drawing().SetPointVariable(u"UCSYDIR", {-1, 0, 0});
  world.drawing().SetPointVariable(u"UCSORG", {100, 0, 0});
  // The frame is taken even though nothing is selected, so it does not depend on a harvest.
  Run({}, {HarvestTarget::PointList, true});
  EXPECT_EQ(lists.UcsXAxis, (TAcadPoint{0, 1, 0}));
  EXPECT_EQ(lists.UcsYAxis, (TAcadPoint{-1, 0, 0}));
  EXPECT_EQ(lists.UcsOrigin, (TAcadPoint{100, 0, 0}));
  // Without the UCS option the frame goes back to the world axes, so one captured by an earlier
  // run cannot linger.
  Run({}, {HarvestTarget::PointList, false});
  EXPECT_EQ(lists.UcsXAxis, (TAcadPoint{1, 0, 0}));
  EXPECT_EQ(lists.UcsYAxis, (TAcadPoint{0, 1, 0}));
  EXPECT_EQ(lists.UcsOrigin, (TAcadPoint{0, 0, 0}));
}

TEST_F(HarvestTest, AnErrorBeforeTheSelectionGivesTheWindowBack) {
  world.calls.FailCall(u"Count", 1, u"SelectionSets");
  CadSession session = world.session();
  EXPECT_THROW(RunHarvest({}, lists, session, {}), AutomationError);
  EXPECT_THAT(world.log,
              ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise", u"restore"));
}

TEST(HarvestWithoutCad, PointListRunOnlyBringsItsWindowBack) {
  StandinCadFixture world(false);
  HarvestedEntities lists;
  lists.UcsXAxis = {0, 1, 0};
  CadSession session = world.session();
  bool groupTouched = false;
  HarvestHooks hooks;
  hooks.setListGroupEnabled = [&](bool) { groupTouched = true; };
  const auto outcome = RunHarvest({}, lists, session, hooks);
  EXPECT_FALSE(outcome.reachedCad);
  EXPECT_FALSE(groupTouched);
  EXPECT_EQ(lists.UcsXAxis, (TAcadPoint{1, 0, 0}));
  EXPECT_THAT(world.log, ElementsAre(u"restore", u"foreground"));
  EXPECT_THAT(world.ui.Texts(u"status"), ElementsAre(kCadNotRunningStatus));
}

TEST(HarvestWithoutCad, TextListRunReturnsAtOnce) {
  StandinCadFixture world(false);
  HarvestedEntities lists;
  CadSession session = world.session();
  RunHarvest({HarvestTarget::TextList, false}, lists, session, {});
  EXPECT_THAT(world.log, IsEmpty());
  EXPECT_THAT(world.ui.Texts(u"status"), ElementsAre(kCadNotRunningStatus));
}

TEST(HarvestWithoutCad, AWindowWithoutAutomationIsLikeNoCad) {
  // The CAD's window is still on the desktop, but its automation object has gone.
  StandinCadFixture world;
  world.automation.Unregister(u"Gcad.Application");
  HarvestedEntities lists;
  CadSession session = world.session();
  RunHarvest({}, lists, session, {});
  EXPECT_THAT(world.log, ElementsAre(u"cad-foreground", u"restore", u"foreground"));
  EXPECT_THAT(world.log, Not(Contains(u"minimise")));
  EXPECT_THAT(world.ui.Texts(u"status"), ElementsAre(kCadNotRunningStatus));
}

}  // namespace
}  // namespace kelvo
