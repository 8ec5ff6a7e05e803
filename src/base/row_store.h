#pragma once
// The storage of a grid's rows: each row's units lie in one run inside large shared blocks, and a
// row is reached through one pointer. A grid holds a million rows or more; one allocation per row
// would cost more memory than many rows' texts, and as much time to free as to fill.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kelvo {

class RowStore {
 public:
  RowStore() = default;
  RowStore(const RowStore& other);
  RowStore& operator=(const RowStore& other);
  RowStore(RowStore&&) noexcept = default;
  RowStore& operator=(RowStore&&) noexcept = default;

  // The most units a row holds: two header units of 15 and 16 bits.
  static constexpr size_t kMaxRowUnits = (size_t{1} << 31) - 1;

  size_t size() const { return rows_.size(); }
  // Cut rows lose their units; new rows start empty.
  void Resize(size_t count);

  std::u16string_view Units(size_t row) const {
    const char16_t* run = rows_[row];
    return run ? std::u16string_view(run + HeaderUnits(run), SizeOf(run)) : std::u16string_view();
  }

  // The row's units to write in place (nullptr for an empty row).
  char16_t* Data(size_t row) { return rows_[row] ? rows_[row] + HeaderUnits(rows_[row]) : nullptr; }

  // Puts `inserted` units in the place of the `removed` units at `pos` of the row and returns where
  // they go, for the caller to write. The units after them move along. A row of more than
  // kMaxRowUnits raises std::length_error (as does Replace).
  char16_t* Splice(size_t row, size_t pos, size_t removed, size_t inserted);
  // The row becomes `size` units, all of them still to be written.
  char16_t* Replace(size_t row, size_t size);
  void Truncate(size_t row, size_t size);
  void Clear(size_t row);

  // The order of the rows: moving rows moves only their pointers.
  void Rotate(size_t first, size_t middle, size_t last);
  void Swap(size_t a, size_t b);
  // Rows `first`.. become the rows `sources` named (each at most once, each at least `first`),
  // in that order; the rows from `first` on that are not named are dropped.
  void Rearrange(size_t first, const std::vector<int>& sources);

 private:
  // Each run starts with its row's size: one unit below 0x8000, which most rows are, else two, the
  // first with its top bit set. A run keeps the form it was made with.
  static constexpr char16_t kLongSize = 0x8000;
  struct Block {
    std::unique_ptr<char16_t[]> units;
    size_t size = 0;
  };

  static size_t HeaderUnitsFor(size_t size) { return size < kLongSize ? 1 : 2; }
  static size_t HeaderUnits(const char16_t* run) { return run[0] & kLongSize ? 2 : 1; }
  static size_t SizeOf(const char16_t* run) {
    return run[0] & kLongSize ? static_cast<size_t>(run[0] & 0x7FFF) << 16 | run[1] : run[0];
  }
  // Writes the size in the header form the run has.
  static void SetSize(char16_t* run, size_t size) {
    if (HeaderUnits(run) == 1) {
      run[0] = static_cast<char16_t>(size);
    } else {
      run[0] = static_cast<char16_t>(kLongSize | size >> 16);
      run[1] = static_cast<char16_t>(size & 0xFFFF);
    }
  }
  // A new run of `size` units with its header written.
  char16_t* NewRun(size_t size);

  char16_t* Allocate(size_t units);
  bool IsNewest(const char16_t* run) const;
  void Drop(char16_t* run);
  void CompactIfWasteful();
  void CopyRowsFrom(const RowStore& other);

  std::vector<char16_t*> rows_;
  std::vector<Block> blocks_;  // the last one takes new runs
  size_t blockUsed_ = 0;       // units of the last block handed out
  size_t liveUnits_ = 0;       // units of every row's run, headers included
  size_t usedUnits_ = 0;       // units handed out, those of rows written anew since included
  // Blocks a compaction left: the text being written may lie in them, so they live until the next
  // write.
  std::vector<Block> retired_;
};

}  // namespace kelvo
