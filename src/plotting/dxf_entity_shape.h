#pragma once
// The bytes one entity appender writes, with holes where the values of a point go. A long plot
// writes the same few entities at every point: each is recorded once from its appender, with
// stand-in values, and then filled in for every point with a few copies. Being taken from the
// appender, the bytes can never differ from what the appender writes group by group.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/dxf_tag_writer.h"

namespace kelvo {

class DxfEntityShape {
 public:
  DxfEntityShape() = default;
  // Runs `add` once. A value the appender writes is a hole when it is one of `holes` itself (the
  // same characters in the same place, not merely the same text); hole i is filled from values[i].
  // Throws std::logic_error when a hole is never written: the appender copied its value.
  DxfEntityShape(const std::function<void(DxfTagSink&)>& add,
                 std::initializer_list<std::u16string_view> holes);

  // The bytes of the entity with every hole filled, as the file holds them (see AppendDxfValue).
  size_t SizeWith(const std::string_view* values) const {
    size_t size = fixed_.size();
    for (const Piece& piece : pieces_) size += values[piece.hole].size();
    return size;
  }
  // Writes SizeWith(values) bytes at `out` and returns the end.
  char* Write(char* out, const std::string_view* values) const;

 private:
  // The fixed bytes before each hole; the fixed bytes after the last hole end the entity.
  struct Piece {
    uint32_t fixedEnd;
    uint32_t hole;
  };
  std::string fixed_;
  std::vector<Piece> pieces_;
};

}  // namespace kelvo
