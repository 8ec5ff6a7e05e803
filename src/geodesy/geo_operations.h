#pragma once
// What the buttons of the " 緯度経度 " tab do, without the window: the map files saved where the
// user chooses, and a pasted list of latitudes and longitudes turned into the point list.

#include <optional>
#include <string>

#include "base/grid_table.h"
#include "geodesy/geo_export.h"
#include "platform/ui_host.h"

namespace kelvo {

enum class MapFormat { Kml, GeoJson };

// Asks for the file (an extension added when the name has none), says which rows and which parcel
// stay out and asks whether to save all the same, asks before replacing a file, and writes it.
// The path saved, or none when the user stopped.
std::optional<std::u16string> SaveMapFile(const GeoExport& content, MapFormat format, UiHost& ui);

// The pasted lines into the zone, written over the point list's data rows (renumbered), the
// zone's X in the north column. When a line cannot be converted, nothing is changed: one message
// names every such line. False when the list was left as it was.
bool FillPointListFromLatLon(std::u16string_view text, const PlaneZone& zone, NorthColumn north,
                             GridTable& pointList, UiHost& ui);

}  // namespace kelvo
