#pragma once
// A DXF file is written one group at a time: a group code and its value line. The stream turns
// groups into the bytes of the file; the collector keeps them as tags, so that tests can compare
// groups and name the first one that differs.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dxf/dxf_tag.h"

namespace kelvo {

class DxfTagSink {
 public:
  virtual ~DxfTagSink() = default;
  // The code line is the code right-aligned in three characters ("  0", " 10"); the value line
  // is written as given.
  virtual void Group(int code, std::u16string_view value) = 0;
};

// The file's bytes: every line ended by CR LF, text in the ANSI code page, no byte-order mark.
class DxfByteStream : public DxfTagSink {
 public:
  using Drain = std::function<void(std::string_view bytes)>;

  // Keeps every byte, for bytes() and TakeBytes().
  DxfByteStream() = default;
  // Hands the bytes on in pieces of about 64 KiB, so that a long file never sits in memory whole.
  explicit DxfByteStream(Drain drain);

  void Group(int code, std::u16string_view value) override;
  // Whole groups already in the file's form (see AppendDxfValue), handed on in order with the rest.
  void AppendBytes(std::string_view groups);
  // Hands on what is still held (with a drain).
  void Flush();

  const std::string& bytes() const { return bytes_; }
  std::string TakeBytes() { return std::move(bytes_); }
  void Reserve(size_t byteCount) { bytes_.reserve(byteCount); }

 private:
  void AppendLayer(std::u16string_view value);
  std::string bytes_;
  Drain drain_;
  // Layer names repeat on every entity; each is converted to the code page once.
  std::unordered_map<std::u16string, std::string> encodedLayers_;
};

// The bytes of a value line as DxfByteStream writes it, without its line end: CR and LF become
// blanks, text goes into the ANSI code page.
void AppendDxfValue(std::string& out, std::u16string_view value);

// The groups as the byte stream would write them: a value with a line break holds blanks in its
// place, and text is in the ANSI code page.
class DxfTagCollector : public DxfTagSink {
 public:
  void Group(int code, std::u16string_view value) override;
  std::vector<DxfTag> tags;
};

}  // namespace kelvo
