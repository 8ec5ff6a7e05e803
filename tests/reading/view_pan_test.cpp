#include "reading/view_pan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "fake_cad.h"
#include "platform/errors.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using testing::FakeCad;
using ::testing::IsEmpty;

class PanTest : public ::testing::Test {
 protected:
  PanTest() {
    cad.Start();
    cad.variables[u"VIEWSIZE"] = Variant::Real(250);
  }
  bool PanTo(std::vector<std::u16string> cells) {
    GridTable grid(3, 5);
    for (size_t c = 0; c < cells.size(); ++c) grid.SetCell(2, static_cast<int>(c), cells[c]);
    CadSession session = cad.session();
    return PanViewToRow(grid, 2, session);
  }
  FakeCad cad;
};

TEST_F(PanTest, CentresOnTheRowKeepingTheViewHeight) {
  EXPECT_TRUE(PanTo({u"P1", u"10.5", u"-20", u"3"}));
  ASSERT_EQ(cad.zooms.size(), 1u);
  EXPECT_EQ(cad.zooms[0].first, Variant::Array({Variant::Real(10.5), Variant::Real(-20), Variant::Real(3)}));
  EXPECT_EQ(cad.zooms[0].second, 250);
  // No Escape, no CAD in front, the window stays.
  EXPECT_THAT(cad.typed, IsEmpty());
  EXPECT_THAT(cad.log, IsEmpty());
}

TEST_F(PanTest, EmptyOrUnreadableZIsZero) {
  PanTo({u"", u"1", u"2", u""});
  PanTo({u"", u"x", u"2", u"z"});
  ASSERT_EQ(cad.zooms.size(), 2u);
  EXPECT_EQ(cad.zooms[0].first, testing::Pt(1, 2, 0));
  EXPECT_EQ(cad.zooms[1].first, testing::Pt(0, 2, 0));
}

TEST_F(PanTest, RowWithoutXOrYDoesNothing) {
  EXPECT_FALSE(PanTo({u"P", u"", u"2", u"3"}));
  EXPECT_FALSE(PanTo({u"P", u"1", u"", u"3"}));
  EXPECT_THAT(cad.zooms, IsEmpty());
}

TEST(PanWithoutCad, DoesNothing) {
  FakeCad cad;
  GridTable grid(2, 5);
  grid.SetCell(1, 1, u"1");
  grid.SetCell(1, 2, u"2");
  CadSession session = cad.session();
  EXPECT_FALSE(PanViewToRow(grid, 1, session));
}

class LayerPickTest : public ::testing::Test {
 protected:
  LayerPickTest() {
    cad.Start();
    cad.variables[u"SNAPMODE"] = Variant::Short(1);
  }
  std::optional<std::u16string> Pick(AutoObjectPtr picked) {
    cad.entityPicks = {picked};
    CadSession session = cad.session();
    return PickTextLayer(session);
  }
  FakeCad cad;
};

TEST_F(LayerPickTest, TakesTheLayerOfAPickedTextWithSnapOffMeanwhile) {
  EXPECT_EQ(Pick(testing::Text({.layer = u"測点名"})), u"測点名");
  EXPECT_THAT(cad.entityPrompts, ElementsAre(u"画層名を参照する TEXT を選択 : "));
  ASSERT_EQ(cad.setVariableCalls.size(), 2u);
  EXPECT_EQ(cad.setVariableCalls[0].second.AsInt(), 0);
  EXPECT_EQ(cad.setVariableCalls[1].second, Variant::Short(1));
  EXPECT_THAT(cad.log, ElementsAre(u"cad-foreground", u"type:\x1b", u"cad-foreground", u"minimise",
                                   u"pick-entity", u"restore"));
}

TEST_F(LayerPickTest, OtherObjectsAreRefusedWithAMessage) {
  for (auto picked : {testing::Other(u"AcDbMText"), testing::Line({}, {1, 1, 1}), testing::PointEntity({})}) {
    cad.ui.ClearEvents();
    EXPECT_EQ(Pick(picked), std::nullopt);
    EXPECT_THAT(cad.ui.Texts(u"message"), ElementsAre(u"TEXT ではありません."));
  }
  EXPECT_EQ(cad.variables[u"SNAPMODE"], Variant::Short(1));
}

TEST_F(LayerPickTest, CancelledPickRestoresSnapAndTheWindowSilently) {
  EXPECT_EQ(Pick(nullptr), std::nullopt);
  EXPECT_THAT(cad.ui.Texts(u"message"), IsEmpty());
  EXPECT_EQ(cad.variables[u"SNAPMODE"], Variant::Short(1));
  EXPECT_FALSE(cad.ui.minimised());
}

TEST_F(LayerPickTest, UnreadableSnapModeReachesTheCallerWithTheWindowBack) {
  cad.variables.erase(u"SNAPMODE");
  CadSession session = cad.session();
  EXPECT_THROW(PickTextLayer(session), AutomationError);
  EXPECT_FALSE(cad.ui.minimised());
  EXPECT_THAT(cad.setVariableCalls, IsEmpty());
}

TEST(LayerPickWithoutCad, DoesNothing) {
  FakeCad cad;
  CadSession session = cad.session();
  EXPECT_EQ(PickTextLayer(session), std::nullopt);
  EXPECT_THAT(cad.ui.events(), IsEmpty());
}

}  // namespace
}  // namespace kelvo
