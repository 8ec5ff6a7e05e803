// The point list as kelvo-batch reads it from a file: the clipboard's TAB rows in the encodings a
// surveyor's files come in, or a SIMA file.

#include "batch/point_list_file.h"

#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <fstream>
#include <thread>

#include "base/errors.h"
#include "base/numbers.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

std::vector<std::vector<std::u16string>> Cells(const GridTable& grid) {
  std::vector<std::vector<std::u16string>> rows;
  for (int r = 1; r < grid.RowCount(); ++r) rows.push_back(grid.RowTexts(r));
  return rows;
}

TEST(PointListText, TakesEveryLineEndAndNumbersAListWithoutPlotNumbers) {
  std::vector<BatchText> warnings;
  const GridTable list = ParsePointListText(u"P1\t1\t2\t3\r\nP2\t4\t5\nP3\r\r\nP4\t7\t8\t9", warnings);
  EXPECT_EQ(Cells(list), (std::vector<std::vector<std::u16string>>{{u"P1", u"1", u"2", u"3", u"1"},
                                                                   {u"P2", u"4", u"5", u"", u"2"},
                                                                   {u"P3", u"", u"", u"", u"3"},
                                                                   {u"", u"", u"", u"", u"4"},
                                                                   {u"P4", u"7", u"8", u"9", u"5"}}));
  EXPECT_EQ(list.RowTexts(0)[4], u" PLOT No.");
  EXPECT_TRUE(warnings.empty());
}

TEST(PointListText, KeepsThePlotNumbersItHasAndWarnsOfSurplusFields) {
  std::vector<BatchText> warnings;
  const GridTable list =
      ParsePointListText(u"P1\t1\t2\t3\t7\r\nP2\t4\t5\t6\r\nP3\t7\t8\t9\t1\textra\tmore\r\n", warnings);
  EXPECT_EQ(Cells(list), (std::vector<std::vector<std::u16string>>{{u"P1", u"1", u"2", u"3", u"7"},
                                                                   {u"P2", u"4", u"5", u"6", u""},
                                                                   {u"P3", u"7", u"8", u"9", u"1"}}));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(Say(BatchLanguage::English, warnings[0]),
            u"line 3 has more than five fields; the fields after PLOT No. are ignored");
}

TEST(PointListText, WritesEveryColumnAndNeverSplitsACell) {
  GridTable grid = NewPointList(2);
  grid.SetCell(1, 0, u"P\t1");
  grid.SetCell(1, 1, u"1\r\n");
  grid.SetCell(2, 0, u"境界");
  grid.SetCell(2, 4, u"2");
  EXPECT_EQ(DataRowsText(grid), u"P 1\t1  \t\t\t\r\n境界\t\t\t\t2\r\n");
  EXPECT_EQ(DataRowsText(NewPointList(0)), u"");
  // In UTF-8, converted in blocks of rows: the same bytes, also across the blocks' ends, and for
  // cells the grid keeps in UTF-8 itself, with and without a TAB.
  GridTable large = NewPointList(20000);
  for (int r = 1; r <= 20000; ++r)
    large.SetRow(r,
                 {u"境界\t𠮷" + FormatInt(r), u"1.5", u"境界12\t" + FormatInt(r), u"-2\r\n", FormatInt(r)});
  for (const GridTable* g : {&grid, &large}) EXPECT_EQ(DataRowsUtf8(*g), ToUtf8(DataRowsText(*g)));
  EXPECT_EQ(DataRowsUtf8(NewPointList(0)), "");
}

