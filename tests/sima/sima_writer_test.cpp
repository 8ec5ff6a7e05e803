/*
 * Checks that a point list grid becomes the right SIMA records, that the records become the right
 * file bytes, and that saving them asks, refuses and fails as it should. Most tests build a record
 * grid from a list and compare cells, lines or bytes with literals, a golden file or what the
 * reader gives back. The streaming route, which goes from the list to the file without a grid, is
 * held to the built grid as its reference, so a change to the rules of one route has to be made in
 * the other as well. The save tests work in a scratch folder, with a scripted UI host in place of
 * dialogs.
 */
#include "sima/sima_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "base/errors.h"
#include "base/numbers.h"
#include "sima/sima_fixture.h"
#include "sima/sima_reader.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using ::kelvo::testing::DataFile;
using ::kelvo::testing::PointListGrid;
using ::kelvo::testing::PointListOf;
using ::kelvo::testing::ScratchFolder;
using ::kelvo::testing::SimaGrid;
using Row = GridTable::Row;

// The default head ends in a digit, so names count A-1, A-2 and so on unless a test passes its own
// head.
SimaWriteOptions Options(bool divide, bool swap, std::u16string head = u"A-1") {
  return {divide, swap, std::move(head)};
}

// The first point has all three coordinates, which the build requires. The second has a negative X
// and a blank Z. The golden file and several literal rows below are derived from these values, so
// changing them means changing those too.
GridTable ExampleList() {
  return PointListOf({{u"12345", u"67890", u"100"}, {u"-500", u"250", u""}});
}

// Uses EXPECT rather than ASSERT because a gtest ASSERT can't be used in a function that returns a
// value. After a refused build the caller therefore goes on with the grid as SimaGrid made it.
GridTable Built(const GridTable& pointList, const SimaWriteOptions& options) {
  GridTable records = SimaGrid();
  EXPECT_TRUE(BuildSimaRecords(pointList, records, options));
  return records;
}

// Records lie between the A00 row at 1 and the A99 row at the end, with the header at 0. For three
// points the grid has 6 rows and the loop takes rows 2 to 4.
std::vector<std::u16string> NameColumn(const GridTable& records) {
  std::vector<std::u16string> names;
  for (int r = 2; r < records.RowCount() - 1; ++r) names.emplace_back(records.Cell(r, 2));
  return names;
}

// A readable difference of two SIMA files: the first line that differs, decoded.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  // Both sides are decoded first so that a mismatch can be read as text. The shorter file gives
  // (none) for the lines it lacks, so a missing tail is reported as well.
  const auto a = SplitLines(DecodeAnsi(actual)), e = SplitLines(DecodeAnsi(expected));
  for (size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    const std::string got = i < a.size() ? ToUtf8(a[i]) : "(none)",
                      want = i < e.size() ? ToUtf8(e[i]) : "(none)";
    if (got != want)
      return "line " + std::to_string(i + 1) + "\n  written:  " + got + "\n  expected: " + want;
  }
  // Reached when the decoded lines all agree, so it means something only to callers that already
  // know the bytes differ.
  return "same lines, different bytes (line ends or encoding)";
}

// The file is encoded a block of lines at a time; the bytes must be those of the lines encoded
// whole, also where a block ends (a name with a character beyond the code page, a field with a
// comma) and for the smallest grids.
TEST(SimaFileBytes, AreTheBytesOfTheWholeLines) {
  // Row 0 is the header, row 1 the A00 row, rows 2 to 6000 hold 5999 records and row 6001 closes
  // with A99. That is long enough to fill several blocks.
  GridTable large = SimaGrid();
  large.SetRowCount(6002);
  large.SetCell(1, 0, u"A00");
  // The point number is the row less one, so row 7 holds number 6. As a multiple of 7 it also gets
  // a name with a comma and a character that takes two UTF-16 units, which spreads the awkward
  // names over the grid.
  for (int r = 2; r < 6001; ++r)
    large.SetRow(r,
                 Row{u"A01", FormatInt(r - 1), r % 7 == 0 ? u"境界,𠮷" + FormatInt(r) : u"P" + FormatInt(r),
                     u"-12345.678", u"67890.123", u"0.000"});
  large.SetCell(6001, 0, u"A99");
  // The smallest grids: one has just the A00 row below the header, the other has the header alone.
  GridTable one = SimaGrid();
  one.SetRowCount(2);
  one.SetCell(1, 0, u"A00");
  GridTable none = SimaGrid(1);
  for (GridTable* records : {&large, &one, &none}) {
    // Encoding all lines in one go serves as the reference for the version that works in blocks.
    const std::string expected = EncodeSimaFile(SimaFileLines(*records));
    EXPECT_EQ(SimaFileBytes(*records), expected) << FirstDifference(SimaFileBytes(*records), expected);
  }
}

