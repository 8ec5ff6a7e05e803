#include "base/grid_table.h"

#include <gtest/gtest.h>

#include <random>

#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// A column of the grid as a list, for compact expectations.
std::vector<std::u16string> Column(const GridTable& t, int col) {
  std::vector<std::u16string> out;
  for (int r = 0; r < t.RowCount(); ++r) out.emplace_back(t.Cell(r, col));
  return out;
}

// Row 1 gets a, row 2 gets b and so on in column 0, while column 1 stays empty below its header.
// The letter shows where a row came from once rows have moved. The row count is one more than
// dataRows, for the header.
GridTable Lettered(int dataRows) {
  GridTable t(dataRows + 1, 2);
  t.SetHeader({u"H0", u"H1"});
  for (int r = 1; r <= dataRows; ++r) t.SetCell(r, 0, std::u16string(1, static_cast<char16_t>(u'a' + r - 1)));
  return t;
}

TEST(GridTable, CreatedEmptyWithHeaderRow) {
  GridTable t;
  EXPECT_EQ(t.RowCount(), 5);
  EXPECT_EQ(t.ColCount(), 4);
  EXPECT_EQ(t.DataRowCount(), 4);
  EXPECT_EQ(t.Cell(4, 3), u"");
}

TEST(GridTable, RowCountCutsCellsAndNewRowsStartEmpty) {
  GridTable t = Lettered(4);
  // The count includes the header, so 3 leaves a and b. Growing back to 5 must give empty rows,
  // not the c and d that were cut.
  t.SetRowCount(3);
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"a", u"b"}));
  t.SetRowCount(5);
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"a", u"b", u"", u""}));
  EXPECT_EQ(t.RowTexts(4).size(), 2u);
  t.SetRowCount(0);  // the header stays
  EXPECT_EQ(t.RowCount(), 1);
  EXPECT_EQ(t.DataRowCount(), 0);
  EXPECT_EQ(t.Cell(0, 1), u"H1");
}

TEST(GridTable, ColumnCountKeepsCellsOfRemainingColumns) {
  GridTable t = Lettered(2);
  t.SetColCount(5);
  t.SetCell(2, 4, u"e");
  t.SetRowCount(4);
  EXPECT_EQ(t.RowTexts(3).size(), 5u);
  // Column 4 held e in row 2. After the cut to one column that cell reads as empty, while b in
  // column 0 stays; a count of 0 is raised to 1.
  t.SetColCount(1);
  EXPECT_EQ(t.Cell(2, 0), u"b");
  EXPECT_EQ(t.Cell(2, 4), u"");
  t.SetColCount(0);
  EXPECT_EQ(t.ColCount(), 1);
}

TEST(GridTable, OutsideTheGridReadsEmptyAndWritesNothing) {
  GridTable t = Lettered(2);
  // Lettered(2) has rows 0 to 2 and columns 0 and 1, so row 3 and column 2 are the first indexes
  // past the end.
  t.SetCell(-1, 0, u"x");
  t.SetCell(3, 0, u"x");
  t.SetCell(1, 2, u"x");
  EXPECT_EQ(t.Cell(-1, 0), u"");
  EXPECT_EQ(t.Cell(1, -1), u"");
  EXPECT_EQ(t.Cell(3, 0), u"");
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"a", u"b"}));
}

TEST(GridTable, MoveRowShiftsTheRowsBetween) {
  struct Case {
    int from, to;
    std::vector<std::u16string> column;
  };
  // The target is the row's index after the move: from 1 to 4, a is taken out, b, c and d each go
  // up by one, and a lands in row 4.
  const Case cases[] = {
      {1, 4, {u"H0", u"b", u"c", u"d", u"a"}},  {4, 1, {u"H0", u"d", u"a", u"b", u"c"}},
      {2, 3, {u"H0", u"a", u"c", u"b", u"d"}},  {2, 2, {u"H0", u"a", u"b", u"c", u"d"}},
      {0, 5, {u"H0", u"a", u"b", u"c", u"d"}},  // outside: nothing moves
      {-1, 2, {u"H0", u"a", u"b", u"c", u"d"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    GridTable t = Lettered(4);
    t.MoveRow(c.from, c.to);
    EXPECT_EQ(Column(t, 0), c.column);
  }
}

TEST(GridTable, ExchangeRowsSwapsWholeRows) {
  GridTable t = Lettered(3);
  t.SetCell(1, 1, u"x");
  // The x in column 1 has to travel with a from row 1 to row 3, which shows that more than the
  // first column is swapped.
  t.ExchangeRows(1, 3);
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"c", u"b", u"a"}));
  EXPECT_EQ(t.Cell(3, 1), u"x");
  // Row 9 does not exist, so nothing is swapped and row 1 keeps c.
  t.ExchangeRows(1, 9);
  EXPECT_EQ(t.Cell(1, 0), u"c");
}