TEST(PointListFile, IsReadInItsEncodingOrAsSima) {
  batch_test::TemporaryFolder folder;
  const std::u16string text = u"境界1\t1.5\t-2\t3\r\n";
  const std::vector<std::u16string> expected = {u"境界1", u"1.5", u"-2", u"3", u"1"};
  const std::vector<std::u16string> fromSima = {u"P1", u"20000", u"10000", u"30000", u"1"};
  const std::string sima = "G00,01,,\r\nA00,\r\nA01,1,P1,10,20,30,\r\nA99,\r\n";
  struct Case {
    const char16_t* name;
    std::string bytes;
    std::vector<std::u16string> row;
    std::u16string warning;  // empty: none
  };
  const std::string utf16 =
      "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  const Case cases[] = {
      {u"utf8.txt", ToUtf8(text), expected, {}},
      {u"bom.txt", "\xEF\xBB\xBF" + ToUtf8(text), expected, {}},
      {u"cp932.txt", EncodeAnsi(text), expected, {}},
      {u"utf16.txt", utf16, expected, {}},
      // SIMA by its name and records, and by its records alone, which is said.
      {u"points.SIM", sima, fromSima, {}},
      {u"points.txt", sima, fromSima, u"read as a SIMA file: 4 of its first 4 lines are SIMA records"},
      {u"bare.dat", "\r\nA01,1,P1,10,20,30,\r\n", fromSima, u"read as a SIMA file"},
      // One TAB in a file of records does not make it a list.
      {u"tab.txt", "G00,01,,\r\nZ00,\tnote,\r\nA01,1,P1,10,20,30,\r\nA99,\r\n", fromSima,
       u"read as a SIMA file: 4 of its first 4"},
      // Rows of a list named *.sim are a list, which is said.
      {u"list.sim", ToUtf8(text), expected,
       u"read as a point list: 1 of its first 1 lines are no SIMA records"},
      // SIMA in UTF-8 without a byte-order mark, as editors save it.
      {u"utf8.sim", "A01,1,境界1,10,20,30,\r\n", {u"境界1", u"20000", u"10000", u"30000", u"1"}, {}},
      // Commas and blanks separate cells as TAB does; a header row names the columns.
      {u"commas.txt", "P1, 10,20\r\n", {u"P1", u"10", u"20", u"", u"1"}, {}},
      {u"quoted.csv", "\"P 1\",10,20,3\r\n", {u"P 1", u"10", u"20", u"3", u"1"}, {}},
      {u"blanks.txt", "  P1   10.5  -20 3\r\n", {u"P1", u"10.5", u"-20", u"3", u"1"}, {}},
      {u"header.csv",
       "\xEF\xBB\xBF測点名,X座標,Y座標,Z座標\r\nP1,10,20,\r\n",
       {u"P1", u"10", u"20", u"", u"1"},
       u"the first line names the columns"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    const std::u16string path = folder.File(c.name);
    batch_test::WriteBytes(path, c.bytes);
    std::vector<BatchText> warnings;
    const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
    ASSERT_EQ(list.DataRowCount(), 1);
    EXPECT_EQ(list.RowTexts(1), c.row);
    if (c.warning.empty()) {
      EXPECT_TRUE(warnings.empty()) << ToUtf8(Say(BatchLanguage::English, warnings.front()));
    } else {
      ASSERT_EQ(warnings.size(), 1u);
      const std::u16string said = Say(BatchLanguage::English, warnings[0]);
      EXPECT_NE(said.find(c.warning), std::u16string::npos) << ToUtf8(said);
    }
  }
}

// The separator and the header row as the command line gives them, whatever the lines show.
TEST(PointListFile, TakesTheSeparatorAndHeaderAsGiven) {
  batch_test::TemporaryFolder folder;
  const std::u16string path = folder.File(u"list.txt");
  batch_test::WriteBytes(path, "A B,1,2\r\nC D,3,4\r\n");
  std::vector<BatchText> warnings;
  const GridTable blanks = ReadPointListFile(path, {}, warnings, nullptr, {ListSeparator::Blank, false});
  EXPECT_EQ(blanks.RowTexts(1), (GridTable::Row{u"A", u"B,1,2", u"", u"", u"1"}));
  const GridTable headed = ReadPointListFile(path, {}, warnings, nullptr, {std::nullopt, true});
  ASSERT_EQ(headed.DataRowCount(), 1);
  EXPECT_EQ(headed.RowTexts(1), (GridTable::Row{u"C D", u"3", u"4", u"", u"1"}));
  EXPECT_TRUE(warnings.empty());
}

