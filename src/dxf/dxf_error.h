#pragma once
// A DXF file that cannot be read is refused with the line where it broke.

#include <cstddef>
#include <string>

namespace kelvo {

// Throws FileError: `what` in Japanese, for the window, and in English, with the line counted
// from 1.
[[noreturn]] void RefuseDxf(size_t line, const std::u16string& what, const std::u16string& english);

}  // namespace kelvo
