#include "gui/string_grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "gui/grid_table_model.h"

namespace kelvo {
namespace {

// The signs a number may start with: ASCII's, the minus sign and the full-width forms.
constexpr std::u16string_view kSigns = u"+-\u2212\uFF0B\uFF0D";

// Paints each cell in the style the grid's draw-cell callback names. Painting here rather than
// through the style keeps a cell's own colours even when it is selected.
class CellStyleDelegate : public QStyledItemDelegate {
 public:
  explicit CellStyleDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const bool selected = option.state & QStyle::State_Selected;
    CellStyle style;
    if (grid_->drawCell()) {
      try {
        style = grid_->drawCell()(index.column(), index.row() + 1, selected);
      } catch (...) {
        // A painting cell has nobody to report to: it is drawn plainly.
      }
    }
    const QPalette& palette = option.palette;
    const QColor background = style.background.value_or(
        selected ? palette.color(QPalette::Active, QPalette::Highlight) : palette.base().color());
    const QColor foreground = style.foreground.value_or(
        selected ? palette.color(QPalette::Active, QPalette::HighlightedText) : palette.text().color());
    painter->save();
    painter->fillRect(option.rect, background);
    painter->setPen(foreground);
    painter->setFont(option.font);
    const QRect textRect =
        style.rightAligned ? option.rect.adjusted(2, 0, -4, 0) : option.rect.adjusted(2, 0, -2, 0);
    const QFontMetrics metrics(option.font);
    const QString text = FitCellText(metrics, index.data(Qt::DisplayRole).toString(), textRect.width());
    // A cell too narrow for even the start that is always kept shows that start and loses its
    // end at the cell's edge, on whichever side the cell aligns its text.
    const bool overflows = metrics.horizontalAdvance(text) > textRect.width();
    const auto alignment =
        (style.rightAligned && !overflows ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    painter->drawText(textRect, static_cast<int>(alignment), text);
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.rect = option.rect.adjusted(1, 1, -1, -1);
      focus.backgroundColor = background;
      grid_->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, grid_);
    }
    painter->restore();
  }

 private:
  StringGrid* grid_;
};

}  // namespace

QString FitCellText(const QFontMetrics& metrics, const QString& text, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  // The places where the text may be cut: between characters as a person sees them, so that
  // neither a surrogate pair nor a base and its marks are split.
  std::vector<qsizetype> cuts;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype at = characters.toNextBoundary(); at > 0 && at < text.size();
       at = characters.toNextBoundary())
    cuts.push_back(at);
  // The start that always stays: leading blanks, a sign and the character after them.
  qsizetype head = 0;
  while (head < text.size() && text[head].isSpace()) ++head;
  if (head < text.size() && kSigns.find(text[head].unicode()) != kSigns.npos) ++head;
  const auto firstCut = std::upper_bound(cuts.begin(), cuts.end(), head);
  if (firstCut == cuts.end()) return text;  // nothing follows that start: there is nothing to cut
  // The longest start that fits with the ellipsis, found by halving: a longer start is never
  // narrower. The kept start stands even where it does not fit; the cell's edge then cuts it.
  const QString ellipsis(QChar(0x2026));
  const auto fits = [&](qsizetype length) {
    return metrics.horizontalAdvance(text.left(length) + ellipsis) <= width;
  };
  const auto longer = std::partition_point(firstCut + 1, cuts.end(), fits);
  return text.left(*(longer - 1)) + ellipsis;
}

StringGrid::StringGrid(int rowCount, int colCount, QWidget* parent)
    : QTableView(parent),
      table_(rowCount, colCount),
      model_(new GridTableModel(table_, this)),
      shownDataRows_(table_.DataRowCount()) {
  setModel(model_);
  model_->editing = [this](const std::function<void()>& write) { RunUserChange(u"セルの編集", write); };
  setItemDelegate(new CellStyleDelegate(this));
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setWordWrap(false);
  setCornerButtonEnabled(false);

  // Every row is equally high and the row header is hidden, so the view never measures rows.
  QHeaderView* rows = verticalHeader();
  rows->hide();
  rows->setMinimumSectionSize(1);
  rows->setSectionResizeMode(QHeaderView::Fixed);
  rows->setDefaultSectionSize(kRowHeight);

  QHeaderView* header = horizontalHeader();
  header->setFixedHeight(kRowHeight + 1);
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setSectionsClickable(false);  // a header click names a cell; it selects no column
  header->setMinimumSectionSize(8);
  header->viewport()->installEventFilter(this);

  connect(header, &QHeaderView::sectionMoved, this,
          [this](int, int oldVisual, int newVisual) { MoveColumnData(oldVisual, newVisual); });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!programmatic_) emit cellClicked();
  });
}

StringGrid::~StringGrid() = default;

void StringGrid::Refresh() {
  const GridCursor before = cursor();
  const bool hadCurrent = currentIndex().isValid();
  programmatic_ = true;
  model_->Reset();
  programmatic_ = false;
  const bool rowsChanged = table_.DataRowCount() != shownDataRows_;
  shownDataRows_ = table_.DataRowCount();
  if (hadCurrent && table_.DataRowCount() > 0) {
    const int row = std::clamp(before.row, 1, table_.DataRowCount());
    const int col = std::clamp(before.col, 0, table_.ColCount() - 1);
    SetCurrentQuietly(model_->index(row - 1, col), true);
  }
  if (rowsChanged) emit dataRowCountChanged();
}

