#pragma once
// A grid of the window: a QTableView over one GridTable (row 0 shown as the header), so that
// 100,000 rows stay light. Owner drawing goes through a callback that names the cell's style;
// dragging a column moves the data itself, since the system addresses columns by position.

#include <QColor>
#include <QFontMetrics>
#include <QTableView>
#include <functional>
#include <optional>

#include "base/grid_table.h"

namespace kelvo {

class GridTableModel;

// The text a cell shows in so many pixels: whole when it fits, else the longest start that fits
// with an ellipsis after it, as measured in these metrics. The start kept is never less than the
// text's leading blanks, its sign and the character after them (a number's first digit), even
// where that is wider than the cell: the cell then shows that start and its edge cuts the rest.
QString FitCellText(const QFontMetrics& metrics, const QString& text, int width);

struct CellStyle {
  bool rightAligned = false;
  std::optional<QColor> background;  // replaces the grid's own colour, the selection's included
  std::optional<QColor> foreground;
};

class StringGrid : public QTableView {
  Q_OBJECT

 public:
  static constexpr int kRowHeight = 19;

  StringGrid(int rowCount, int colCount, QWidget* parent = nullptr);
  ~StringGrid() override;

  GridTable& table() { return table_; }
  const GridTable& table() const { return table_; }
  // Shows the table again after a core operation changed it (rows, columns or cells). The
  // current cell stays where it was, brought into the grid when the grid became smaller.
  void Refresh();

  // Current cell and selection in grid coordinates (row 0 is the header row). Setting them does
  // not count as the user's move: cellClicked() is not emitted.
  GridCursor cursor() const;
  void setCursor(int row, int col);
  GridSelection selection() const;
  void setSelection(const GridSelection& selection);
  bool isEditing() const;

  void setEditable(bool editable);
  void setColumnsMovable(bool movable);
  void setDefaultColumnWidth(int pixels);

  using DrawCellFn = std::function<CellStyle(int col, int row, bool selected)>;
  void setDrawCell(DrawCellFn fn) { drawCell_ = std::move(fn); }
  const DrawCellFn& drawCell() const { return drawCell_; }
  // Key-down hook, called before the grid's own handling; true consumes the key.
  std::function<bool(int key, Qt::KeyboardModifiers modifiers)> onKeyDown;
  // Runs a change of the data that the user makes in the grid itself (a cell edited in place, a
  // column dragged), named; by default the change alone.
  std::function<void(std::u16string name, const std::function<void()>& change)> userChange;

 signals:
  void cellClicked();                       // the user moved the current cell
  void dataRowCountChanged();               // Refresh showed another number of data rows
  void fixedCellClicked(int col, int row);  // a header cell was clicked (row 0)

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void MoveColumnData(int from, int to);
  void RunUserChange(std::u16string name, const std::function<void()>& change);
  void SetCurrentQuietly(const QModelIndex& index, bool select);

  GridTable table_;
  GridTableModel* model_ = nullptr;
  DrawCellFn drawCell_;
  bool programmatic_ = false;  // the program, not the user, moves the current cell
  bool restoringOrder_ = false;
  int pressedSection_ = -1;  // header cell under a pressed mouse button
  int pressedHeaderLength_ = 0;
  int columnMoves_ = 0;
  int columnMovesAtPress_ = 0;
  int shownDataRows_ = 0;
};

}  // namespace kelvo
