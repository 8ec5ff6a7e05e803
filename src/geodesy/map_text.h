#pragma once
// What the map files share: the form of their numbers.

#include <string>
#include <string_view>

namespace kelvo {

// Decimal degrees with ten decimals (1e-10 degree is about 0.01 mm).
std::u16string DegreesText(double degrees);

// An optional minus, digits without a needless leading zero, an optional fraction and exponent:
// a number as JSON writes it.
bool IsJsonNumber(std::u16string_view text);

}  // namespace kelvo
