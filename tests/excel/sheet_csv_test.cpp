#include "standin/excel/sheet_csv.h"

#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "base/file_size_limit.h"
#include "excel/excel_transfer.h"
#include "excel_fixture.h"

namespace kelvo {
namespace {

using standin::EnterText;

std::u16string TempFile(const char* name) {
  return FromUtf8(::testing::TempDir() + name);
}

std::string FileBytes(const std::u16string& path) {
  // Binary mode keeps CR LF pairs untouched on every platform, so the tests can compare exact
  // bytes.
  std::ifstream in(std::filesystem::path(path), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::u16string& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the next call opens it.
  std::ofstream(std::filesystem::path(path), std::ios::binary) << bytes;
}

using SheetCsv = ExcelFixture;

TEST_F(SheetCsv, LoadsAFileWithJapaneseNamesAndQuotesThatKelvoThenImports) {
  auto sheet = StartExcel();
  standin::LoadCsv(*sheet, FromUtf8(KELVO_TEST_DATA "/excel/points.csv"));
  EXPECT_EQ(sheet->Cell(1, 1), (SheetCell{Variant::Text(u"測点名"), false}));
  // The flag marks a text entered with a leading apostrophe, which is why 007 stays a text and
  // does not become the number 7.
  EXPECT_EQ(sheet->Cell(2, 1), (SheetCell{Variant::Text(u"007"), true}));
  EXPECT_EQ(sheet->Cell(2, 2), (SheetCell{Variant::Real(-34567.89), false}));
  EXPECT_TRUE(sheet->Cell(3, 4).IsEmpty());

  GridTable list = List({});
  ImportFromExcel(list, {.withZ = true, .startRow = 2}, session);
  EXPECT_EQ(DataRows(list),
            (std::vector<std::vector<std::u16string>>{{u"007", u"-34567.89", u"12345.67", u"20.5", u"1"},
                                                      {u"境界杭 \"北\"", u"-34560.125", u"12350", u"", u"2"},
                                                      {u"測点,1", u"-34555.5", u"12355.25", u"21", u"3"},
                                                      {u"複数行の\r\n備考", u"1", u"2", u"3", u"4"}}));
}

TEST_F(SheetCsv, SavedAndLoadedAgainHoldsTheSameCells) {
  auto sheet = StartExcel();
  // Column 3 of row 1 is left unset to give an empty field between filled ones. The lone
  // apostrophe makes an empty text, which must not come back as an empty cell.
  const std::vector<std::pair<std::pair<int, int>, std::u16string>> entries{
      {{1, 1}, u"測点名"},    {{1, 2}, u"say \"はい\", then go"},
      {{1, 4}, u"'007"},      {{2, 1}, u"改行\nあり"},
      {{2, 2}, u"-34567.89"}, {{2, 3}, u"TRUE"},
      {{3, 3}, u"#N/A"},      {{3, 4}, u"'=A1"},
      {{4, 1}, u"'"},         {{4, 2}, u"'  spaced  "},
      {{5, 5}, u"1E20"},      {{5, 1}, u"髙橋 ～ ①"}};
  for (const auto& [at, text] : entries) sheet->EnterText(at.first, at.second, text);
  const std::u16string path = TempFile("kelvo_sheet_round_trip.csv");

  standin::SaveCsv(*sheet, path);
  auto copy = sheet->workbook()->AddSheet(u"copy");
  standin::LoadCsv(*copy, path);

  // Whole cells are compared, so value types and apostrophe flags must survive the file, not just
  // the visible text.
  EXPECT_EQ(copy->Cells(), sheet->Cells());
  const std::string bytes = FileBytes(path);
  // Row 5 reaches column 5, so row 1 is padded to five fields: the unset column 3 leaves two
  // commas together, and the comma after '007 opens an empty fifth field.
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF" + ToUtf8(u"測点名,\"say \"\"はい\"\", then go\",,'007,\r\n")));
  EXPECT_TRUE(bytes.ends_with(ToUtf8(u"髙橋 ～ ①,,,,1E20\r\n")));
  std::filesystem::remove(std::filesystem::path(path));
}

