// The parcel area: its tab follows the point list, the plot range and the land category as they
// change, and draws the coordinate area table as "XY 作表" draws the coordinate table; or it shows
// and draws a lot of the last SIMA file read.

#include <QAbstractItemModel>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "area/area_operation.h"
#include "area/lot_area.h"
#include "gui/TForm1.h"
#include "gui/area_tab.h"
#include "gui/handler_guard.h"
#include "gui/lot_name_dialog.h"
#include "gui/qt_ui_host.h"
#include "settings/options_from_settings.h"
#include "settings/settings.h"
#include "sima/lot_from_list.h"

namespace kelvo {

void TForm1::BuildAreaTab() {
  TabSheet7 = new AreaTab;
  PageControl1->addTab(TabSheet7, QStringLiteral(" 面積 "));
}

// The tabs that show the point list in other terms follow every change of it.
void TForm1::ConnectToPointListChanges(const std::function<void()>& show) {
  const QAbstractItemModel* list = StringGrid1->model();
  connect(list, &QAbstractItemModel::dataChanged, this, show);
  connect(list, &QAbstractItemModel::modelReset, this, show);
  connect(list, &QAbstractItemModel::rowsInserted, this, show);
  connect(list, &QAbstractItemModel::rowsRemoved, this, show);
  connect(list, &QAbstractItemModel::rowsMoved, this, show);
  connect(list, &QAbstractItemModel::layoutChanged, this, show);
}

void TForm1::ConnectAreaHandlers() {
  const auto show = [this] { RunHandler(ui(), [this] { ShowParcelArea(); }); };
  ConnectToPointListChanges(show);
  connect(Edit31, &QLineEdit::textChanged, this, show);
  connect(TabSheet7->ResidentialRadio, &QRadioButton::toggled, this, show);
  connect(PageControl1, &QTabWidget::currentChanged, this, show);
  connect(TabSheet7->AreaTableButton, &QPushButton::clicked, this,
          [this] { RunHandler(ui(), [this] { AreaTableButtonClick(); }); });
  connect(TabSheet7->LotCombo, &QComboBox::currentIndexChanged, this, show);
  connect(TabSheet7->AddLotButton, &QPushButton::clicked, this,
          [this] { RunHandler(ui(), [this] { AddLotButtonClick(); }); });
  ShowParcelArea();
}

void TForm1::ShowParcelArea() {
  // A list of many rows changes often while it is filled: the area is computed only where it is
  // seen, and anew each time its tab comes up.
  if (PageControl1->currentWidget() != TabSheet7) return;
  const int lot = TabSheet7->chosenLot();
  TabSheet7->MarkChosenLot(lot >= 0 && !simaLots.lots[lot].Complete());
  try {
    TabSheet7->Show(lot >= 0 ? ComputeLotArea(simaLots.lots[lot], SimaReadOptionsFrom(CollectSettings()))
                             : ComputeParcelArea(StringGrid1->table(), Edit31->text().toStdU16String()));
  } catch (const KelvoError& e) {
    TabSheet7->ShowNoArea(e.message());
  }
}

void TForm1::AreaTableButtonClick() {
  const Settings settings = CollectSettings();
  AreaTableOptions o;
  o.table = TableOptionsFrom(settings);
  o.category = TabSheet7->category();
  o.range = Edit31->text().toStdU16String();
  CadSession session = cad();
  if (const int lot = TabSheet7->chosenLot(); lot >= 0)
    DrawLotAreaTable(simaLots.lots[lot], SimaReadOptionsFrom(settings), o, session, ScratchDxfPath);
  else
    DrawAreaTable(StringGrid1->table(), o, session, ScratchDxfPath);
}

void TForm1::AddLotButtonClick() {
  // The corners are taken first, so that a range of too few points is told before anything is asked.
  SimaLot lot = LotFromPointList(StringGrid1->table(), Edit31->text().toStdU16String(),
                                 SimaWriteOptionsFrom(CollectSettings()), {}, {});
  LotNameDialog dialog(this);
  if (uiHost_->runDialog(dialog) != QDialog::Accepted) return;
  lot.number = dialog.NumberEdit->text().trimmed().toStdU16String();
  lot.name = dialog.NameEdit->text().trimmed().toStdU16String();
  if (lot.number.empty() && lot.name.empty()) {
    ui().ShowMessage(u"画地番号か画地名を入れてください.");
    return;
  }
  simaLots.lots.push_back(std::move(lot));
  LotsChanged();
  TabSheet7->ChooseLot(static_cast<int>(simaLots.lots.size()) - 1);
}

void TForm1::LotsChanged() {
  TabSheet7->ShowLots(simaLots.lots);
  ShowParcelArea();
}

}  // namespace kelvo
