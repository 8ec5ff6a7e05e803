/*
 * Answers for the spreadsheet's ProgID and window class on behalf of a LibreOffice office, and
 * forwards other requests to the backend underneath. Whether the spreadsheet is there is asked of
 * the office at each call, so it may come or go between two calls. FindTopLevelByClass hands out
 * kCalcWindow, which the other window methods recognise and answer themselves.
 */
#include "platform/uno/calc_automation.h"

#include "base/errors.h"
#include "platform/spreadsheet_program.h"
#include "platform/uno/calc_objects.h"
#include "platform/uno/calc_office.h"

namespace kelvo::uno {
namespace {

// `maxCount` includes a place for a terminating null: 7 leaves "XLMAIN" whole, 6 gives "XLMAI",
// and 1 gives an empty text.
std::u16string Cut(std::u16string text, int maxCount) {
  if (maxCount <= 0) return {};
  if (text.size() >= static_cast<size_t>(maxCount)) text.resize(static_cast<size_t>(maxCount - 1));
  return text;
}

}  // namespace

// `others` is held by reference and must outlive this object.
CalcAutomation::CalcAutomation(std::shared_ptr<CalcOffice> office, Automation& others)
    : office_(std::move(office)), others_(others) {}

bool CalcAutomation::IsRunning(std::u16string_view progId) {
  if (progId != kExcelProgId) return others_.IsRunning(progId);
  return office_->Desktop().is();
}

AutoObjectPtr CalcAutomation::GetActiveObject(std::u16string_view progId) {
  if (progId != kExcelProgId) return others_.GetActiveObject(progId);
  // Checked again here, as the office may have gone since IsRunning said yes.
  if (!office_->Desktop().is()) throw AutomationError(u"操作を利用できません");
  return MakeCalcApplication(office_);
}

CalcWindowSystem::CalcWindowSystem(std::shared_ptr<CalcOffice> office, WindowSystem& others)
    : office_(std::move(office)), others_(others) {}

WindowHandle CalcWindowSystem::FindTopLevelByClass(std::u16string_view className) {
  if (className != kExcelWindowClass) return others_.FindTopLevelByClass(className);
  return office_->Desktop().is() ? kCalcWindow : kNoWindow;
}

bool CalcWindowSystem::IsWindow(WindowHandle w) {
  return w == kCalcWindow ? office_->Desktop().is() : others_.IsWindow(w);
}

bool CalcWindowSystem::IsMinimised(WindowHandle w) {
  return w == kCalcWindow ? false : others_.IsMinimised(w);
}

void CalcWindowSystem::Restore(WindowHandle w) {
  // Restore has no result, so whether the window could be shown is dropped here; SetForeground
  // returns it.
  if (w == kCalcWindow)
    office_->ShowSpreadsheetWindow();
  else
    others_.Restore(w);
}

bool CalcWindowSystem::SetForeground(WindowHandle w) {
  return w == kCalcWindow ? office_->ShowSpreadsheetWindow() : others_.SetForeground(w);
}

std::u16string CalcWindowSystem::WindowText(WindowHandle w, int maxCount) {
  return w == kCalcWindow ? Cut(u"LibreOffice Calc", maxCount) : others_.WindowText(w, maxCount);
}

std::u16string CalcWindowSystem::ClassName(WindowHandle w, int maxCount) {
  return w == kCalcWindow ? Cut(kExcelWindowClass, maxCount) : others_.ClassName(w, maxCount);
}

}  // namespace kelvo::uno
