/*
 * Turns the difference between two states of a list into a step that can be swapped back and
 * forth. Commit compares the copy from Begin with the list and stores the earlier rows through
 * Take; Undo and Redo pass a step between done_ and undone_ while Exchange trades its rows with
 * the list's. A step holds only the side that the list lacks, so it fits only the list state next
 * to it, and every change has to run between Begin and Commit.
 */
#include "listedit/list_history.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/numbers.h"

namespace kelvo {

void ListHistory::Begin(const GridTable& list) {
  before_ = list;
}

bool ListHistory::Commit(const GridTable& list, std::u16string name) {
  if (!before_) return false;
  const GridTable before = std::move(*before_);
  before_.reset();
  const int nb = before.RowCount(), na = list.RowCount();
  int first = 0;
  while (first < std::min(nb, na) && before.PackedRow(first) == list.PackedRow(first)) ++first;
  if (first == nb && first == na && before.ColCount() == list.ColCount()) return false;
  int kept = 0;
  // Stops at the top run so that no row counts twice: header, A, A cut to header, A gives first =
  // 2 and kept = 0, and the step holds row 2.
  while (kept < std::min(nb, na) - first && before.PackedRow(nb - 1 - kept) == list.PackedRow(na - 1 - kept))
    ++kept;

  Step step{std::move(name), first, kept, Take(before, first, nb - kept, 0, list, first, na - kept)};
  for (const Step& s : undone_) bytes_ -= s.ByteSize();
  undone_.clear();
  bytes_ += step.ByteSize();
  done_.push_back(std::move(step));
  Trim();
  return true;
}

std::optional<std::u16string> ListHistory::Undo(GridTable& list) {
  if (done_.empty()) return std::nullopt;
  Step step = std::move(done_.back());
  done_.pop_back();
  // Taken off before Exchange and added after it, because the step comes back with other rows and
  // another size.
  bytes_ -= step.ByteSize();
  Exchange(step, list);
  bytes_ += step.ByteSize();
  undone_.push_back(std::move(step));
  return undone_.back().name;
}

std::optional<std::u16string> ListHistory::Redo(GridTable& list) {
  if (undone_.empty()) return std::nullopt;
  Step step = std::move(undone_.back());
  undone_.pop_back();
  bytes_ -= step.ByteSize();
  Exchange(step, list);
  bytes_ += step.ByteSize();
  done_.push_back(std::move(step));
  return done_.back().name;
}

ListHistory::Rows ListHistory::Take(const GridTable& side, int first, int end, int shift,
                                    const GridTable& other, int otherFirst, int otherEnd) {
  constexpr int kRowTexts = 4;  // name, X, Y, Z; the PLOT No. after them
  Rows rows;
  const bool byPlace = side.ColCount() == kRowTexts + 1 && other.ColCount() == kRowTexts + 1;
  std::unordered_map<std::u16string_view, int32_t> places;
  if (byPlace) {
    places.reserve(static_cast<size_t>(std::max(otherEnd - otherFirst, 0)));
    for (int r = otherFirst; r < otherEnd; ++r) places.emplace(other.TextsKey(r, kRowTexts), r - otherFirst);
  }
  for (int r = first; r < end; ++r) {
    int32_t place = -1;
    // A place does not record the PLOT No.; Exchange writes it anew from the row number, so only a
    // row already carrying its own number qualifies.
    if (byPlace && side.Cell(r, kRowTexts) == FormatInt(r + shift)) {
      const auto found = places.find(side.TextsKey(r, kRowTexts));
      if (found != places.end()) place = found->second;
    }
    if (place < 0) rows.units += side.PackedRow(r);
    rows.places.push_back(place);
    rows.ends.push_back(static_cast<uint32_t>(rows.units.size()));
  }
  if (std::none_of(rows.places.begin(), rows.places.end(), [](int32_t p) { return p >= 0; }))
    rows.places.clear();
  rows.units.shrink_to_fit();
  return rows;
}

void ListHistory::Exchange(Step& step, GridTable& list) {
  const int n = list.RowCount();
  const int changedEnd = n - step.kept;  // the list's changed rows are [first, changedEnd)
  // The list's changed rows as they are, for the step's rows kept by their place among them.
  GridTable current(std::max(changedEnd - step.first, 0) + 1, list.ColCount());
  // Copied first, because the rows are overwritten below while places still refer to them. They
  // start at row 1 of the copy.
  for (int r = step.first; r < changedEnd; ++r) current.SetPackedRow(r - step.first + 1, list.PackedRow(r));
  const int count = static_cast<int>(step.other.size());
  const int n2 = step.first + count + step.kept;

  if (n2 != n) {
    // The rows move by their pointers alone: the rows above stay, the changed rows' places come
    // from the old changed rows and from rows added at the end, the rows below follow.
    if (n2 > n) list.SetRowCount(n2);
    // Entry k - 1 names the present row that becomes row k. With n = 6, first = 3, kept = 2 and
    // count = 0, changedEnd is 4 and the sources are 1, 2, 4, 5: row 3 drops out.
    std::vector<int> sources;
    sources.reserve(static_cast<size_t>(std::max(n2 - 1, 0)));
    int spare = std::max(step.first, 1);
    for (int k = 1; k < n2; ++k) {
      if (k < step.first) {
        sources.push_back(k);
      } else if (k < step.first + count) {
        if (spare == changedEnd) spare = std::max(n, changedEnd);  // then the rows added at the end
        sources.push_back(spare++);
      } else {
        sources.push_back(k - (step.first + count) + changedEnd);
      }
    }
    list.RearrangeDataRows(sources);
  }
  size_t start = 0;
  for (int i = 0; i < count; ++i) {
    const int row = step.first + i;
    const size_t end = step.other.ends[static_cast<size_t>(i)];
    const int32_t place = step.other.places.empty() ? -1 : step.other.places[static_cast<size_t>(i)];
    if (place >= 0) {
      list.SetPackedRow(row, current.PackedRow(place + 1));
      list.SetCell(row, list.ColCount() - 1, FormatInt(row));
    } else {
      list.SetPackedRow(row, std::u16string_view(step.other.units).substr(start, end - start));
    }
    start = end;
  }
  // Runs once the list holds its new rows, since places are looked up among them. Row 1 of the
  // copy was row step.first, hence the shift.
  step.other = Take(current, 1, current.RowCount(), step.first - 1, list, step.first, step.first + count);
}

// Drops the oldest steps first: of 23 steps over the budget, at most 3 go.
void ListHistory::Trim() {
  size_t drop = 0;
  while (done_.size() - drop > kKeptSteps && bytes_ > byteBudget_) bytes_ -= done_[drop++].ByteSize();
  done_.erase(done_.begin(), done_.begin() + static_cast<std::ptrdiff_t>(drop));
}

}  // namespace kelvo
