/*
 * Holds the workbooks, sheets and cells and tells listeners of changes through one ChangeHub
 * shared by the whole application. The spreadsheet owns its workbooks and they own their sheets,
 * while the links back are weak or raw and are checked before use. State is changed first and
 * published afterwards, so a listener that reads the model sees the new state. Listeners run
 * inside the changing call, and a change they make themselves is published before the outer round
 * goes on.
 */
#include "standin/excel/spreadsheet.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvo::standin {
namespace {
// Cell returns a reference, so the answer for an absent cell needs an object that outlives the
// call.
const SheetCell kEmptyCell;

// Folds ASCII letters only; other characters must match exactly.
bool SameName(std::u16string_view a, std::u16string_view b) {
  auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char16_t x, char16_t y) { return fold(x) == fold(y); });
}

bool InSheet(int row, int col) {
  return row >= 1 && row <= kSheetRows && col >= 1 && col <= kSheetColumns;
}
}  // namespace

// Ids count up and are not handed out again after Unsubscribe, so an old id cannot remove a newer
// listener.
int ChangeHub::Subscribe(Listener listener) {
  listeners_[next_] = std::make_shared<Listener>(std::move(listener));
  return next_++;
}

void ChangeHub::Unsubscribe(int id) {
  listeners_.erase(id);
}

void ChangeHub::Publish(const SpreadsheetChange& change) const {
  if (listeners_.empty()) return;
  // A copy, so that a listener may subscribe or unsubscribe while it is told.
  std::vector<std::shared_ptr<Listener>> listeners;
  // The shared pointers keep a listener alive even if it unsubscribes itself while running. One
  // removed during the round is still told of this change; one added hears from the next change
  // on.
  listeners.reserve(listeners_.size());
  for (const auto& [id, listener] : listeners_) listeners.push_back(listener);
  for (const auto& listener : listeners) (*listener)(change);
}

Worksheet::Worksheet(std::u16string name, std::weak_ptr<Workbook> workbook, std::shared_ptr<ChangeHub> hub)
    : name_(std::move(name)), workbook_(std::move(workbook)), hub_(std::move(hub)) {}

bool Worksheet::IsActive() const {
  const auto book = workbook();
  return book && book->IsOpen() && book->IsActive() && book->ActiveSheet().get() == this;
}

void Worksheet::Publish(SpreadsheetChange::Kind kind, const CellRange& range) const {
  // The temporary from workbook() lasts until the call returns, so the workbook stays alive while
  // listeners run. The pointer is null if the workbook is already gone.
  hub_->Publish({kind, workbook().get(), this, range});
}

const SheetCell& Worksheet::Cell(int row, int col) const {
  auto it = cells_.find({row, col});
  return it == cells_.end() ? kEmptyCell : it->second;
}

void Worksheet::SetCell(int row, int col, SheetCell cell) {
  if (!InSheet(row, col)) return;
  // Empty cells are erased rather than stored, because UsedRows and UsedColumns count whatever is
  // in the map.
  if (cell.IsEmpty())
    cells_.erase({row, col});
  else
    cells_[{row, col}] = std::move(cell);
  Publish(SpreadsheetChange::Kind::Cells, CellRange::Single(row, col));
}

void Worksheet::ReplaceCells(std::map<std::pair<int, int>, SheetCell> cells) {
  std::erase_if(cells, [](const auto& entry) {
    return entry.second.IsEmpty() || !InSheet(entry.first.first, entry.first.second);
  });
  // Measured before the cells are swapped. The published range covers both extents, so cleared
  // cells are included: 10 rows by 2 columns replaced by 3 by 5 reports 10 by 5. The lower limit
  // of 1 keeps the range valid for an empty sheet.
  const CellRange before{1, 1, std::max(UsedRows(), 1), std::max(UsedColumns(), 1)};
  cells_ = std::move(cells);
  const CellRange after{1, 1, std::max(UsedRows(), 1), std::max(UsedColumns(), 1)};
  Publish(SpreadsheetChange::Kind::Cells,
          {1, 1, std::max(before.bottom, after.bottom), std::max(before.right, after.right)});
}

int Worksheet::UsedRows() const {
  // The map is ordered by row first, so its last key has the greatest row. Columns need the full
  // scan below: with cells at (1, 5) and (2, 1) the last key says column 1.
  return cells_.empty() ? 0 : cells_.rbegin()->first.first;
}

int Worksheet::UsedColumns() const {
  int last = 0;
  for (const auto& [at, cell] : cells_) last = std::max(last, at.second);
  return last;
}

void Worksheet::Select(const CellRange& range) {
  selection_ = range;
  Publish(SpreadsheetChange::Kind::Selection, range);
}

Workbook::Workbook(std::u16string name, std::shared_ptr<ChangeHub> hub)
    : name_(std::move(name)), hub_(std::move(hub)) {}