TEST(CsvText, QuotesOnlyWhatNeedsQuotes) {
  EXPECT_EQ(standin::FormatCsv({{u"a", u"b,c", u"d\"e"}, {u"", u"x\r\ny"}}),
            u"a,\"b,c\",\"d\"\"e\"\r\n,\"x\r\ny\"\r\n");
  // LF and CR alone end a record too. The blank line and the quoted empty field each give a record
  // of one empty field, and the comma after "last" adds an empty second field.
  EXPECT_EQ(standin::ParseCsv(u"a,\"b,c\"\n\n\"\"\rlast,"),
            (standin::CsvRecords{{u"a", u"b,c"}, {u""}, {u""}, {u"last", u""}}));
  EXPECT_TRUE(standin::ParseCsv(u"").empty());
}

struct BadCsv {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  std::u16string text;
  std::u16string message;
};

class MalformedCsv : public ExcelFixture, public ::testing::WithParamInterface<BadCsv> {};

TEST_P(MalformedCsv, IsRefusedWithItsLineAndLeavesTheSheetAsItWas) {
  auto sheet = StartExcel();
  sheet->EnterText(1, 1, u"before");
  const auto before = sheet->Cells();
  try {
    standin::ReadCsvInto(*sheet, GetParam().text);
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.message(), GetParam().message);
  }
  EXPECT_EQ(sheet->Cells(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedCsv,
    ::testing::Values(BadCsv{"UnclosedQuote", u"a,\"b\r\nc",
                             u"CSV の 1 行目: 引用符で始まるフィールドが閉じられていません"},
                      BadCsv{"QuoteInsideUnquotedField", u"ok\r\na\"b",
                             u"CSV の 2 行目: 引用符で囲まれていないフィールドに引用符があります"},
                      BadCsv{"TextAfterClosingQuote", u"x\r\n\"multi\r\nline\"junk",
                             u"CSV の 3 行目: 閉じた引用符の後に文字があります"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SheetCsv, FilesThatCannotBeReadOrWrittenGiveFileErrors) {
  auto sheet = StartExcel();
  EXPECT_THROW(standin::LoadCsv(*sheet, TempFile("kelvo_no_such_file.csv")), FileError);
  const std::u16string latin1 = TempFile("kelvo_not_utf8.csv");
  // In UTF-8 the byte E9 must be followed by continuation bytes, and a comma is not one, so the
  // file is invalid.
  WriteBytes(latin1, "caf\xE9,1\r\n");
  EXPECT_THROW(standin::LoadCsv(*sheet, latin1), FileError);
  std::filesystem::remove(std::filesystem::path(latin1));
  EXPECT_THROW(standin::SaveCsv(*sheet, TempFile("kelvo_no_such_dir/x.csv")), FileError);
}

// A save that fails part way (a full disk) leaves the previous sheet whole.
TEST_F(SheetCsv, AFailedSaveKeepsThePreviousFile) {
  if (!test::FileSizeLimit::Works()) GTEST_SKIP() << "no limit on file sizes here";
  auto sheet = StartExcel();
  const std::u16string path = TempFile("kelvo_sheet_full_disk.csv");
  WriteBytes(path, "previous,sheet\r\n");
  for (int row = 1; row <= 500; ++row) sheet->EnterText(row, 1, u"a longer text than the previous sheet had");
  {
    // The block ends the limit before the file is read back and removed.
    test::FileSizeLimit full(64);
    EXPECT_THROW(standin::SaveCsv(*sheet, path), FileError);
  }
  EXPECT_EQ(FileBytes(path), "previous,sheet\r\n");
  std::filesystem::remove(std::filesystem::path(path));
}

}  // namespace
}  // namespace kelvo
