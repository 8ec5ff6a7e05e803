#pragma once
// The texts of a DXF file: decoded by the code page the file names ($DWGCODEPAGE up to R2004,
// UTF-8 from R2007 on) with "\U+XXXX" standing for a character the code page cannot hold; code
// page 932 for a file that names none, or one this reader does not know.

#include <string>
#include <string_view>

namespace kelvo {

enum class DxfCodePage { Ansi932, Latin1, Utf8 };

// The code page of the file whose header says $ACADVER `version` and $DWGCODEPAGE `codePage`
// (upper-case; either may be empty).
DxfCodePage DxfCodePageOf(std::string_view version, std::string_view codePage);

// The text of a value's bytes, escapes replaced.
std::u16string DecodeDxfText(std::string_view bytes, DxfCodePage codePage);

// Bytes shown one character each, as Latin-1: how the reader quotes what it cannot read, whatever
// the file's code page.
std::u16string LatinOf(std::string_view bytes);

// Without the blanks and tabs around it (and a CR at its end), as group codes and names are read.
std::string_view TrimDxf(std::string_view s);

}  // namespace kelvo
