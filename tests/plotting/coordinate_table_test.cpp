/*
 * Checks the coordinate table that is drawn as DXF: where its rules and texts stand, how its
 * values are rounded, and which numbers of decimals are accepted. Most tests go through Compose,
 * which collects the drawing's tags in memory; Table then turns the LINE and TEXT entities back
 * into strings, so that position and number format are compared together. One test compares a
 * complete composed file with a golden file instead. The table's top left corner is the origin and
 * rows go down, so y values are zero or negative.
 */
#include "plotting/coordinate_table.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::EntitiesOfType;
using plotting_test::EntityAt;
using plotting_test::PointList;
using plotting_test::TextOf;

// Two points with five cells each. The values 150.5 and 250.25 have fewer decimals than the three
// the golden file test asks for, so padding with zeros is covered too.
GridTable TwoRows() {
  return PointList({{u"A-1", u"100", u"200", u"10", u"1"}, {u"A-2", u"150.5", u"250.25", u"11", u"2"}});
}

TEST(CoordinateTable, TheWorkedExampleMatchesTheGoldenFile) {
  plotting_test::ExpectMatchesGolden(ComposeTableDxf(TwoRows(), TableOptions{}, false, 1.0, 3),
                                     "table_two_rows.dxf");
}

// The composed drawing as flat tags, with views that keep the texts as written. Comparing strings
// rather than numbers lets a test tell "0.0" from "0.00000000".
struct Table {
  std::vector<DxfTag> tags;

  // (x1, y1, x2, y2) texts of every LINE, in file order.
  std::vector<std::vector<std::u16string>> Lines() const {
    std::vector<std::vector<std::u16string>> lines;
    for (size_t at : EntitiesOfType(tags, u"LINE")) {
      std::vector<std::u16string> ends;
      // The ends are taken in the order the groups are written (10, 20, 11, 21), not sorted by
      // code; tests that index into a line, such as [0][2] for the right end, depend on that
      // order.
      for (const auto& tag : EntityAt(tags, at))
        if (tag.code == 10 || tag.code == 20 || tag.code == 11 || tag.code == 21) ends.push_back(TextOf(tag));
      lines.push_back(ends);
    }
    return lines;
  }
  // Every TEXT as "text @ x, y / alignment / width".
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (size_t at : EntitiesOfType(tags, u"TEXT")) {
      // Declared inside the loop, so a group that an entity lacks shows as an empty string and not
      // as the value of the entity before it.
      std::string text, x, y, align, width;
      for (const auto& tag : EntityAt(tags, at)) {
        if (tag.code == 1) text = ToUtf8(TextOf(tag));
        if (tag.code == 10) x = ToUtf8(TextOf(tag));
        if (tag.code == 20) y = ToUtf8(TextOf(tag));
        // Group 72 is the horizontal alignment: 0 left, 1 centred, 2 right.
        if (tag.code == 72) align = ToUtf8(TextOf(tag));
        if (tag.code == 41) width = ToUtf8(TextOf(tag));
      }
      texts.push_back(text + " @ " + x + ", " + y + " / " + align + " / " + width);
    }
    return texts;
  }
};

// Composes into a collector instead of a byte stream, so texts stay readable and no code page
// conversion gets in the way. The defaults are the plain case: X before Y, factor 1, three
// decimals.
Table Compose(const GridTable& grid, const TableOptions& options, bool yx = false, double sizeFactor = 1.0,
              int decimals = 3) {
  DxfTagCollector collector;
  ComposeTableDxf(collector, grid, options, yx, sizeFactor, decimals);
  return {std::move(collector.tags)};
}

