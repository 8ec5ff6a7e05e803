#pragma once
// What "kelvo-batch --help" and "kelvo-batch COMMAND --help" print: English, then Japanese.

#include <optional>
#include <string_view>

namespace kelvo {

std::u16string_view BatchHelp();
// No value for a name that is no command.
std::optional<std::u16string_view> CommandHelp(std::u16string_view command);
// The help of the area command (area_help_text.cpp).
std::u16string_view AreaHelp();
// The help of the geo command (geo_help_text.cpp).
std::u16string_view GeoHelp();

}  // namespace kelvo
