#include "excel/sheet_entry_text.h"

#include "excel/excel_transfer.h"
#include "excel_fixture.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// Point names that the spreadsheet would turn into something else, and names it keeps.
const std::vector<std::u16string> kAlteredNames{
    u"007",  u"1.50", u"+5",     u"1e3",   u"1E3",     u"1/2",  u"2023-1-2", u"TRUE", u"false",
    u"#N/A", u"=A1",  u"'quote", u" 5",    u"5 ",      u"１２", u"50%",      u"00",   u"12345678901234567",
    u"0.10", u"-0",   u".5",     u"Jan-5", u"H30.1.1", u"10:30"};
// A number needs no mark when the sheet would give back the same text: 12, 1.5 and 1E20 do, while
// 1.50 would return as 1.5.
const std::vector<std::u16string> kKeptNames{u"P1", u"測点1", u"No.5", u"A-1", u"12",
                                             u"-3", u"1.5",   u"1E20", u"BM 2"};

TEST(SheetEntryText, MarksNamesTheSheetWouldAlterAndKeepsTheRest) {
  for (const auto& name : kAlteredNames)
    EXPECT_EQ(SheetEntryText(name, SheetColumnRole::Text), u"'" + name) << ToUtf8(name);
  for (const auto& name : kKeptNames)
    EXPECT_EQ(SheetEntryText(name, SheetColumnRole::Text), name) << ToUtf8(name);
}

TEST(SheetEntryText, KeepsCoordinatesAsNumbersUnlessTheirValueWouldChange) {
  // For a coordinate the value counts, not the spelling, so 1.50 and 007 go unmarked. Fifteen
  // significant digits fit and sixteen do not; 1/2 would turn into a date, and 1e-400 is too small
  // for a double. The sheet keeps abc as text anyway.
  const std::vector<std::pair<std::u16string, std::u16string>> cases{
      {u"100.000", u"100.000"},
      {u"-12345.670", u"-12345.670"},
      {u"1.50", u"1.50"},
      {u"007", u"007"},
      {u"0.000", u"0.000"},
      {u"123456789012.345", u"123456789012.345"},
      {u"1234567890123.456", u"'1234567890123.456"},  // 16 significant digits
      {u" 5", u"' 5"},
      {u"1/2", u"'1/2"},
      {u"abc", u"abc"},
      {u"1e-400", u"'1e-400"}};
  for (const auto& [text, entry] : cases)
    EXPECT_EQ(SheetEntryText(text, SheetColumnRole::Coordinate), entry) << ToUtf8(text);
}

using Protection = ExcelFixture;

TEST_F(Protection, NamesComeBackFromTheSheetExactly) {
  auto sheet = StartExcel();
  std::vector<std::vector<std::u16string>> rows;
  for (const auto* names : {&kAlteredNames, &kKeptNames})
    for (const auto& name : *names) rows.push_back({name, u"1", u"2", u"", u""});
  GridTable list = List(rows);

  ExportToExcel(list, {}, session);
  // The marker is the sheet's own: it holds the text, not the apostrophe.
  EXPECT_EQ(sheet->Cell(1, 1), (SheetCell{Variant::Text(u"007"), true}));
  // The kept names follow the altered ones, so this row holds the fifth of them, 12, which went in
  // unmarked and is stored as a number.
  EXPECT_EQ(sheet->Cell(static_cast<int>(kAlteredNames.size()) + 5, 1),
            (SheetCell{Variant::Real(12), false}));

  GridTable back = List({});
  ImportFromExcel(back, {}, session);
  ASSERT_EQ(back.DataRowCount(), list.DataRowCount());
  // Row 0 is the heading, so the comparison of names starts at 1.
  for (int r = 1; r <= list.DataRowCount(); ++r) EXPECT_EQ(back.Cell(r, 0), list.Cell(r, 0)) << r;
}

TEST_F(Protection, CoordinatesLandAsNumbers) {
  auto sheet = StartExcel();
  ExportToExcel(List({{u"P1", u"100.000", u"-12345.670", u"1.50"}}), {.withZ = true}, session);
  // The zeros of 100.000 are lost in the sheet, which holds the plain number 100.
  EXPECT_EQ(sheet->Cell(1, 2).value, Variant::Real(100));
  EXPECT_EQ(sheet->Cell(1, 3).value, Variant::Real(-12345.67));
  EXPECT_EQ(sheet->Cell(1, 4).value, Variant::Real(1.5));
}

}  // namespace
}  // namespace kelvo
