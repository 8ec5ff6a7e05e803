/*
 * Joins the spreadsheet engine to a desktop window and an automation registration: the constructor
 * sets them up, a change of active workbook retitles the window, and Quit undoes it all.
 */
#include "standin/excel/standin_excel.h"

#include "standin/excel/spreadsheet_objects.h"

namespace kelvo::standin {

StandinExcel::StandinExcel(StandinWindowSystem& windows, StandinAutomation& automation)
    : windows_(windows), automation_(automation), spreadsheet_(std::make_shared<Spreadsheet>()) {
  window_ = windows_.CreateWindow(u"Microsoft Excel", kSpreadsheetWindowClass, kSpreadsheetProcessId);
  subscription_ = spreadsheet_->Subscribe([this](const SpreadsheetChange& change) {
    if (change.kind == SpreadsheetChange::Kind::ActiveWorkbook) UpdateTitle();
  });
  // Registered after the window is created, because the application object takes its handle.
  automation_.Register(kSpreadsheetProgId, MakeApplicationObject(spreadsheet_, window_));
}

StandinExcel::~StandinExcel() {
  Quit();
}

void StandinExcel::Quit() {
  // The handle doubles as the running flag, so the destructor does nothing after an explicit Quit.
  if (window_ == kNoWindow) return;
  automation_.Unregister(kSpreadsheetProgId);
  windows_.DestroyWindow(window_);
  window_ = kNoWindow;
  // Unsubscribed before the workbooks close, or a change of active workbook could retitle the
  // destroyed window.
  spreadsheet_->Unsubscribe(subscription_);
  // Closing the workbooks disconnects every object handed out; their cells stay readable to
  // whoever holds the engine's workbooks.
  const auto books = spreadsheet_->Workbooks();
  for (const auto& book : books) spreadsheet_->CloseWorkbook(*book);
}

void StandinExcel::UpdateTitle() {
  const auto book = spreadsheet_->ActiveWorkbook();
  windows_.SetTitle(window_, book ? u"Microsoft Excel - " + book->Name() : u"Microsoft Excel");
}

}  // namespace kelvo::standin
