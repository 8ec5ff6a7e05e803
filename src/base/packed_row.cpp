/*
 * Builds, copies and edits a row whose size sits in two units ahead of its text. Shrinking only
 * rewrites that size, while growing and copying go through OfSize for a new buffer of exactly the
 * needed length.
 */
#include "base/packed_row.h"

#include <algorithm>
#include <cstring>

namespace kelvo {

PackedRow PackedRow::OfSize(size_t size) {
  PackedRow row;
  if (size == 0) return row;
  row.buffer_ = std::make_unique_for_overwrite<char16_t[]>(kHeaderUnits + size);
  row.Store(size);
  return row;
}

PackedRow::PackedRow(const PackedRow& other) : PackedRow(OfSize(other.size())) {
  std::copy_n(other.data(), other.size(), data());
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
  if (this != &other) *this = PackedRow(other);
  return *this;
}

char16_t* PackedRow::Splice(size_t pos, size_t removed, size_t inserted) {
  const size_t oldSize = size();
  const size_t newSize = oldSize - removed + inserted;
  const size_t tail = oldSize - pos - removed;
  if (newSize <= oldSize && buffer_) {
    char16_t* units = data();
    // The ranges can overlap, hence memmove: with size 5, pos 1, removed 2 and inserted 1, units 3
    // and 4 move to 2 and 3.
    std::memmove(units + pos + inserted, units + pos + removed, tail * sizeof(char16_t));
    Store(newSize);
    return units + pos;
  }
  PackedRow grown = OfSize(newSize);
  std::copy_n(data(), pos, grown.data());
  std::copy_n(data() + pos + removed, tail, grown.data() + pos + inserted);
  *this = std::move(grown);
  return data() + pos;
}

void PackedRow::Truncate(size_t size) {
  // A row without a buffer has size 0, so Store never runs on a null pointer.
  if (size < this->size()) Store(size);
}

}  // namespace kelvo