TEST(BuildSimaRecords, BuildsTheRecordsOfTheExample) {
  const GridTable records = Built(ExampleList(), Options(true, true));
  // Five rows are the header, A00, two records and A99.
  ASSERT_EQ(records.RowCount(), 5);
  EXPECT_EQ(records.RowTexts(1), (Row{u"A00", u"", u"", u"", u"", u""}));
  // With both switches on, X 12345 and Y 67890 are divided by 1000 and change places, so 67.890
  // comes before 12.345. The number is padded on the left to five characters.
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"67.890", u"12.345", u"0.100"}));
  // The blank Z of the second point counts as 0 when dividing and is written 0.000.
  EXPECT_EQ(records.RowTexts(3), (Row{u"A01", u"    2", u"A-2", u"0.250", u"-0.500", u"0.000"}));
  EXPECT_EQ(records.RowTexts(4), (Row{u"A99", u"", u"", u"", u"", u""}));
  EXPECT_EQ(records.Cell(0, 2), u" 測点名");
}

TEST(BuildSimaRecords, CopiesOrScalesTheCoordinatesByTheSwitches) {
  // The expected rows hold just the three coordinate fields. A blank Z stays blank when the
  // coordinates are copied but becomes 0.000 when they are divided.
  struct Case {
    bool divide, swap;
    Row first, second;
  } cases[] = {
      {false, false, {u"12345", u"67890", u"100"}, {u"-500", u"250", u""}},
      {false, true, {u"67890", u"12345", u"100"}, {u"250", u"-500", u""}},
      {true, false, {u"12.345", u"67.890", u"0.100"}, {u"-0.500", u"0.250", u"0.000"}},
      {true, true, {u"67.890", u"12.345", u"0.100"}, {u"0.250", u"-0.500", u"0.000"}},
  };
  for (const Case& c : cases) {
    const GridTable records = Built(ExampleList(), Options(c.divide, c.swap));
    const Row first = records.RowTexts(2), second = records.RowTexts(3);
    // Skips the record code, the number and the name, which don't depend on the two switches.
    EXPECT_EQ(Row(first.begin() + 3, first.end()), c.first) << c.divide << c.swap;
    EXPECT_EQ(Row(second.begin() + 3, second.end()), c.second) << c.divide << c.swap;
  }
  // Decimals scale exactly; only a text that is no number counts as 0.
  const GridTable odd = Built(PointListOf({{u"123.4", u" 2000", u"x"}}), Options(true, false));
  // Dividing adds three decimals to those the text already has: 123.4 gives 0.1234 and 2000 gives
  // 2.000. The blank before 2000 is tolerated, while x is no number and gives 0.000.
  EXPECT_EQ(odd.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"0.1234", u"2.000", u"0.000"}));
}

TEST(BuildSimaRecords, SkippedRowsLeaveGapsInNumbersAndNames) {
  // The middle row has no X and gives no record. Number and name follow the row's place in the
  // list, not the count of records written, so the third row is still 3 and A-3.
  const GridTable records =
      Built(PointListOf({{u"1", u"2", u"3"}, {u"", u"5", u"6"}, {u"7", u"8", u"9"}}), Options(false, false));
  ASSERT_EQ(records.RowCount(), 5);
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"1", u"2", u"3"}));
  EXPECT_EQ(records.RowTexts(3), (Row{u"A01", u"    3", u"A-3", u"7", u"8", u"9"}));
  EXPECT_EQ(records.Cell(4, 0), u"A99");
}

