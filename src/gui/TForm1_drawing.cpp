/*
 * Draws the point list or its coordinate table through a CAD session and colours the list's cells
 * by the plot range. Both drawing handlers turn the window's settings into options, work out which
 * rows count as zero, draw, and only then put that note into the status bar. The sender tells
 * which of two buttons was pressed.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "base/narrowing.h"
#include "gui/TForm1.h"
#include "gui/area_tab.h"
#include "plotting/plotting_operations.h"
#include "plotting/point_list_look.h"
#include "plotting/rows_drawn_as_zero.h"
#include "settings/options_from_settings.h"
#include "settings/settings.h"
#include "sima/lot_point_list.h"

namespace kelvo {
namespace {

std::u16string TextOf(const QLineEdit* edit) {
  return edit->text().toStdU16String();
}

}  // namespace

void TForm1::Button2Click(QObject* sender) {
  const Settings settings = CollectSettings();
  PlotOptions o = PlotOptionsFrom(settings);
  o.range = TextOf(Edit31);
  const RowsTakenAsZero zeros = PlotRowsTakenAsZero(StringGrid1->table(), o, sender == Button13);
  std::optional<PlotLot> lot;
  // A negative index means no lot is chosen and must not reach the lots. The optional lives until
  // the handler ends, so the pointer passed on holds throughout the drawing.
  if (const int chosen = TabSheet7->chosenLot(); LotCheckBox->isChecked() && chosen >= 0)
    lot = LotToPlot(simaLots.lots[chosen], SimaReadOptionsFrom(settings));
  CadSession session = cad();
  PlotPointList(StringGrid1->table(), o, sender == Button13, session, ScratchDxfPath, lot ? &*lot : nullptr);
  StatusRowsTakenAsZero(zeros);
}

void TForm1::Button3Click(QObject* sender) {
  const TableOptions options = TableOptionsFrom(CollectSettings());
  const RowsTakenAsZero zeros = TableRowsTakenAsZero(StringGrid1->table(), options.zColumn);
  CadSession session = cad();
  DrawCoordinateTable(StringGrid1->table(), options, sender == Button8, session, ScratchDxfPath);
  StatusRowsTakenAsZero(zeros);
}

// Edit31 is read again for each cell, so a plain repaint is enough to show a changed range.
CellStyle TForm1::StringGrid1DrawCell(int col, int row, bool) {
  const PointListCellLook look = LookOfPointListCell(col, row, TextOf(Edit31));
  CellStyle style;
  style.rightAligned = look.rightAligned;
  // A look that is neither greyed nor normal leaves both colours as CellStyle sets them up.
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
