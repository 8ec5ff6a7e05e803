/*
 * Checks that the list's undo history restores whole tables exactly, names its steps, and stays
 * within its memory limits. A step is recorded by calling Begin on the list before a change and
 * Commit with a label after it; Undo and Redo then rewrite the same list and return that label, or
 * nothing when no step is left. The tests take copies of all rows around each change and compare
 * them with what the history gives back.
 */
#include "listedit/list_history.h"

#include <gtest/gtest.h>

#include <functional>

#include "grid_fixture.h"
#include "listedit/list_commands.h"
#include "listedit/sorting.h"

namespace kelvo {
namespace {

using testing::PointList;

// Row 0 is included, because a step may change the header as well as the data rows.
std::vector<GridTable::Row> AllRows(const GridTable& grid) {
  std::vector<GridTable::Row> rows;
  for (int r = 0; r < grid.RowCount(); ++r) rows.push_back(grid.RowTexts(r));
  return rows;
}

struct Change {
  const char* what;
  std::function<void(GridTable&)> apply;
};

// Every kind of change: at the top, the middle, the end, rows added and rows taken away, every row
// moved, the list replaced or emptied, the header itself.
TEST(ListHistory, UndoGivesBackTheListAsItWasAndRedoAsTheChangeLeftIt) {
  const Change changes[] = {
      {"a cell edited", [](GridTable& g) { g.SetCell(3, 1, u"-34560.125"); }},
      {"the first row edited", [](GridTable& g) { g.SetCell(1, 0, u"KBM-1"); }},
      {"the last row emptied", [](GridTable& g) { g.ClearRow(g.RowCount() - 1); }},
      {"three lines pasted past the end",
       [](GridTable& g) {
         // The list below has six data rows, so three lines from row 5 overwrite rows 5 and 6 and
         // add row 7. One step thus holds both edited and added rows.
         PasteAtCurrentCell(g, {5, 0}, {0, 5, 0, 5}, u"N1\t1\t2\r\nN2\t3\t4\r\nN3\t5\t6\r\n");
       }},
      {"a row inserted in the middle",
       [](GridTable& g) {
         // The new row is added at the end and then moved up to row 2, pushing the rows from there
         // on down by one.
         g.SetRowCount(g.RowCount() + 1);
         g.MoveRow(g.RowCount() - 1, 2);
       }},
      {"a row deleted in the middle",
       [](GridTable& g) { g.MoveRow(2, g.RowCount() - 1), g.SetRowCount(g.RowCount() - 1); }},
      {"sorted by name",
       [](GridTable& g) {
         // Sorting carries the old PLOT No. texts along with their rows, so the numbers have to be
         // written again afterwards.
         SortRowsByName(g, 0);
         g.Renumber(kPlotNoColumn);
       }},
      {"a repeat tidied away",
       [](GridTable& g) {
         // Rows 2 and 3 share the name P2 but differ in X and Y. Copying the whole row makes a
         // true repeat, which the tidy then removes.
         g.SetRow(3, g.RowTexts(2));
         TidyRows(g);
       }},
      {"cleared", [](GridTable& g) { ClearDisplayedData(g); }},
      {"replaced by one row", [](GridTable& g) { g = PointList({u"X"}); }},
      {"emptied to its header", [](GridTable& g) { g.SetRowCount(1); }},
      {"the header changed", [](GridTable& g) { g.SetCell(0, 1, u" Y座標"); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    GridTable list = PointList({u"P10", u"P2", u"P2", u"", u"Q1", u"P1"});
    // Numbered before the copy is taken, so an undo must also bring back the old numbers.
    list.Renumber(kPlotNoColumn);
    const auto before = AllRows(list);
    ListHistory history;
    history.Begin(list);
    c.apply(list);
    const auto after = AllRows(list);
    // A change that left no step would make the undo checks below meaningless, so the test stops
    // here.
    ASSERT_TRUE(history.Commit(list, u"変更"));
    // The second round shows that going back and forth does not use up or damage the step.
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(history.Undo(list), std::optional<std::u16string>(u"変更"));
      EXPECT_EQ(AllRows(list), before);
      EXPECT_EQ(history.Redo(list), std::optional<std::u16string>(u"変更"));
      EXPECT_EQ(AllRows(list), after);
    }
  }
}

TEST(ListHistory, StepsGoBackInTurnAndANewChangeEndsTheRedo) {
  GridTable list = PointList({u"A", u"B"});
  ListHistory history;
  EXPECT_EQ(history.Undo(list), std::nullopt);

  history.Begin(list);
  EXPECT_FALSE(history.Commit(list, u"何もしない"));  // no change, no step
  EXPECT_EQ(history.undoCount(), 0u);

  const auto start = AllRows(list);
  history.Begin(list);
  list.SetCell(1, 0, u"A1");
  history.Commit(list, u"セルの編集");
  const auto edited = AllRows(list);
  history.Begin(list);
  SortRowsByName(list, 0);
  // A1 and B are already in name order, so the sort moves nothing. This edit is what makes the
  // commit record a step.
  list.SetCell(2, 0, u"C");
  history.Commit(list, u"並べ替え");

  EXPECT_EQ(history.Undo(list), std::optional<std::u16string>(u"並べ替え"));
  EXPECT_EQ(AllRows(list), edited);
  EXPECT_EQ(history.Undo(list), std::optional<std::u16string>(u"セルの編集"));
  EXPECT_EQ(AllRows(list), start);
  EXPECT_EQ(history.Undo(list), std::nullopt);

  EXPECT_EQ(history.Redo(list), std::optional<std::u16string>(u"セルの編集"));
  // The sort step can still be redone at this point. Committing a new change drops it, leaving the
  // cell edit and the paste as the two steps to undo.
  history.Begin(list);
  list.SetCell(2, 1, u"9");
  history.Commit(list, u"貼り付け");
  EXPECT_EQ(history.Redo(list), std::nullopt);
  EXPECT_EQ(history.undoCount(), 2u);
}

// However large the steps, the last twenty stay; older ones go once the budget is spent.
TEST(ListHistory, KeepsTwentyStepsBeyondItsBudgetAndOlderOnesWithinIt) {
  // A budget of one byte is exceeded at once and leaves only the guaranteed steps; the default
  // budget has room for all 25.
  for (const size_t budget : {size_t{1}, ListHistory::kByteBudget}) {
    SCOPED_TRACE(budget);
    GridTable list = PointList({u"A"});
    ListHistory history(budget);
    std::vector<std::vector<GridTable::Row>> states{AllRows(list)};
    for (int i = 0; i < 25; ++i) {
      history.Begin(list);
      // The cell goes from "x1" to "0", "1" and so on up to "24". Each text differs from the one
      // before, so each commit records a step.
      list.SetCell(1, 1, FormatInt(i));
      history.Commit(list, u"セルの編集");
      states.push_back(AllRows(list));
    }
    const size_t kept = budget == 1 ? ListHistory::kKeptSteps : 25;
    EXPECT_EQ(history.undoCount(), kept);
    for (size_t i = 0; i < kept; ++i) ASSERT_TRUE(history.Undo(list));
    EXPECT_EQ(history.Undo(list), std::nullopt);
    // There are 26 states, the first from before any edit. With 20 steps kept, undoing them all
    // ends at states[5]; with 25 it ends at states[0].
    EXPECT_EQ(AllRows(list), states[25 - kept]);
  }
}

// A cell edit keeps its row; a sort keeps every row's place, not its texts.
TEST(ListHistory, AStepKeepsOnlyWhatItChanged) {
  GridTable list(100001, 5);
  // The names count down as the rows go up, so sorting by name reverses the list and moves every
  // one of its 100000 rows.
  for (int r = 1; r < list.RowCount(); ++r)
    list.SetRow(r, {u"境界" + FormatInt(100001 - r), u"-34560.125", u"12350.250", u"", FormatInt(r)});
  ListHistory history;
  history.Begin(list);
  list.SetCell(50000, 1, u"1");
  history.Commit(list, u"セルの編集");
  EXPECT_LT(history.byteSize(), 400u);

  const auto edited = AllRows(list);
  history.Begin(list);
  SortRowsByName(list, 0);
  list.Renumber(kPlotNoColumn);
  history.Commit(list, u"並べ替え");
  // The limit is ten bytes a row for both steps together. The X text alone has ten characters, so
  // a step that copied the rows' texts could not fit.
  EXPECT_LT(history.byteSize(), 100000u * 10);
  history.Undo(list);
  EXPECT_EQ(AllRows(list), edited);
}

}  // namespace
}  // namespace kelvo
