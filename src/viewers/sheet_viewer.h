#pragma once
// The stand-in spreadsheet's window for a person: the active worksheet as a grid of the columns
// A to Z, a tab per sheet, the active cell and the selection as the spreadsheet holds them (so the
// person sees Kelvo pick rows, columns and cells), cells edited by hand, and a File menu that
// opens and saves CSV files. Titled as the spreadsheet's main window ("Microsoft Excel - Book1").
// Closing the window ends the spreadsheet, as closing the real one does: changed cells are offered
// for saving first, and the spreadsheet leaves the desktop and the running-object table.

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "standin/excel/standin_excel.h"
#include "viewers/save_question.h"

class QLabel;
class QLineEdit;
class QTabBar;
class QTableView;

namespace kelvo::standin {

class SheetModel;

class SheetViewer : public QMainWindow {
  Q_OBJECT

 public:
  explicit SheetViewer(StandinExcel& excel, QWidget* parent = nullptr);
  ~SheetViewer() override;

  // ---- File menu. Each shows a message and changes nothing when it fails.
  // The file opens as a workbook named after it; opened again, it is read into that workbook.
  bool OpenCsv(const QString& path);
  bool SaveCsv(const QString& path);  // the active sheet
  void NewWorkbook();

  QTableView* grid() const { return grid_; }
  QTabBar* sheetTabs() const { return tabs_; }
  QLabel* cellName() const { return cellName_; }
  QLineEdit* cellEntry() const { return entry_; }
  SheetModel* model() const { return model_; }

  // Shows a failure to the person; a message box unless replaced (tests collect the texts).
  std::function<void(const QString& text)> showMessage;

  // Cells have changed since the last file was opened or saved.
  bool isModified() const { return modified_; }
  // Asked when the window closes over changed cells; a message box unless replaced. Where no
  // person can answer (the offscreen platform) the box is not shown and the close is cancelled.
  using SaveChoice = standin::SaveChoice;
  std::function<SaveChoice(const QString& question)> askToSave;
  // The file to save the active sheet to; a save dialog unless replaced. Empty: cancelled.
  std::function<QString(const QString& suggestedName)> askSavePath;

  // A transfer that selects cell after cell never lets the program idle; the grid then shows the
  // selection at most this often, so that the person sees it walk.
  int followEveryMs = 50;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ClearSelectedCells();
  void BuildMenus();
  void OnChange(const SpreadsheetChange& change);
  void ShowActiveSheet();
  void ShowSelection();
  void TakeSelectionFromGrid();
  void ShowCurrentCell();
  void Fail(const QString& text);
  // Changes of cells and of the selection are shown together once the program is idle again: a
  // transfer of thousands of cells then costs one repaint, not one per cell.
  void ShowLater();
  void ShowPendingChanges();
  bool OfferToSave();  // false: the person wants to keep the window open
  QString SuggestedCsvName() const;

  StandinExcel& excel_;
  SheetModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QLabel* cellName_ = nullptr;
  QLineEdit* entry_ = nullptr;
  int subscription_ = 0;
  bool showing_ = false;  // the window is following the spreadsheet: no echo back
  bool selectionPending_ = false;
  std::optional<CellRange> cellsPending_;
  bool flushQueued_ = false;
  bool modified_ = false;
  QElapsedTimer sinceShown_;
};

// "A1", "Z12": the cell's name as the spreadsheet writes it.
QString CellName(int row, int col);

}  // namespace kelvo::standin
