/*
 * Keeps a grid window and the spreadsheet's active sheet in step in both directions. Spreadsheet
 * changes arrive in OnChange; cells and selections on the shown sheet are gathered for
 * ShowPendingChanges, and other kinds of change rebuild tabs, title and selection through
 * ShowActiveSheet. Tab clicks and selections made in the window go back to the spreadsheet, with
 * showing_ set while one side is written so that it does not answer its own echo. modified_ is set
 * by cell changes and cleared by a successful load or save, and closeEvent asks about it before
 * the spreadsheet quits.
 */
#include "viewers/sheet_viewer.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "base/errors.h"
#include "standin/excel/sheet_csv.h"
#include "viewers/headless.h"
#include "viewers/save_question.h"
#include "viewers/sheet_model.h"

namespace kelvo::standin {

// Rows and columns count from 1. The letters are base 26 without a zero digit, so 1 is taken off
// before each division: 26 gives Z and stops, while 28 gives B, then (28 - 1) / 26 = 1 puts A in
// front, hence AB.
QString CellName(int row, int col) {
  QString letters;
  for (int c = col; c > 0; c = (c - 1) / 26) letters.prepend(QChar(u'A' + (c - 1) % 26));
  return letters + QString::number(row);
}

SheetViewer::SheetViewer(StandinExcel& excel, QWidget* parent) : QMainWindow(parent), excel_(excel) {
  model_ = new SheetModel(this);
  grid_ = new QTableView(this);
  grid_->setModel(model_);
  grid_->horizontalHeader()->setDefaultSectionSize(84);
  grid_->verticalHeader()->setDefaultSectionSize(22);
  grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                         QAbstractItemView::AnyKeyPressed);
  grid_->installEventFilter(this);
  tabs_ = new QTabBar(this);
  tabs_->setShape(QTabBar::RoundedSouth);
  tabs_->setExpanding(false);
  cellName_ = new QLabel(this);
  cellName_->setMinimumWidth(60);
  cellName_->setFrameShape(QFrame::StyledPanel);
  entry_ = new QLineEdit(this);
  entry_->setReadOnly(true);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  auto* bar = new QHBoxLayout();
  bar->setContentsMargins(4, 4, 4, 0);
  bar->addWidget(cellName_);
  bar->addWidget(entry_, 1);
  layout->addLayout(bar);
  layout->addWidget(grid_, 1);
  layout->addWidget(tabs_);
  setCentralWidget(central);
  BuildMenus();
  resize(640, 480);

  showMessage = [this](const QString& text) {
    // Where no person can answer a box (the offscreen platform), the text stays in the window.
    if (!IsHeadlessPlatform()) QMessageBox::warning(this, windowTitle(), text);
  };
  askToSave = [this](const QString& question) {
    return AskWhetherToSave(this, QStringLiteral("Microsoft Excel"), question);
  };
  askSavePath = [this](const QString& suggestedName) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("CSV で保存"), suggestedName,
                                        QStringLiteral("CSV (*.csv)"));
  };
  // ShowLater reads elapsed(), which means nothing on a timer that was never started, so this
  // comes before the subscription.
  sinceShown_.start();

  connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
    // ShowActiveSheet fires this signal too when it empties and refills the tab bar, with -1 once
    // the last tab is gone; those must not activate a sheet. Tabs stand in the order of Sheets(),
    // so a tab's index is also its sheet's.
    if (showing_ || i < 0) return;
    const auto book = excel_.spreadsheet().ActiveWorkbook();
    if (book && i < static_cast<int>(book->Sheets().size())) book->ActivateSheet(*book->Sheets()[i]);
  });
  // The grid keeps its one selection model when the model shows another sheet.
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &SheetViewer::TakeSelectionFromGrid);
  connect(grid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &SheetViewer::TakeSelectionFromGrid);
  subscription_ = excel_.spreadsheet().Subscribe([this](const SpreadsheetChange& c) { OnChange(c); });
  ShowActiveSheet();
}

