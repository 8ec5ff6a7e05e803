#pragma once
// The point list on files and on standard output, in the form the clipboard carries it: one row
// per line, name, X, Y, Z and PLOT No. separated by TAB, CR LF after every row. A SIMA file
// serves as a point list too, read as the SIMA tab reads it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/grid_table.h"
#include "batch/batch_messages.h"
#include "listedit/list_separators.h"
#include "sima/sima_reader.h"

namespace kelvo {

// Column 4 of the point list.
inline constexpr int kPointListColumns = 5;

// A point list with the window's header and `dataRows` empty rows.
GridTable NewPointList(int dataRows);

// Lines end at CR LF, LF or CR; a line's fields after the fifth are dropped (one warning says
// so; warnings name the file when it is read by ReadPointListFile). When no line has a fifth field, the rows
// are numbered 1 to n; otherwise each row keeps its PLOT No. text, as the plot range reads it.
GridTable ParsePointListText(std::u16string_view text, std::vector<BatchText>& warnings,
                             ListSeparator separator = ListSeparator::Tab);

// How a list file's cells are separated and whether its first line names the columns; nothing
// where the file's first lines decide.
struct ListReading {
  std::optional<ListSeparator> separator;
  std::optional<bool> header;
  bool operator==(const ListReading&) const = default;
};

// The file's kind follows from its first lines (see DecideListFileKind): SIMA records give the
// point list that the SIMA tab makes of them; else a list, whose separator and header row follow
// `reading` or its first lines. A byte-order mark decides the encoding, else UTF-8 when the bytes
// are valid UTF-8, else code page 932. Warnings say what was decided where the file's name or
// form does not say it. Throws FileError naming the file when it cannot be read or is no text. A
// SIMA file's rows whose fields the multiplication took as 0 go into `simaZeros` when given. With
// `lots`, a SIMA file's lots too (none for a list).
GridTable ReadPointListFile(const std::u16string& path, const SimaReadOptions& sima,
                            std::vector<BatchText>& warnings, RowsTakenAsZero* simaZeros = nullptr,
                            const ListReading& reading = {}, SimaLots* lots = nullptr);

// The data rows of a grid (the point list or the SIMA records), every column, in that form;
// nothing for a grid without data rows. A TAB or line break inside a cell would split it on
// reading, so it is written as a blank.
std::u16string DataRowsText(const GridTable& grid);
// The same text in UTF-8, as kelvo-batch prints it.
std::string DataRowsUtf8(const GridTable& grid);
// Those bytes handed over in chunks of whole rows, in order. With `numberedColumn`, that column is
// written as the rows' numbers 1 to n, whatever it holds: the bytes of the list renumbered there.
void ForEachDataRowsUtf8Chunk(const GridTable& grid, const std::function<void(std::string_view)>& chunk,
                              int numberedColumn = -1);

}  // namespace kelvo
