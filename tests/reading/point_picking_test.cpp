#include "reading/point_picking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/numbers.h"
#include "standin_cad_fixture.h"

namespace kelvo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Entity;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::StandinCadFixture;
using testing::UserAction;

UserAction At(double x, double y, double z = 0) {
  return UserAction::PickPoint({x, y, z});
}
const UserAction kCancel = UserAction::Cancel();

class PickTest : public ::testing::Test {
 protected:
  PickTest() {
    // Off, so that each pass types a bare ID; with it on, _int follows every ID.
    options.intersection = false;
    grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  }

  // The user answers the ID prompts with `answers`, then cancels.
  void Pick(std::vector<UserAction> answers) {
    // Only the given answers are queued, so a test that ends by cancelling passes kCancel last.
    for (auto& a : answers) world.user.Then(a);
    CadSession session = world.session();
    PickPoints(grid, options, session, [this](const std::u16string& next) { nextNames.push_back(next); });
  }
  // Starts at row 1, since row 0 holds the headings.
  std::vector<std::u16string> Column(int c) const {
    std::vector<std::u16string> cells;
    for (int r = 1; r < grid.RowCount(); ++r) cells.emplace_back(grid.Cell(r, c));
    return cells;
  }
  // Rows 1 to `rows` with X values, named Q1, Q2, ..., in a list of `total` rows.
  void FillRows(int rows, int total) {
    // One more than the rows asked for, to make room for the heading row.
    grid.SetRowCount(total + 1);
    for (int r = 1; r <= rows; ++r) {
      grid.SetCell(r, 0, u"Q" + FormatInt(r));
      grid.SetCell(r, 1, u"1");
    }
  }
  // Brings the list back to its starting state between the passes of a loop: the headings and one
  // blank row. LASTPOINT returns to the origin so that the previous pass's point does not carry
  // over. nextNames is left as it is and goes on growing.
  void EmptyList() {
    grid.SetRowCount(2);
    for (int c = 0; c < 5; ++c) grid.SetCell(1, c, {});
    world.drawing().SetPointVariable(u"LASTPOINT", {0, 0, 0});
    world.user.actions.clear();  // what an earlier pass left unused
  }

  StandinCadFixture world;
  PointPickOptions options;
  GridTable grid{2, 5};
  // The names handed to the callback, one after each added row: after A-1 comes A-2.
  std::vector<std::u16string> nextNames;
};

TEST_F(PickTest, EmptyListAsksNothingAndNumbersFromRowOne) {
  options.decimals = 2;
  Pick({At(12.3456, 5, 1), At(20, 5, 1), kCancel});
  EXPECT_THAT(world.ui.Texts(u"message"), IsEmpty());
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"A-1", u"12.35", u"5.00", u"1.00", u"1"));
  EXPECT_THAT(grid.RowTexts(2), ElementsAre(u"A-2", u"20.00", u"5.00", u"1.00", u"2"));
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_THAT(nextNames, ElementsAre(u"A-2", u"A-3"));
  // The third ID is the prompt that gets cancelled. It is logged as pick-point too, because a
  // cancel is also a turn of the user.
  EXPECT_THAT(world.log, ElementsAre(u"type:\x1b", u"cad-foreground", u"minimise", u"cad-foreground",
                                     u"type:\x1bID\r", u"pick-point", u"type:\x1bID\r", u"pick-point",
                                     u"type:\x1bID\r", u"pick-point", u"restore", u"foreground"));
}