// The subscription's callback holds a pointer to this window, so it must end with the window.
// excel_ is only a reference and has to outlive the viewer.
SheetViewer::~SheetViewer() {
  excel_.spreadsheet().Unsubscribe(subscription_);
}

void SheetViewer::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  QAction* create = file->addAction(QStringLiteral("新規ブック(&N)"));
  create->setShortcut(QKeySequence::New);
  connect(create, &QAction::triggered, this, &SheetViewer::NewWorkbook);
  QAction* open = file->addAction(QStringLiteral("開く(&O)..."));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("CSV を開く"), {},
                                                      QStringLiteral("CSV (*.csv);;すべてのファイル (*)"));
    if (!path.isEmpty()) OpenCsv(path);
  });
  QAction* save = file->addAction(QStringLiteral("名前を付けて保存(&A)..."));
  save->setShortcut(QKeySequence::SaveAs);
  connect(save, &QAction::triggered, this, [this] {
    const QString path = askSavePath(SuggestedCsvName());
    if (!path.isEmpty()) SaveCsv(path);
  });
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("終了(&X)"));
  connect(quit, &QAction::triggered, this, &QWidget::close);
}

QString SheetViewer::SuggestedCsvName() const {
  const auto book = excel_.spreadsheet().ActiveWorkbook();
  QString suggested = book ? QString::fromStdU16String(book->Name()) : QStringLiteral("Book1");
  if (!suggested.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) suggested += QStringLiteral(".csv");
  return suggested;
}

// Returns true without asking when nothing has changed, the spreadsheet is no longer running or
// there is no active sheet to save. After the choice to save, an empty path or a failed SaveCsv
// gives false, so the window stays open with its cells.
bool SheetViewer::OfferToSave() {
  if (!modified_ || !excel_.running() || !excel_.spreadsheet().ActiveSheet()) return true;
  const auto book = excel_.spreadsheet().ActiveWorkbook();
  const QString name = QString::fromStdU16String(book->Name());
  switch (askToSave(QStringLiteral("'%1' への変更を保存しますか?").arg(name))) {
    case SaveChoice::Discard:
      return true;
    case SaveChoice::Cancel:
      return false;
    case SaveChoice::Save:
      break;
  }
  const QString path = askSavePath(SuggestedCsvName());
  return !path.isEmpty() && SaveCsv(path);
}

