#include "sima/sima_writer.h"

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "platform/errors.h"
#include "sima/sima_fixture.h"
#include "sima/sima_reader.h"
#include "standin/recording_ui_host.h"

namespace kelvo {
namespace {

using ::kelvo::testing::DataFile;
using ::kelvo::testing::PointListGrid;
using ::kelvo::testing::PointListOf;
using ::kelvo::testing::ScratchFolder;
using ::kelvo::testing::SimaGrid;
using Row = GridTable::Row;

SimaWriteOptions Options(bool divide, bool swap, std::u16string head = u"A-1") {
  return {divide, swap, std::move(head)};
}

GridTable ExampleList() {
  return PointListOf({{u"12345", u"67890", u"100"}, {u"-500", u"250", u""}});
}

GridTable Built(const GridTable& pointList, const SimaWriteOptions& options) {
  GridTable records = SimaGrid();
  EXPECT_TRUE(BuildSimaRecords(pointList, records, options));
  return records;
}

std::vector<std::u16string> NameColumn(const GridTable& records) {
  std::vector<std::u16string> names;
  for (int r = 2; r < records.RowCount() - 1; ++r) names.emplace_back(records.Cell(r, 2));
  return names;
}

// A readable difference of two SIMA files: the first line that differs, decoded.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
  const auto a = SplitLines(DecodeAnsi(actual)), e = SplitLines(DecodeAnsi(expected));
  for (size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    const std::string got = i < a.size() ? ToUtf8(a[i]) : "(none)",
                      want = i < e.size() ? ToUtf8(e[i]) : "(none)";
    if (got != want)
      return "line " + std::to_string(i + 1) + "\n  written:  " + got + "\n  expected: " + want;
  }
  return "same lines, different bytes (line ends or encoding)";
}

// The file is encoded a block of lines at a time; the bytes must be those of the lines encoded
// whole, also where a block ends (a name with a character beyond the code page, a field with a
// comma) and for the smallest grids.
TEST(SimaFileBytes, AreTheBytesOfTheWholeLines) {
  GridTable large = SimaGrid();
  large.SetRowCount(6002);
  large.SetCell(1, 0, u"A00");
  for (int r = 2; r < 6001; ++r)
    large.SetRow(r,
                 Row{u"A01", FormatInt(r - 1), r % 7 == 0 ? u"境界,𠮷" + FormatInt(r) : u"P" + FormatInt(r),
                     u"-12345.678", u"67890.123", u"0.000"});
  large.SetCell(6001, 0, u"A99");
  GridTable one = SimaGrid();
  one.SetRowCount(2);
  one.SetCell(1, 0, u"A00");
  GridTable none = SimaGrid(1);
  for (GridTable* records : {&large, &one, &none}) {
    const std::string expected = EncodeSimaFile(SimaFileLines(*records));
    EXPECT_EQ(SimaFileBytes(*records), expected) << FirstDifference(SimaFileBytes(*records), expected);
  }
}

TEST(BuildSimaRecords, BuildsTheRecordsOfTheExample) {
  const GridTable records = Built(ExampleList(), Options(true, true));
  ASSERT_EQ(records.RowCount(), 5);
  EXPECT_EQ(records.RowTexts(1), (Row{u"A00", u"", u"", u"", u"", u""}));
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"67.890", u"12.345", u"0.100"}));
  EXPECT_EQ(records.RowTexts(3), (Row{u"A01", u"    2", u"A-2", u"0.250", u"-0.500", u"0.000"}));
  EXPECT_EQ(records.RowTexts(4), (Row{u"A99", u"", u"", u"", u"", u""}));
  EXPECT_EQ(records.Cell(0, 2), u" 測点名");
}

TEST(BuildSimaRecords, CopiesOrScalesTheCoordinatesByTheSwitches) {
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
    EXPECT_EQ(Row(first.begin() + 3, first.end()), c.first) << c.divide << c.swap;
    EXPECT_EQ(Row(second.begin() + 3, second.end()), c.second) << c.divide << c.swap;
  }
  // Decimals scale exactly; only a text that is no number counts as 0.
  const GridTable odd = Built(PointListOf({{u"123.4", u" 2000", u"x"}}), Options(true, false));
  EXPECT_EQ(odd.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"0.1234", u"2.000", u"0.000"}));
}

TEST(BuildSimaRecords, SkippedRowsLeaveGapsInNumbersAndNames) {
  const GridTable records =
      Built(PointListOf({{u"1", u"2", u"3"}, {u"", u"5", u"6"}, {u"7", u"8", u"9"}}), Options(false, false));
  ASSERT_EQ(records.RowCount(), 5);
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"1", u"2", u"3"}));
  EXPECT_EQ(records.RowTexts(3), (Row{u"A01", u"    3", u"A-3", u"7", u"8", u"9"}));
  EXPECT_EQ(records.Cell(4, 0), u"A99");
}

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