TEST(GridTable, RenumberWritesOneToNIntoDataRows) {
  GridTable t = Lettered(3);
  t.Renumber(1);
  EXPECT_EQ(Column(t, 1), (std::vector<std::u16string>{u"H1", u"1", u"2", u"3"}));
  t.Renumber(7);  // no such column: nothing happens
  EXPECT_EQ(t.ColCount(), 2);
}

TEST(GridTable, ClearDataCellsKeepsHeaderAndRowCount) {
  GridTable t = Lettered(3);
  t.ClearDataCells();
  EXPECT_EQ(Column(t, 0), (std::vector<std::u16string>{u"H0", u"", u"", u""}));
}

TEST(GridTable, LongerHeaderWidensTheGrid) {
  GridTable t(5, 4);
  // Five texts for a grid of four columns: the header adds the fifth column, and the data rows get
  // it as well.
  t.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  EXPECT_EQ(t.ColCount(), 5);
  EXPECT_EQ(t.Cell(0, 4), u" PLOT No.");
  EXPECT_EQ(t.RowTexts(4).size(), 5u);
}

TEST(GridTable, CellsOfEveryLengthKeepTheirNeighbours) {
  // Lengths around the point where a cell's length takes two units instead of one, in both forms
  // a cell is kept in: units (kanji) and UTF-8 bytes (ASCII, and kanji followed by digits).
  for (const size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{0x3FFF}, size_t{0x4000}, size_t{0x4001},
                              size_t{0x7FFF}, size_t{0x8000}, size_t{100000}}) {
    for (const std::u16string& text : {std::u16string(length, u'測'), std::u16string(length, u'7'),
                                       u"境界" + std::u16string(length, u'9')}) {
      SCOPED_TRACE(testing::Message() << length << " units, the first " << static_cast<int>(text[0]));
      GridTable t(2, 3);
      t.SetRow(1, {u"left", u"", u"right"});
      t.SetCell(1, 1, text);
      EXPECT_EQ(t.RowTexts(1), (GridTable::Row{u"left", text, u"right"}));
      EXPECT_EQ(t.Cell(1, 1), text);
      t.SetCell(1, 1, u"x");
      EXPECT_EQ(t.RowTexts(1), (GridTable::Row{u"left", u"x", u"right"}));
    }
  }
}

// Every sequence of units comes back as it went in, whichever form the grid keeps it in: the
// limits of UTF-8's one-, two- and three-byte forms, NUL, surrogate pairs and lone surrogates.
TEST(GridTable, EveryTextComesBackUnitForUnit) {
  const std::u16string texts[] = {
      u"T1",
      std::u16string(u"a\0b\0", 4),
      u"\u007F\u0080\u07FF\u0800",
      u"\uFFFF\uFFFE12",
      u"境界123-45",
      u"é",
      u"éé1",
      u"\U0001F600ab",
      std::u16string{u'1', u'2', u'3', char16_t{0xD800}},
      std::u16string{char16_t{0xDC00}, u'a', u'b', u'c'},
      u"-12345678.901234567890123456789012",  // longer than a cell text holds in place
      std::u16string(40, u'測') + u"0123456789012345678901234567890123456789",
  };
  GridTable t(2, 2);
  for (const std::u16string& text : texts) {
    SCOPED_TRACE(testing::Message() << text.size() << " units");
    t.SetCell(1, 0, text);
    t.SetRow(1, {t.Cell(1, 0), text});
    EXPECT_EQ(t.RowTexts(1), (GridTable::Row{text, text}));
    // As kept: the UTF-8 that files get as it is, or the units.
    GridTable::StoredCell cells[2];
    t.RowStoredCells(1, cells);
    for (const GridTable::StoredCell& cell : cells)
      EXPECT_EQ(cell.utf8.empty() ? std::u16string(cell.units) : FromUtf8(cell.utf8), text);
  }
}