// The digits at the end of the head are the start value and the text before them is the prefix.
// Without such digits counting starts at 0. Leading zeros are lost, so P001 gives P1, and the
// hyphen in A-1 belongs to the prefix and is not a minus sign.
TEST(BuildSimaRecords, CountsNamesUpFromTheHead) {
  struct Case {
    std::u16string head;
    std::vector<std::u16string> names;
  } cases[] = {
      {u"PT", {u"PT0", u"PT1", u"PT2"}},
      {u"100", {u"100", u"101", u"102"}},
      {u"A-1", {u"A-1", u"A-2", u"A-3"}},
      {u"P001", {u"P1", u"P2", u"P3"}},
      {u"", {u"0", u"1", u"2"}},
      {u"K2147483647", {u"K2147483647", u"K2147483648", u"K2147483649"}},  // no wrap-around
      {u"A,B1", {u"A，B1", u"A，B2", u"A，B3"}},                           // the sound form of a comma
  };
  const GridTable list = PointListOf({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}});
  for (const Case& c : cases) EXPECT_EQ(NameColumn(Built(list, Options(true, true, c.head))), c.names);
}

// Point n stands in grid row n + 1, after the header and A00, so row 124 holds number 123. Number
// 12345 fills the width with no padding left.
TEST(BuildSimaRecords, WritesPointNumbersInFiveCharacters) {
  std::vector<std::vector<std::u16string>> rows(12345, {u"1", u"2", u"3"});
  const GridTable records = Built(PointListOf(rows), Options(true, true));
  EXPECT_EQ(records.Cell(124, 1), u"  123");
  EXPECT_EQ(records.Cell(12346, 1), u"12345");
}

TEST(BuildSimaRecords, RefusesAFirstRowWithoutXYOrZAndAHeadBeyond32Bits) {
  // The marked cell and the row count of 3 show at the end that neither a refusal nor an exception
  // has touched the caller's grid.
  GridTable records = SimaGrid(3);
  records.SetCell(1, 0, u"kept");
  // A later complete row doesn't make up for a first row that lacks Z. A list with no points is
  // refused in the same way, by returning false.
  EXPECT_FALSE(BuildSimaRecords(PointListOf({{u"1", u"2", u""}, {u"4", u"5", u"6"}}), records, {}));
  EXPECT_FALSE(BuildSimaRecords(PointListGrid(1), records, {}));
  // The start number itself has to fit in 32 bits, although the names counted up from it may go
  // past that limit, as K2147483648 does above.
  EXPECT_THROW(BuildSimaRecords(ExampleList(), records, Options(true, true, u"P99999999999")),
               ConversionError);
  EXPECT_EQ(records.RowCount(), 3);
  EXPECT_EQ(records.Cell(1, 0), u"kept");
}

TEST(BuildSimaRecords, KeepsCommasAndLineBreaksOutOfTheFields) {
  // A comma would split a field and a line break would split a record. The comma becomes its
  // full-width form, and each control character becomes one blank, so CR LF leaves two. Division
  // is off because it would replace these texts with numbers.
  const GridTable records = Built(PointListOf({{u"1,234", u"5\r\n6", u"7\t8"}}), Options(false, false));
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"1，234", u"5  6", u"7 8"}));
}