TEST_F(PickTest, NamesCountOnFromTheFirstName) {
  struct Case {
    std::u16string first;
    std::vector<std::u16string> names;
  };
  // Counting drops leading zeros, so A-09 already names its first row A-9. A name without digits
  // gets a number from 0 put in front. The long run of nines is beyond a signed 64-bit integer and
  // must still carry into a further digit.
  for (const Case& c :
       {Case{u"A-1", {u"A-1", u"A-2", u"A-3"}}, Case{u"A-09", {u"A-9", u"A-10", u"A-11"}},
        Case{u"P10X", {u"P10X", u"P11X", u"P12X"}}, Case{u"ABC", {u"0ABC", u"1ABC", u"2ABC"}},
        Case{u"", {u"0", u"1", u"2"}}, Case{u" 3-9 \t", {u"3-9", u"3-10", u"3-11"}},
        Case{u"K99999999999999999999",
             {u"K99999999999999999999", u"K100000000000000000000", u"K100000000000000000001"}}}) {
    EmptyList();
    options.firstName = c.first;
    Pick({At(10, 0), At(20, 0), At(30, 0), kCancel});
    EXPECT_THAT(Column(0), ElementsAreArray(c.names))
        << "from \"" << std::string(c.first.begin(), c.first.end()) << '"';
  }
}

// The earlier digits 12 stay in the prefix, and 034 keeps its zero here. Without digits the whole
// name goes to the suffix, which is why counting from ABC gives 0ABC.
TEST(SplitPointName, SplitsAtTheLastRunOfAsciiDigits) {
  const PointName name = SplitPointName(u" No.12-034b ");
  EXPECT_EQ(name.prefix, u"No.12-");
  EXPECT_EQ(name.digits, u"034");
  EXPECT_EQ(name.suffix, u"b");
  const PointName none = SplitPointName(u"ABC");
  EXPECT_EQ(none.prefix, u"");
  EXPECT_EQ(none.digits, u"");
  EXPECT_EQ(none.suffix, u"ABC");
  EXPECT_EQ(SplitPointName(u"Ｐ１２").suffix, u"Ｐ１２");  // full-width digits do not count
}

TEST_F(PickTest, YesAppendsAfterTheLastRowWithX) {
  FillRows(7, 9);  // rows 8 and 9 have no X
  world.ui.answers = {Answer::Yes};
  Pick({At(10, 0), kCancel});
  EXPECT_THAT(world.ui.Texts(u"message"),
              ElementsAre(u"Kelvo|現在の座標リストに追加しますか？\r\n  Yes = 追加 / No = 初期化"));
  // Nine rows are the headings, the seven old rows and the new one in row 8; the blank row 9 is
  // dropped. The number in the last column follows the row, while the name comes from the options
  // and not from Q7.
  ASSERT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.Cell(7, 0), u"Q7");
  EXPECT_THAT(grid.RowTexts(8), ElementsAre(u"A-1", u"10", u"0", u"0", u"8"));
}

TEST_F(PickTest, NoWritesTheListAgainFromRowOne) {
  FillRows(7, 9);
  world.ui.answers = {Answer::No};
  Pick({At(10, 0), kCancel});
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"A-1", u"10", u"0", u"0", u"1"));
}

TEST_F(PickTest, CancellingTheFirstPromptAfterNoOrYes) {
  FillRows(7, 9);
  world.ui.answers = {Answer::No};
  Pick({kCancel});
  // The No has already cleared the list when the prompt is cancelled, so the old rows do not
  // return.
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"", u"", u"", u"", u""));

  FillRows(7, 9);
  // A stray plot number, to show that Yes renumbers the old rows even when no point follows: the x
  // becomes 3. Rows 8 and 9, without X, are cut off.
  grid.SetCell(3, 4, u"x");
  world.ui.answers = {Answer::Yes};
  Pick({kCancel});
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_THAT(Column(4), ElementsAre(u"1", u"2", u"3", u"4", u"5", u"6", u"7"));
}

TEST_F(PickTest, CancelAtTheQuestionDoesNothing) {
  FillRows(2, 2);
  world.ui.answers = {Answer::Cancel};
  Pick({At(10, 0)});
  EXPECT_THAT(Column(0), ElementsAre(u"Q1", u"Q2"));
  EXPECT_THAT(world.log, Not(Contains(u"minimise")));
  // The Escape goes out before the question is asked, so it is typed even when the user backs out.
  EXPECT_EQ(world.typed, u"\x1b");
}

