// Handlers of reading from the CAD: the harvests, the point list rebuilt from entities, the TEXT
// list, ID picking, the view pan and the layer pick. Each reads its controls and calls the core.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>

#include "gui/TForm1.h"
#include "reading/entities_to_list.h"
#include "reading/harvest.h"
#include "reading/point_picking.h"
#include "reading/text_list.h"
#include "reading/view_pan.h"
#include "settings/options_from_settings.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

// The harvest lets the window handle its messages once per entity; a second harvest started from
// there would empty the selection set the first one is still reading. One at a time.
bool harvestRunning = false;

class HarvestRunning {
 public:
  HarvestRunning() { harvestRunning = true; }
  ~HarvestRunning() { harvestRunning = false; }
  HarvestRunning(const HarvestRunning&) = delete;
  HarvestRunning& operator=(const HarvestRunning&) = delete;
};

}  // namespace

void TForm1::Button4Click() {
  if (harvestRunning) return;
  const HarvestRunning running;
  HarvestHooks hooks;
  hooks.buildList = [this] { EntToSL(); };
  hooks.setListGroupEnabled = [this](bool enabled) { GroupBox2->setEnabled(enabled); };
  hooks.showRowIndicator = [this] { StatusRowIndicator(); };
  CadSession session = cad();
  const HarvestOutcome outcome =
      RunHarvest({HarvestTarget::PointList, UCS->isChecked()}, harvested, session, hooks);
  // The note speaks of the lists: a cancelled selection keeps them, a failed harvest does not.
  if (!outcome.harvested && !outcome.failed) return;
  const std::u16string note = PassedOverNote(outcome);
  HarvestNote->setText(QString::fromStdU16String(note));
  HarvestNote->setVisible(!note.empty());
}

void TForm1::Button6Click() {
  if (harvestRunning) return;
  const HarvestRunning running;
  HarvestHooks hooks;
  hooks.buildList = [this] { EntToSL2(); };
  CadSession session = cad();
  RunHarvest({HarvestTarget::TextList, UCS->isChecked()}, harvested, session, hooks);
}

void TForm1::EntToSL() {
  const PointListOptions options = PointListOptionsFrom(CollectSettings());
  const ListStep step(*this, u"CADから");
  CadSession session = cad();
  EntitiesToPointList(StringGrid1->table(), options, harvested, session, entToSlFlag);
  StringGrid1->Refresh();
  StringGrid1->setCursor(1, 0);
}

void TForm1::CheckBox1Click() {
  EntToSL();
}

void TForm1::EntToSL2() {
  const bool filled = TextsToTextList(StringGrid2->table(), UpDown6->position(), UCS->isChecked(), harvested);
  StringGrid2->Refresh();
  if (filled) StringGrid2->setCursor(1, StringGrid2->cursor().col);
}

void TForm1::StringGrid2FixedCellClick(int col, int row) {
  if (SortTextListByHeader(StringGrid2->table(), col, row)) StringGrid2->Refresh();
}

CellStyle TForm1::StringGrid2DrawCell(int col, int row, bool) {
  CellStyle style;
  style.rightAligned = row > 0 && col > 0;
  return style;
}

void TForm1::StringGrid2Click() {
  if (CheckBox17->isChecked()) SpeedButton1Click();
}

void TForm1::Button12Click() {
  const PointPickOptions options = PointPickOptionsFrom(CollectSettings());
  const ListStep step(*this, u"ID");
  CadSession session = cad();
  // The rows picked so far are shown even when the loop ends in an error.
  const auto refresh = qScopeGuard([this] { StringGrid1->Refresh(); });
  PickPoints(StringGrid1->table(), options, session, [this](const std::u16string& nextName) {
    Edit33->setText(QString::fromStdU16String(nextName));
    GroupBox2->setEnabled(false);
  });
}

void TForm1::CheckBox11MouseDown(Qt::MouseButton button) {
  if (button != Qt::RightButton) return;
  CheckBox16->setChecked(!CheckBox16->isChecked());
  CheckBox16Click();  // relabels Button12, however the box's own signal is wired
}

void TForm1::SpeedButton3Click() {
  if (entToSlFlag) return;
  CadSession session = cad();
  PanViewToRow(StringGrid1->table(), StringGrid1->cursor().row, session);
}

void TForm1::StringGrid1Click() {
  StatusRowIndicator();
  const GridCursor cursor = StringGrid1->cursor();
  if (cursor.col == 4) StringGrid1->setCursor(cursor.row, 0);
  if (CheckBox18->isChecked()) SpeedButton3Click();
}

void TForm1::SpeedButton1Click() {
  CadSession session = cad();
  PanViewToRow(StringGrid2->table(), StringGrid2->cursor().row, session);
}

void TForm1::SpeedButton2Click() {
  CadSession session = cad();
  if (const auto layer = PickTextLayer(session)) Edit29->setText(QString::fromStdU16String(*layer));
}

}  // namespace kelvo
