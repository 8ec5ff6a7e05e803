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

SimaReadOptions TForm1::SimaReadOptionsFromControls() const {
  return {.swapXY = CheckBox12->isChecked(), .times1000 = CheckBox13->isChecked()};
}

SimaWriteOptions TForm1::SimaWriteOptionsFromControls() const {
  return {.divideBy1000 = CheckBox14->isChecked(),
          .swapXY = CheckBox15->isChecked(),
          .nameHead = Edit30->text().toStdU16String()};
}

void TForm1::Button9Click() {
  const bool read = OpenSimaFile(
      ui(), harvested, StringGrid3->table(), StringGrid1->table(), SimaReadOptionsFromControls(),
      [this] { GroupBox2->setEnabled(false); }, &simaLots);
  if (!read) return;
  StringGrid3->Refresh();
  StringGrid1->Refresh();
  LotsChanged();
}

void TForm1::CheckBox13Click() {
  ReprocessSimaRecords(StringGrid3->table(), StringGrid1->table(), SimaReadOptionsFromControls());
  StringGrid1->Refresh();
}

void TForm1::Button10Click() {
  if (BuildSimaRecords(StringGrid1->table(), StringGrid4->table(), SimaWriteOptionsFromControls()))
    StringGrid4->Refresh();
}

void TForm1::CheckBox14Click() {
  Button10Click();
}

void TForm1::Button11Click() {
  if (SaveSimaRecords(StringGrid4->table(), ui(), simaLots.lots) != SimaSaveOutcome::Saved) return;
  // The file saved is the one chosen, with the extension the save adds.
  const QString saved = QString::fromStdU16String(SimaSavePath(uiHost_->lastChosenFile().toStdU16String()));
  StatusBar1->setText(QStringLiteral(" 保存しました: ") + QFileInfo(saved).fileName());
}

}  // namespace kelvo
