#pragma once
// One record of a DXF file: the groups from a group 0 up to the next one, each value read as the
// reader reads it. A value that is not what its group code asks for refuses the file at its line.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "dxf/dxf_entity.h"
#include "dxf/dxf_tag.h"
#include "dxf/dxf_text.h"

namespace kelvo {

// The layer names met so far, by their bytes in the file: a drawing has few layers and many
// entities on each, so each name is decoded once.
using DxfLayerNames = std::map<std::string, std::u16string, std::less<>>;

class DxfRecord {
 public:
  // `line` is that of the first group's value.
  DxfRecord(std::span<const DxfTag> tags, size_t line, DxfCodePage codePage, DxfLayerNames& layers);

  // The value of the first group, trimmed: "LINE", "SECTION", ...
  std::string_view type() const { return TrimDxf(tags_.front().value); }
  size_t line() const { return line_; }
  size_t size() const { return tags_.size(); }
  const DxfTag& tag(size_t k) const { return tags_[k]; }
  // The groups from `begin` up to `end`, as a record of their own.
  DxfRecord Slice(size_t begin, size_t end) const {
    return DxfRecord(tags_.subspan(begin, end - begin), line_ + 2 * begin, codePage_, layers_);
  }

  // The first group with the code after the record's first; null when there is none.
  const DxfTag* Find(int code) const;
  double Real(int code, double fallback = 0) const;
  int Int(int code, int fallback = 0) const;
  std::u16string Text(int code, std::u16string fallback = {}) const;
  // Group 8: "0" when it is missing or empty.
  std::u16string Layer() const;
  // Groups code, code + 10 and code + 20; the fallback when the first is missing.
  DxfPoint Point(int code, DxfPoint fallback = {}) const;
  // The value of group k as a real.
  double RealAt(size_t k) const;
  // Text of the bytes in the file's code page.
  std::u16string Decode(std::string_view bytes) const { return DecodeDxfText(bytes, codePage_); }

 private:
  size_t LineOf(const DxfTag* tag) const { return line_ + 2 * static_cast<size_t>(tag - tags_.data()); }
  int IntOf(const DxfTag& tag) const;

  std::span<const DxfTag> tags_;
  // The codes below 128 that a group after the first has: most groups a record is asked for it
  // does not have, and those are known without a look at its groups.
  uint64_t present_[2] = {0, 0};
  size_t line_;
  DxfCodePage codePage_;
  DxfLayerNames& layers_;
};

}  // namespace kelvo
