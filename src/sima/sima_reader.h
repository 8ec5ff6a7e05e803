#pragma once
// Reading SIMA files into the SIMA grid (the records as read) and the point list (names and
// coordinates, converted by the two switches).

#include <functional>
#include <string>
#include <string_view>

#include "base/grid_table.h"
#include "base/rows_taken_as_zero.h"
#include "cadlink/AcadCtrl2016.h"
#include "platform/text_file.h"
#include "platform/ui_host.h"
#include "sima/sima_lots.h"

namespace kelvo {

inline constexpr std::u16string_view kSimaOpenFilter = u"*.sim|*.sim|*.*|*.*";
// The status bar after a read, before the file's name: an earlier save's word does not stay.
inline constexpr char16_t kSimaReadStatus[] = u" 読み込みました: ";

struct SimaReadOptions {
  bool swapXY = true;     // the point list's X from field 4, Y from field 3
  bool times1000 = true;  // coordinates multiplied by 1000
  bool operator==(const SimaReadOptions&) const = default;
};

struct PointCoordinates {
  std::u16string x, y, z;
  bool operator==(const PointCoordinates&) const = default;
};

// The point list's X, Y and Z from a record's fields 3, 4 and 5.
PointCoordinates ConvertCoordinates(std::u16string_view field3, std::u16string_view field4,
                                    std::u16string_view field5, const SimaReadOptions& options);

// Fills both grids from a SIMA file's text: one row per point record, in file order, the grids
// cut to the records read (one emptied row when there is none); the point list renumbered.
// Returns the number of records. Multiplying by 1000, a field that is no number gives "0" and its
// row goes into `zeros` when given; a product beyond a double's range raises ConversionError
// naming the row. So for every reader below. With `lots`, the file's lots too (see
// SimaLotCollector).
int LoadSimaText(std::u16string_view text, GridTable& records, GridTable& pointList,
                 const SimaReadOptions& options, RowsTakenAsZero* zeros = nullptr, SimaLots* lots = nullptr);

// The same point list without the SIMA grid, for callers that do not show the records.
int LoadSimaPointList(std::u16string_view text, GridTable& pointList, const SimaReadOptions& options);

// The point list from a SIMA file's bytes (its byte-order mark or code page 932), decoded in
// pieces: a large file's text is never in memory all at once.
int LoadSimaPointListBytes(std::string_view bytes, GridTable& pointList, const SimaReadOptions& options,
                           RowsTakenAsZero* zeros = nullptr, SimaLots* lots = nullptr);

// The same from a file read in chunks: its bytes are never in memory all at once.
int LoadSimaPointListFile(FileChunks& file, GridTable& pointList, const SimaReadOptions& options,
                          RowsTakenAsZero* zeros = nullptr, SimaLots* lots = nullptr);

// Reads the file (its byte-order mark or code page 932) into both grids. A file that cannot be
// read raises FileError, a refused coordinate ConversionError; both leave the grids (and the lots)
// as they were.
int ReadSimaFile(const std::u16string& path, GridTable& records, GridTable& pointList,
                 const SimaReadOptions& options, RowsTakenAsZero* zeros = nullptr, SimaLots* lots = nullptr);

// Converts the SIMA grid's records into the point list again (after a switch changed); a record
// without X or Y ends the conversion. Always renumbers the point list. A refused coordinate leaves
// the list as it was.
void ReprocessSimaRecords(const GridTable& records, GridTable& pointList, const SimaReadOptions& options,
                          RowsTakenAsZero* zeros = nullptr);

// The read command: asks for a file; once one is chosen, empties seven of the harvested entity
// lists (the ellipses stay), calls `fileChosen` and reads the file. False when cancelled.
bool OpenSimaFile(UiHost& ui, HarvestedEntities& harvested, GridTable& records, GridTable& pointList,
                  const SimaReadOptions& options, const std::function<void()>& fileChosen = {},
                  RowsTakenAsZero* zeros = nullptr, SimaLots* lots = nullptr);

}  // namespace kelvo
