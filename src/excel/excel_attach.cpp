#include "excel/excel_attach.h"

#include <algorithm>

#include "base/errors.h"

namespace kelvo {
namespace {

AutoObjectPtr ObjectOrNull(const Variant& v) {
  return v.IsObject() ? v.object() : nullptr;
}

// An empty reference fails at its first use, as a call on an empty automation variant does.
AutoObject& Use(const AutoObjectPtr& object) {
  if (!object) throw AutomationError(u"オブジェクトが必要です");
  return *object;
}

void SelectAndShow(const ExcelSession& session, std::u16string_view what, int index) {
  ExcelConnection& c = session.connection;
  if (c.EXcelHandle == kNoWindow) return;
  try {
    Use(c.WorkSheet).GetObject(what, {Variant::Int(index)})->Call(u"Select");
    session.windows.SetForeground(c.EXcelHandle);
  } catch (const AutomationError&) {
    // The user sees no selection move; picking goes on without one.
  }
}

}  // namespace

void GetExcelApp(const ExcelSession& session) {
  ExcelConnection& c = session.connection;
  c.EXcelHandle = session.windows.FindTopLevelByClass(kExcelWindowClass);
  if (c.EXcelHandle == kNoWindow) return;
  try {
    c.MSExcel = session.automation.GetActiveObject(kExcelProgId);
    c.WorkBook = ObjectOrNull(Use(c.MSExcel).Get(u"ActiveWorkBook"));
    const std::u16string caption = u"Kelvo - " + Use(c.WorkBook).Get(u"Name").AsText();
    session.ui.SetCaption(caption);
    c.WorkSheet = ObjectOrNull(c.WorkBook->Get(u"ActiveSheet"));
    session.ui.SetCaption(caption + u" [ " + Use(c.WorkSheet).Get(u"Name").AsText() + u" ] ");
  } catch (const AutomationError&) {
    // No workbook open, the application not registered yet, or a call refused: not attached.
    c.EXcelHandle = kNoWindow;
  }
}

void ExcelRowSelect(const ExcelSession& session, int row) {
  if (row <= 0) return;
  if (session.connection.EXcelHandle == kNoWindow) GetExcelApp(session);
  SelectAndShow(session, u"Rows", row);
}

void ExcelColSelect(const ExcelSession& session, int col) {
  if (col <= 0) return;
  // Every column pick follows whatever workbook and sheet the user has made active since.
  GetExcelApp(session);
  SelectAndShow(session, u"Columns", col);
}

std::u16string ColumnLetter(int position) {
  return std::u16string(1, static_cast<char16_t>(u'A' + std::clamp(position, 0, 25)));
}

}  // namespace kelvo
