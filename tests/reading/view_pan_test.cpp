#include "reading/view_pan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "standin_cad_fixture.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using testing::Entity;
using ::testing::IsEmpty;
using testing::StandinCadFixture;

class PanTest : public ::testing::Test {
 protected:
  // The height that panning has to keep; the first test expects 250 again.
  PanTest() { world.drawing().SetVariable(u"VIEWSIZE", 250.0); }
  bool PanTo(std::vector<std::u16string> cells) {
    GridTable grid(3, 5);
    // The cells go into row 2 from column 0 on: name, X, Y, Z. Cells not given stay empty.
    for (size_t c = 0; c < cells.size(); ++c) grid.SetCell(2, static_cast<int>(c), cells[c]);
    CadSession session = world.session();
    return PanViewToRow(grid, 2, session);
  }
  StandinCadFixture world;
};

TEST_F(PanTest, CentresOnTheRowKeepingTheViewHeight) {
  EXPECT_TRUE(PanTo({u"P1", u"10.5", u"-20", u"3"}));
  EXPECT_EQ(world.cad.viewCenter(), (cadmodel::Point3{10.5, -20, 3}));
  EXPECT_EQ(world.cad.viewHeight(), 250);
  // No Escape, no CAD in front, the window stays.
  EXPECT_THAT(world.log, IsEmpty());
}

TEST_F(PanTest, EmptyOrUnreadableZIsZero) {
  PanTo({u"", u"1", u"2", u""});
  EXPECT_EQ(world.cad.viewCenter(), (cadmodel::Point3{1, 2, 0}));
  // An X that is filled but unreadable also counts as 0 and still pans; only an empty X or Y stops
  // it.
  PanTo({u"", u"x", u"2", u"z"});
  EXPECT_EQ(world.cad.viewCenter(), (cadmodel::Point3{0, 2, 0}));
}

TEST_F(PanTest, RowWithoutXOrYDoesNothing) {
  world.calls.RecordCalls(true);
  EXPECT_FALSE(PanTo({u"P", u"", u"2", u"3"}));
  EXPECT_FALSE(PanTo({u"P", u"1", u"", u"3"}));
  GridTable headerOnly(1, 5);
  headerOnly.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  CadSession session = world.session();
  // The headings are not empty and would read as 0, so row 0 has to be refused for being the
  // heading row.
  EXPECT_FALSE(PanViewToRow(headerOnly, 0, session));
  EXPECT_EQ(world.calls.CallCount(u"ZoomCenter"), 0);
}

TEST(PanWithoutCad, DoesNothing) {
  StandinCadFixture world(false);
  GridTable grid(2, 5);
  grid.SetCell(1, 1, u"1");
  grid.SetCell(1, 2, u"2");
  CadSession session = world.session();
  EXPECT_FALSE(PanViewToRow(grid, 1, session));
}

class LayerPickTest : public ::testing::Test {
 protected:
  LayerPickTest() {
    world.drawing().SetVariable(u"SNAPMODE", int16_t{1});
    // Reads SNAPMODE while the prompt is open, the only moment at which the temporary value can be
    // seen. If no turn comes, snapWhilePicking stays -1.
    world.user.onTurn = [this](const standin::Prompt&) {
      snapWhilePicking = std::get<int16_t>(*world.drawing().Variable(u"SNAPMODE"));
    };
  }
  std::optional<std::u16string> Pick(standin::UserAction answer) {
    world.user.Then(answer);
    CadSession session = world.session();
    return PickTextLayer(session);
  }
  StandinCadFixture world;
  int snapWhilePicking = -1;
};

TEST_F(LayerPickTest, TakesTheLayerOfAPickedTextWithSnapOffMeanwhile) {
  const auto text = world.Add(Entity::Text(u"BM1", {5, 5, 0}, 2.5, u"測点名"));
  EXPECT_EQ(Pick(standin::UserAction::PickEntity(text)), u"測点名");
  ASSERT_EQ(world.user.prompts.size(), 1u);
  EXPECT_EQ(world.user.prompts[0].text, u"画層名を参照する TEXT を選択 : ");
  EXPECT_EQ(snapWhilePicking, 0);
  // The comparison covers the type too: the value must return as a 16-bit integer.
  EXPECT_EQ(*world.drawing().Variable(u"SNAPMODE"), cadmodel::VariableValue(int16_t{1}));
  EXPECT_THAT(world.log, ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise",
                                     u"pick-entity", u"restore"));
}

TEST_F(LayerPickTest, OtherObjectsAreRefusedWithAMessage) {
  for (Entity other : {Entity::MText(u"M", {}, 1), Entity::Line({}, {1, 1, 1}), Entity::Point({})}) {
    // Cleared in each pass, so the single message expected belongs to this object. MText is
    // refused as well, although it is text.
    world.ui.ClearEvents();
    EXPECT_EQ(Pick(standin::UserAction::PickEntity(world.Add(other))), std::nullopt);
    EXPECT_THAT(world.ui.Texts(u"message"), ElementsAre(u"TEXT ではありません."));
  }
  EXPECT_EQ(*world.drawing().Variable(u"SNAPMODE"), cadmodel::VariableValue(int16_t{1}));
}

TEST_F(LayerPickTest, CancelledPickRestoresSnapAndTheWindowSilently) {
  EXPECT_EQ(Pick(standin::UserAction::Cancel()), std::nullopt);
  EXPECT_THAT(world.ui.Texts(u"message"), IsEmpty());
  EXPECT_EQ(snapWhilePicking, 0);
  EXPECT_EQ(*world.drawing().Variable(u"SNAPMODE"), cadmodel::VariableValue(int16_t{1}));
  EXPECT_FALSE(world.ui.minimised());
}

TEST_F(LayerPickTest, UnreadableSnapModeReachesTheCallerWithTheWindowBack) {
  world.calls.FailCall(u"GetVariable", 1);
  world.calls.RecordCalls(true);
  CadSession session = world.session();
  EXPECT_THROW(PickTextLayer(session), AutomationError);
  EXPECT_FALSE(world.ui.minimised());
  // The old value was never read, so there is nothing to put back, and SNAPMODE must not be
  // written.
  EXPECT_EQ(world.calls.CallCount(u"SetVariable"), 0);
}

TEST(LayerPickWithoutCad, DoesNothing) {
  StandinCadFixture world(false);
  CadSession session = world.session();
  EXPECT_EQ(PickTextLayer(session), std::nullopt);
  // Not even a status text, unlike PickPoints without a CAD.
  EXPECT_THAT(world.ui.events(), IsEmpty());
}

}  // namespace
}  // namespace kelvo
