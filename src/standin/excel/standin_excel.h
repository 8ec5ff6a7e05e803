#pragma once
// The stand-in spreadsheet as a running program: its engine, its main window of class "XLMAIN"
// on the stand-in desktop (titled "Microsoft Excel - Book1" after the active workbook) and its
// application object registered as "Excel.Application". It runs from construction until Quit()
// or destruction.
//
//   StandinWindowSystem windows;  StandinAutomation automation;
//   StandinExcel excel(windows, automation);
//   auto sheet = excel.spreadsheet().AddWorkbook()->ActiveSheet();  // Book1, Sheet1
//   sheet->EnterText(1, 1, u"'007");                                 // as the user would type it
//   int id = excel.spreadsheet().Subscribe([](const SpreadsheetChange& c) { /* redraw */ });
//   ... run Kelvo's operation ...
//   EXPECT_EQ(sheet->Cell(1, 2).value, Variant::Real(100));
//   LoadCsv(*sheet, path);  SaveCsv(*sheet, path);                   // sheet_csv.h

#include <memory>

#include "standin/excel/spreadsheet.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo::standin {

inline constexpr char16_t kSpreadsheetProgId[] = u"Excel.Application";
inline constexpr char16_t kSpreadsheetWindowClass[] = u"XLMAIN";
inline constexpr uint32_t kSpreadsheetProcessId = 5172;

class StandinExcel {
 public:
  // Starts without a workbook, as the real one does when opened empty.
  StandinExcel(StandinWindowSystem& windows, StandinAutomation& automation);
  ~StandinExcel();
  StandinExcel(const StandinExcel&) = delete;
  StandinExcel& operator=(const StandinExcel&) = delete;

  Spreadsheet& spreadsheet() { return *spreadsheet_; }
  const std::shared_ptr<Spreadsheet>& shared() const { return spreadsheet_; }
  WindowHandle window() const { return window_; }
  bool running() const { return window_ != kNoWindow; }

  // Closes the window and the workbooks and leaves the running-object table; objects handed out
  // stop answering.
  void Quit();

 private:
  void UpdateTitle();

  StandinWindowSystem& windows_;
  StandinAutomation& automation_;
  std::shared_ptr<Spreadsheet> spreadsheet_;
  WindowHandle window_ = kNoWindow;
  int subscription_ = 0;
};

}  // namespace kelvo::standin