TEST(ForEachSimaRecord, GivesTheGridsRecordsInOrderUntilTold) {
  // The second row lacks X, so the list gives three records, and the blank Z in the third row
  // doesn't drop that point.
  const GridTable list =
      PointListOf({{u"1", u"2", u"3"}, {u"", u"5", u"6"}, {u"7", u"8", u""}, {u"10", u"11", u"12"}});
  const GridTable records = Built(list, Options(true, true));
  // The visitor returns whether it wants more. With wanted at 2 it answers true after the first
  // record and false after the second. The function still returns true, so its result doesn't tell
  // whether the walk was cut short.
  for (int wanted : {1, 2, 3}) {
    std::vector<Row> given;
    EXPECT_TRUE(ForEachSimaRecord(list, Options(true, true), [&](SimaRecordFields& fields) {
      given.emplace_back(fields.begin(), fields.end());
      return static_cast<int>(given.size()) < wanted;
    }));
    ASSERT_EQ(given.size(), static_cast<size_t>(wanted));
    // Record k, counted from 0, stands in grid row k + 2, below the header and A00.
    for (int k = 0; k < wanted; ++k) EXPECT_EQ(given[k], records.RowTexts(k + 2)) << wanted << " " << k;
  }
  // A visitor that takes the texts away still gets whole records after.
  std::vector<Row> taken;
  // The move iterators may leave the fields empty after each visit. All six therefore have to be
  // set again for the next record, even the A01 code that is the same each time. A walk that set
  // it once would fail here from the second record on.
  ForEachSimaRecord(list, Options(true, true), [&](SimaRecordFields& fields) {
    taken.emplace_back(std::make_move_iterator(fields.begin()), std::make_move_iterator(fields.end()));
    return true;
  });
  ASSERT_EQ(taken.size(), 3u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(taken[k], records.RowTexts(k + 2));
}

// The file as streamed from the point list against the grid built from it and saved, over lists
// and every switch and kind of name head.
TEST(ForEachSimaPointListBlock, GivesTheBytesOfTheBuiltGrid) {
  // Multiples of 97 lack X and multiples of 89 lack Y. No number up to 5000 is both, so 51 and 56
  // rows drop out and 4893 records remain. Row 1 has X, Y and Z, without which the whole list
  // would be refused.
  std::vector<std::vector<std::u16string>> longRows;
  for (int r = 1; r <= 5000; ++r) {
    if (r % 97 == 0)
      longRows.push_back({u"", FormatInt(r), FormatInt(r)});
    else if (r % 89 == 0)
      longRows.push_back({FormatInt(r), u"", FormatInt(r)});
    else
      longRows.push_back({u"-" + FormatInt(r * 1234), r % 7 == 0 ? u"1,5" : FormatInt(r * 17),
                          r % 3 == 0 ? u"" : FormatInt(r)});
  }
  struct List {
    const char* what;
    GridTable points;
  } lists[] = {
      {"the example", ExampleList()},
      {"rows without X or Y between and at the end", PointListOf({{u"1", u"2", u"3"},
                                                                  {u"", u"5", u"6"},
                                                                  {u"7", u"", u"9"},
                                                                  {u"10", u"11", u""},
                                                                  {u"", u"", u""},
                                                                  {u"13", u"14", u"15"},
                                                                  {u"16", u"", u"18"}})},
      {"a single record", PointListOf({{u"1", u"2", u"3"}, {u"4", u"", u"6"}})},
      {"decimals, exponents, blanks and no numbers",
       PointListOf(
           {{u"123.4", u" 2000", u"x"}, {u"1e3", u"-0.0005", u"+7"}, {u"abc", u"1.5e-400", u"9e999"}})},
      {"commas, line breaks and tabs in the coordinates",
       PointListOf({{u"1,234", u"5\r\n6", u"7\t8"}, {u"境界", u"𠮷,", u"\x7F"}})},
      {"thousands of rows over several blocks", PointListOf(longRows)},
  };
  // The heads cover trailing digits, none, nothing at all, digits alone, leading zeros, Japanese
  // text, a comma, a line break after a two-unit character, and the largest signed 32-bit start.
  const std::u16string heads[] = {u"A1",    u"PT",   u"",        u"100",        u"P001",
                                  u"境界1", u"A,B1", u"𠮷\r\n9", u"K2147483647"};
  for (const List& list : lists) {
    for (bool divide : {true, false}) {
      for (bool swap : {true, false}) {
        for (const std::u16string& head : heads) {
          // Six lists, four switch settings and nine heads make 216 comparisons, so a failure has
          // to say which one it belongs to.
          SCOPED_TRACE(std::string(list.what) + " divide " + std::to_string(divide) + " swap " +
                       std::to_string(swap) + " head " + ToUtf8(head));
          const SimaWriteOptions options = Options(divide, swap, head);
          const std::string expected = SimaFileBytes(Built(list.points, options));
          std::string streamed;
          // Blocks are appended in the order they arrive. Where they are cut is left open, since
          // only the joined bytes are compared.
          ASSERT_TRUE(ForEachSimaPointListBlock(list.points, options,
                                                [&streamed](std::string_view block) { streamed += block; }));
          // Comparing inside EXPECT_TRUE keeps a failure down to the first differing line, where
          // EXPECT_EQ would print both files.
          EXPECT_TRUE(streamed == expected) << FirstDifference(streamed, expected);
        }
      }
    }
  }
}

TEST(ForEachSimaPointListBlock, HandsOverNothingForWhatTheBuildRefuses) {
  // One counter runs through all the calls, so the zero at the end covers the refusals and the
  // exception together.
  int blocks = 0;
  auto count = [&blocks](std::string_view) { ++blocks; };
  EXPECT_FALSE(ForEachSimaPointListBlock(PointListOf({{u"1", u"2", u""}, {u"4", u"5", u"6"}}), {}, count));
  EXPECT_FALSE(ForEachSimaPointListBlock(PointListGrid(1), {}, count));
  // Refused before the head is looked at, as the build does.
  EXPECT_FALSE(ForEachSimaPointListBlock(PointListOf({{u"", u"2", u"3"}, {u"4", u"5", u"6"}}),
                                         Options(true, true, u"P99999999999"), count));
  // Here the list is acceptable, so the head is parsed and its number is too large. The exception
  // has to come before the first block, or a caller could already have written part of a file.
  EXPECT_THROW(ForEachSimaPointListBlock(ExampleList(), Options(true, true, u"P99999999999"), count),
               ConversionError);
  EXPECT_EQ(blocks, 0);
}

// gtest creates a new fixture for each test, so edits to the records and entries queued in the
// host don't carry over to the next one.
class SimaSave : public ScratchFolder {
 protected:
  // Stands in for the user: saveFiles holds the replies of the save dialog in order, with nullopt
  // for a cancelled one, answers holds the replies to questions, and the events record what was
  // shown.
  test_support::RecordingUiHost ui;
  GridTable records = Built(ExampleList(), Options(true, true));
};

TEST_F(SimaSave, WritesTheGoldenFile) {
  // The name has no extension, and the file is expected as example.sim.
  ui.saveFiles.push_back(Path("example"));
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Saved);
  EXPECT_EQ(ui.Texts(u"save"), (std::vector<std::u16string>{u"*.sim|*.sim"}));
  const std::string written = Read("example.sim"), expected = DataFile("build_example.sim");
  EXPECT_TRUE(written == expected) << FirstDifference(written, expected);
  // The complete listing also shows that no temporary file stays behind.
  EXPECT_EQ(Files(), (std::vector<std::string>{"example.sim"}));
}

