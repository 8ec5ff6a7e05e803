/*
 * Lays out the area tab and fills it with results computed elsewhere. Show copies the rows into an
 * AreaRowsModel, which turns them into text cell by cell for the grid, and puts the totals into
 * read-only boxes; ShowNoArea empties the same places and leaves a reason in the warning line. The
 * lot list keeps the point list as its first item, so lot numbers and item numbers differ by one.
 * Changing the lot or the land category recalculates nothing here: the owner has to call Show
 * again.
 */
#include "gui/area_tab.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include "gui/window_fonts.h"

namespace kelvo {

// The rows of a computed area, formatted only when the view asks for them, so that a long list
// costs nothing until it is scrolled.
class AreaRowsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The rows are swapped inside the reset so that the view drops its old indexes and row count;
  // otherwise it could ask for rows that are gone.
  void SetRows(std::vector<AreaRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  // A valid parent is a cell, and cells of a flat table have no children; without the 0 each cell
  // would look like a tree node.
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  // The 5 has to agree with the switch in data, the headings and the column widths set in the
  // AreaTab constructor.
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 5; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole)
      return index.column() == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole) return {};
    // The row is not range-checked: this relies on the view using indexes of the current rows,
    // which the reset in SetRows provides for.
    const AreaRow& row = rows_[index.row()];
    switch (index.column()) {
      case 0:
        return QString::fromStdU16String(row.name);
      case 1:
        return QString::fromStdU16String(row.x.Text());
      case 2:
        return QString::fromStdU16String(row.y.Text());
      case 3:
        return QString::fromStdU16String(row.dy.Text());
      default:
        return QString::fromStdU16String(row.product.Text());
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    static const char16_t* const headings[5] = {u"測点", u"X座標", u"Y座標", u"(Yn+1 − Yn−1)",
                                                u"Xn(Yn+1 − Yn−1)"};
    return QString::fromUtf16(headings[section]);
  }

 private:
  std::vector<AreaRow> rows_;
};

namespace {

QLabel* Caption(QWidget* parent, const QString& text, int x, int y) {
  auto* label = new QLabel(text, parent);
  label->adjustSize();
  label->move(x, y);
  return label;
}

QLineEdit* Value(QWidget* parent, const char* name, int x, int y, int width) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setAlignment(Qt::AlignRight);
  edit->setGeometry(x, y, width, 19);
  return edit;
}

}  // namespace

AreaTab::AreaTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("AreaTab"));

  AreaGrid = new QTableView(this);
  AreaGrid->setObjectName(QStringLiteral("AreaGrid"));
  AreaGrid->setFont(GridFont());
  AreaGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  AreaGrid->verticalHeader()->setDefaultSectionSize(19);
  AreaGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  rows_ = new AreaRowsModel(this);
  AreaGrid->setModel(rows_);
  AreaGrid->setGeometry(3, 30, 382, 180);

  Caption(this, QStringLiteral("画地"), 4, 8);
  LotCombo = new QComboBox(this);
  LotCombo->setObjectName(QStringLiteral("LotCombo"));
  LotCombo->setToolTip(
      QStringLiteral("読み込んだ SIMA ファイルの画地から選ぶと、その画地の点を順に結びます"));
  LotCombo->setGeometry(34, 4, 226, 22);
  AddLotButton = new QPushButton(QStringLiteral("範囲を画地に"), this);
  AddLotButton->setObjectName(QStringLiteral("AddLotButton"));
  AddLotButton->setToolTip(QStringLiteral("プロット範囲の測点を画地にし、SIMA/W の保存で書き出します"));
  AddLotButton->setAutoDefault(false);
  AddLotButton->setGeometry(264, 4, 121, 22);
  ShowLots({});
  const int widths[5] = {40, 76, 70, 80, 96};
  // The widths add up to 362 of the grid's 382 pixels, leaving 20 for the row numbers and the
  // frame. They are set after setModel because the header has no columns to size before it.
  for (int c = 0; c < 5; ++c) AreaGrid->setColumnWidth(c, widths[c]);

  auto* sums = new QGroupBox(QStringLiteral("座標求積"), this);
  sums->setGeometry(3, 214, 230, 90);
  Caption(sums, QStringLiteral("倍面積"), 8, 22);
  DoubleAreaEdit = Value(sums, "DoubleAreaEdit", 56, 19, 166);
  Caption(sums, QStringLiteral("面積"), 8, 44);
  AreaEdit = Value(sums, "AreaEdit", 56, 41, 166);
  Caption(sums, QStringLiteral("地積"), 8, 66);
  RegisteredAreaEdit = Value(sums, "RegisteredAreaEdit", 56, 63, 140);
  Caption(sums, QStringLiteral("m²"), 200, 66);

  auto* land = new QGroupBox(QStringLiteral("地目（地積の端数）"), this);
  land->setGeometry(238, 214, 147, 62);
  ResidentialRadio = new QRadioButton(QStringLiteral("宅地・鉱泉地"), land);
  ResidentialRadio->setObjectName(QStringLiteral("ResidentialRadio"));
  ResidentialRadio->setGeometry(8, 18, 132, 19);
  // One button is checked from the start, and as siblings in one box the two exclude each other,
  // so category has an answer before the user chooses.
  ResidentialRadio->setChecked(true);
  OtherLandRadio = new QRadioButton(QStringLiteral("その他"), land);
  OtherLandRadio->setObjectName(QStringLiteral("OtherLandRadio"));
  OtherLandRadio->setGeometry(8, 38, 132, 19);

  AreaTableButton = new QPushButton(QStringLiteral("求積表 作表"), this);
  AreaTableButton->setObjectName(QStringLiteral("AreaTableButton"));
  AreaTableButton->setToolTip(QStringLiteral("座標リストの測点を順に結び、座標求積表を作表"));
  AreaTableButton->setAutoDefault(false);
  AreaTableButton->setGeometry(238, 281, 147, 23);

  Caption(this, QStringLiteral("座標リストの測点（プロット範囲があればその行）を順に結びます"), 4, 310);
  WarningLabel = new QLabel(this);
  WarningLabel->setObjectName(QStringLiteral("WarningLabel"));
  WarningLabel->setWordWrap(true);
  WarningLabel->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
  WarningLabel->setGeometry(4, 328, 380, 64);
  WarningLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// The widgets and the rows model are deleted by Qt as children of the tab.
