#pragma once
// Cases that every spreadsheet Kelvo speaks to must pass in the same way: the stand-in and the
// real programs. Each backend's test provides a SheetUnderTest (a running spreadsheet with one
// open workbook whose active sheet is empty) and runs these functions on it.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/grid_table.h"
#include "base/numbers.h"
#include "excel/excel_attach.h"
#include "excel/excel_transfer.h"
#include "platform/text_codec.h"
#include "support/recording_ui_host.h"

namespace kelvo::sheet_cases {

class SheetUnderTest {
 public:
  virtual ~SheetUnderTest() = default;
  virtual WindowSystem& windows() = 0;
  virtual Automation& automation() = 0;
  // As the user types into the cell (rows and columns from 1).
  virtual void Type(int row, int col, const std::u16string& text) = 0;
  // The selection of the active sheet: "B4" for one cell, "C:C" for a column, "5:5" for a row.
  virtual std::u16string Selection() = 0;
  // The caption Kelvo shows for the workbook and sheet: "Kelvo - Book1 [ Sheet1 ] ".
  virtual std::u16string ExpectedCaption() = 0;
  // The user closes the workbook (the program keeps running).
  virtual void CloseWorkbook() = 0;
};

// "B4", "C:C", "5:5" from a rectangle of rows and columns from 1.
inline std::u16string SelectionText(int top, int left, int bottom, int right, int maxRow, int maxCol) {
  auto letters = [](int col) {
    std::u16string s;
    for (; col > 0; col = (col - 1) / 26) s.insert(s.begin(), static_cast<char16_t>(u'A' + (col - 1) % 26));
    return s;
  };
  if (top == 1 && bottom == maxRow && left == right) return letters(left) + u":" + letters(left);
  if (left == 1 && right == maxCol && top == bottom) return FormatInt(top) + u":" + FormatInt(top);
  std::u16string a1 = letters(left) + FormatInt(top);
  if (top == bottom && left == right) return a1;
  return a1 + u":" + letters(right) + FormatInt(bottom);
}

// An automation that hands out the objects of another and tells `onCall` of every call made on
// them, before the call; the cases use it to act in the middle of a transfer.
class WatchedAutomation : public Automation {
 public:
  using OnCall = std::function<void(std::u16string_view name)>;
  WatchedAutomation(Automation& inner, OnCall onCall) : inner_(inner), onCall_(std::move(onCall)) {}
  bool IsRunning(std::u16string_view progId) override { return inner_.IsRunning(progId); }
  AutoObjectPtr GetActiveObject(std::u16string_view progId) override {
    return std::make_shared<Watched>(inner_.GetActiveObject(progId), onCall_);
  }

 private:
  class Watched : public AutoObject {
   public:
    Watched(AutoObjectPtr inner, OnCall onCall) : inner_(std::move(inner)), onCall_(std::move(onCall)) {}
    Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
      onCall_(name);
      Variant result = inner_->Invoke(kind, name, args);
      if (result.IsObject()) return Variant::Object(std::make_shared<Watched>(result.object(), onCall_));
      return result;
    }

   private:
    AutoObjectPtr inner_;
    OnCall onCall_;
  };
  Automation& inner_;
  OnCall onCall_;
};

struct Desk {
  explicit Desk(SheetUnderTest& sheet) : Desk(sheet, sheet.automation()) {}
  Desk(SheetUnderTest& sheet, Automation& automation)
      : session{connection, sheet.windows(), automation, ui} {}
  test_support::RecordingUiHost ui;
  ExcelConnection connection;
  ExcelSession session;
};

inline GridTable List(const std::vector<std::vector<std::u16string>>& rows) {
  GridTable table(static_cast<int>(rows.size()) + 1, 5);
  table.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      table.SetCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
  return table;
}

inline std::vector<std::u16string> Row(const GridTable& t, int r) {
  std::vector<std::u16string> row;
  for (int c = 0; c < t.ColCount(); ++c) row.emplace_back(t.Cell(r, c));
  return row;
}

struct RoundTripCase {
  std::u16string name, x, y, z;
  std::u16string importedX, importedY;  // what X and Y read back as (a number's shortest form)
};

