/*
 * Moves points between SIMA files and the point list in StringGrid1. Reading fills StringGrid3
 * with the records and StringGrid1 with their points; writing builds records from StringGrid1 into
 * StringGrid4, and saving takes them from there. Records must therefore be built before they are
 * saved, and a later change to the point list reaches the file only after another build.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/TForm1.h"
#include "app/qt_ui_host.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {
namespace {

SimaReadOptions ReadOptions(const TForm1& form) {
  return {.swapXY = form.CheckBox12->isChecked(), .times1000 = form.CheckBox13->isChecked()};
}

}  // namespace

void TForm1::Button9Click() {
  RowsTakenAsZero zeros;
  // On false the handler ends without a refresh or a new status.
  const bool read = OpenSimaFile(
      ui(), harvested, StringGrid3->table(), StringGrid1->table(), ReadOptions(*this),
      [this] { GroupBox2->setEnabled(false); }, &zeros);
  if (!read) return;
  StringGrid3->Refresh();
  StringGrid1->Refresh();
  StatusRowsTakenAsZero(zeros);
}

void TForm1::CheckBox13Click() {
  RowsTakenAsZero zeros;
  // Works from the records already in StringGrid3, so a changed read option needs no second
  // opening of the file.
  ReprocessSimaRecords(StringGrid3->table(), StringGrid1->table(), ReadOptions(*this), &zeros);
  StringGrid1->Refresh();
  StatusRowsTakenAsZero(zeros);
}

void TForm1::Button10Click() {
  const SimaWriteOptions options{.divideBy1000 = CheckBox14->isChecked(),
                                 .swapXY = CheckBox15->isChecked(),
                                 .nameHead = Edit30->text().toStdU16String()};
  const RowsTakenAsZero zeros = SimaWriteRowsTakenAsZero(StringGrid1->table(), options);
  if (!BuildSimaRecords(StringGrid1->table(), StringGrid4->table(), options)) return;
  StringGrid4->Refresh();
  StatusRowsTakenAsZero(zeros);
}

void TForm1::CheckBox14Click() {
  // Builds the records again, so that StringGrid4 follows the changed option.
  Button10Click();
}

void TForm1::Button11Click() {
  if (SaveSimaRecords(StringGrid4->table(), ui()) != SimaSaveOutcome::Saved) return;
  // The file saved is the one chosen, with the extension the save adds.
  const QString saved = QString::fromStdU16String(SimaSavePath(uiHost_->lastChosenFile().toStdU16String()));
  StatusBar1->setText(QStringLiteral(" 保存しました: ") + QFileInfo(saved).fileName());
}

}  // namespace kelvo