AreaTab::~AreaTab() = default;

void AreaTab::ShowLots(const std::vector<SimaLot>& lots) {
  // Clearing and refilling move the current index; the blocker keeps listeners from taking that
  // for the user's choice, so the caller has to refresh the shown area itself.
  const QSignalBlocker quiet(LotCombo);
  LotCombo->clear();
  LotCombo->addItem(QStringLiteral("座標リスト（プロット範囲）"));
  for (const SimaLot& lot : lots) {
    LotCombo->addItem(QString::fromStdU16String(lot.Label()) +
                      (lot.Complete() ? QString() : QStringLiteral("（点が欠けています）")));
    if (!lot.Complete()) LotCombo->setItemData(LotCombo->count() - 1, QColor(192, 0, 0), Qt::ForegroundRole);
  }
  LotCombo->setCurrentIndex(0);
}

// Item 0 is the point list and gives -1; item 3 gives lot 2.
int AreaTab::chosenLot() const {
  return LotCombo->currentIndex() - 1;
}

// The inverse of chosenLot: -1 selects the point list. Signals are not blocked here, so listeners
// hear of a changed item.
void AreaTab::ChooseLot(int lot) {
  LotCombo->setCurrentIndex(lot + 1);
}

// The red set per item in ShowLots colours the open list; the closed box needs a style sheet of
// its own, and an empty one restores the normal colour.
void AreaTab::MarkChosenLot(bool incomplete) {
  LotCombo->setStyleSheet(incomplete ? QStringLiteral("QComboBox { color: rgb(192, 0, 0); }") : QString());
}

LandCategory AreaTab::category() const {
  return OtherLandRadio->isChecked() ? LandCategory::Other : LandCategory::Residential;
}

void AreaTab::Show(const ParcelArea& area) {
  rows_->SetRows(area.rows);
  // With too few points the totals stay empty instead of showing a zero, while the rows and the
  // warning are still filled in.
  const bool computed = area.shape != PolygonShape::TooFewPoints;
  DoubleAreaEdit->setText(computed ? QString::fromStdU16String(area.doubleArea.Text()) : QString());
  AreaEdit->setText(computed ? QString::fromStdU16String(area.area.Text()) : QString());
  // The land category is read at this moment, so a later change of radio button shows only after
  // another Show.
  RegisteredAreaEdit->setText(
      computed ? QString::fromStdU16String(RegisteredArea(area.area, category()).Text()) : QString());
  WarningLabel->setText(QString::fromStdU16String(ShapeWarning(area)));
}

void AreaTab::ShowNoArea(const std::u16string& reason) {
  rows_->SetRows({});
  DoubleAreaEdit->clear();
  AreaEdit->clear();
  RegisteredAreaEdit->clear();
  WarningLabel->setText(QString::fromStdU16String(reason));
}

}  // namespace kelvo