TEST_F(SimaSave, WritesTheGridAsEditedInItsSoundForm) {
  // Edits put straight into the grid bypass the build, so saving has to clean the fields itself.
  // The comma becomes full-width, CR LF becomes two blanks, and the line feed after A99 becomes
  // one.
  records.SetCell(2, 2, u"境界,杭\r\n1");
  records.SetCell(4, 0, u"A99\n");
  ui.saveFiles.push_back(Path("edited.sim"));
  ASSERT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Saved);
  const auto lines = SplitLines(DecodeAnsi(Read("edited.sim")));
  // The four rows below the header take the last four of the six lines, which puts the first
  // record at index 3 and A99 at index 5.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], u"A01,    1,境界，杭  1,67.890,12.345,0.100,");
  EXPECT_EQ(lines[5], u"A99 ,");
}

TEST_F(SimaSave, RefusesTooFewRecordsAndEmptyNames) {
  // One point gives four rows: header, A00, the record and A99. A save needs at least two records.
  GridTable one = Built(PointListOf({{u"1", u"2", u"3"}}), Options(true, true));
  EXPECT_EQ(one.RowCount(), 4);
  EXPECT_EQ(SaveSimaRecords(one, ui), SimaSaveOutcome::TooFewRecords);

  // Emptying the last coordinate of the first record leads to the same refusal, though the grid
  // still has five rows.
  records.SetCell(2, 5, u"");
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::TooFewRecords);
  // Both refusals are silent: no message and no dialog.
  EXPECT_TRUE(ui.events().empty());

  // The messages count grid rows from the header at 0, so the blank names of the second and third
  // points are reported as rows 3 and 4. Each blank name gets its own message, and the save dialog
  // is not reached.
  GridTable three = Built(PointListOf({{u"1", u"2", u"3"}, {u"4", u"5", u"6"}, {u"7", u"8", u"9"}}), {});
  three.SetCell(3, 2, u"");
  three.SetCell(4, 2, u"");
  EXPECT_EQ(SaveSimaRecords(three, ui), SimaSaveOutcome::EmptyNames);
  EXPECT_EQ(ui.Texts(u"message"),
            (std::vector<std::u16string>{u"3 行の測点名が空白です.", u"4 行の測点名が空白です."}));
  EXPECT_TRUE(ui.Texts(u"save").empty());
  EXPECT_TRUE(Files().empty());
}

