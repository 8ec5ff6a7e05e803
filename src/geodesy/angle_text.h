#pragma once
// Angles as texts: degrees, minutes and seconds as the survey authority shows them
// (36°06′13.58925″), and the latitudes and longitudes that GNSS receivers, web maps and people
// write, in decimal degrees or in 度分秒.

#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// "36°06′13.58925″": whole degrees, two-digit minutes, seconds with `secondDecimals` decimals,
// halves away from zero, carried into the minute and the degree ("35°59′59.999995″" with five
// decimals shows as "36°00′00.00000″"); a minus sign before a negative angle that does not round
// to zero. The value is first rounded to four more decimals of the second than are shown, so that
// a second typed as a decimal half rounds as written, whatever its binary neighbour. The empty
// text for what is no finite angle within 1e6 degrees, or for decimals beyond 0 to 6.
std::u16string FormatDegreesMinutesSeconds(double degrees, int secondDecimals);

// Reads an angle in degrees. Accepted, with blanks around and between the parts:
// - decimal degrees: "36.103774792", "-0.5", "36.1°";
// - degrees, minutes and seconds: "36°06′13.58925″", "36度06分13.58925秒", "36°6'13.58925\"",
//   "36°06′" or "36度" alone; only the last part may have decimals, minutes and seconds are below 60;
// - a sign ("-", "+", "−", "－") before it, or a hemisphere: "N", "S", "E", "W" before or after
//   it, "北緯", "南緯", "東経", "西経" before it (south and west are negative);
// - full-width digits, "．" and "，" as a decimal point are read as their ASCII forms.
// Anything else, a number beyond 1e6 degrees included, is no angle.
std::optional<double> ParseAngle(std::u16string_view text);

}  // namespace kelvo
