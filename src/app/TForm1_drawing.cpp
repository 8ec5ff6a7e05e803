/*
 * Starts the drawings made from the point list in StringGrid1 and decides how that list's cells
 * look. Each click handler copies the controls into an options struct, works out which rows will
 * be taken as zero, gets a CAD session, draws, and then passes the finding on for the status. The
 * options are read anew at each click, so a drawing follows what the controls show at that moment.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/TForm1.h"
#include "app/area_tab.h"
#include "base/narrowing.h"
#include "plotting/plotting_operations.h"
#include "plotting/point_list_look.h"
#include "plotting/rows_drawn_as_zero.h"
#include "sima/lot_point_list.h"

namespace kelvo {
namespace {

std::u16string TextOf(const QLineEdit* edit) {
  return edit->text().toStdU16String();
}
double NumberOf(const QLineEdit* edit) {
  return ReadSizeNumber(TextOf(edit));
}

}  // namespace

void TForm1::Button2Click(QObject* sender) {
  PlotOptions o;
  o.polylines = CheckBox21->isChecked();
  o.closed = CheckBox5->isChecked();
  o.threeD = CheckBox8->isChecked();
  o.nearestOrder = CheckBox7->isChecked();
  o.delimiter = TextOf(Edit7);
  o.points = CheckBox22->isChecked();
  o.circles = CheckBox26->isChecked();
  o.names = CheckBox23->isChecked();
  o.coordinates = CheckBox4->isChecked();
  o.zOnly = CheckBox11->isChecked();
  o.polylineLayer = TextOf(Edit2);
  o.pointLayer = TextOf(Edit8);
  o.circleLayer = TextOf(Edit18);
  o.nameLayer = TextOf(Edit9);
  o.coordinateLayer = TextOf(Edit10);
  o.circleRadius = NumberOf(Edit19);
  o.nameHeight = NumberOf(Edit1);
  o.coordinateHeight = NumberOf(Edit13);
  o.labelDecimals = UpDown6->position();
  o.useDimscale = CheckBox24->isChecked();
  o.range = TextOf(Edit31);
  // Worked out with the same options and the same Button13 test as the plot below, so both judge
  // the rows by the same choices.
  const RowsTakenAsZero zeros = PlotRowsTakenAsZero(StringGrid1->table(), o, sender == Button13);
  std::optional<PlotLot> lot;
  // A negative chosenLot() means that no lot is chosen, so it has to be ruled out before it is
  // used as an index. The lot then stays empty, as it does with LotCheckBox off, and the plot gets
  // a null pointer.
  if (const int chosen = TabSheet7->chosenLot(); LotCheckBox->isChecked() && chosen >= 0)
    lot = LotToPlot(simaLots.lots[chosen], SimaReadOptionsFromControls());
  CadSession session = cad();
  PlotPointList(StringGrid1->table(), o, sender == Button13, session, ScratchDxfPath, lot ? &*lot : nullptr);
  // Comes last, so it is reached only when the plot has returned without an error.
  StatusRowsTakenAsZero(zeros);
}

void TForm1::Button3Click(QObject* sender) {
  const TableOptions options = TableOptionsFromControls();
  const RowsTakenAsZero zeros = TableRowsTakenAsZero(StringGrid1->table(), options.zColumn);
  CadSession session = cad();
  DrawCoordinateTable(StringGrid1->table(), options, sender == Button8, session, ScratchDxfPath);
  StatusRowsTakenAsZero(zeros);
}

// Shared by Button3Click and AreaTableButtonClick, so the coordinate table and the area table take
// their sizes, layers and decimals from the same controls.
TableOptions TForm1::TableOptionsFromControls() const {
  TableOptions o;
  o.rowHeight = NumberOf(Edit15);
  o.nameWidth = NumberOf(Edit16);
  o.valueWidth = NumberOf(Edit17);
  o.textHeight = NumberOf(Edit14);
  o.decimals = TextOf(Edit20);
  o.thousandths = CheckBox9->isChecked();
  o.zColumn = CheckBox8->isChecked();
  o.useDimscale = CheckBox24->isChecked();
  o.lineLayer = TextOf(Edit11);
  o.textLayer = TextOf(Edit12);
  return o;
}

// The range in Edit31 is read again for each cell, so a repaint shows the current range. A look
// that is neither Greyed nor Normal keeps the default colours of CellStyle.
CellStyle TForm1::StringGrid1DrawCell(int col, int row, bool) {
  const PointListCellLook look = LookOfPointListCell(col, row, TextOf(Edit31));
  CellStyle style;
  style.rightAligned = look.rightAligned;
  if (look.colours == CellColours::Greyed) {
    style.background = QColor(128, 128, 128);
    style.foreground = QColor(Qt::white);
  } else if (look.colours == CellColours::Normal) {
    style.background = QColor(Qt::white);
    style.foreground = QColor(Qt::black);
  }
  return style;
}

}  // namespace kelvo
