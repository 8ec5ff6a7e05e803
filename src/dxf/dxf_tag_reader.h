#pragma once
// The groups of a DXF file one after the other: a group is a code line and a value line, lines end
// with LF or CR LF, and a UTF-8 byte-order mark before the first is passed over. A file is read in
// pieces of a megabyte, so that a large drawing never sits in memory whole.

#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dxf/dxf_tag.h"

namespace kelvo {

class DxfTagReader {
 public:
  // The bytes stay the caller's and must outlive the reader.
  explicit DxfTagReader(std::string_view bytes);
  // Throws FileError when the file cannot be opened.
  explicit DxfTagReader(const std::u16string& path);
  ~DxfTagReader();
  DxfTagReader(const DxfTagReader&) = delete;
  DxfTagReader& operator=(const DxfTagReader&) = delete;

  // No byte but a byte-order mark.
  bool Empty();
  // The next group into `tag`, or false after the last. Throws FileError naming the line for a code
  // line that is no whole number and for a code without its value line.
  bool Next(DxfTag& tag);
  // The line of the value of the group last read, counted from 1.
  size_t valueLine() const { return line_; }
  // Next has refused a group.
  bool broken() const { return broken_; }
  // Back before the first group, to read the file once more.
  void Rewind();
  // Whether the bytes not read yet hold `word` anywhere: a quick look ahead, sure when it says no.
  // What Next reads next stays as it was.
  bool RestHolds(std::string_view word);

 private:
  bool NextLine(std::string_view& line);
  // The code of a code line, or a refusal naming its line.
  void ReadCode(std::string_view codeLine, int& code);
  bool Fill();  // more of the file into the buffer; false at its end

  std::string_view bytes_;  // what is held: all of it in memory, or what the buffer holds of the file
  size_t at_ = 0;           // of the next line in bytes_
  size_t line_ = 0;         // lines read
  bool started_ = false;    // the byte-order mark has been looked for
  bool broken_ = false;
  std::unique_ptr<std::ifstream> file_;
  std::u16string path_;
  std::vector<char> buffer_;
};

// Every group of the bytes, for tests that read back a file.
std::vector<DxfTag> ReadDxfTags(std::string_view bytes);

}  // namespace kelvo
