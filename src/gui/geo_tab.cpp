/*
 * Builds the latitude and longitude tab and shows converted rows in it. Show counts the refused
 * rows for the note and hands the list to a GeoRowsModel, which makes each cell's text when the
 * grid asks for it; ShowNothing clears the grid and uses the same note for the reason. The zone
 * and north column settings serve both directions, the grid and the pasted list below it. Item n
 * of the zone list stands for zone n, which zone and setZone rely on.
 */
#include "gui/geo_tab.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "geodesy/map_text.h"
#include "geodesy/plane_zones.h"
#include "gui/window_fonts.h"

namespace kelvo {

// The rows of a conversion, formatted only when the view asks for them.
class GeoRowsModel : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Replacing the rows inside the reset makes the view forget its old indexes before it asks
  // again.
  void SetRows(std::vector<GeoRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  // The 8 has to agree with the switch in data, the headings and the widths in the GeoTab
  // constructor.
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 8; }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const GeoRow& row = rows_[index.row()];
    if (role == Qt::TextAlignmentRole)
      return index.column() == 0 || index.column() == 7 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role == Qt::ForegroundRole && index.column() == 7) return QColor(192, 0, 0);
    // The tooltip repeats the cell's text, so that a text cut off by its column can be read by
    // hovering.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    // The two degree columns read row.point directly and so check this first; the other texts are
    // given the whole row.
    const bool c = row.converted();
    switch (index.column()) {
      case 0:
        return QString::fromStdU16String(row.name);
      case 1:
        return QString::fromStdU16String(LatitudeText(row));
      case 2:
        return QString::fromStdU16String(LongitudeText(row));
      case 3:
        return c ? QString::fromStdU16String(DegreesText(row.point.geographic.latitude)) : QString();
      case 4:
        return c ? QString::fromStdU16String(DegreesText(row.point.geographic.longitude)) : QString();
      case 5:
        return QString::fromStdU16String(TrueNorthAngleText(row));
      case 6:
        return QString::fromStdU16String(ScaleFactorText(row));
      default:
        // A blank row gets no remark, just as Show leaves it out of the refused count.
        return row.blank ? QString() : QString::fromStdU16String(RefusalText(row.refusal));
    }
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (role != Qt::DisplayRole) return {};
    // The row header shows the listRow stored with the row, which need not equal its position in
    // the grid. A section past the end falls back to its position, so section 4 shows 5.
    if (orientation == Qt::Vertical)
      return section < static_cast<int>(rows_.size()) ? rows_[section].listRow : section + 1;
    static const char16_t* const headings[8] = {u"測点",      u"緯度",       u"経度",     u"緯度 (度)",
                                                u"経度 (度)", u"真北方向角", u"縮尺係数", u"備考"};
    return QString::fromUtf16(headings[section]);
  }

 private:
  std::vector<GeoRow> rows_;
};

namespace {

// Returns the widget with its own type, so that creating, naming and storing it fit in one
// expression.
template <typename W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

}  // namespace