TEST_F(PickTest, APickWithinOneUnitInPlanEndsTheLoop) {
  struct Case {
    cadmodel::Point3 next;
    bool added;
  };
  // The distance is measured along the straight line in X and Y, and exactly 1 still ends the
  // loop. Offsets 0.6 and 0.8 give 1; 0.6 and 0.81 give about 1.008 and add a row, though each is
  // below 1. The height difference of 50 does not count.
  for (const Case& c : {Case{{11, 0, 0}, false}, Case{{11.0001, 0, 0}, true}, Case{{10, 0, 50}, false},
                        Case{{10.6, 0.8, 0}, false}, Case{{10.6, 0.81, 0}, true}}) {
    EmptyList();
    Pick({At(10, 0), UserAction::PickPoint(c.next), kCancel});
    EXPECT_EQ(grid.RowCount(), c.added ? 3 : 2) << c.next.x << ", " << c.next.y;
  }
}

TEST_F(PickTest, IntersectionOptionSnapsThePick) {
  options.intersection = true;
  world.Add(Entity::Line({0, 0, 0}, {10, 10, 0}));
  world.Add(Entity::Line({0, 10, 0}, {10, 0, 0}));
  world.cad.SetSnapAperture(1);
  world.user.waits = {3};
  // The lines cross at (5, 5), about 0.36 from the pick and so within the aperture of 1. The row
  // must hold the crossing, not the picked point.
  Pick({At(5.3, 4.8), kCancel});
  EXPECT_EQ(world.typed, u"\x1b\x1bID\r_int\r\x1bID\r_int\r");
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"A-1", u"5", u"5", u"0", u"1"));
  // Per pass 100 ms after typing, then 100 ms between polls; 100 ms after each of the opening
  // steps and before the window comes back.
  EXPECT_EQ(world.ui.now(), 100 + 100 + (100 + 3 * 100) + 100 + 100);
}

TEST_F(PickTest, LabelsGoOnTheNameLayerWithTheScaledHeight) {
  options.plotNames = true;
  options.textHeight = u"2";
  world.drawing().SetVariable(u"DIMSCALE", 500.0);
  world.calls.RecordCalls(true);
  Pick({At(10, 20, 3), kCancel});
  auto texts = world.drawing().ByKind(cadmodel::EntityKind::Text);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]->text, u"A-1");
  EXPECT_EQ(texts[0]->start, (cadmodel::Point3{10, 20, 3}));
  // Text height 2 times DIMSCALE 500.
  EXPECT_EQ(texts[0]->height, 1000);
  EXPECT_EQ(texts[0]->layer, u"KELVO_TEXTPT");
  EXPECT_EQ(world.calls.CallCount(u"Update"), 1);
  EXPECT_TRUE(world.drawing().HasLayer(u"KELVO_TEXTPT"));

  // Without the scale, a height that cannot be read as a number falls back to 2.5. The list now
  // holds a row, so the question comes up and needs its answer.
  options.heightByDimscale = false;
  options.textHeight = u"big";
  world.ui.answers = {Answer::No};
  Pick({At(30, 20, 3), kCancel});
  texts = world.drawing().ByKind(cadmodel::EntityKind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->height, 2.5);
}

// A label height that no CAD takes, by the rule of the plot's sizes: refused before anything is
// asked or picked.
TEST_F(PickTest, ALabelHeightNoCadTakesIsRefusedBeforeThePicking) {
  options.plotNames = true;
  options.textHeight = u"1e308";
  // 1e308 times 1e10 is beyond the range of a double, so the scaled height becomes infinite.
  world.drawing().SetVariable(u"DIMSCALE", 1e10);
  EXPECT_THROW(Pick({At(10, 20, 3), kCancel}), KelvoError);
  EXPECT_THAT(Column(0), ElementsAre(u""));
  EXPECT_THAT(world.drawing().ByKind(cadmodel::EntityKind::Text), IsEmpty());
}

