/*
 * Compares the fast sorting and tidying of the point list with slow, plainly written versions of
 * the same rules. Sorting splits a name into a head and its trailing digits, turns these keys into
 * ranks and asks ExchangeSortOrder for the order, which must equal that of an exchange sort even
 * among equal keys. Tidying drops repeated and empty rows and renumbers the rest. Fixed cases pin
 * down the rules, random lists look for differences, and lists of 60000 rows cover the sizes
 * handled on two threads.
 */
#include "listedit/sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "listedit/exchange_order.h"
#include "listedit/grid_fixture.h"

namespace kelvo {
namespace {

using ::kelvo::testing::Column;
using ::kelvo::testing::PointList;

// The exchange sort as the list has always run it, kept here as the reference that the fast
// sort must match row for row.
template <typename Less>
std::vector<int> ReferenceExchangeOrder(const std::vector<int>& keys, Less less) {
  // order[k] is the original position of the key that ends up at place k; the keys themselves
  // never move.
  std::vector<int> order(keys.size());
  for (size_t p = 0; p < order.size(); ++p) order[p] = static_cast<int>(p);
  const int n = static_cast<int>(keys.size());
  for (int i = 0; i < n - 1; ++i) {
    int held = keys[order[i]];
    for (int j = i + 1; j < n; ++j) {
      // Only a strictly smaller key is exchanged, yet equal keys can still change places. For keys
      // 1, 1, 0 the last swaps with the first, giving the positions 2, 1, 0, so the two equal keys
      // come out reversed.
      if (less(keys[order[j]], held)) {
        std::swap(order[i], order[j]);
        // Place i now holds a smaller key, and the rest of the pass must compare against that one.
        held = keys[order[i]];
      }
    }
  }
  return order;
}

std::vector<int> ReferenceExchangeOrder(const std::vector<int>& keys) {
  return ReferenceExchangeOrder(keys, [](int a, int b) { return a < b; });
}

TEST(ExchangeSortOrder, MatchesTheExchangeSortOnEveryShortSequence) {
  // Every sequence of up to seven keys drawn from three values: all patterns of ties.
  for (int length = 0; length <= 7; ++length) {
    // Three to the power of the length. Length 0 gives one combination, so the empty sequence is
    // tested too.
    int combinations = 1;
    for (int i = 0; i < length; ++i) combinations *= 3;
    for (int code = 0; code < combinations; ++code) {
      std::vector<int> keys;
      // The code's base-3 digits are the keys, lowest digit first: code 5 at length 3 gives 2, 1,
      // 0.
      for (int i = 0, c = code; i < length; ++i, c /= 3) keys.push_back(c % 3);
      // Ranks must be dense: renumber the values that occur.
      std::vector<int> present(3, 0);
      for (int k : keys) present[k] = 1;
      std::vector<int> ranks;
      // A key's rank is the number of smaller values that occur. For keys 2, 0 the value 1 is
      // absent, so the ranks are 1, 0. The value 2 is never below another and needs no term.
      for (int k : keys) ranks.push_back(present[0] * (k > 0) + present[1] * (k > 1));
      ASSERT_EQ(ExchangeSortOrder(ranks), ReferenceExchangeOrder(ranks)) << "code " << code;
    }
  }
}

TEST(ExchangeSortOrder, MatchesTheExchangeSortOnRandomSequences) {
  // A fixed seed repeats the same lists on each run, so a round number in a failure can be found
  // again. The distributions may draw differently with another standard library.
  std::mt19937 random(20230210);
  for (int round = 0; round < 400; ++round) {
    const int n = std::uniform_int_distribution<int>(2, 300)(random);
    // The number of possible values runs from one, where all keys tie, up to n, where ties are
    // few.
    const int distinct = std::uniform_int_distribution<int>(1, n)(random);
    std::vector<int> keys(static_cast<size_t>(n));
    for (int& k : keys) k = std::uniform_int_distribution<int>(0, distinct - 1)(random);
    std::vector<int> sortedKeys = keys;
    std::sort(sortedKeys.begin(), sortedKeys.end());
    // Sorting and removing repeats leaves each value once, and its index there is its dense rank:
    // keys 7, 2, 7 leave 2, 7 and give the ranks 1, 0, 1.
    sortedKeys.erase(std::unique(sortedKeys.begin(), sortedKeys.end()), sortedKeys.end());
    std::vector<int> ranks;
    for (int k : keys)
      ranks.push_back(
          static_cast<int>(std::lower_bound(sortedKeys.begin(), sortedKeys.end(), k) - sortedKeys.begin()));
    ASSERT_EQ(ExchangeSortOrder(ranks), ReferenceExchangeOrder(ranks)) << "round " << round;
  }
}

std::vector<std::u16string> Names(const GridTable& grid) {
  return Column(grid, 0);
}

TEST(SplitTrailingNumber, SplitsTheTrailingAsciiDigits) {
  struct Case {
    // The digits stay text, so leading zeros survive ("07") and a number too long for an integer
    // is still split off whole.
    std::u16string text, head, digits;
  } cases[] = {
      {u"P-12", u"P-", u"12"},
      {u"BM", u"BM", u""},
      {u"12", u"", u"12"},
      {u"No.07", u"No.", u"07"},
      {u"", u"", u""},
      {u"A1B", u"A1B", u""},
      {u"P１２", u"P１２", u""},  // full-width digits are not digits here
      {u"X99999999999", u"X", u"99999999999"},
  };
  for (const Case& c : cases) {
    const TrailingNumber split = SplitTrailingNumber(c.text);
    EXPECT_EQ(split.head, c.head);
    EXPECT_EQ(split.digits, c.digits);
    EXPECT_EQ(split.found(), !c.digits.empty());
  }
}

TEST(SortRows, OrdersByNameAndByNumber) {
  struct Case {
    std::vector<std::u16string> names;
    // By number, heads are ignored and a name without digits counts as 0. In the first case Q1 and
    // P1 tie at 1, and the exchanges leave Q1 in front.
    std::vector<std::u16string> byName, byNumber;
  } cases[] = {
      {{u"P10", u"P2", u"Q1", u"P1"}, {u"P1", u"P2", u"P10", u"Q1"}, {u"Q1", u"P1", u"P2", u"P10"}},
      {{u"Q5", u"P3", u"P1"}, {u"P1", u"P3", u"Q5"}, {u"P1", u"P3", u"Q5"}},
      {{u"a1", u"B1", u"A"}, {u"A", u"B1", u"a1"}, {u"A", u"B1", u"a1"}},
      {{u"BM", u"BM1", u"BM0"}, {u"BM", u"BM0", u"BM1"}, {u"BM", u"BM0", u"BM1"}},
      // A trailing number beyond 32 bits counts as 0.
      {{u"P1", u"P99999999999", u"P0"}, {u"P99999999999", u"P0", u"P1"}, {u"P99999999999", u"P0", u"P1"}},
      // Equal numbers: the exchange sort carries A1 behind B1 (a stable sort would keep A1 first).
      {{u"X2", u"A1", u"B1", u"Z0"}, {u"A1", u"B1", u"X2", u"Z0"}, {u"Z0", u"B1", u"A1", u"X2"}},
  };
  for (const Case& c : cases) {
    GridTable byName = PointList(c.names);
    SortRowsByName(byName, 0);
    EXPECT_EQ(Names(byName), c.byName);
    // This sort gets a new list in the original order, because the places of equal keys depend on
    // the order the sort starts from.
    GridTable byNumber = PointList(c.names);
    SortRowsByNumber(byNumber, 0);
    EXPECT_EQ(Names(byNumber), c.byNumber);
  }
}

TEST(SortRows, MovesWholeRowsAndLeavesShortListsAlone) {
  GridTable grid = PointList({u"P2", u"P1"});
  grid.SetCell(1, 3, u"5");
  // The row takes this text along to row 2, which shows that SortRowsByName does not renumber;
  // callers that want fresh numbers must do so themselves.
  grid.SetCell(1, 4, u"old");
  SortRowsByName(grid, 0);
  EXPECT_EQ(grid.RowTexts(2), (GridTable::Row{u"P2", u"x1", u"y1", u"5", u"old"}));

  GridTable one = PointList({u"Z9"});
  const GridTable before = one;
  SortRowsByName(one, 0);
  SortRowsByNumber(one, 0);
  EXPECT_EQ(one.RowTexts(1), before.RowTexts(1));
}

// Names drawn from a small set so that keys repeat often; whole rows compared with the
// reference exchange sort run on the grid itself.
TEST(SortRows, MatchesTheExchangeSortOnRandomListsWithRepeatedNames) {
  // Heads that agree in their first four units, or differ only by NUL units, and characters
  // beyond the first plane; names the grid keeps in UTF-8 (ASCII, kanji before digits, a long
  // head mostly of ASCII) and in units.
  using namespace std::string_literals;
  // P1 and P01 have equal keys although their texts differ, and so do P and P2147483648, one past
  // the 32-bit maximum. The s suffix keeps NUL units that would otherwise end the text. The name
  // of NUL and "1" is spelled as a list because "\01" would be read as a single octal escape.
  const std::vector<std::u16string> pool = {u"",
                                            u"P1",
                                            u"P01",
                                            u"P2",
                                            u"P10",
                                            u"p1",
                                            u"BM",
                                            u"BM0",
                                            u"A-1",
                                            u"12",
                                            u"Q",
                                            u"P",
                                            u"P99999999999",
                                            u"P2147483647",
                                            u"P2147483648",
                                            u"ABCD",
                                            u"ABCD1",
                                            u"ABCDE",
                                            u"ABCDE2",
                                            u"ABCDF",
                                            u"A\0"s,
                                            u"\0"s,
                                            u"A\0\0\0\0"s,
                                            {u'\0', u'1'},
                                            u"\U0002000B1",
                                            u"\uFFFF",
                                            u"測点2",
                                            u"境界12-3",
                                            u"境界12-",
                                            u"境界1-45",
                                            u"ée7",
                                            u"ABCDEFGHI境1",
                                            u"ABCDEFGHI境2",
                                            u"ABCDEFGHIé"};
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    const int n = std::uniform_int_distribution<int>(2, 120)(random);
    std::vector<std::u16string> names;
    for (int i = 0; i < n; ++i)
      names.push_back(pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(random)]);
    for (bool byName : {true, false}) {
      GridTable fast = PointList(names);
      // Copied before either sort runs, so both start from the same rows.
      GridTable reference = fast;
      std::vector<std::pair<std::u16string, int32_t>> keys;
      for (int r = 1; r <= n; ++r) {
        const TrailingNumber split = SplitTrailingNumber(reference.Cell(r, 0));
        // Pairs compare by head first and then by number. An empty head for every row leaves the
        // number alone to decide, and value_or(0) covers both missing digits and numbers out of
        // range.
        keys.emplace_back(byName ? split.head : u"", ParseInt(split.digits).value_or(0));
      }
      // The reference runs on the keys of rows 1..n and moves rows as it exchanges them.
      for (int i = 1; i <= n - 1; ++i) {
        // Rows count from 1 and keys from 0, so row i has its key at i - 1.
        auto held = keys[i - 1];
        for (int j = i + 1; j <= n; ++j) {
          if (keys[j - 1] < held) {
            reference.ExchangeRows(i, j);
            // The keys must move together with the rows, or later comparisons would use the key of
            // another row.
            std::swap(keys[i - 1], keys[j - 1]);
            held = keys[i - 1];
          }
        }
      }
      byName ? SortRowsByName(fast, 0) : SortRowsByNumber(fast, 0);
      // Whole rows are compared because PointList gives each row its own X and Y texts. Two rows
      // with the same name in the wrong order would go unnoticed by names alone.
      for (int r = 1; r <= n; ++r)
        ASSERT_EQ(fast.RowTexts(r), reference.RowTexts(r)) << "round " << round << " row " << r;
    }
  }
}