GeoTab::GeoTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("GeoTab"));

  auto* zoneLabel = new QLabel(QStringLiteral("系"), this);
  zoneLabel->setGeometry(4, 7, 16, 16);
  ZoneCombo = Named(new QComboBox(this), "ZoneCombo");
  ZoneCombo->addItem(QStringLiteral("（選んでください）"));
  // Zones are added in the order of PlaneZones(), which has to run upwards from 1 without a gap
  // for item n to be zone n.
  for (const PlaneZone& z : PlaneZones())
    ZoneCombo->addItem(QStringLiteral("第 %1 系 (EPSG:%2)")
                           .arg(QString::fromStdU16String(std::u16string(z.roman)))
                           .arg(z.epsg));
  ZoneCombo->setMaxVisibleItems(20);
  ZoneCombo->setToolTip(
      QStringLiteral("平面直角座標系（JGD2011）。座標からは決められないので選んでください"));
  ZoneCombo->setGeometry(22, 4, 160, 21);
  NorthXRadio = Named(new QRadioButton(QStringLiteral("X 列が北"), this), "NorthXRadio");
  NorthXRadio->setGeometry(196, 5, 90, 19);
  NorthXRadio->setToolTip(QStringLiteral("座標リストの X 列が北（測量の X）、Y 列が東"));
  NorthYRadio = Named(new QRadioButton(QStringLiteral("Y 列が北"), this), "NorthYRadio");
  NorthYRadio->setGeometry(290, 5, 90, 19);
  NorthYRadio->setToolTip(QStringLiteral("座標リストの Y 列が北（測量の X）、X 列が東（CAD の図面と同じ）"));
  // Both radio buttons have the tab as parent, so checking one unchecks the other and exactly one
  // is checked from here on.
  NorthYRadio->setChecked(true);

  GeoGrid = Named(new QTableView(this), "GeoGrid");
  GeoGrid->setFont(GridFont());
  GeoGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  GeoGrid->verticalHeader()->setDefaultSectionSize(19);
  GeoGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  rows_ = new GeoRowsModel(this);
  GeoGrid->setModel(rows_);
  GeoGrid->setGeometry(3, 30, 382, 190);
  // The grid font draws ° ′ ″ full width: the angles need the room.
  const int widths[8] = {48, 126, 134, 100, 108, 96, 80, 260};
  // The widths add up to 952 pixels in a grid 382 wide, so the later columns are reached by
  // scrolling sideways.
  for (int c = 0; c < 8; ++c) GeoGrid->setColumnWidth(c, widths[c]);

  KmlButton = Named(new QPushButton(QStringLiteral("KML 保存"), this), "KmlButton");
  KmlButton->setToolTip(QStringLiteral("測点（とプロット範囲の筆）を KML で保存"));
  // Keeps the Enter key from pressing the button should the tab sit in a dialog.
  KmlButton->setAutoDefault(false);
  KmlButton->setGeometry(3, 224, 100, 23);
  GeoJsonButton = Named(new QPushButton(QStringLiteral("GeoJSON 保存"), this), "GeoJsonButton");
  GeoJsonButton->setToolTip(QStringLiteral("測点（とプロット範囲の筆）を GeoJSON (RFC 7946) で保存"));
  GeoJsonButton->setAutoDefault(false);
  GeoJsonButton->setGeometry(107, 224, 100, 23);
  NoteLabel = Named(new QLabel(this), "NoteLabel");
  NoteLabel->setWordWrap(true);
  NoteLabel->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
  NoteLabel->setGeometry(212, 222, 173, 28);
  NoteLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  auto* reverse = new QGroupBox(QStringLiteral("緯度経度 → 座標リスト"), this);
  reverse->setGeometry(3, 252, 382, 140);
  LatLonEdit = Named(new QPlainTextEdit(reverse), "LatLonEdit");
  // The three spellings in the example are one angle: 36 + 6/60 + 13.58925/3600 = 36.1037748
  // degrees.
  LatLonEdit->setPlaceholderText(
      QStringLiteral("1 行に 1 点: 測点名, 緯度, 経度[, 標高]（TAB かカンマ区切り）\n"
                     "36°06′13.58925″ / 36度06分13.58925秒 / 36.1037748"));
  LatLonEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  LatLonEdit->setGeometry(6, 18, 370, 88);
  ToListButton = Named(new QPushButton(QStringLiteral("座標リストへ"), reverse), "ToListButton");
  ToListButton->setToolTip(
      QStringLiteral("選んだ系の座標に換算して座標リストに入れます（今のリストと置き換え）"));
  ToListButton->setAutoDefault(false);
  ToListButton->setGeometry(266, 110, 110, 23);
  auto* hint = new QLabel(QStringLiteral("系と北の列は上の設定"), reverse);
  hint->setGeometry(8, 113, 250, 17);
}

GeoTab::~GeoTab() = default;

// Qt gives -1 when no item is current; that counts as none chosen, like item 0.
int GeoTab::zone() const {
  return ZoneCombo->currentIndex() < 0 ? 0 : ZoneCombo->currentIndex();
}

// A number that PlaneZoneByNumber does not find selects item 0, so zone then returns 0 and not the
// number passed in.
void GeoTab::setZone(int zone) {
  ZoneCombo->setCurrentIndex(PlaneZoneByNumber(zone) ? zone : 0);
}

NorthColumn GeoTab::north() const {
  return NorthXRadio->isChecked() ? NorthColumn::X : NorthColumn::Y;
}

// Checks the wanted button instead of unchecking the other, because the checked button of an
// exclusive pair cannot be unchecked directly. northChosen is left as it is.
void GeoTab::setNorth(NorthColumn north) {
  (north == NorthColumn::X ? NorthXRadio : NorthYRadio)->setChecked(true);
}

void GeoTab::Show(std::vector<GeoRow> rows) {
  int refused = 0;
  // Counted before the move below takes the contents of rows. With 10 rows, 2 of them blank and 3
  // others not converted, the note says 3.
  for (const GeoRow& row : rows) refused += !row.blank && !row.converted();
  rows_->SetRows(std::move(rows));
  NoteLabel->setText(refused ? QStringLiteral("%1 行は換算できません（備考）").arg(refused) : QString());
}

// The note takes the place of the refused count in the same label; an empty note clears it.
void GeoTab::ShowNothing(const QString& note) {
  rows_->SetRows({});
  NoteLabel->setText(note);
}

}  // namespace kelvo
