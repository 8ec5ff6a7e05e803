#pragma once
// The storage of one grid row: its units in one buffer of exactly their size, held through a
// single pointer. A grid holds a million rows or more, and an empty row costs no more than that
// pointer.

#include <cstdint>
#include <memory>
#include <string_view>

namespace kelvo {

class PackedRow {
 public:
  PackedRow() = default;
  PackedRow(const PackedRow& other);
  PackedRow& operator=(const PackedRow& other);
  PackedRow(PackedRow&&) noexcept = default;
  PackedRow& operator=(PackedRow&&) noexcept = default;

  // A row of `size` units, all of them still to be written through data().
  static PackedRow OfSize(size_t size);

  std::u16string_view view() const { return {data(), size()}; }
  size_t size() const { return Load(); }
  char16_t* data() { return buffer_ ? buffer_.get() + kHeaderUnits : nullptr; }
  const char16_t* data() const { return buffer_ ? buffer_.get() + kHeaderUnits : nullptr; }

  // Puts `inserted` units in the place of the `removed` units at `pos` and returns where they go,
  // for the caller to write. The units after them move along; a row that grows is built anew at
  // exactly its new size (rows are written once and then mostly read).
  char16_t* Splice(size_t pos, size_t removed, size_t inserted);
  void Truncate(size_t size);
  void Clear() { buffer_.reset(); }

 private:
  // The size sits in front of the units, in two units. A row that shrank keeps its buffer; only
  // its size tells how much of it is used.
  static constexpr size_t kHeaderUnits = 2;

  size_t Load() const {
    return buffer_ ? static_cast<size_t>(buffer_[0]) | static_cast<size_t>(buffer_[1]) << 16 : 0;
  }
  void Store(size_t value) {
    buffer_[0] = static_cast<char16_t>(value & 0xFFFF);
    buffer_[1] = static_cast<char16_t>(value >> 16);
  }

  std::unique_ptr<char16_t[]> buffer_;
};

}  // namespace kelvo