// A long list is sorted on two threads: its rows must come out where the exchange sort puts them,
// here found from the keys' ranks (the order of equal keys is ExchangeSortOrder's, tested above).
TEST(SortRows, ALongListComesOutInTheOrderOfItsKeys) {
  const std::vector<std::u16string> heads = {u"境界12-", u"境界1-", u"P", u"ABCDEFGHI境", u"", u"Q\u00e9"};
  std::mt19937 random(3);
  std::vector<std::u16string> names;
  // Six heads with fewer than 3001 numbers allow at most 18000 different keys, so 60000 names are
  // bound to repeat them. About one name in five gets no digits and ties with the same head
  // followed by 0.
  for (int i = 0; i < 60000; ++i)
    names.push_back(heads[random() % heads.size()] + (random() % 5 ? FormatInt(random() % 3000) : u""));
  for (bool byName : {true, false}) {
    std::vector<std::pair<std::u16string, int32_t>> keys;
    for (const std::u16string& name : names) {
      const TrailingNumber split = SplitTrailingNumber(name);
      keys.emplace_back(byName ? split.head : u"", ParseInt(split.digits).value_or(0));
    }
    // The row-by-row reference would take far too many comparisons at this length, so the expected
    // order comes from dense ranks, built by sorting the keys and dropping repeats.
    std::vector<std::pair<std::u16string, int32_t>> distinct = keys;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<int> ranks;
    for (const auto& key : keys)
      ranks.push_back(
          static_cast<int>(std::lower_bound(distinct.begin(), distinct.end(), key) - distinct.begin()));
    const std::vector<int> order = ExchangeSortOrder(ranks);
    GridTable grid = PointList(names);
    byName ? SortRowsByName(grid, 0) : SortRowsByNumber(grid, 0);
    // order[k] is the starting position, from 0, of the row that belongs at place k, and the X
    // text tells where a row started. If order[0] is 4, row 1 must hold "x5".
    for (size_t k = 0; k < order.size(); ++k)
      ASSERT_EQ(grid.Cell(static_cast<int>(k) + 1, 1), u"x" + FormatInt(order[k] + 1)) << "row " << k + 1;
  }
}

