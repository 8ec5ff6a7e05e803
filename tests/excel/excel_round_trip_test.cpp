#include "excel/excel_transfer.h"
#include "excel_fixture.h"

namespace kelvo {
namespace {

using RoundTrip = ExcelFixture;

// A sheet of 10,000 surveyed points as people keep them: names of every kind (texts, plain
// numbers, numbers kept as text, Japanese), coordinates typed with three decimals, Z in some rows.
void FillSurvey(Worksheet& sheet, int rows) {
  for (int i = 1; i <= rows; ++i) {
    const std::u16string n = FormatInt(i);
    std::u16string name;
    switch (i % 6) {
      case 0:
        name = u"P" + n;
        break;
      case 1:
        name = n;
        break;  // becomes a number
      case 2:
        name = u"'00" + n;
        break;  // a text the sheet keeps only marked
      case 3:
        name = u"測点-" + n + u" \"北\", 東";
        break;
      case 4:
        name = u"'" + n + u".50";
        break;
      case 5:
        name = i % 4 == 1 ? u"" : u"BM" + n;
        break;  // some names empty
    }
    sheet.EnterText(i, 1, name);
    sheet.EnterText(i, 2, FormatFixed(-34567.0L + i * 1.001L, 3));
    sheet.EnterText(i, 3, FormatFixed(12345.0L - i * 0.7L, 3));
    if (i % 3 != 0) sheet.EnterText(i, 4, FormatFixed(20.0L + i * 0.01L, 2));
  }
}

TEST_F(RoundTrip, TenThousandRowsGoIntoTheListAndBackWithoutLoss) {
  const int kRows = 10000;
  auto sheet = StartExcel();
  FillSurvey(*sheet, kRows);
  const auto original = sheet->Cells();
  const ExcelColumns columns{.withZ = true};

  GridTable list = List({});
  const auto imported = ImportFromExcel(list, columns, session);
  ASSERT_TRUE(imported.finished);
  ASSERT_EQ(imported.rows, kRows);
  EXPECT_EQ(list.Cell(2, 0), u"002");
  EXPECT_EQ(list.Cell(4, 0), u"4.50");
  EXPECT_EQ(list.Cell(3, 0), u"測点-3 \"北\", 東");
  EXPECT_EQ(list.Cell(kRows, 4), FormatInt(kRows));

  sheet->ReplaceCells({});
  ExportToExcel(list, columns, session);
  EXPECT_EQ(sheet->Cells().size(), original.size());
  for (const auto& [at, cell] : original) {
    ASSERT_EQ(sheet->Cell(at.first, at.second), cell) << ToUtf8(A1(at.first, at.second));
  }

  // And the list's texts read back from the written sheet are the same texts.
  GridTable again = List({});
  ImportFromExcel(again, columns, session);
  EXPECT_EQ(DataRows(again), DataRows(list));
}

}  // namespace
}  // namespace kelvo