std::shared_ptr<Worksheet> Workbook::AddSheet(std::u16string name) {
  if (name.empty()) {
    // Starts at the sheet count plus one and skips names in use: with Sheet1 and Sheet3 present, n
    // starts at 3, Sheet3 is taken, and the new sheet is Sheet4.
    for (size_t n = sheets_.size() + 1; name.empty() || FindSheet(name); ++n)
      name = u"Sheet" + FormatInt(static_cast<int64_t>(n));
  } else if (auto existing = FindSheet(name)) {
    return existing;
  }
  // weak_from_this gives a usable link only once a shared_ptr owns the workbook, so sheets cannot
  // be added in the constructor.
  auto sheet = std::make_shared<Worksheet>(std::move(name), weak_from_this(), hub_);
  sheets_.push_back(sheet);
  if (sheets_.size() == 1) activeSheet_ = sheet;
  hub_->Publish({SpreadsheetChange::Kind::Sheets, this, sheet.get(), {}});
  return sheet;
}

std::shared_ptr<Worksheet> Workbook::FindSheet(std::u16string_view name) const {
  for (const auto& sheet : sheets_)
    if (SameName(sheet->Name(), name)) return sheet;
  return nullptr;
}

void Workbook::ActivateSheet(const Worksheet& sheet) {
  for (const auto& s : sheets_) {
    if (s.get() != &sheet) continue;
    activeSheet_ = s;
    hub_->Publish({SpreadsheetChange::Kind::ActiveSheet, this, s.get(), {}});
    // Returns straight after publishing, since a listener may add sheets and invalidate the loop.
    return;
  }
}

void Workbook::Activate() {
  // Null once the workbook is closed, and the call then does nothing.
  if (application_) application_->ActivateWorkbook(*this);
}

Spreadsheet::Spreadsheet() : hub_(std::make_shared<ChangeHub>()) {}

Spreadsheet::~Spreadsheet() {
  // Others may still hold these workbooks, so the raw pointer back is cleared before it dangles.
  for (const auto& b : workbooks_) {
    b->open_ = false;
    b->application_ = nullptr;
  }
}

std::shared_ptr<Workbook> Spreadsheet::AddWorkbook(std::u16string name) {
  // booksMade_ does not go back when a book closes, so numbers are not reused. The check covers
  // names given by callers: with Book1 made and "book2" opened by name, the next unnamed one is
  // Book3.
  auto taken = [this](std::u16string_view n) {
    return std::any_of(workbooks_.begin(), workbooks_.end(),
                       [&](const auto& b) { return SameName(b->Name(), n); });
  };
  if (!name.empty()) {
    for (const auto& b : workbooks_)
      if (SameName(b->Name(), name)) return b;
  }
  while (name.empty() || taken(name)) name = u"Book" + FormatInt(++booksMade_);
  auto book = std::make_shared<Workbook>(std::move(name), hub_);
  book->application_ = this;
  // Publishes the new sheet before the workbook is in the list; listeners hear Sheets, then
  // Workbooks, then ActiveWorkbook.
  book->AddSheet(u"Sheet1");
  workbooks_.push_back(book);
  hub_->Publish({SpreadsheetChange::Kind::Workbooks, book.get(), nullptr, {}});
  SetActive(book.get());
  return book;
}

void Spreadsheet::CloseWorkbook(const Workbook& workbook) {
  auto it =
      std::find_if(workbooks_.begin(), workbooks_.end(), [&](const auto& b) { return b.get() == &workbook; });
  if (it == workbooks_.end()) return;
  // Keeps the workbook alive past the erase, as the list may hold its last owner and the code
  // below still uses it.
  auto closed = *it;
  workbooks_.erase(it);
  closed->open_ = false;
  closed->application_ = nullptr;
  hub_->Publish({SpreadsheetChange::Kind::Workbooks, closed.get(), nullptr, {}});
  if (closed->active_) {
    // SetActive goes through the list, which no longer holds this workbook, so its flag is cleared
    // here. The last workbook in the list takes over, or none.
    closed->active_ = false;
    SetActive(workbooks_.empty() ? nullptr : workbooks_.back().get());
  }
}

std::shared_ptr<Workbook> Spreadsheet::ActiveWorkbook() const {
  for (const auto& b : workbooks_)
    if (b->active_) return b;
  return nullptr;
}

void Spreadsheet::ActivateWorkbook(const Workbook& workbook) {
  for (const auto& b : workbooks_)
    if (b.get() == &workbook) SetActive(b.get());
}

void Spreadsheet::SetActive(Workbook* workbook) {
  // One pass sets one flag and clears the others, so at most one listed workbook is active; null
  // clears them all.
  for (const auto& b : workbooks_) b->active_ = b.get() == workbook;
  hub_->Publish({SpreadsheetChange::Kind::ActiveWorkbook, workbook, nullptr, {}});
}

std::shared_ptr<Worksheet> Spreadsheet::ActiveSheet() const {
  const auto book = ActiveWorkbook();
  return book ? book->ActiveSheet() : nullptr;
}

}  // namespace kelvo::standin