// The first 200 lines that are not blank decide whether the first one names the columns: a number
// in the 200th makes it a header row, one only in the 201st does not. Blank lines between count
// for nothing.
TEST(PointListFile, TheFirstLinesDecideTheHeaderRow) {
  batch_test::TemporaryFolder folder;
  for (const int numberAt : {200, 201}) {
    std::string bytes = "名前\tX座標\tY座標\r\n";
    for (int line = 2; line <= 210; ++line) {
      bytes += line == numberAt ? "P\t1.5\t2\r\n" : "P\tx\ty\r\n";
      if (line % 7 == 0) bytes += " \r\n\n";
    }
    SCOPED_TRACE(numberAt);
    const std::u16string path = folder.File(u"list.txt");
    batch_test::WriteBytes(path, bytes);
    std::vector<BatchText> warnings;
    const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
    EXPECT_EQ(list.Cell(1, 0), numberAt == 200 ? u"P" : u"名前");
  }
}

// Bytes that are no text (an image, a program, a compressed file) are refused, in every encoding,
// where they once gave a list of noise.
TEST(PointListFile, ABinaryFileIsRefusedWithItsReason) {
  batch_test::TemporaryFolder folder;
  const std::string utf16Nul("\xFF\xFEP\0\t\0\0\0", 8);
  for (const std::string& bytes : {std::string("P1\t1\t2\r\n\x89PNG") + std::string(2, '\0'),
                                   std::string("\x7F"
                                               "ELF\x02\x01"),
                                   utf16Nul}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    for (const char16_t* name : {u"x.txt", u"x.sim"}) {
      const std::u16string path = folder.File(name);
      batch_test::WriteBytes(path, bytes);
      std::vector<BatchText> warnings;
      try {
        ReadPointListFile(path, {}, warnings);
        ADD_FAILURE() << "read";
      } catch (const FileError& e) {
        EXPECT_NE(e.message().find(u"はテキストファイルではありません"), std::u16string::npos)
            << ToUtf8(e.message());
      }
    }
  }
}

// A long file is decoded in pieces that end at line ends: the list must be the one its whole text
// gives, in every encoding, also when the only byte that is not UTF-8 comes at the very end.
TEST(PointListFile, ALongFileIsTheListOfItsWholeText) {
  batch_test::TemporaryFolder folder;
  std::u16string text;
  for (int k = 1; k <= 30000; ++k)
    text += u"境界" + FormatInt(k) + u"\t" + FormatInt(k * 7) + u".5\t-" + FormatInt(k) +
            (k % 3 ? u"\r\n" : u"\n");
  std::vector<BatchText> warnings;
  const GridTable whole = ParsePointListText(text, warnings);
  const std::u16string lastLine = u"末尾\t1\t2";
  const std::string late = ToUtf8(text) + EncodeAnsi(lastLine);
  const GridTable lateAsCodePage = ParsePointListText(DecodeAnsi(late), warnings);
  const std::string utf16 =
      "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  struct Case {
    const char16_t* name;
    std::string bytes;
    const GridTable& list;
  };
  const Case cases[] = {
      {u"utf8.txt", ToUtf8(text), whole},
      {u"cp932.txt", EncodeAnsi(text), whole},
      {u"utf16.txt", utf16, whole},
      // UTF-8 up to the last line, which is code page 932: the whole file is code page 932.
      {u"late.txt", late, lateAsCodePage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    const std::u16string path = folder.File(c.name);
    batch_test::WriteBytes(path, c.bytes);
    const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
    ASSERT_EQ(list.RowCount(), c.list.RowCount());
    for (int r = 1; r < list.RowCount(); ++r) ASSERT_EQ(list.RowTexts(r), c.list.RowTexts(r)) << "row " << r;
  }
  EXPECT_TRUE(warnings.empty());
}

