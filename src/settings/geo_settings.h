#pragma once
// The settings of the latitude and longitude tab as the window and kelvo-batch read them.

#include <string_view>

#include "geodesy/geo_list.h"
#include "settings/settings.h"

namespace kelvo {

// Geo.North when it says "X" or "Y"; until the user chooses, the column that SIMA/W writes as X:
// the list's Y column while "X-Y 反転" is checked, its X column otherwise.
NorthColumn NorthColumnOf(const Settings& settings);
std::u16string_view NorthColumnName(NorthColumn north);  // "X", "Y"

}  // namespace kelvo