TEST_F(PickTest, LayerIsMadeEvenWithoutLabelsAndFoundWhateverItsCase) {
  options.nameLayer = u"kelvo_textpt";
  Pick({kCancel});
  EXPECT_TRUE(world.drawing().HasLayer(u"kelvo_textpt"));
  EXPECT_THAT(world.drawing().ByKind(cadmodel::EntityKind::Text), IsEmpty());

  options.nameLayer = u"KELVO_TEXTPT";
  // Recording starts only now, so the Add that made the layer in the first pass is not counted.
  world.calls.RecordCalls(true);
  Pick({kCancel});
  EXPECT_EQ(world.calls.CallCount(u"Add"), 0);
}

TEST_F(PickTest, AnEmptyLayerNameIsNotCreated) {
  options.nameLayer.clear();
  options.plotNames = true;
  Pick({At(10, 0), kCancel});
  EXPECT_THAT(Column(0), ElementsAre(u"A-1"));
  ASSERT_EQ(world.drawing().ByKind(cadmodel::EntityKind::Text).size(), 1u);
  // With no layer name the label is still drawn, and lands on layer 0.
  EXPECT_EQ(world.drawing().ByKind(cadmodel::EntityKind::Text)[0]->layer, u"0");
}

TEST_F(PickTest, ARefusedLabelStillAddsTheRow) {
  options.plotNames = true;
  world.calls.FailCall(u"AddText");
  Pick({At(10, 0), kCancel});
  EXPECT_THAT(Column(0), ElementsAre(u"A-1"));
  EXPECT_THAT(nextNames, ElementsAre(u"A-2"));
}

// A failed state query counts as the end of picking: no row, no message, no exception. A failed
// read of the last point, tested below, does reach the caller.
TEST_F(PickTest, AFailingStateQueryEndsTheLoopQuietly) {
  world.calls.FailCall(u"GetAcadState");
  Pick({At(10, 0)});
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(world.ui.Texts(u"message"), IsEmpty());
  EXPECT_FALSE(world.ui.minimised());
}

TEST_F(PickTest, AnUnansweredPromptIsGivenUpAfterTenMinutes) {
  // The user never answers, so only the count of idle polls can end the wait.
  world.user.neverAnswers = true;
  world.calls.RecordCalls(true);
  Pick({});
  EXPECT_THAT(grid.RowTexts(1), ElementsAre(u"", u"", u"", u"", u""));
  EXPECT_EQ(world.calls.CallCount(u"IsQuiescent"), kPickAnswerPollLimit);
  // The prompt is cancelled in the CAD and the window comes back.
  EXPECT_EQ(world.typed, u"\x1b\x1bID\r\x1b");
  EXPECT_TRUE(world.cad.IsQuiescent());
  EXPECT_FALSE(world.ui.minimised());
  EXPECT_EQ(world.ui.now(), 100 + 100 + 600'000 + 100);
}

TEST_F(PickTest, AnAnswerJustInsideTheBoundCounts) {
  // Each wait uses up one poll, so the answer arrives on the last poll allowed.
  world.user.waits = {kPickAnswerPollLimit - 1};
  Pick({At(10, 0), kCancel});
  EXPECT_THAT(Column(0), ElementsAre(u"A-1"));
}

TEST_F(PickTest, UnreadableLastPointReachesTheCallerWithTheWindowBack) {
  world.calls.FailCall(u"GetVariable", 1);
  CadSession session = world.session();
  EXPECT_THROW(PickPoints(grid, options, session, {}), AutomationError);
  EXPECT_FALSE(world.ui.minimised());
}

TEST(PickWithoutCad, DoesNothingButSayWhy) {
  StandinCadFixture world(false);
  GridTable grid(2, 5);
  CadSession session = world.session();
  PickPoints(grid, {}, session, {});
  EXPECT_EQ(world.ui.Texts(u"status"), std::vector<std::u16string>{kCadNotRunningStatus});
  // The status text is the only event, so the window was neither minimised nor brought forward.
  EXPECT_EQ(world.ui.events().size(), 1u);
}

}  // namespace
}  // namespace kelvo
