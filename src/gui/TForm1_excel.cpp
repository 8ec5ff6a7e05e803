/*
 * Carries lists between the window's grids and Excel, and selects in Excel the column or row that
 * an up-down points to. Every call hands over the same connection object, backends and UI host, so
 * the handlers work on one shared Excel connection. The columns to read or write come from the
 * controls at the moment of the press.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "base/numbers.h"
#include "excel/excel_attach.h"
#include "excel/excel_transfer.h"
#include "gui/TForm1.h"
#include "settings/options_from_settings.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

// The letter edit shows the position that the hidden partner edit of the up-down holds.
void ShowColumnLetter(const QLineEdit* position, QLineEdit* letter) {
  letter->setText(QString::fromStdU16String(ColumnLetter(ReadInt(position->text().toStdU16String()))));
}

}  // namespace

void TForm1::GetExcelApp() {
  // The namespace must be written out: inside the member, the bare name would find the member
  // itself.
  kelvo::GetExcelApp({excel, backends_.windows, backends_.automation, ui()});
}

void TForm1::ExcelRowSelect(int row) {
  kelvo::ExcelRowSelect({excel, backends_.windows, backends_.automation, ui()}, row);
}

void TForm1::ExcelColSelect(int col) {
  kelvo::ExcelColSelect({excel, backends_.windows, backends_.automation, ui()}, col);
}

void TForm1::UpDown1Click() {
  ShowColumnLetter(Edit22, Edit3);
  // Positions count from 0 and Excel's columns from 1: position 2 stands for column C, which is
  // column 3.
  ExcelColSelect(UpDown1->position() + 1);
}

void TForm1::UpDown2Click() {
  ShowColumnLetter(Edit23, Edit4);
  ExcelColSelect(UpDown2->position() + 1);
}

void TForm1::UpDown3Click() {
  ShowColumnLetter(Edit24, Edit5);
  ExcelColSelect(UpDown3->position() + 1);
}

void TForm1::UpDown4Click() {
  // The row position is passed as it stands, without the 1 that the columns need.
  ExcelRowSelect(UpDown4->position());
}

void TForm1::UpDown5Click() {
  // The Z column counts only while its check box is on.
  if (!CheckBox8->isChecked()) return;
  ShowColumnLetter(Edit25, Edit21);
  ExcelColSelect(UpDown5->position() + 1);
}

void TForm1::Button1Click() {
  // Opened before the import so that the history sees the list as it was, and closed when the
  // handler returns or throws.
  const ListStep step(*this, u"Excelから");
  const ExcelImportResult result = ImportFromExcel(StringGrid1->table(), ExcelColumnsFrom(CollectSettings()),
                                                   {excel, backends_.windows, backends_.automation, ui()});
  StringGrid1->Refresh();
  if (result.finished) GroupBox2->setEnabled(false);
  // The list's new row count has just put the row indicator into the status bar.
  if (!result.report.empty()) ui().SetStatusText(result.report);
}

void TForm1::Button5Click() {
  ExportToExcel(StringGrid1->table(), ExcelColumnsFrom(CollectSettings()),
                {excel, backends_.windows, backends_.automation, ui()});
}

void TForm1::Button7Click() {
  ExportToExcel(StringGrid2->table(), ExcelColumnsFrom(CollectSettings()),
                {excel, backends_.windows, backends_.automation, ui()});
}

}  // namespace kelvo
