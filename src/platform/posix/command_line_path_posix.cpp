#include "platform/command_line_path.h"

namespace kelvo {

// These systems have no short names, and the CAD takes the path as the file system writes it.
std::u16string CommandLinePath(const std::u16string& path) {
  return path;
}

}  // namespace kelvo