// Texts the sheet would change if they were typed as they are come back exactly; coordinates
// come back as the numbers they are.
inline void TextsComeBackExactly(SheetUnderTest& sheet) {
  const std::vector<RoundTripCase> cases{
      {u"007", u"100", u"200", u"", u"100", u"200"},
      {u"1-2", u"1.25", u"-3.5", u"10.5", u"1.25", u"-3.5"},
      {u"TRUE", u"-34567.123", u"12345.678", u"", u"-34567.123", u"12345.678"},
      {u"測点Ａ－１", u"1.50", u"0", u"", u"1.5", u"0"},
      {u"０１２", u"0.001", u"1E3", u"", u"0.001", u"1000"},
      {u"2024/1/5", u"99999999.999", u"1", u"", u"99999999.999", u"1"},
      {u"=A1", u"1-2", u"2", u"", u"1-2", u"2"},
      {u"#N/A", u"1", u"2", u"", u"1", u"2"},
      {u"'quoted", u"1", u"2", u"", u"1", u"2"},
      {u"", u"5", u"6", u"7", u"5", u"6"},  // an empty name stays empty
      {u" 1", u"1", u"2", u"", u"1", u"2"},
      {u"H30.1.1", u"1", u"2", u"", u"1", u"2"},
      {u"北-3 \"東\", 西", u"1", u"2", u"", u"1", u"2"},
  };
  std::vector<std::vector<std::u16string>> rows;
  for (const auto& c : cases) rows.push_back({c.name, c.x, c.y, c.z});
  const ExcelColumns columns{.withZ = true, .startRow = 3};

  Desk desk(sheet);
  ExportToExcel(List(rows), columns, desk.session);
  GridTable back = List({});
  ASSERT_EQ(ImportFromExcel(back, columns, desk.session),
            (ExcelImportResult{.attached = true, .finished = true, .rows = int(cases.size())}));
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    const int r = static_cast<int>(i) + 1;
    EXPECT_EQ(Row(back, r),
              (std::vector<std::u16string>{c.name, c.importedX, c.importedY, c.z, FormatInt(r)}))
        << "row " << r << ": " << ToUtf8(c.name);
  }
}

// What the user typed is read as the text the sheet shows for it.
inline void TypedCellsImportAsTheirTexts(SheetUnderTest& sheet) {
  const std::vector<std::vector<std::u16string>> typed{
      {u"'007", u"100", u"1.25"},   {u"P-1", u"-34567.123", u"12345.678"},
      {u"", u"1.5", u"2.50"},                                      // empty name: kept, the row still counts
      {u"測点１", u"1e3", u"-0.5"}, {u"12", u"2024-01-05", u"3"},  // a date is the day number
      {u"end", u"", u"9"},                                         // an empty X ends the list
      {u"after", u"1", u"1"},
  };
  for (size_t r = 0; r < typed.size(); ++r)
    for (size_t c = 0; c < typed[r].size(); ++c)
      sheet.Type(static_cast<int>(r) + 1, static_cast<int>(c) + 1, typed[r][c]);

  Desk desk(sheet);
  GridTable list = List({{u"old", u"1", u"1"}});
  ASSERT_EQ(ImportFromExcel(list, ExcelColumns{}, desk.session),
            (ExcelImportResult{.attached = true, .finished = true, .rows = 5}));
  const std::vector<std::vector<std::u16string>> expected{
      {u"007", u"100", u"1.25", u"", u"1"}, {u"P-1", u"-34567.123", u"12345.678", u"", u"2"},
      {u"", u"1.5", u"2.5", u"", u"3"},     {u"測点１", u"1000", u"-0.5", u"", u"4"},
      {u"12", u"45296", u"3", u"", u"5"},
  };
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(Row(list, r), expected[r - 1]) << "row " << r;
  // The selection walked to the X cell that ended the list.
  EXPECT_EQ(sheet.Selection(), u"B6");
  EXPECT_EQ(desk.ui.caption(), sheet.ExpectedCaption());
}

// A cell holding an error value (a formula that divides by zero) ends the import silently; the
// rows read before it stay, without numbers.
inline void ErrorValueEndsTheImport(SheetUnderTest& sheet) {
  sheet.Type(1, 1, u"A");
  sheet.Type(1, 2, u"1");
  sheet.Type(1, 3, u"2");
  sheet.Type(2, 1, u"B");
  sheet.Type(2, 2, u"=1/0");
  sheet.Type(2, 3, u"4");
  Desk desk(sheet);
  GridTable list = List({});
  EXPECT_EQ(ImportFromExcel(list, ExcelColumns{}, desk.session),
            (ExcelImportResult{.attached = true, .finished = false, .rows = 1}));
  EXPECT_EQ(Row(list, 1), (std::vector<std::u16string>{u"A", u"1", u"2", u"", u""}));
  EXPECT_TRUE(desk.ui.Texts(u"message").empty());
}

