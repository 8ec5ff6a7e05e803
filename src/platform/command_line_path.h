#pragma once
// A file's path as it can be typed into the CAD's command line, where a blank ends the input.

#include <string>

namespace kelvo {

// The path with this system's separators; on Windows, each folder and file name that has a short
// (8.3) form, which holds no blank, takes that form. A file that does not exist yet gets the short
// form of its folder. Where no short form exists the long name stays, blanks and all: the caller
// checks the result.
std::u16string CommandLinePath(const std::u16string& path);

}  // namespace kelvo
