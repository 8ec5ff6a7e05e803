#pragma once
// Building SIMA records from the point list into the SIMA write grid, and saving that grid.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/grid_table.h"
#include "platform/ui_host.h"

namespace kelvo {

inline constexpr std::u16string_view kSimaSaveFilter = u"*.sim|*.sim";

struct SimaWriteOptions {
  bool divideBy1000 = true;         // millimetres in the list, metres in the file
  bool swapXY = true;               // field 3 from the point list's Y, field 4 from its X
  std::u16string nameHead = u"A1";  // the first point's name; its trailing number counts up
  bool operator==(const SimaWriteOptions&) const = default;
};

// Fills the grid with "A00", one "A01" record per point list row that has X and Y (numbered and
// named after the row, so skipped rows leave gaps) and "A99". Does nothing and returns false
// when the first row lacks X, Y or Z. A name head whose number does not fit 32 bits raises
// ConversionError before the grid is touched.
bool BuildSimaRecords(const GridTable& pointList, GridTable& records, const SimaWriteOptions& options);

// The file's lines for the grid as it stands (the user's edits included).
std::vector<std::u16string> SimaFileLines(const GridTable& records);
// The file's bytes: code page 932, CR LF after every line.
std::string EncodeSimaFile(const std::vector<std::u16string>& lines);

// The same bytes, encoded in blocks of lines without the lines themselves.
std::string SimaFileBytes(const GridTable& records);
// Those bytes handed over in blocks of whole lines, in order.
void ForEachSimaFileBlock(const GridTable& records, const std::function<void(std::string_view)>& block);

// The name the save writes to for a chosen name: ".sim" appended when it has no extension.
std::u16string SimaSavePath(std::u16string chosen);

enum class SimaSaveOutcome { Saved, TooFewRecords, EmptyNames, Cancelled, Declined };

// The save command: checks the records (one message per empty name), asks for the file name and
// whether to replace an existing file, and writes it. A failing write raises FileError and
// leaves any existing file as it was.
SimaSaveOutcome SaveSimaRecords(const GridTable& records, UiHost& ui);

}  // namespace kelvo