GridCursor StringGrid::cursor() const {
  const QModelIndex current = currentIndex();
  if (!current.isValid()) return {};
  return {current.row() + 1, current.column()};
}

void StringGrid::SetCurrentQuietly(const QModelIndex& index, bool select) {
  programmatic_ = true;
  selectionModel()->setCurrentIndex(
      index, select ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate);
  programmatic_ = false;
}

void StringGrid::setCursor(int row, int col) {
  const QModelIndex index = model_->index(row - 1, col);
  if (index.isValid()) SetCurrentQuietly(index, true);
}

GridSelection StringGrid::selection() const {
  const QItemSelection ranges = selectionModel()->selection();
  if (ranges.isEmpty()) {
    const GridCursor c = cursor();
    return {c.col, c.row, c.col, c.row};
  }
  GridSelection s{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const QItemSelectionRange& r : ranges) {
    s.left = std::min(s.left, r.left());
    s.top = std::min(s.top, r.top() + 1);
    s.right = std::max(s.right, r.right());
    s.bottom = std::max(s.bottom, r.bottom() + 1);
  }
  return s;
}

void StringGrid::setSelection(const GridSelection& s) {
  const QModelIndex topLeft = model_->index(s.top - 1, s.left);
  const QModelIndex bottomRight = model_->index(s.bottom - 1, s.right);
  if (!topLeft.isValid() || !bottomRight.isValid()) return;
  SetCurrentQuietly(topLeft, false);
  selectionModel()->select(QItemSelection(topLeft, bottomRight), QItemSelectionModel::ClearAndSelect);
}

bool StringGrid::isEditing() const {
  return state() == QAbstractItemView::EditingState;
}

void StringGrid::setEditable(bool editable) {
  model_->setEditable(editable);
  setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed
                           : QAbstractItemView::NoEditTriggers);
}

void StringGrid::setColumnsMovable(bool movable) {
  horizontalHeader()->setSectionsMovable(movable);
}

void StringGrid::setDefaultColumnWidth(int pixels) {
  horizontalHeader()->setDefaultSectionSize(pixels);
  for (int c = 0; c < table_.ColCount(); ++c) setColumnWidth(c, pixels);
}

// The header has moved a column on screen; the data follows it instead, and the columns are
// shown in their own order again, so that column n on screen is column n of the table.
void StringGrid::RunUserChange(std::u16string name, const std::function<void()>& change) {
  userChange ? userChange(std::move(name), change) : change();
}

void StringGrid::MoveColumnData(int from, int to) {
  if (restoringOrder_ || from == to) return;
  QHeaderView* header = horizontalHeader();
  restoringOrder_ = true;
  header->moveSection(to, from);
  restoringOrder_ = false;
  ++columnMoves_;

  const auto rotate = [from, to](auto& items) {
    if (from < to)
      std::rotate(items.begin() + from, items.begin() + from + 1, items.begin() + to + 1);
    else
      std::rotate(items.begin() + to, items.begin() + from, items.begin() + from + 1);
  };
  const int columns = table_.ColCount();
  if (from >= columns || to >= columns) return;
  RunUserChange(u"列の移動", [&] { table_.MoveColumn(from, to); });
  std::vector<int> widths;
  for (int c = 0; c < columns; ++c) widths.push_back(columnWidth(c));
  rotate(widths);
  for (int c = 0; c < columns; ++c) setColumnWidth(c, widths[c]);

  emit model_->headerDataChanged(Qt::Horizontal, 0, columns - 1);
  emit model_->dataChanged(model_->index(0, 0),
                           model_->index(std::max(table_.DataRowCount() - 1, 0), columns - 1));
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  if (onKeyDown && onKeyDown(event->key(), event->modifiers())) {
    event->accept();
    return;
  }
  QTableView::keyPressEvent(event);
}

// A click on the cell that is already current moves nothing, yet counts as a click.
void StringGrid::mousePressEvent(QMouseEvent* event) {
  // The right button moves nothing: the context menu opens over the selection as it stands.
  // The press is left unaccepted, so that the context menu request still follows it.
  if (event->button() == Qt::RightButton) {
    event->ignore();
    return;
  }
  const QModelIndex before = currentIndex();
  QTableView::mousePressEvent(event);
  const QModelIndex hit = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && hit.isValid() && hit == before && currentIndex() == before)
    emit cellClicked();
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  QHeaderView* header = horizontalHeader();
  if (watched == header->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      pressedSection_ =
          mouse->button() == Qt::LeftButton ? header->logicalIndexAt(mouse->position().toPoint()) : -1;
      pressedHeaderLength_ = header->length();
      columnMovesAtPress_ = columnMoves_;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int section = header->logicalIndexAt(mouse->position().toPoint());
      // A drag that moved or resized a column is no click.
      const bool clicked = mouse->button() == Qt::LeftButton && section >= 0 && section == pressedSection_ &&
                           header->length() == pressedHeaderLength_ && columnMoves_ == columnMovesAtPress_;
      pressedSection_ = -1;
      if (clicked) emit fixedCellClicked(section, 0);
    }
  }
  return QTableView::eventFilter(watched, event);
}

}  // namespace kelvo
