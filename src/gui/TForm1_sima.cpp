/*
 * Reads SIMA files into the point list and builds and saves SIMA records from it. Records read
 * stand in StringGrid3 and feed StringGrid1; records to write are built from StringGrid1 into
 * StringGrid4, and saving takes them from there. The lots found on reading are kept in simaLots,
 * which the save and the plot use later.
 */
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/TForm1.h"
#include "gui/qt_ui_host.h"
#include "settings/options_from_settings.h"
#include "settings/settings.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {

void TForm1::Button9Click() {
  const ListStep step(*this, u"SIMA 読み込み");
  RowsTakenAsZero zeros;
  const bool read = OpenSimaFile(
      ui(), harvested, StringGrid3->table(), StringGrid1->table(), SimaReadOptionsFrom(CollectSettings()),
      [this] { GroupBox2->setEnabled(false); }, &zeros, &simaLots);
  // Without a read, neither the grids nor the status bar are touched.
  if (!read) return;
  StringGrid3->Refresh();
  StringGrid1->Refresh();
  LotsChanged();
  StatusBar1->setText(QString::fromStdU16String(kSimaReadStatus) +
                      QFileInfo(uiHost_->lastChosenFile()).fileName());
  // Comes after the file name on purpose: a note on rows taken as zero replaces it.
  StatusRowsTakenAsZero(zeros);
}

// Makes the point list again from the records already in StringGrid3, under the present options,
// without opening the file.
void TForm1::CheckBox13Click() {
  const ListStep step(*this, u"SIMA 読み込み");
  RowsTakenAsZero zeros;
  ReprocessSimaRecords(StringGrid3->table(), StringGrid1->table(), SimaReadOptionsFrom(CollectSettings()),
                       &zeros);
  StringGrid1->Refresh();
  StatusRowsTakenAsZero(zeros);
}

// Returns false when nothing could be built, and leaves it to the caller whether to say so.
bool TForm1::BuildSimaWriteRecords() {
  const SimaWriteOptions options = SimaWriteOptionsFrom(CollectSettings());
  const RowsTakenAsZero zeros = SimaWriteRowsTakenAsZero(StringGrid1->table(), options);
  if (!BuildSimaRecords(StringGrid1->table(), StringGrid4->table(), options)) return false;
  StringGrid4->Refresh();
  StatusRowsTakenAsZero(zeros);
  return true;
}

void TForm1::Button10Click() {
  if (!BuildSimaWriteRecords()) StatusBar1->setText(QString::fromStdU16String(kSimaNeedsFirstXYZStatus));
}

// The switches rebuild at once, also when start-up applies their stored states to an empty list:
// only the button's own press says why nothing was built.
void TForm1::CheckBox14Click() {
  BuildSimaWriteRecords();
}

void TForm1::Button11Click() {
  const SimaSaveOutcome outcome = SaveSimaRecords(StringGrid4->table(), ui(), simaLots.lots);
  if (outcome == SimaSaveOutcome::TooFewRecords)
    StatusBar1->setText(QString::fromStdU16String(kSimaTooFewToSaveStatus));
  // Any outcome but a save ends here, and only too few records gets a text of its own.
  if (outcome != SimaSaveOutcome::Saved) return;
  // The file saved is the one chosen, with the extension the save adds.
  const QString saved = QString::fromStdU16String(SimaSavePath(uiHost_->lastChosenFile().toStdU16String()));
  StatusBar1->setText(QStringLiteral(" 保存しました: ") + QFileInfo(saved).fileName());
}

}  // namespace kelvo