TEST_F(SimaSave, AsksBeforeReplacingAFile) {
  Write("old.sim", "old");
  // One entry for each of the three saves below: refused by No, replaced after Yes, then cancelled
  // in the dialog.
  ui.saveFiles = {Path("old.sim"), Path("old.sim"), std::nullopt};
  ui.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Declined);
  EXPECT_EQ(Read("old.sim"), "old");
  EXPECT_EQ(ui.Texts(u"message"),
            (std::vector<std::u16string>{u"すでにファイルが存在します．上書きしますか？"}));
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Saved);
  EXPECT_EQ(Read("old.sim"), DataFile("build_example.sim"));
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Cancelled);
  EXPECT_EQ(Files(), (std::vector<std::string>{"old.sim"}));
}

TEST_F(SimaSave, AFailedWriteLeavesNothingHalfWritten) {
  // A folder that already has the chosen name can't be replaced by a file, so the write fails even
  // with Yes queued, and the folder has to survive.
  std::filesystem::create_directory(folder_ / "taken.sim");
  ui.saveFiles = {Path("taken.sim"), Path("no/such/folder/x.sim")};
  ui.answers = {Answer::Yes};
  EXPECT_THROW(SaveSimaRecords(records, ui), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken.sim"));
  // Catching by hand gives access to the message, which has to name the path that failed. Here the
  // parent folder doesn't exist.
  try {
    SaveSimaRecords(records, ui);
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_NE(error.message().find(Path("no/such/folder/x.sim")), std::u16string::npos);
  }
  EXPECT_EQ(Files(), (std::vector<std::string>{"taken.sim"}));
}

TEST_F(SimaSave, AWrittenFileReadsBackToTheSamePoints) {
  const GridTable list =
      PointListOf({{u"12345", u"-67890", u"100"}, {u"1", u"2", u""}, {u"0", u"-1", u"2000"}});
  for (bool swap : {true, false}) {
    const GridTable built = Built(list, Options(true, swap, u"境界1"));
    ui.saveFiles.push_back(Path("round.sim"));
    // The first pass finds no round.sim to replace, so the Yes matters from the second pass on,
    // when the file of the first is in the way.
    ui.answers.push_back(Answer::Yes);
    ASSERT_EQ(SaveSimaRecords(built, ui), SimaSaveOutcome::Saved);
    GridTable records = SimaGrid(), points = PointListGrid();
    // Reading swaps the same way as writing and multiplies by 1000, which undoes the division:
    // 12345 is stored as 12.345 and comes back as 12345.
    ASSERT_EQ(ReadSimaFile(Path("round.sim"), records, points, {swap, true}), 3);
    for (int r = 1; r <= 3; ++r) {
      // The grid that was read has its first record in row 1, while the built one has A00 there,
      // hence the shift by one.
      EXPECT_EQ(records.RowTexts(r), built.RowTexts(r + 1));
      EXPECT_EQ(points.Cell(r, 0), u"境界" + FormatInt(r));
      EXPECT_EQ(points.Cell(r, 1), list.Cell(r, 1));
      EXPECT_EQ(points.Cell(r, 2), list.Cell(r, 2));
      // A blank Z was written as 0.000, so it comes back as 0 and not as blank.
      EXPECT_EQ(points.Cell(r, 3), list.Cell(r, 3).empty() ? CellText(u"0") : list.Cell(r, 3));
    }
  }
}

TEST_F(SimaSave, AFileReadWithTimes1000AndWrittenWith1Over1000KeepsEveryDigit) {
  // The coordinates have three or four decimals. 12.3456 is read as 12345.6 and written as 12.3456
  // again, and 10.250 has to keep its final zero.
  Write("survey.sim",
        "G00,01,,\r\nA00,\r\nA01,1,P1,12.3456,-67.891,0.001,\r\n"
        "A01,2,P2,-1234.5678,98765.4321,10.250,\r\nA99,\r\n");
  GridTable read = SimaGrid(), points = PointListGrid();
  ASSERT_EQ(ReadSimaFile(Path("survey.sim"), read, points, {true, true}), 2);
  const GridTable built = Built(points, Options(true, true, u"P1"));
  ui.saveFiles.push_back(Path("again.sim"));
  ASSERT_EQ(SaveSimaRecords(built, ui), SimaSaveOutcome::Saved);
  const auto lines = SplitLines(DecodeAnsi(Read("again.sim")));
  ASSERT_EQ(lines.size(), 6u);
  // The coordinates match the source text exactly. The point number differs, as the writer pads 1
  // to five characters.
  EXPECT_EQ(lines[3], u"A01,    1,P1,12.3456,-67.891,0.001,");
  EXPECT_EQ(lines[4], u"A01,    2,P2,-1234.5678,98765.4321,10.250,");
}

// Saving straight from the point list against building the grid and saving that: the same
// outcome, the same messages and questions in the same order, the same files left behind.
class SimaSaveOfAPointList : public ScratchFolder {
 protected:
  // All that a save leaves to be observed, in a form that compares with ==. The outcome is empty
  // when the list itself is refused, which on the built route means that BuildSimaRecords returned
  // false and no save was tried.
  struct Way {
    std::optional<SimaSaveOutcome> outcome;
    std::vector<std::u16string> events;
    std::vector<std::pair<std::string, std::string>> files;  // name and bytes
  };

  // Runs one way in a folder of its own; the dialog answers name files in that folder.
  Way Run(bool streamed, const GridTable& list, const SimaWriteOptions& options,
          const std::vector<std::optional<std::string>>& saveFiles, const std::vector<Answer>& answers,
          const std::map<std::string, std::string>& existing) {
    // Separate folders keep one route from finding the other's file and asking whether to replace
    // it. The recorded events are compared as they are, so they match only as long as their texts
    // don't contain the folder.
    const std::string sub = streamed ? "streamed" : "built";
    std::filesystem::create_directory(folder_ / sub);
    for (const auto& [name, bytes] : existing) Write(sub + "/" + name, bytes);
    test_support::RecordingUiHost ui;
    // Three kinds of reply: nullopt is a cancelled dialog, an empty string is a dialog that
    // returns no name, and anything else is a file in this route's folder.
    for (const auto& file : saveFiles) {
      if (!file || file->empty())
        ui.saveFiles.push_back(file ? std::optional(std::u16string()) : std::nullopt);
      else
        ui.saveFiles.push_back(Path(sub + "/" + *file));
    }
    ui.answers.assign(answers.begin(), answers.end());
    Way way;
    if (streamed) {
      way.outcome = SaveSimaPointList(list, options, ui);
    } else {
      GridTable records = SimaGrid();
      if (BuildSimaRecords(list, records, options)) way.outcome = SaveSimaRecords(records, ui);
    }
    for (const auto& event : ui.events()) way.events.push_back(event.what + u": " + event.text);
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / sub))
      way.files.emplace_back(entry.path().filename(), entry.is_regular_file()
                                                          ? Read(sub + "/" + entry.path().filename().string())
                                                          : "");
    // Directory iteration has no defined order, so the entries are sorted before the two routes
    // are compared.
    std::sort(way.files.begin(), way.files.end());
    return way;
  }
};

