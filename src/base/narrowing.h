#pragma once
// Texts are read in extended precision, but sizes and factors travel as double: into the DXF and
// to the CAD. A number beyond double's range would arrive as "INF" or "NAN", and a tiny one as a
// false 0, which the CAD refuses or which makes every size 0; such a number is refused before
// anything is written.

#include <optional>
#include <string_view>

namespace kelvo {

// The value as a double; nothing when it does not fit: infinite or not a number as a double, or
// not 0 but 0 as a double.
std::optional<double> NarrowToDouble(long double value);

// A size or factor text, read as ReadReal reads it (a text that is no number gives 0). A number
// that does not fit a double raises ConversionError naming the text.
double ReadSizeNumber(std::u16string_view text);

}  // namespace kelvo