// The pickers select the column or the row in the sheet and bring the sheet to the front.
inline void PickersSelectInTheSheet(SheetUnderTest& sheet) {
  Desk desk(sheet);
  ExcelColSelect(desk.session, 3);
  EXPECT_EQ(sheet.Selection(), u"C:C");
  EXPECT_NE(desk.connection.EXcelHandle, kNoWindow);
  EXPECT_EQ(desk.ui.caption(), sheet.ExpectedCaption());
  ExcelRowSelect(desk.session, 5);
  EXPECT_EQ(sheet.Selection(), u"5:5");
  ExcelColSelect(desk.session, 26);
  EXPECT_EQ(sheet.Selection(), u"Z:Z");
}

// The user closes the workbook while Kelvo reads or writes it: an import keeps the rows read so
// far without numbers, an export ends with the spreadsheet's error, and Kelvo goes on.
inline void WorkbookClosedMidway(SheetUnderTest& sheet, bool exporting, const std::u16string& message) {
  int values = 0;
  bool closed = false;
  WatchedAutomation watched(sheet.automation(), [&](std::u16string_view name) {
    if (name == u"Value" && ++values == 7 && !closed) {
      closed = true;
      sheet.CloseWorkbook();
    }
  });
  Desk desk(sheet, watched);
  const ExcelColumns columns{};
  if (exporting) {
    const GridTable list =
        List({{u"a", u"1", u"2"}, {u"b", u"3", u"4"}, {u"c", u"5", u"6"}, {u"d", u"7", u"8"}});
    try {
      ExportToExcel(list, columns, desk.session);
      ADD_FAILURE() << "the export went on into a closed workbook";
    } catch (const AutomationError& e) {
      EXPECT_EQ(e.message(), message);
    }
  } else {
    for (int r = 1; r <= 4; ++r) {
      sheet.Type(r, 1, u"P" + FormatInt(r));
      sheet.Type(r, 2, FormatInt(r));
      sheet.Type(r, 3, FormatInt(r * 2));
    }
    GridTable list = List({});
    EXPECT_EQ(ImportFromExcel(list, columns, desk.session),
              (ExcelImportResult{.attached = true, .finished = false, .rows = 2}));
    EXPECT_EQ(Row(list, 2), (std::vector<std::u16string>{u"P2", u"2", u"4", u"", u""}));
  }
  EXPECT_TRUE(closed);
  // Kelvo is not attached to a closed workbook's sheet any more, and says nothing.
  GetExcelApp(desk.session);
  EXPECT_EQ(desk.connection.EXcelHandle, kNoWindow);
  EXPECT_TRUE(desk.ui.Texts(u"message").empty());
}

// A surveyed site of `rows` points: names of every kind, coordinates with three decimals, Z in
// some rows. Exported and imported again, every text is the same.
inline void ManyRowsRoundTrip(SheetUnderTest& sheet, int rows) {
  std::vector<std::vector<std::u16string>> data;
  data.reserve(static_cast<size_t>(rows));
  for (int i = 1; i <= rows; ++i) {
    const std::u16string n = FormatInt(i);
    static const std::u16string kNames[] = {u"P", u"00", u"測点-", u"", u"TRUE", u"1-"};
    std::u16string name = kNames[i % 6] + (i % 6 == 3 || i % 6 == 4 ? u"" : n);
    data.push_back({name, FormatFixed(-34567.0L + i * 1.001L, 3), FormatFixed(12345.0L - i * 0.7L, 3),
                    i % 3 ? FormatFixed(20.0L + i * 0.25L, 2) : u""});
  }
  const GridTable list = List(data);
  const ExcelColumns columns{.withZ = true};
  Desk desk(sheet);
  ExportToExcel(list, columns, desk.session);
  GridTable back = List({});
  const ExcelImportResult imported = ImportFromExcel(back, columns, desk.session);
  ASSERT_TRUE(imported.finished);
  ASSERT_EQ(imported.rows, rows);
  for (int r = 1; r <= rows; ++r) {
    auto expected = Row(list, r);
    // Coordinates are numbers in the sheet: trailing zeros of the decimals go.
    for (int c = 1; c <= 3; ++c)
      if (!expected[c].empty()) expected[c] = FormatG(static_cast<double>(*ParseReal(expected[c])));
    expected[4] = FormatInt(r);
    ASSERT_EQ(Row(back, r), expected) << "row " << r;
  }
}

}  // namespace kelvo::sheet_cases