TEST(TidyRows, KeepsTheTopmostOfRepeatedRowsAndDropsEmptyOnes) {
  struct Case {
    const char* what;
    std::vector<GridTable::Row> rows;      // name, X, Y, Z
    std::vector<GridTable::Row> expected;  // name, X, Y, Z, PLOT No.
  } cases[] = {
      {"repeat of the first row",
       {{u"P1", u"10", u"20", u"0"}, {u"P2", u"30", u"40", u"0"}, {u"P1", u"10", u"20", u"0"}},
       {{u"P1", u"10", u"20", u"0", u"1"}, {u"P2", u"30", u"40", u"0", u"2"}}},
      {"different Z texts",
       {{u"P1", u"10", u"20", u""}, {u"P1", u"10", u"20", u"0"}},
       {{u"P1", u"10", u"20", u"", u"1"}, {u"P1", u"10", u"20", u"0", u"2"}}},
      {"texts, not numbers",
       {{u"P1", u"100", u"1", u"1"}, {u"P1", u"100.0", u"1", u"1"}},
       {{u"P1", u"100", u"1", u"1", u"1"}, {u"P1", u"100.0", u"1", u"1", u"2"}}},
      {"case matters",
       {{u"p1", u"1", u"1", u"1"}, {u"P1", u"1", u"1", u"1"}},
       {{u"p1", u"1", u"1", u"1", u"1"}, {u"P1", u"1", u"1", u"1", u"2"}}},
      {"empty row between",
       {{u"A", u"1", u"2", u"3"}, {u"", u"", u"", u""}, {u"B", u"1", u"2", u"3"}},
       {{u"A", u"1", u"2", u"3", u"1"}, {u"B", u"1", u"2", u"3", u"2"}}},
      {"nothing left", {{u"", u"", u"", u""}, {u"", u"", u"", u""}}, {}},
      {"one empty row stays", {{u"", u"", u"", u""}}, {{u"", u"", u"", u"", u"1"}}},
      {"one row", {{u"P1", u"1", u"2", u"3"}}, {{u"P1", u"1", u"2", u"3", u"1"}}},
  };
  for (const Case& c : cases) {
    GridTable grid(static_cast<int>(c.rows.size()) + 1, 5);
    for (size_t r = 0; r < c.rows.size(); ++r) {
      for (int col = 0; col < 4; ++col) grid.SetCell(static_cast<int>(r) + 1, col, c.rows[r][col]);
      // The old text must give way to a new number in every row that stays.
      grid.SetCell(static_cast<int>(r) + 1, 4, u"old");
    }
    TidyRows(grid);
    // The count has to match before the rows are read, since the loop below relies on the expected
    // rows being there. Two empty rows leave no data row at all, while a single empty row is kept
    // and numbered.
    ASSERT_EQ(grid.DataRowCount(), static_cast<int>(c.expected.size())) << c.what;
    for (size_t r = 0; r < c.expected.size(); ++r)
      EXPECT_EQ(grid.RowTexts(static_cast<int>(r) + 1), c.expected[r]) << c.what;
  }
}

}  // namespace
}  // namespace kelvo