// Rows are 5 high and the columns 25, 30 and 30 wide, which puts the vertical rules at 0, 25, 55
// and 85. The horizontal rules come first, from top to bottom, then the vertical ones from left to
// right. A rule's fixed start is the literal "0.0", while computed coordinates have eight
// decimals.
TEST(CoordinateTable, OneDataRowHasThreeHorizontalAndFourVerticalRules) {
  const Table t = Compose(PointList({{u"A", u"1", u"2", u"3"}}), TableOptions{});
  using L = std::vector<std::u16string>;
  EXPECT_EQ(t.Lines(), (std::vector<L>{
                           L{u"0.0", u"0.00000000", u"85.00000000", u"0.00000000"},
                           L{u"0.0", u"-5.00000000", u"85.00000000", u"-5.00000000"},
                           L{u"0.0", u"-10.00000000", u"85.00000000", u"-10.00000000"},
                           L{u"0.00000000", u"0.0", u"0.00000000", u"-10.00000000"},
                           L{u"25.00000000", u"0.0", u"25.00000000", u"-10.00000000"},
                           L{u"55.00000000", u"0.0", u"55.00000000", u"-10.00000000"},
                           L{u"85.00000000", u"0.0", u"85.00000000", u"-10.00000000"},
                       }));
}

TEST(CoordinateTable, TheZColumnWidensTheTableAndFillsAFourthCell) {
  TableOptions o;
  o.zColumn = true;
  const Table t = Compose(PointList({{u"A", u"1", u"2", u"3"}}), o);
  // Horizontal rules are the data rows plus two, here 3; vertical rules are the columns plus one,
  // here 5.
  EXPECT_EQ(t.Lines().size(), 3u + 5u);
  // The right end of the top rule: 85 plus 30 for the Z column.
  EXPECT_EQ(t.Lines()[0][2], u"115.00000000");
  // Headings are centred in their column (X: 25 + 30 / 2 = 40). Names start 5 from the left edge,
  // and values end 5 before the right edge of their column (X: 55 - 5 = 50). Each y is the middle
  // of its row.
  EXPECT_EQ(t.Texts(), (std::vector<std::string>{
                           "測点 @ 12.50000000, -2.50000000 / 1 / 1.0",
                           "X座標 @ 40.00000000, -2.50000000 / 1 / 1.0",
                           "Y座標 @ 70.00000000, -2.50000000 / 1 / 1.0",
                           "Z座標 @ 100.00000000, -2.50000000 / 1 / 1.0",
                           "A @ 5.00000000, -7.50000000 / 0 / 0.8",
                           "1.000 @ 50.00000000, -7.50000000 / 2 / 0.8",
                           "2.000 @ 80.00000000, -7.50000000 / 2 / 0.8",
                           "3.000 @ 110.00000000, -7.50000000 / 2 / 0.8",
                       }));
}

TEST(CoordinateTable, TheYxTableKeepsItsHeadingsAndSwapsTheValues) {
  const Table t = Compose(PointList({{u"A", u"1", u"2", u"3"}}), TableOptions{}, true);
  const std::vector<std::string> texts = t.Texts();
  // Skips the first heading. The X heading still stands at 40, but the value below it is now the
  // point's second one, 2.000.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()),
            (std::vector<std::string>{
                "X座標 @ 40.00000000, -2.50000000 / 1 / 1.0", "Y座標 @ 70.00000000, -2.50000000 / 1 / 1.0",
                "A @ 5.00000000, -7.50000000 / 0 / 0.8", "2.000 @ 50.00000000, -7.50000000 / 2 / 0.8",
                "1.000 @ 80.00000000, -7.50000000 / 2 / 0.8"}));
}

TEST(CoordinateTable, EmptyCellsGetNoTextButKeepTheirRules) {
  const Table t = Compose(PointList({{u"A", u"1", u"2"}, {u"", u"", u"4"}}), TableOptions{});
  const std::vector<std::string> texts = t.Texts();
  // The heading row and the full first row give 3 + 3 = 6 texts. The second data row adds just its
  // Y value, at the middle of the third row: -(2 * 5 + 2.5) = -12.5.
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 6, texts.end()),
            (std::vector<std::string>{"4.000 @ 80.00000000, -12.50000000 / 2 / 0.8"}));
  EXPECT_EQ(t.Lines().size(), 4u + 4u);
}