void SheetViewer::closeEvent(QCloseEvent* event) {
  if (!OfferToSave()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
  excel_.Quit();
}

bool SheetViewer::OpenCsv(const QString& path) {
  Spreadsheet& spreadsheet = excel_.spreadsheet();
  const std::u16string name = QFileInfo(path).fileName().toStdU16String();
  std::shared_ptr<Workbook> book;
  // Workbooks are matched by file name alone, without the folder: a data.csv from another folder
  // is read into the workbook data.csv that is already open.
  for (const auto& b : spreadsheet.Workbooks())
    if (b->Name() == name) book = b;
  const bool opened = book != nullptr;
  if (!book) book = spreadsheet.AddWorkbook(name);
  try {
    LoadCsv(*book->ActiveSheet(), path.toStdU16String());
  } catch (const KelvoError& e) {
    // Takes away only a workbook added for this file; one that was open before stays.
    if (!opened) spreadsheet.CloseWorkbook(*book);
    Fail(QStringLiteral("ファイルを開けません: %1\n%2")
             .arg(QDir::toNativeSeparators(path), QString::fromStdU16String(e.message())));
    return false;
  }
  spreadsheet.ActivateWorkbook(*book);
  // Loading cells can itself come back through OnChange as a change, so the flag is cleared after
  // it.
  modified_ = false;
  return true;
}

bool SheetViewer::SaveCsv(const QString& path) {
  const auto sheet = excel_.spreadsheet().ActiveSheet();
  if (!sheet) {
    Fail(QStringLiteral("保存するブックがありません。"));
    return false;
  }
  try {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // function that writes the file.
    standin::SaveCsv(*sheet, path.toStdU16String());
  } catch (const KelvoError& e) {
    Fail(QStringLiteral("ファイルを保存できません: %1\n%2")
             .arg(QDir::toNativeSeparators(path), QString::fromStdU16String(e.message())));
    return false;
  }
  modified_ = false;
  return true;
}

void SheetViewer::NewWorkbook() {
  excel_.spreadsheet().AddWorkbook();
}

void SheetViewer::Fail(const QString& text) {
  statusBar()->showMessage(text.section(u'\n', 0, 0), 10000);
  if (showMessage) showMessage(text);
}

void SheetViewer::OnChange(const SpreadsheetChange& change) {
  switch (change.kind) {
    case SpreadsheetChange::Kind::Cells:
      // Set for a cell on whichever sheet, shown or not, and whether a person or a program changed
      // it.
      modified_ = true;
      if (change.worksheet == model_->sheet().get()) {
        if (!cellsPending_) {
          cellsPending_ = change.range;
        } else {
          CellRange& r = *cellsPending_;
          // Grows the pending range to the box around both: A1:B2 followed by D5 gives A1:D5, so
          // unchanged cells in between are refreshed as well.
          r = {std::min(r.top, change.range.top), std::min(r.left, change.range.left),
               std::max(r.bottom, change.range.bottom), std::max(r.right, change.range.right)};
        }
        ShowLater();
      }
      return;
    case SpreadsheetChange::Kind::Selection:
      // A selection made in the grid comes back here while TakeSelectionFromGrid holds showing_;
      // it is on screen already.
      if (!showing_ && change.worksheet == model_->sheet().get()) {
        selectionPending_ = true;
        ShowLater();
      }
      return;
    default:
      // The pending marks are places on the sheet shown so far and would be wrong on another one
      // that ShowActiveSheet may bring.
      cellsPending_.reset();
      selectionPending_ = false;
      ShowActiveSheet();
      return;
  }
}

void SheetViewer::ShowLater() {
  // With the default of 50, a change 60 ms after the last showing is drawn at once, while one
  // after 10 ms waits for the event loop.
  if (sinceShown_.elapsed() >= followEveryMs) {
    // Shown now, and painted now: the program that changes the cells may not idle for a while.
    ShowPendingChanges();
    grid_->viewport()->repaint();
    return;
  }
  // One queued call is enough, as it shows whatever has gathered by then. If a direct showing
  // comes first, the queued call still runs and finds nothing left, or only newer changes.
  if (flushQueued_) return;
  flushQueued_ = true;
  QTimer::singleShot(0, this, &SheetViewer::ShowPendingChanges);
}

void SheetViewer::ShowPendingChanges() {
  flushQueued_ = false;
  sinceShown_.restart();
  if (cellsPending_) {
    model_->CellsChanged(*cellsPending_);
    cellsPending_.reset();
    ShowCurrentCell();
  }
  if (selectionPending_) {
    selectionPending_ = false;
    ShowSelection();
  }
}

void SheetViewer::ShowActiveSheet() {
  const auto book = excel_.spreadsheet().ActiveWorkbook();
  const auto sheet = excel_.spreadsheet().ActiveSheet();
  // Covers the tab changes below: without it, the first addTab would make tab 0 current and
  // activate the first sheet. ShowSelection sets and clears the flag itself, so it is called only
  // after this stretch.
  showing_ = true;
  if (model_->sheet() != sheet) model_->SetSheet(sheet);
  while (tabs_->count() > 0) tabs_->removeTab(0);
  if (book) {
    int active = 0;
    for (const auto& s : book->Sheets()) {
      if (s == sheet) active = tabs_->count();
      tabs_->addTab(QString::fromStdU16String(s->Name()));
    }
    tabs_->setCurrentIndex(active);
  }
  showing_ = false;
  // The same title as the spreadsheet's main window on the desktop.
  setWindowTitle(book ? QStringLiteral("Microsoft Excel - ") + QString::fromStdU16String(book->Name())
                      : QStringLiteral("Microsoft Excel"));
  if (sheet) ShowSelection();
  // ShowSelection also does this, but not when it returns early or is left out for want of a
  // sheet; the cell name would then be stale.
  ShowCurrentCell();
}

void SheetViewer::ShowSelection() {
  const auto sheet = model_->sheet();
  if (!sheet) return;
  const CellRange r = sheet->Selection();
  const int rows = model_->rowCount();
  // Sheet ranges count from 1, grid indexes from 0. A selection that starts outside the grid
  // leaves the grid's own as it is; one that only ends outside is cut, so B3:AD5 becomes rows 2 to
  // 4 and columns 1 to 25.
  if (rows == 0 || r.left > SheetModel::kColumns || r.top > rows) return;
  const int top = r.top - 1, left = r.left - 1;
  const int bottom = std::min(r.bottom, rows) - 1, right = std::min(r.right, SheetModel::kColumns) - 1;
  showing_ = true;
  QItemSelectionModel* selection = grid_->selectionModel();
  const QModelIndex first = model_->index(top, left);
  selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
  selection->select(QItemSelection(first, model_->index(bottom, right)), QItemSelectionModel::ClearAndSelect);
  grid_->scrollTo(first);
  showing_ = false;
  ShowCurrentCell();
}

void SheetViewer::TakeSelectionFromGrid() {
  ShowCurrentCell();
  if (showing_) return;
  const auto sheet = model_->sheet();
  const QModelIndexList chosen = grid_->selectionModel()->selectedIndexes();
  if (!sheet || chosen.isEmpty()) return;
  // Starts inside out, with top and left at the far end and bottom and right at 1, so that the
  // first index sets all four sides.
  CellRange r{kSheetRows, kSheetColumns, 1, 1};
  for (const QModelIndex& i : chosen) {
    r.top = std::min(r.top, i.row() + 1);
    r.bottom = std::max(r.bottom, i.row() + 1);
    r.left = std::min(r.left, i.column() + 1);
    r.right = std::max(r.right, i.column() + 1);
  }
  // Whole rows and columns of the grid are whole rows and columns of the sheet.
  if (r.top == 1 && r.bottom == model_->rowCount()) {
    // A click on the header of column C over 200 grid rows gives rows 1 to 200, which become 1 to
    // kSheetRows.
    r.bottom = kSheetRows;
  }
  if (r.left == 1 && r.right == SheetModel::kColumns) r.right = kSheetColumns;
  showing_ = true;
  sheet->Select(r);
  showing_ = false;
}

bool SheetViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == grid_ && event->type() == QEvent::KeyPress &&
      !grid_->isPersistentEditorOpen(grid_->currentIndex())) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Delete) {
      ClearSelectedCells();
      // Ends the key press here, because the grid is set to start editing on any key.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void SheetViewer::ClearSelectedCells() {
  const auto sheet = model_->sheet();
  if (!sheet) return;
  // Writes to the sheet only; the grid follows through the Cells changes in OnChange.
  // selectedIndexes() returns a list of its own, so the loop does not depend on the selection
  // staying as it is.
  for (const QModelIndex& i : grid_->selectionModel()->selectedIndexes())
    sheet->SetCell(i.row() + 1, i.column() + 1, SheetCell{});
}

void SheetViewer::ShowCurrentCell() {
  const QModelIndex current = grid_->selectionModel()->currentIndex();
  if (!current.isValid()) {
    cellName_->clear();
    entry_->clear();
    return;
  }
  cellName_->setText(CellName(current.row() + 1, current.column() + 1));
  entry_->setText(model_->data(current, Qt::EditRole).toString());
}

}  // namespace kelvo::standin
