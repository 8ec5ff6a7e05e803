#pragma once
// The stand-in spreadsheet's engine: an application with workbooks of named worksheets of cells,
// the active workbook and sheet, each sheet's selection, and change notifications for a viewer.
// No automation here: spreadsheet_objects.h answers calls by name over it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "standin/excel/sheet_cell.h"

namespace kelvo::standin {

inline constexpr int kSheetRows = 1048576;
inline constexpr int kSheetColumns = 16384;

// A rectangle of cells, rows and columns from 1.
struct CellRange {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;

  static CellRange Single(int row, int col) { return {row, col, row, col}; }
  static CellRange WholeRow(int row) { return {row, 1, row, kSheetColumns}; }
  static CellRange WholeColumn(int col) { return {1, col, kSheetRows, col}; }
  static CellRange WholeSheet() { return {1, 1, kSheetRows, kSheetColumns}; }
  bool IsSingleCell() const { return top == bottom && left == right; }
  bool operator==(const CellRange&) const = default;
};

class Spreadsheet;
class Workbook;
class Worksheet;

struct SpreadsheetChange {
  enum class Kind {
    Cells,           // cells of `worksheet` in `range` changed
    Selection,       // the selection of `worksheet` is now `range`
    ActiveSheet,     // `workbook` shows another sheet
    ActiveWorkbook,  // another workbook (or none: null) is active
    Workbooks,       // a workbook was opened or closed
    Sheets,          // a sheet was added to `workbook`
  };
  Kind kind;
  const Workbook* workbook = nullptr;
  const Worksheet* worksheet = nullptr;
  CellRange range;
};

// Listeners of one spreadsheet. A listener may subscribe, unsubscribe and change the spreadsheet
// while it is told of a change.
class ChangeHub {
 public:
  using Listener = std::function<void(const SpreadsheetChange&)>;
  int Subscribe(Listener listener);
  void Unsubscribe(int id);
  void Publish(const SpreadsheetChange& change) const;

 private:
  std::map<int, std::shared_ptr<Listener>> listeners_;
  int next_ = 1;
};

class Worksheet : public std::enable_shared_from_this<Worksheet> {
 public:
  Worksheet(std::u16string name, std::weak_ptr<Workbook> workbook, std::shared_ptr<ChangeHub> hub);

  const std::u16string& Name() const { return name_; }
  std::shared_ptr<Workbook> workbook() const { return workbook_.lock(); }
  // The active sheet of the active workbook: the one whose cells the user sees and can select.
  bool IsActive() const;

  // Outside the sheet a cell reads as empty and writing does nothing.
  const SheetCell& Cell(int row, int col) const;
  void SetCell(int row, int col, SheetCell cell);
  // As if the user typed the text into the cell.
  void EnterText(int row, int col, std::u16string_view text) { SetCell(row, col, standin::EnterText(text)); }
  // Replaces all cells at once (one notification); rows and columns from 1.
  void ReplaceCells(std::map<std::pair<int, int>, SheetCell> cells);
  const std::map<std::pair<int, int>, SheetCell>& Cells() const { return cells_; }
  // The last row and column that hold anything; 0 for an empty sheet.
  int UsedRows() const;
  int UsedColumns() const;

  const CellRange& Selection() const { return selection_; }
  void Select(const CellRange& range);

  // A protected sheet refuses writes through the automation interface.
  bool IsProtected() const { return protected_; }
  void SetProtected(bool on) { protected_ = on; }

 private:
  void Publish(SpreadsheetChange::Kind kind, const CellRange& range) const;

  std::u16string name_;
  std::weak_ptr<Workbook> workbook_;
  std::shared_ptr<ChangeHub> hub_;
  std::map<std::pair<int, int>, SheetCell> cells_;  // (row, col) -> content; empty cells absent
  CellRange selection_;
  bool protected_ = false;
};

class Workbook : public std::enable_shared_from_this<Workbook> {
 public:
  Workbook(std::u16string name, std::shared_ptr<ChangeHub> hub);

  const std::u16string& Name() const { return name_; }
  bool IsOpen() const { return open_; }
  bool IsActive() const { return active_; }
  // Makes this workbook the application's active one.
  void Activate();

  // Appends a sheet ("Sheet2", ... when no name is given); the first sheet becomes the active one.
  // A name already used gets nothing and returns the sheet of that name.
  std::shared_ptr<Worksheet> AddSheet(std::u16string name = {});
  const std::vector<std::shared_ptr<Worksheet>>& Sheets() const { return sheets_; }
  std::shared_ptr<Worksheet> FindSheet(std::u16string_view name) const;  // ignoring ASCII case
  std::shared_ptr<Worksheet> ActiveSheet() const { return activeSheet_.lock(); }
  void ActivateSheet(const Worksheet& sheet);
  Spreadsheet* application() const { return application_; }  // nullptr once closed

 private:
  friend class Spreadsheet;
  std::u16string name_;
  std::shared_ptr<ChangeHub> hub_;
  std::vector<std::shared_ptr<Worksheet>> sheets_;
  std::weak_ptr<Worksheet> activeSheet_;
  Spreadsheet* application_ = nullptr;  // while open
  bool open_ = true;
  bool active_ = false;
};

class Spreadsheet {
 public:
  Spreadsheet();
  ~Spreadsheet();  // its workbooks close
  Spreadsheet(const Spreadsheet&) = delete;
  Spreadsheet& operator=(const Spreadsheet&) = delete;

  // Opens a new workbook ("Book1", "Book2", ... when no name is given) with one sheet "Sheet1";
  // it becomes the active workbook. A name already open returns that workbook unchanged.
  std::shared_ptr<Workbook> AddWorkbook(std::u16string name = {});
  // The next open workbook becomes active; the closed one's sheets stop answering.
  void CloseWorkbook(const Workbook& workbook);
  const std::vector<std::shared_ptr<Workbook>>& Workbooks() const { return workbooks_; }
  std::shared_ptr<Workbook> ActiveWorkbook() const;
  void ActivateWorkbook(const Workbook& workbook);
  // The active sheet of the active workbook, or null.
  std::shared_ptr<Worksheet> ActiveSheet() const;

  int Subscribe(ChangeHub::Listener listener) { return hub_->Subscribe(std::move(listener)); }
  void Unsubscribe(int id) { hub_->Unsubscribe(id); }

 private:
  void SetActive(Workbook* workbook);

  std::shared_ptr<ChangeHub> hub_;
  std::vector<std::shared_ptr<Workbook>> workbooks_;
  int booksMade_ = 0;
};

}  // namespace kelvo::standin