// One X cell as typed, the options that shape it, and the text expected in the table.
struct ValueCase {
  std::u16string cell;
  bool thousandths;
  int decimals;
  std::string text;
};

class TableValues : public testing::TestWithParam<ValueCase> {};

TEST_P(TableValues, AreRoundedHalvesAwayFromZero) {
  const ValueCase& c = GetParam();
  TableOptions o;
  o.thousandths = c.thousandths;
  const Table t = Compose(PointList({{u"A", c.cell, u"0"}}), o, false, 1.0, c.decimals);
  // Texts 0 to 2 are the headings and 3 is the name, so 4 is the X value; at() throws if it was
  // not written.
  const std::string text = t.Texts().at(4);
  EXPECT_EQ(text.substr(0, text.find(" @ ")), c.text);
}

// 12.5 and 2.125 are exact in binary, so they are true ties: rounding halves to even would give 12
// and 2.12. With thousandths the value is divided by 1000 before it is rounded: 123456.789 becomes
// 123.456789, then 123.457. Negative decimals round left of the point, so -1 turns 1234.5 into
// 1230.
INSTANTIATE_TEST_SUITE_P(Cases, TableValues,
                         testing::Values(ValueCase{u"123456.789", true, 3, "123.457"},
                                         ValueCase{u"12.5", false, 0, "13"},
                                         ValueCase{u"-12.5", false, 0, "-13"},
                                         ValueCase{u"2.125", false, 2, "2.13"},
                                         ValueCase{u"-2.125", false, 2, "-2.13"},
                                         ValueCase{u"abc", false, 3, "0.000"},  // unreadable counts as 0
                                         ValueCase{u"1234.5", false, -1, "1230"}));

// The factor scales positions and text height alike (a height of 2.5 becomes 5), but not the width
// factor 0.8, which is a ratio.
TEST(CoordinateTable, SizesFollowTheSizeFactor) {
  const Table t = Compose(PointList({{u"A", u"1", u"2"}}), TableOptions{}, false, 2.0);
  EXPECT_EQ(t.Lines()[1][1], u"-10.00000000");
  EXPECT_EQ(t.Texts()[3], "A @ 10.00000000, -15.00000000 / 0 / 0.8");
  // The height is the ninth group of a table text, after 0, 8, 72, 73, 10, 20, 11 and 21, so a
  // change in the order of the groups moves this index.
  const auto heights = EntityAt(t.tags, EntitiesOfType(t.tags, u"TEXT")[0]);
  EXPECT_EQ(heights[8], (DxfTag{40, "5"}));
}

// Blanks around the number are ignored, a sign is allowed and 20 is the largest value. The two
// kinds of refusal have messages of their own, and both quote the text as it was typed.
TEST(TableDecimals, MustBeAnInteger) {
  EXPECT_EQ(ReadTableDecimals(u"3"), 3);
  EXPECT_EQ(ReadTableDecimals(u" 0 "), 0);
  EXPECT_EQ(ReadTableDecimals(u"-2"), -2);
  EXPECT_EQ(ReadTableDecimals(u"20"), 20);
  // More than a double's digits was cut to 20 without a word; it is refused with one.
  for (const std::u16string text : {u"21", u"100000000"}) {
    try {
      ReadTableDecimals(text);
      // ADD_FAILURE and not FAIL, which would return from the test and leave the remaining texts
      // untried.
      ADD_FAILURE() << "no error for \"" << ToUtf8(text) << "\"";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.message(), u"作表の少数桁数 '" + text + u"' は 20 桁までです");
    }
  }
  for (const std::u16string text : {u"abc", u"", u"2.5", u"3x"}) {
    try {
      ReadTableDecimals(text);
      ADD_FAILURE() << "no error for \"" << ToUtf8(text) << "\"";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.message(), u"'" + text + u"' は有効な整数値ではありません");
    }
  }
}

}  // namespace
}  // namespace kelvo
