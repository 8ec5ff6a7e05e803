#include "reading/point_picking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/numbers.h"
#include "fake_cad.h"
#include "platform/errors.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::FakeCad;
using ::testing::IsEmpty;
using IdAnswer = FakeCad::IdAnswer;

class PickTest : public ::testing::Test {
 protected:
  PickTest() {
    cad.Start();
    options.intersection = false;
    grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  }

  void Pick(std::vector<IdAnswer> answers) {
    cad.idAnswers.assign(answers.begin(), answers.end());
    CadSession session = cad.session();
    PickPoints(grid, options, session, [this](const std::u16string& next) { nextNames.push_back(next); });
  }
  std::vector<std::u16string> Column(int c) const {
    std::vector<std::u16string> cells;
    for (int r = 1; r < grid.RowCount(); ++r) cells.push_back(grid.Cell(r, c));
    return cells;
  }
  // Rows 1 to `rows` with X values, named Q1, Q2, ...
  void FillRows(int rows, int total) {
    grid.SetRowCount(total + 1);
    for (int r = 1; r <= rows; ++r) {
      grid.SetCell(r, 0, u"Q" + FormatInt(r));
      grid.SetCell(r, 1, u"1");
    }
  }

  FakeCad cad;
  PointPickOptions options;
  GridTable grid{2, 5};
  std::vector<std::u16string> nextNames;
};

const IdAnswer kCancel{};
IdAnswer At(long double x, long double y, long double z = 0) {
  return {TAcadPoint{x, y, z}, 2};
}

TEST_F(PickTest, EmptyListAsksNothingAndNumbersFromRowOne) {
  options.decimals = 2;
  Pick({At(12.3456L, 5, 1), At(20, 5, 1), kCancel});
  EXPECT_THAT(cad.ui.Texts(u"message"), IsEmpty());
  EXPECT_THAT(grid.RowAt(1), ElementsAre(u"A-1", u"12.35", u"5.00", u"1.00", u"1"));
  EXPECT_THAT(grid.RowAt(2), ElementsAre(u"A-2", u"20.00", u"5.00", u"1.00", u"2"));
  EXPECT_EQ(grid.RowCount(), 3);
  EXPECT_THAT(nextNames, ElementsAre(u"A-2", u"A-3"));
  EXPECT_FALSE(cad.ui.minimised());
}

TEST_F(PickTest, NamesCountOnFromTheFirstName) {
  struct Case {
    std::u16string first;
    std::vector<std::u16string> names;
  };
  for (const Case& c :
       {Case{u"A-1", {u"A-1", u"A-2", u"A-3"}}, Case{u"A-09", {u"A-9", u"A-10", u"A-11"}},
        Case{u"P10X", {u"P10X", u"P11X", u"P12X"}}, Case{u"ABC", {u"0ABC", u"1ABC", u"2ABC"}},
        Case{u"", {u"0", u"1", u"2"}}, Case{u" 3-9 \t", {u"3-9", u"3-10", u"3-11"}},
        Case{u"K99999999999999999999",
             {u"K99999999999999999999", u"K100000000000000000000", u"K100000000000000000001"}}}) {
    grid.SetRowCount(2);
    grid.SetCell(1, 1, {});
    options.firstName = c.first;
    cad.variables[u"LASTPOINT"] = testing::Pt(0, 0, 0);
    Pick({At(10, 0), At(20, 0), At(30, 0), kCancel});
    EXPECT_THAT(Column(0), ElementsAreArray(c.names))
        << "from \"" << std::string(c.first.begin(), c.first.end()) << '"';
  }
}

TEST_F(PickTest, SplitsAtTheLastRunOfDigits) {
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
  cad.ui.answers = {Answer::Yes};
  Pick({At(10, 0), kCancel});
  EXPECT_THAT(cad.ui.Texts(u"message"),
              ElementsAre(u"Kelvo|現在の座標リストに追加しますか？\r\n  Yes = 追加 / No = 初期化"));
  ASSERT_EQ(grid.RowCount(), 9);
  EXPECT_EQ(grid.Cell(7, 0), u"Q7");
  EXPECT_THAT(grid.RowAt(8), ElementsAre(u"A-1", u"10", u"0", u"0", u"8"));
}

TEST_F(PickTest, NoWritesTheListAgainFromRowOne) {
  FillRows(7, 9);
  cad.ui.answers = {Answer::No};
  Pick({At(10, 0), kCancel});
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(grid.RowAt(1), ElementsAre(u"A-1", u"10", u"0", u"0", u"1"));
}

TEST_F(PickTest, CancellingTheFirstPromptAfterNoOrYes) {
  FillRows(7, 9);
  cad.ui.answers = {Answer::No};
  Pick({kCancel});
  ASSERT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(grid.RowAt(1), ElementsAre(u"", u"", u"", u"", u""));

  FillRows(7, 9);
  grid.SetCell(3, 4, u"x");
  cad.ui.answers = {Answer::Yes};
  Pick({kCancel});
  EXPECT_EQ(grid.RowCount(), 8);
  EXPECT_THAT(Column(4), ElementsAre(u"1", u"2", u"3", u"4", u"5", u"6", u"7"));
}

TEST_F(PickTest, CancelAtTheQuestionDoesNothing) {
  FillRows(2, 2);
  cad.ui.answers = {Answer::Cancel};
  Pick({At(10, 0)});
  EXPECT_THAT(Column(0), ElementsAre(u"Q1", u"Q2"));
  EXPECT_THAT(cad.log, ::testing::Not(::testing::Contains(u"minimise")));
  EXPECT_EQ(cad.typed, u"\x1b");
}