namespace kelvo {
namespace {

// The tidy as described row by row: a row goes when any row above it has the same four texts,
// or when it is empty.
std::vector<GridTable::Row> ReferenceTidy(const GridTable& grid) {
  std::vector<GridTable::Row> kept;
  for (int r = 1; r < grid.RowCount(); ++r) {
    bool empty = true, repeated = false;
    for (int c = 0; c < 4; ++c) empty = empty && grid.Cell(r, c).empty();
    // Rows that were themselves dropped are compared too. This changes nothing: a dropped row is
    // either empty or repeats a row further up that was kept.
    for (int above = 1; above < r && !repeated; ++above) {
      bool same = true;
      for (int c = 0; c < 4; ++c) same = same && grid.Cell(above, c) == grid.Cell(r, c);
      repeated = same;
    }
    // The row keeps its old PLOT No. here, so the caller has to put in the new number before
    // comparing.
    if (!empty && !repeated) kept.push_back(grid.RowTexts(r));
  }
  return kept;
}

// A long list is tidied on two threads, each with a table of its own: a row and its repeats must
// meet in one of them.
TEST(TidyRows, KeepsTheFirstOfEveryRowOfALongList) {
  std::mt19937 random(13);
  constexpr int kRows = 60000;
  GridTable grid(kRows + 1, 5);
  for (int r = 1; r <= kRows; ++r) {
    // The row is left as the new table made it, with all its cells empty.
    if (random() % 50 == 0) continue;  // an empty row
    // All four compared texts follow from the point number, so two rows with the same point are
    // full repeats. With 20000 points for nearly 60000 filled rows there are many of them.
    const int point = static_cast<int>(random() % 20000);
    grid.SetRow(r,
                {u"境界" + FormatInt(point), FormatInt(point % 7), u"1.5", point % 3 ? u"" : u"2", u"old"});
  }
  std::set<GridTable::Row> seen;
  std::vector<GridTable::Row> expected;
  for (int r = 1; r <= kRows; ++r) {
    GridTable::Row row = grid.RowTexts(r);
    // Every filled row has a name, so an empty name is enough to recognise an empty row.
    if (row[0].empty()) continue;
    // PLOT No. does not count in the comparison, so it is blanked before the row goes into the
    // set.
    row[4].clear();
    // The insertion fails for a row already seen, so the topmost one is kept. The set takes the
    // place of comparing with every row above, which would be slow at this length.
    if (!seen.insert(row).second) continue;
    row[4] = FormatInt(static_cast<int64_t>(expected.size()) + 1);
    expected.push_back(row);
  }
  TidyRows(grid);
  ASSERT_EQ(grid.DataRowCount(), static_cast<int>(expected.size()));
  for (size_t k = 0; k < expected.size(); ++k) ASSERT_EQ(grid.RowTexts(static_cast<int>(k) + 1), expected[k]);
}

TEST(TidyRows, MatchesTheRowByRowRuleOnRandomLists) {
  std::mt19937 random(11);
  // "1" and "1.0" are equal as numbers but not as texts, so they must not make two rows repeats.
  // With four texts in four columns there are only 256 different rows, and repeats are frequent.
  const std::vector<std::u16string> texts = {u"", u"1", u"P1", u"1.0"};
  for (int round = 0; round < 300; ++round) {
    // At least two rows, because TidyRows keeps a single empty row while ReferenceTidy would drop
    // it.
    const int n = std::uniform_int_distribution<int>(2, 60)(random);
    GridTable grid(n + 1, 5);
    for (int r = 1; r <= n; ++r) {
      for (int c = 0; c < 4; ++c)
        grid.SetCell(r, c, texts[std::uniform_int_distribution<size_t>(0, 3)(random)]);
      // These numbers, from 101 up, differ in every row. A tidy that compared them would find no
      // repeats, and one that did not renumber would leave them visible.
      grid.SetCell(r, 4, FormatInt(100 + r));
    }
    // Worked out before the tidy, which changes the grid in place.
    std::vector<GridTable::Row> expected = ReferenceTidy(grid);
    for (size_t k = 0; k < expected.size(); ++k) expected[k][4] = FormatInt(static_cast<int64_t>(k) + 1);
    TidyRows(grid);
    ASSERT_EQ(grid.DataRowCount(), static_cast<int>(expected.size())) << "round " << round;
    for (size_t k = 0; k < expected.size(); ++k)
      ASSERT_EQ(grid.RowTexts(static_cast<int>(k) + 1), expected[k]);
  }
}

}  // namespace
}  // namespace kelvo
