#pragma once
// The plain text of a multi-line text: its formatting codes (fonts, heights, colours, stacking,
// grouping braces) removed, paragraph breaks as line feeds.

#include <string>
#include <string_view>

namespace kelvo {

std::u16string MTextPlain(std::u16string_view formatted);

}  // namespace kelvo