// A cell text may hold its units in place, in memory of its own or in the grid: a copy holds the
// same text after the original is gone.
TEST(GridTable, ACopiedCellTextOutlivesItsOriginal) {
  GridTable t(2, 3);
  const std::u16string longAscii(100, u'8');
  t.SetRow(1, {u"12.5", longAscii, u"測点"});
  std::vector<CellText> copies;
  for (int c = 0; c < 3; ++c) {
    const CellText original = t.Cell(1, c);
    copies.push_back(original);
    CellText assigned(u"x");
    assigned = original;
    copies.push_back(assigned);
  }
  const std::u16string expected[] = {u"12.5", longAscii, u"測点"};
  for (size_t k = 0; k < copies.size(); ++k) EXPECT_EQ(copies[k], expected[k / 2]);
}

TEST(GridTable, WritingACellFromItsOwnRowCopiesTheText) {
  GridTable t(2, 3);
  t.SetRow(1, {u"abc", u"de", u"f"});
  // Each source is a cell of the row being written. The row goes from abc, de, f to de, de, f,
  // then de, f, f, and the last write takes the new de without its first letter, giving de, f, e.
  t.SetCell(1, 0, t.Cell(1, 1));
  t.SetCell(1, 1, t.Cell(1, 2));
  t.SetCell(1, 2, t.Cell(1, 0).substr(1));
  EXPECT_EQ(t.RowTexts(1), (GridTable::Row{u"de", u"f", u"e"}));
}

// Rows written anew again and again leave their old units behind until the grid copies its rows
// together, in the midst of a write: the other rows keep their texts, and a text taken from the
// grid itself is written whole.
TEST(GridTable, RowsWrittenAgainAndAgainKeepTheOtherRows) {
  GridTable t(3, 2);
  t.SetRow(0, {u"header", u"kept"});
  const std::u16string longText(100000, u'測');
  for (int round = 0; round < 200; ++round) {
    // The long text changes column with each round and loses one more unit at its front. Round 199
    // is odd, so the rows end with it in column 1, 199 units shorter, and with 199 or header in
    // column 0.
    t.SetCell(1, round % 2, std::u16string_view(longText).substr(static_cast<size_t>(round)));
    t.SetCell(1, 1 - round % 2, FormatInt(round));
    t.SetCell(2, round % 2, t.Cell(1, round % 2));
    t.SetCell(2, 1 - round % 2, t.Cell(0, 0));
  }
  EXPECT_EQ(t.RowTexts(0), (GridTable::Row{u"header", u"kept"}));
  EXPECT_EQ(t.RowTexts(1), (GridTable::Row{u"199", longText.substr(199)}));
  EXPECT_EQ(t.RowTexts(2), (GridTable::Row{u"header", longText.substr(199)}));
  const GridTable copy = t;
  for (int row = 0; row < t.RowCount(); ++row) EXPECT_EQ(copy.RowTexts(row), t.RowTexts(row));
}

