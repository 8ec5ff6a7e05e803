#pragma once
// A desktop with the stand-in spreadsheet, a recording window host and the window's connection,
// as the spreadsheet operations see them.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "excel/excel_attach.h"
#include "platform/text_codec.h"
#include "standin/excel/sheet_cell.h"
#include "standin/excel/standin_excel.h"
#include "support/recording_ui_host.h"

namespace kelvo {

inline void PrintTo(const Variant& v, std::ostream* os) {
  switch (v.type()) {
    case Variant::Type::Empty:
      *os << "Empty";
      break;
    case Variant::Type::Text:
      *os << "Text \"" << ToUtf8(v.text_value()) << '"';
      break;
    case Variant::Type::Real:
      *os << "Real " << ToUtf8(FormatG(v.real_value()));
      break;
    case Variant::Type::Error:
      *os << "Error " << v.int_value();
      break;
    default:
      *os << "type " << static_cast<int>(v.type()) << " " << ToUtf8(v.AsText());
  }
}

namespace standin {
inline void PrintTo(const SheetCell& cell, std::ostream* os) {
  kelvo::PrintTo(cell.value, os);
  if (cell.textMarker) *os << " (marked)";
}
inline void PrintTo(const CellRange& r, std::ostream* os) {
  *os << "R" << r.top << "C" << r.left << ":R" << r.bottom << "C" << r.right;
}
}  // namespace standin

using standin::CellRange;
using standin::SheetCell;
using standin::Worksheet;

// "B3" for row 3, column 2 (columns A to Z are enough here).
inline std::u16string A1(int row, int col) {
  return std::u16string(1, static_cast<char16_t>(u'A' + col - 1)) + FormatInt(row);
}

class ExcelFixture : public ::testing::Test {
 public:
  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  test_support::RecordingUiHost ui;
  ExcelConnection connection;
  std::unique_ptr<standin::StandinExcel> excel;
  ExcelSession session{connection, windows, automation, ui};

  // The spreadsheet running with one workbook; returns its active sheet.
  std::shared_ptr<Worksheet> StartExcel(const std::u16string& book = u"Book1") {
    excel = std::make_unique<standin::StandinExcel>(windows, automation);
    return excel->spreadsheet().AddWorkbook(book)->ActiveSheet();
  }

  // Types the texts into the sheet, row by row from `firstRow`, column A onwards.
  static void Type(Worksheet& sheet, int firstRow, const std::vector<std::vector<std::u16string>>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        sheet.EnterText(firstRow + static_cast<int>(r), static_cast<int>(c) + 1, rows[r][c]);
  }

  // Records every cell the spreadsheet's selection moves to ("A1", "B1", ...).
  void RecordSelections() {
    walk_->clear();
    if (recording_) return;
    recording_ = true;
    excel->spreadsheet().Subscribe([walk = walk_](const standin::SpreadsheetChange& change) {
      if (change.kind == standin::SpreadsheetChange::Kind::Selection && change.range.IsSingleCell())
        walk->push_back(A1(change.range.top, change.range.left));
    });
  }
  const std::vector<std::u16string>& Walk() const { return *walk_; }

  // A list of the point list's shape (name, X, Y, Z, PLOT No.) holding the rows.
  static GridTable List(const std::vector<std::vector<std::u16string>>& rows) {
    GridTable table(static_cast<int>(rows.size()) + 1, 5);
    table.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        table.SetCell(static_cast<int>(r) + 1, static_cast<int>(c), rows[r][c]);
    return table;
  }

  // The data rows of a list, each cut to its first `cols` columns.
  static std::vector<std::vector<std::u16string>> DataRows(const GridTable& table, int cols = 5) {
    std::vector<std::vector<std::u16string>> rows;
    for (int r = 1; r < table.RowCount(); ++r) {
      std::vector<std::u16string> row;
      for (int c = 0; c < cols; ++c) row.emplace_back(table.Cell(r, c));
      rows.push_back(row);
    }
    return rows;
  }

 private:
  std::shared_ptr<std::vector<std::u16string>> walk_ = std::make_shared<std::vector<std::u16string>>();
  bool recording_ = false;
};

}  // namespace kelvo
