#pragma once
// A list of latitudes and longitudes as GNSS receivers, web maps and people write them, pasted
// into the window: one point a line, its fields separated by TAB (or, in a line without TAB, by
// commas). Two fields are latitude and longitude; three or more are name, latitude, longitude and
// a height. Each angle as ParseAngle reads it.

#include <string_view>

#include "base/grid_table.h"

namespace kelvo {

// The lines as a list in the point list's layout (name, latitude in the X column, longitude in
// the Y column, height in the Z column, the line number), one row per line, empty lines
// included, so that a row's number is its line's. The texts are kept as they are: the conversion
// refuses what is no angle, naming its line.
GridTable ReadLatLonList(std::u16string_view text);

}  // namespace kelvo
