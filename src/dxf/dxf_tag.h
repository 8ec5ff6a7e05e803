#pragma once
// One group of a DXF file: its group code and the bytes of its value line as the file holds them,
// in the file's code page and without the line end. The writer's collector keeps the groups it is
// given so and the tag reader hands them on so, which lets a test read back what was written.

#include <string>

namespace kelvo {

struct DxfTag {
  int code = 0;
  std::string value;
  bool operator==(const DxfTag&) const = default;
};

}  // namespace kelvo
