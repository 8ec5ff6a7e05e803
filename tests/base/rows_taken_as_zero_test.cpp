/*
 * Checks the search for list rows whose coordinate texts are not numbers and would count as 0, and
 * the status text made from its result. The tests build a grid with List, name the columns to
 * search and compare the count and row numbers found. A number too large for a double raises an
 * exception instead of counting as a row.
 */
#include "base/rows_taken_as_zero.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

GridTable List(const std::vector<std::vector<std::u16string>>& rows) {
  // Grid row 0 stays unset, so rows[0] lands in row 1 and reported numbers count from 1. Column 0
  // holds the name, columns 1 to 3 the coordinates.
  GridTable grid(static_cast<int>(rows.size()) + 1, 4);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      grid.SetCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return grid;
}

TEST(RowsTakenAsZero, NameTheRowsWithATextThatIsNoNumber) {
  const GridTable list = List({
      {u"P1", u"1", u"2", u"3"},
      {u"P2", u"", u"  ", u""},    // empty cells are no text taken as 0
      {u"P3", u"4m", u"x", u"3"},  // two cells, one row
      {u"P4", u"１２",
       u"\u2212"
       u"5",
       u"-0"},  // full width reads
      {u"P5", u"1", u"2", u"1,5"},
  });
  const RowsTakenAsZero xyz = FindRowsTakenAsZero(list, {1, 2, 3});
  EXPECT_EQ(xyz.count, 2);
  EXPECT_EQ(xyz.first, (std::vector<int>{3, 5}));
  EXPECT_EQ(TakenAsZeroStatus(xyz), u" 数値でないため 0 とした行: 2 行 (3, 5)");
  // Without column 3 the "1,5" of row 5 is not looked at, which leaves row 3 alone.
  EXPECT_EQ(FindRowsTakenAsZero(list, {1, 2}).count, 1);
  // The predicate keeps row 3 out, the one row with a bad text in column 1.
  EXPECT_EQ(FindRowsTakenAsZero(list, {1}, [](int row) { return row != 3; }).count, 0);
  EXPECT_EQ(TakenAsZeroStatus({}), u"");
}

TEST(RowsTakenAsZero, NameTheFirstFiveAndCountTheRest) {
  std::vector<std::vector<std::u16string>> rows(8, {u"P", u"x", u"y", u"z"});
  const RowsTakenAsZero found = FindRowsTakenAsZero(List(rows), {1, 2, 3});
  EXPECT_EQ(found.count, 8);
  EXPECT_EQ(TakenAsZeroRowList(found), u"1, 2, 3, 4, 5, …");
}

TEST(RowsTakenAsZero, ANumberBeyondADoubleIsRefusedWithItsRow) {
  for (const char16_t* text : {u"1e309", u"-1e400", u"1e99999", u"１ｅ４００"}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
    const GridTable list = List({{u"P1", u"1", u"2", u"3"}, {u"P2", u"1", u"2", text}});
    if (std::u16string_view(text) == u"１ｅ４００") {  // a full-width letter: no number at all
      EXPECT_EQ(FindRowsTakenAsZero(list, {1, 2, 3}).count, 1);
      continue;
    }
    try {
      FindRowsTakenAsZero(list, {1, 2, 3});
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.message(), u"2 行目の '" + std::u16string(text) + u"' は扱える数値の範囲を超えています.");
    }
  }
  EXPECT_FALSE(IsBeyondDoubleRange(u"1e-99999")) << "a tiny number is near 0, not beyond";
  // A zero mantissa stays 0 whatever its exponent.
  EXPECT_FALSE(IsBeyondDoubleRange(u"0e99999"));
  EXPECT_FALSE(IsBeyondDoubleRange(u"1e"));
}

}  // namespace
}  // namespace kelvo