// Every operation, applied at random to the table and to a plain rows-of-strings model, leaves
// both with the same texts: the packed rows must never mix up their cells.
TEST(GridTable, BehavesLikeRowsOfSeparateTexts) {
  using Model = std::vector<GridTable::Row>;
  std::mt19937 random(7);
  const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  const auto someText = [&]() -> std::u16string {
    // Texts of both forms the grid keeps, and of lengths on either side of a long length.
    switch (pick(8)) {
      case 0:
        return {};
      case 1:
        return std::u16string(static_cast<size_t>(0x3FF0 + pick(32)), u'z');
      case 2:
        return std::u16string(static_cast<size_t>(0x3FF0 + pick(32)), u'測');
      case 3:
        return u"境界" +
               std::u16string(static_cast<size_t>(pick(40)), static_cast<char16_t>(u'0' + pick(10)));
      case 4:
        return std::u16string(static_cast<size_t>(1 + pick(3)), static_cast<char16_t>(0xD800 + pick(0x800)));
      default:
        return std::u16string(static_cast<size_t>(pick(12)), static_cast<char16_t>(u'a' + pick(26)));
    }
  };
  GridTable t(4, 3);
  Model model(4, GridTable::Row(3));
  for (int step = 0; step < 3000; ++step) {
    const int rows = t.RowCount(), cols = t.ColCount();
    const int r = pick(rows), c = pick(cols);
    switch (pick(10)) {
      case 0:
      case 1:
      case 2: {
        const std::u16string text = someText();
        t.SetCell(r, c, text);
        model[r][c] = text;
        break;
      }
      case 3: {
        const int from = pick(cols);
        const std::u16string text(t.Cell(r, from));
        t.SetCell(r, c, t.Cell(r, from));
        model[r][c] = text;
        break;
      }
      case 4: {
        GridTable::Row texts(static_cast<size_t>(pick(cols + 2)));
        for (auto& text : texts) text = someText();
        t.SetRow(r, texts);
        texts.resize(static_cast<size_t>(cols));
        model[r] = texts;
        break;
      }
      case 5: {
        const int count = 1 + pick(6);
        t.SetColCount(count);
        for (auto& row : model) row.resize(static_cast<size_t>(count));
        break;
      }
      case 6: {
        const int to = pick(cols);
        t.MoveColumn(c, to);
        for (auto& row : model) {
          std::u16string moved = row[c];
          row.erase(row.begin() + c);
          row.insert(row.begin() + to, moved);
        }
        break;
      }
      case 7: {
        const int count = 1 + pick(7);
        t.SetRowCount(count);
        model.resize(static_cast<size_t>(count), GridTable::Row(static_cast<size_t>(cols)));
        break;
      }
      case 8: {
        std::vector<int> sources;
        for (int k = 1; k < rows; ++k)
          if (pick(3) > 0) sources.push_back(k);
        std::shuffle(sources.begin(), sources.end(), random);
        t.RearrangeDataRows(sources);
        Model arranged{model[0]};
        for (const int k : sources) arranged.push_back(model[static_cast<size_t>(k)]);
        model = arranged;
        break;
      }
      case 9: {
        const int other = pick(rows);
        t.ExchangeRows(r, other);
        std::swap(model[r], model[other]);
        break;
      }
    }
    ASSERT_EQ(t.RowCount(), static_cast<int>(model.size())) << "step " << step;
    for (int row = 0; row < t.RowCount(); ++row) ASSERT_EQ(t.RowTexts(row), model[row]) << "step " << step;
  }
}

// A row taken from bytes is the row SetRow makes of their text, to the unit: rows compare,
// hash and go into the history by their packed form.
TEST(GridTable, ARowFromUtf8IsStoredAsTheRowOfItsText) {
  const std::vector<std::vector<std::string>> rows = {
      {"P1", "-35412.318", "12087.654", "", "1"},
      {"境界123-45", "x", "ｱｲ", "境", "12"},
      {"", "", "", "", ""},
      {"é", "ab", "\xE2\x80\x8B", "あいう", "7"},
  };
  for (const auto& texts : rows) {
    std::vector<std::string_view> bytes(texts.begin(), texts.end());
    GridTable fromBytes(2, 5), fromText(2, 5);
    ASSERT_TRUE(fromBytes.SetRowFromUtf8(1, bytes.data(), 5));
    GridTable::Row decoded;
    for (const std::string& t : texts) decoded.push_back(FromUtf8(t));
    fromText.SetRow(1, decoded);
    EXPECT_EQ(fromBytes.PackedRow(1), fromText.PackedRow(1)) << texts[0];
    EXPECT_EQ(fromBytes.RowTexts(1), decoded);
  }
}

// Bytes that only a decoder reads as meant (a character beyond U+FFFF, a broken or overlong
// sequence, an encoded surrogate) leave the row as it was.
TEST(GridTable, ARowFromUtf8RefusesBytesOnlyADecoderReads) {
  for (const std::string bad :
       {"\xF0\x9F\x98\x80", "\xE3\x81", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\x80"}) {
    GridTable grid(2, 3);
    grid.SetRow(1, {u"keep", u"1", u"2"});
    const std::string_view bytes[] = {"P1", bad, "3"};
    EXPECT_FALSE(grid.SetRowFromUtf8(1, bytes, 3));
    EXPECT_EQ(grid.Cell(1, 0), u"keep");
  }
}

}  // namespace
}  // namespace kelvo
