#include "base/row_store.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace kelvo {
namespace {

// Blocks start small, for the many small grids of the window, and double up to a size at which
// one more block is a small part of a large grid.
constexpr size_t kFirstBlockUnits = 256;
constexpr size_t kLargestBlockUnits = size_t{1} << 20;
// Units of rows written anew are copied away once they outweigh the units in use and are more
// than a few blocks: rewriting rows again and again then costs at most about twice their memory.
constexpr size_t kLeastWasteToCompact = 4 * kLargestBlockUnits;

// Checked before the row is touched, so that a row too long to keep stays as it was.
void CheckRowSize(size_t size) {
  if (size > RowStore::kMaxRowUnits) throw std::length_error("a grid row of more than 2^31 units");
}

}  // namespace

RowStore::RowStore(const RowStore& other) {
  CopyRowsFrom(other);
}

RowStore& RowStore::operator=(const RowStore& other) {
  if (this != &other) {
    RowStore copy(other);
    *this = std::move(copy);
  }
  return *this;
}

void RowStore::CopyRowsFrom(const RowStore& other) {
  rows_.assign(other.rows_.size(), nullptr);
  if (other.liveUnits_ > 0) {
    blocks_.push_back({std::make_unique_for_overwrite<char16_t[]>(other.liveUnits_), other.liveUnits_});
    char16_t* out = blocks_.back().units.get();
    for (size_t r = 0; r < rows_.size(); ++r) {
      const char16_t* run = other.rows_[r];
      if (!run) continue;
      const size_t units = HeaderUnits(run) + SizeOf(run);
      rows_[r] = std::copy_n(run, units, out) - units;
      out += units;
    }
    blockUsed_ = other.liveUnits_;
  }
  liveUnits_ = usedUnits_ = other.liveUnits_;
}

void RowStore::Resize(size_t count) {
  if (count == rows_.size()) return;
  const bool cut = count < rows_.size();
  for (size_t r = count; r < rows_.size(); ++r) Drop(rows_[r]);
  rows_.resize(count, nullptr);
  // A grid emptied of a million rows gives their memory back now, not at its next write.
  if (cut) {
    CompactIfWasteful();
    retired_.clear();
  }
}

char16_t* RowStore::Allocate(size_t units) {
  if (blocks_.empty() || blocks_.back().size - blockUsed_ < units) {
    const size_t grown =
        blocks_.empty() ? kFirstBlockUnits : std::min(blocks_.back().size * 2, kLargestBlockUnits);
    const size_t size = std::max(grown, units);
    blocks_.push_back({std::make_unique_for_overwrite<char16_t[]>(size), size});
    blockUsed_ = 0;
  }
  char16_t* run = blocks_.back().units.get() + blockUsed_;
  blockUsed_ += units;
  usedUnits_ += units;
  liveUnits_ += units;
  return run;
}

bool RowStore::IsNewest(const char16_t* run) const {
  return !blocks_.empty() && run + HeaderUnits(run) + SizeOf(run) == blocks_.back().units.get() + blockUsed_;
}

void RowStore::Drop(char16_t* run) {
  if (run) liveUnits_ -= HeaderUnits(run) + SizeOf(run);
}

void RowStore::CompactIfWasteful() {
  const size_t waste = usedUnits_ - liveUnits_;
  if (waste < kLeastWasteToCompact || waste < liveUnits_) return;
  RowStore compact;
  compact.CopyRowsFrom(*this);
  rows_ = std::move(compact.rows_);
  std::move(blocks_.begin(), blocks_.end(), std::back_inserter(retired_));
  blocks_ = std::move(compact.blocks_);
  blockUsed_ = compact.blockUsed_;
  usedUnits_ = compact.usedUnits_;
  liveUnits_ = compact.liveUnits_;
}

char16_t* RowStore::NewRun(size_t size) {
  char16_t* run = Allocate(HeaderUnitsFor(size) + size);
  run[0] = size < kLongSize ? 0 : kLongSize;  // the header's form, for SetSize
  SetSize(run, size);
  return run;
}

char16_t* RowStore::Splice(size_t row, size_t pos, size_t removed, size_t inserted) {
  retired_.clear();
  char16_t* run = rows_[row];
  const size_t oldSize = run ? SizeOf(run) : 0;
  const size_t newSize = oldSize - removed + inserted;
  const size_t tail = oldSize - pos - removed;
  CheckRowSize(newSize);
  // A row that shrinks keeps its place, and so does the row written last, which grows into the
  // free units after it (a row filled cell by cell), as long as its header holds the new size.
  if (run && HeaderUnitsFor(newSize) <= HeaderUnits(run) &&
      (newSize <= oldSize || (IsNewest(run) && blocks_.back().size - blockUsed_ >= newSize - oldSize))) {
    char16_t* units = run + HeaderUnits(run);
    std::memmove(units + pos + inserted, units + pos + removed, tail * sizeof(char16_t));
    if (newSize > oldSize) {
      blockUsed_ += newSize - oldSize;
      usedUnits_ += newSize - oldSize;
    }
    liveUnits_ = liveUnits_ - oldSize + newSize;
    SetSize(run, newSize);
    return units + pos;
  }
  CompactIfWasteful();
  run = rows_[row];
  char16_t* grown = NewRun(newSize);
  char16_t* grownUnits = grown + HeaderUnits(grown);
  if (run) {
    const char16_t* units = run + HeaderUnits(run);
    std::copy_n(units, pos, grownUnits);
    std::copy_n(units + pos + removed, tail, grownUnits + pos + inserted);
    Drop(run);
  }
  rows_[row] = grown;
  return grownUnits + pos;
}

char16_t* RowStore::Replace(size_t row, size_t size) {
  CheckRowSize(size);
  retired_.clear();
  Clear(row);
  if (size == 0) return nullptr;
  CompactIfWasteful();
  char16_t* run = NewRun(size);
  rows_[row] = run;
  return run + HeaderUnits(run);
}

void RowStore::Truncate(size_t row, size_t size) {
  char16_t* run = rows_[row];
  if (!run || size >= SizeOf(run)) return;
  liveUnits_ -= SizeOf(run) - size;
  SetSize(run, size);
}

void RowStore::Clear(size_t row) {
  Drop(rows_[row]);
  rows_[row] = nullptr;
}

void RowStore::Rotate(size_t first, size_t middle, size_t last) {
  std::rotate(rows_.begin() + static_cast<std::ptrdiff_t>(first),
              rows_.begin() + static_cast<std::ptrdiff_t>(middle),
              rows_.begin() + static_cast<std::ptrdiff_t>(last));
}

void RowStore::Swap(size_t a, size_t b) {
  std::swap(rows_[a], rows_[b]);
}

void RowStore::Rearrange(size_t first, const std::vector<int>& sources) {
  std::vector<char16_t*> arranged(sources.size(), nullptr);
  for (size_t k = 0; k < sources.size(); ++k) {
    const size_t source = static_cast<size_t>(sources[k]);
    if (source >= first && source < rows_.size()) std::swap(arranged[k], rows_[source]);
  }
  for (size_t r = first; r < rows_.size(); ++r) Drop(rows_[r]);
  rows_.resize(first);
  rows_.insert(rows_.end(), arranged.begin(), arranged.end());
  // Rows left out give their memory back now.
  CompactIfWasteful();
  retired_.clear();
}

}  // namespace kelvo