TEST(BuildSimaRecords, WritesPointNumbersInFiveCharacters) {
  std::vector<std::vector<std::u16string>> rows(12345, {u"1", u"2", u"3"});
  const GridTable records = Built(PointListOf(rows), Options(true, true));
  EXPECT_EQ(records.Cell(124, 1), u"  123");
  EXPECT_EQ(records.Cell(12346, 1), u"12345");
}

TEST(BuildSimaRecords, RefusesAFirstRowWithoutXYOrZAndAHeadBeyond32Bits) {
  GridTable records = SimaGrid(3);
  records.SetCell(1, 0, u"kept");
  EXPECT_FALSE(BuildSimaRecords(PointListOf({{u"1", u"2", u""}, {u"4", u"5", u"6"}}), records, {}));
  EXPECT_FALSE(BuildSimaRecords(PointListGrid(1), records, {}));
  EXPECT_THROW(BuildSimaRecords(ExampleList(), records, Options(true, true, u"P99999999999")),
               ConversionError);
  EXPECT_EQ(records.RowCount(), 3);
  EXPECT_EQ(records.Cell(1, 0), u"kept");
}

TEST(BuildSimaRecords, KeepsCommasAndLineBreaksOutOfTheFields) {
  const GridTable records = Built(PointListOf({{u"1,234", u"5\r\n6", u"7\t8"}}), Options(false, false));
  EXPECT_EQ(records.RowTexts(2), (Row{u"A01", u"    1", u"A-1", u"1，234", u"5  6", u"7 8"}));
}

class SimaSave : public ScratchFolder {
 protected:
  standin::RecordingUiHost ui;
  GridTable records = Built(ExampleList(), Options(true, true));
};

TEST_F(SimaSave, WritesTheGoldenFile) {
  ui.saveFiles.push_back(Path("example"));
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Saved);
  EXPECT_EQ(ui.Texts(u"save"), (std::vector<std::u16string>{u"*.sim|*.sim"}));
  const std::string written = Read("example.sim"), expected = DataFile("build_example.sim");
  EXPECT_TRUE(written == expected) << FirstDifference(written, expected);
  EXPECT_EQ(Files(), (std::vector<std::string>{"example.sim"}));
}

TEST_F(SimaSave, WritesTheGridAsEditedInItsSoundForm) {
  records.SetCell(2, 2, u"境界,杭\r\n1");
  records.SetCell(4, 0, u"A99\n");
  ui.saveFiles.push_back(Path("edited.sim"));
  ASSERT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Saved);
  const auto lines = SplitLines(DecodeAnsi(Read("edited.sim")));
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[3], u"A01,    1,境界，杭  1,67.890,12.345,0.100,");
  EXPECT_EQ(lines[5], u"A99 ,");
}

TEST_F(SimaSave, RefusesTooFewRecordsAndEmptyNames) {
  GridTable one = Built(PointListOf({{u"1", u"2", u"3"}}), Options(true, true));
  EXPECT_EQ(one.RowCount(), 4);
  EXPECT_EQ(SaveSimaRecords(one, ui), SimaSaveOutcome::TooFewRecords);

  records.SetCell(2, 5, u"");
  EXPECT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::TooFewRecords);
  EXPECT_TRUE(ui.events().empty());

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
  std::filesystem::create_directory(folder_ / "taken.sim");
  ui.saveFiles = {Path("taken.sim"), Path("no/such/folder/x.sim")};
  ui.answers = {Answer::Yes};
  EXPECT_THROW(SaveSimaRecords(records, ui), FileError);
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "taken.sim"));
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
    ui.answers.push_back(Answer::Yes);
    ASSERT_EQ(SaveSimaRecords(built, ui), SimaSaveOutcome::Saved);
    GridTable records = SimaGrid(), points = PointListGrid();
    ASSERT_EQ(ReadSimaFile(Path("round.sim"), records, points, {swap, true}), 3);
    for (int r = 1; r <= 3; ++r) {
      EXPECT_EQ(records.RowTexts(r), built.RowTexts(r + 1));
      EXPECT_EQ(points.Cell(r, 0), u"境界" + FormatInt(r));
      EXPECT_EQ(points.Cell(r, 1), list.Cell(r, 1));
      EXPECT_EQ(points.Cell(r, 2), list.Cell(r, 2));
      EXPECT_EQ(points.Cell(r, 3), list.Cell(r, 3).empty() ? CellText(u"0") : list.Cell(r, 3));
    }
  }
}

TEST_F(SimaSave, AFileReadWithTimes1000AndWrittenWith1Over1000KeepsEveryDigit) {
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
  EXPECT_EQ(lines[3], u"A01,    1,P1,12.3456,-67.891,0.001,");
  EXPECT_EQ(lines[4], u"A01,    2,P2,-1234.5678,98765.4321,10.250,");
}

}  // namespace
}  // namespace kelvo