TEST_F(PickTest, APickWithinOneUnitInPlanEndsTheLoop) {
  struct Case {
    TAcadPoint next;
    bool added;
  };
  for (const Case& c : {Case{{11, 0, 0}, false}, Case{{11.0001L, 0, 0}, true}, Case{{10, 0, 50}, false},
                        Case{{10.6L, 0.8L, 0}, false}, Case{{10.6L, 0.81L, 0}, true}}) {
    grid.SetRowCount(2);
    grid.SetCell(1, 1, {});
    cad.variables[u"LASTPOINT"] = testing::Pt(0, 0, 0);
    Pick({At(10, 0), IdAnswer{c.next, 0}, kCancel});
    EXPECT_EQ(grid.RowCount(), c.added ? 3 : 2) << double(c.next.x) << ", " << double(c.next.y);
  }
}

TEST_F(PickTest, TypesIdWithTheIntersectionSnapAndPolls) {
  options.intersection = true;
  Pick({{TAcadPoint{10, 0, 0}, 3}, kCancel});
  EXPECT_EQ(cad.typed, u"\x1b\x1bID\r_int\r\x1bID\r_int\r");
  EXPECT_EQ(grid.RowCount(), 2);
  // Per pass 100 ms after typing, then 100 ms between busy polls; 100 ms before and after.
  EXPECT_EQ(cad.ui.now(), 100 + 100 + (100 + 3 * 100) + 100 + 100);
}

TEST_F(PickTest, LabelsGoOnTheNameLayerWithTheScaledHeight) {
  options.plotNames = true;
  options.textHeight = u"2";
  cad.variables[u"DIMSCALE"] = Variant::Real(500);
  Pick({At(10, 20, 3), kCancel});
  ASSERT_EQ(cad.addedTexts.size(), 1u);
  EXPECT_EQ(cad.addedTexts[0].text, u"A-1");
  EXPECT_EQ(cad.addedTexts[0].at, testing::Pt(10, 20, 3));
  EXPECT_EQ(cad.addedTexts[0].height, 1000);
  EXPECT_EQ(cad.addedTexts[0].layer, u"KELVO_TEXTPT");
  EXPECT_TRUE(cad.addedTexts[0].updated);
  EXPECT_THAT(cad.layers, ElementsAre(u"0", u"KELVO_TEXTPT"));

  options.heightByDimscale = false;
  options.textHeight = u"big";
  cad.ui.answers = {Answer::No};
  Pick({At(30, 20, 3), kCancel});
  EXPECT_EQ(cad.addedTexts.back().height, 2.5);
  EXPECT_THAT(cad.layers, ElementsAre(u"0", u"KELVO_TEXTPT"));  // found again, ASCII case ignored
}

TEST_F(PickTest, LayerIsMadeEvenWithoutLabelsAndFoundWhateverItsCase) {
  options.nameLayer = u"kelvo_textpt";
  Pick({kCancel});
  EXPECT_THAT(cad.layers, ElementsAre(u"0", u"kelvo_textpt"));
  EXPECT_THAT(cad.addedTexts, IsEmpty());
  cad.layers = {u"0", u"KELVO_TEXTPT"};
  Pick({kCancel});
  EXPECT_THAT(cad.layers, ElementsAre(u"0", u"KELVO_TEXTPT"));
}

TEST_F(PickTest, ARefusedLabelStillAddsTheRow) {
  options.plotNames = true;
  cad.failAddText = true;
  Pick({At(10, 0), kCancel});
  EXPECT_THAT(Column(0), ElementsAre(u"A-1"));
  EXPECT_THAT(nextNames, ElementsAre(u"A-2"));
}

TEST_F(PickTest, AFailingStateQueryEndsTheLoopQuietly) {
  cad.failStateQuery = true;
  Pick({At(10, 0)});
  EXPECT_EQ(grid.RowCount(), 2);
  EXPECT_THAT(cad.ui.Texts(u"message"), IsEmpty());
  EXPECT_FALSE(cad.ui.minimised());
}

TEST_F(PickTest, AnUnansweredPromptIsGivenUpAfterTenMinutes) {
  Pick({{TAcadPoint{10, 0, 0}, 1 << 30}});
  EXPECT_THAT(grid.RowAt(1), ElementsAre(u"", u"", u"", u"", u""));
  EXPECT_EQ(cad.quiescentPolls, kPickAnswerPollLimit);
  // The prompt is cancelled in the CAD and the window comes back.
  EXPECT_EQ(cad.typed, u"\x1b\x1bID\r\x1b");
  EXPECT_FALSE(cad.ui.minimised());
  EXPECT_EQ(cad.ui.now(), 100 + 100 + 600'000 + 100);
}

TEST_F(PickTest, AnAnswerJustInsideTheBoundCounts) {
  Pick({{TAcadPoint{10, 0, 0}, kPickAnswerPollLimit - 1}, kCancel});
  EXPECT_THAT(Column(0), ElementsAre(u"A-1"));
}

TEST_F(PickTest, UnreadableLastPointReachesTheCallerWithTheWindowBack) {
  cad.variables.erase(u"LASTPOINT");
  CadSession session = cad.session();
  EXPECT_THROW(PickPoints(grid, options, session, {}), AutomationError);
  EXPECT_FALSE(cad.ui.minimised());
}

TEST(PickWithoutCad, DoesNothing) {
  FakeCad cad;
  GridTable grid(2, 5);
  CadSession session = cad.session();
  PickPoints(grid, {}, session, {});
  EXPECT_THAT(cad.log, IsEmpty());
  EXPECT_THAT(cad.ui.events(), IsEmpty());
}

}  // namespace
}  // namespace kelvo