// Most chunks are read from their bytes; a chunk in the code page, or a line the grid does not
// take from its bytes, is decoded. The list is the same to the unit either way.
TEST(PointListFile, ReadFromItsBytesTheListIsThatOfItsText) {
  batch_test::TemporaryFolder folder;
  std::string ascii, mixed;
  for (int k = 1; k <= 60000; ++k)
    ascii += "P" + std::to_string(k) + "\t" + std::to_string(k * 7) + ".5\t-1\r\n";
  const std::string asciiThenCodePage = ascii + EncodeAnsi(u"末尾\t1\t2\r\n");
  for (int k = 1; k <= 2000; ++k) {
    mixed += (k % 97 == 0 ? "\xF0\x9F\x98\x80" : "境界") + std::to_string(k) + "\t1.5\t\t" +
             (k % 500 == 0 ? "3\t" + std::to_string(k) + "\tmore" : "ｱ") + "\n";
  }
  struct Case {
    const char16_t* name;
    std::string bytes;
    std::u16string text;
  };
  const Case cases[] = {
      {u"ascii.txt", ascii, FromUtf8(ascii)},
      {u"ascii-then-cp932.txt", asciiThenCodePage, DecodeAnsi(asciiThenCodePage)},
      {u"beyond-bmp.txt", mixed, FromUtf8(mixed)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.name));
    std::vector<BatchText> expectedWarnings, warnings;
    const GridTable expected = ParsePointListText(c.text, expectedWarnings);
    const std::u16string path = folder.File(c.name);
    batch_test::WriteBytes(path, c.bytes);
    const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
    ASSERT_EQ(list.RowCount(), expected.RowCount());
    for (int r = 1; r < list.RowCount(); ++r)
      ASSERT_EQ(list.PackedRow(r), expected.PackedRow(r)) << "row " << r;
    ASSERT_EQ(warnings.size(), expectedWarnings.size());
    for (size_t k = 0; k < warnings.size(); ++k) {
      EXPECT_EQ(warnings[k].key, expectedWarnings[k].key);
      EXPECT_EQ(warnings[k].args, expectedWarnings[k].args);
    }
  }
}

TEST(PointListFile, SaysWhenASimaFileHasNoPoints) {
  batch_test::TemporaryFolder folder;
  const std::u16string path = folder.File(u"empty.sim");
  batch_test::WriteBytes(path, "G00,01,,\r\nA00,\r\nA99,\r\n");
  std::vector<BatchText> warnings;
  const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
  EXPECT_EQ(list.DataRowCount(), 1);  // the reader's one empty row
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(Say(BatchLanguage::English, warnings[0]), path + u": no point records (A01 to A98)");
}

// A script hands a list over through a pipe ("/dev/stdin", a named pipe; "\\.\pipe\..." on
// Windows): it has no size.
TEST(PointListFile, ComesThroughAPipe) {
  const std::string bytes = "P2\t1\t2\t3\r\nP1\t4\t5\t6\r\n";
#ifdef _WIN32
  const std::u16string path =
      u"\\\\.\\pipe\\kelvo-batch-test-" + FromUtf8(std::to_string(GetCurrentProcessId()));
  const HANDLE pipe = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(path.c_str()), PIPE_ACCESS_OUTBOUND,
                                       PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  std::thread writer([&] {
    ConnectNamedPipe(pipe, nullptr);
    DWORD written = 0;
    WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    FlushFileBuffers(pipe);  // until the reader has it all
    CloseHandle(pipe);
  });
#else
  batch_test::TemporaryFolder folder;
  const std::u16string path = folder.File(u"pipe");
  ASSERT_EQ(mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
  std::thread writer([&] { std::ofstream(folder.path() / "pipe", std::ios::binary) << bytes; });
#endif
  std::vector<BatchText> warnings;
  const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
  writer.join();
  EXPECT_EQ(Cells(list), (std::vector<std::vector<std::u16string>>{{u"P2", u"1", u"2", u"3", u"1"},
                                                                   {u"P1", u"4", u"5", u"6", u"2"}}));
}

}  // namespace
}  // namespace kelvo
