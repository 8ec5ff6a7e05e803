// The parcel area: its tab follows the point list, the plot range and the land category as they
// change, and draws the coordinate area table as "XY 作表" draws the coordinate table.

#include <QAbstractItemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/TForm1.h"
#include "app/area_tab.h"
#include "app/handler_guard.h"
#include "area/area_operation.h"

namespace kelvo {

void TForm1::BuildAreaTab() {
  TabSheet7 = new AreaTab;
  PageControl1->addTab(TabSheet7, QStringLiteral(" 面積 "));
}

void TForm1::ConnectAreaHandlers() {
  const auto show = [this] { RunHandler(ui(), [this] { ShowParcelArea(); }); };
  const QAbstractItemModel* list = StringGrid1->model();
  connect(list, &QAbstractItemModel::dataChanged, this, show);
  connect(list, &QAbstractItemModel::modelReset, this, show);
  connect(list, &QAbstractItemModel::rowsInserted, this, show);
  connect(list, &QAbstractItemModel::rowsRemoved, this, show);
  connect(list, &QAbstractItemModel::rowsMoved, this, show);
  connect(list, &QAbstractItemModel::layoutChanged, this, show);
  connect(Edit31, &QLineEdit::textChanged, this, show);
  connect(TabSheet7->ResidentialRadio, &QRadioButton::toggled, this, show);
  connect(PageControl1, &QTabWidget::currentChanged, this, show);
  connect(TabSheet7->AreaTableButton, &QPushButton::clicked, this,
          [this] { RunHandler(ui(), [this] { AreaTableButtonClick(); }); });
  ShowParcelArea();
}

void TForm1::ShowParcelArea() {
  // A list of many rows changes often while it is filled: the area is computed only where it is
  // seen, and anew each time its tab comes up.
  if (PageControl1->currentWidget() != TabSheet7) return;
  try {
    TabSheet7->Show(ComputeParcelArea(StringGrid1->table(), Edit31->text().toStdU16String()));
  } catch (const KelvoError& e) {
    TabSheet7->ShowNoArea(e.message());
  }
}

void TForm1::AreaTableButtonClick() {
  AreaTableOptions o;
  o.table = TableOptionsFromControls();
  o.category = TabSheet7->category();
  o.range = Edit31->text().toStdU16String();
  CadSession session = cad();
  DrawAreaTable(StringGrid1->table(), o, session, ScratchDxfPath);
}

}  // namespace kelvo