TEST_F(SimaSaveOfAPointList, DoesWhatTheBuiltGridsSaveDoes) {
  const GridTable two = PointListOf({{u"12345", u"67890", u"100"}, {u"-500", u"250", u""}});
  // Three rows, but just the first has both X and Y, so a count of rows would wrongly allow this
  // save.
  const GridTable oneWithXY = PointListOf({{u"1", u"2", u"3"}, {u"", u"5", u"6"}, {u"7", u"", u"9"}});
  const GridTable noZFirst = PointListOf({{u"1", u"2", u""}, {u"4", u"5", u"6"}});
  struct Case {
    const char* what;
    // A reference, so the lists above have to outlive the table of cases.
    const GridTable& list;
    SimaWriteOptions options;
    std::vector<std::optional<std::string>> saveFiles;
    std::vector<Answer> answers;
    std::map<std::string, std::string> existing;
  } cases[] = {
      {"saved under the name chosen, .sim added", two, Options(true, true, u"境界1"), {"genba"}, {}, {}},
      {"saved as it stands, no head digits", two, Options(false, false, u"PT"), {"a.sim"}, {}, {}},
      {"an existing file replaced", two, {}, {"old.sim"}, {Answer::Yes}, {{"old.sim", "old"}}},
      {"an existing file kept", two, {}, {"old.sim"}, {Answer::No}, {{"old.sim", "old"}}},
      {"the dialog cancelled", two, {}, {std::nullopt}, {}, {}},
      {"the dialog giving no name", two, {}, {""}, {}, {}},
      {"a single record with X and Y", oneWithXY, {}, {"one.sim"}, {}, {{"one.sim", "old"}}},
      {"no Z in the first row", noZFirst, {}, {"noz.sim"}, {}, {{"noz.sim", "old"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Way built = Run(false, c.list, c.options, c.saveFiles, c.answers, c.existing);
    const Way streamed = Run(true, c.list, c.options, c.saveFiles, c.answers, c.existing);
    EXPECT_EQ(streamed.outcome, built.outcome);
    EXPECT_EQ(streamed.events, built.events);
    EXPECT_EQ(streamed.files, built.files);
    // Both folders go after each case, so the next one starts without files left from this one.
    std::filesystem::remove_all(folder_ / "built");
    std::filesystem::remove_all(folder_ / "streamed");
  }
}

TEST_F(SimaSaveOfAPointList, DecidesEveryRefusalBeforeAskingOrWriting) {
  Write("old.sim", "old");
  struct Case {
    const char* what;
    GridTable list;
    SimaWriteOptions options;
    // Empty for a list that the build would refuse, TooFewRecords for one that builds but gives
    // fewer than two records.
    std::optional<SimaSaveOutcome> outcome;
  } cases[] = {
      {"no Z in the first row", PointListOf({{u"1", u"2", u""}, {u"4", u"5", u"6"}}), {}, std::nullopt},
      {"no rows", PointListGrid(1), {}, std::nullopt},
      {"a single record", PointListOf({{u"1", u"2", u"3"}}), {}, SimaSaveOutcome::TooFewRecords},
      {"a single record with X and Y",
       PointListOf({{u"1", u"2", u"3"}, {u"4", u"", u"6"}}),
       {},
       SimaSaveOutcome::TooFewRecords},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::RecordingUiHost ui;
    // An existing file and a Yes are queued on purpose: if a refusal came too late, the dialog
    // would show up in the events and old.sim would be overwritten.
    ui.saveFiles.push_back(Path("old.sim"));
    ui.answers.push_back(Answer::Yes);
    EXPECT_EQ(SaveSimaPointList(c.list, c.options, ui), c.outcome);
    EXPECT_TRUE(ui.events().empty());
  }
  test_support::RecordingUiHost ui;
  ui.saveFiles.push_back(Path("old.sim"));
  ui.answers.push_back(Answer::Yes);
  // The oversized head has to throw before the dialog opens, so the user isn't asked for a name in
  // vain.
  EXPECT_THROW(SaveSimaPointList(ExampleList(), Options(true, true, u"P99999999999"), ui), ConversionError);
  EXPECT_TRUE(ui.events().empty());
  // The folder is shared by all the cases above, so this last look at old.sim covers each of them.
  EXPECT_EQ(Files(), (std::vector<std::string>{"old.sim"}));
  EXPECT_EQ(Read("old.sim"), "old");
}

TEST_F(SimaSaveOfAPointList, AFailedWriteLeavesNothingHalfWritten) {
  // The same two failures as for the built grid: first a folder in place of the file, then a
  // parent folder that doesn't exist. The streamed write must not leave a partial or temporary
  // file either.
  std::filesystem::create_directory(folder_ / "taken.sim");
  test_support::RecordingUiHost ui;
  ui.saveFiles = {Path("taken.sim"), Path("no/such/folder/x.sim")};
  ui.answers = {Answer::Yes};
  EXPECT_THROW(SaveSimaPointList(ExampleList(), {}, ui), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken.sim"));
  EXPECT_THROW(SaveSimaPointList(ExampleList(), {}, ui), FileError);
  EXPECT_EQ(Files(), (std::vector<std::string>{"taken.sim"}));
}

}  // namespace
}  // namespace kelvo
