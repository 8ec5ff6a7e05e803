#pragma once
// Building SIMA records from the point list into the SIMA write grid, and saving that grid.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/grid_table.h"
#include "base/rows_taken_as_zero.h"
#include "platform/ui_host.h"
#include "sima/lot_records.h"
#include "sima/sima_lots.h"

namespace kelvo {

inline constexpr std::u16string_view kSimaSaveFilter = u"*.sim|*.sim";

// What the status bar says when a build or a save ends without doing anything.
inline constexpr char16_t kSimaNeedsFirstXYZStatus[] = u" 座標リスト 1 行目の X, Y, Z がそろっていません";
inline constexpr char16_t kSimaTooFewToSaveStatus[] = u" 保存できる点が 2 点未満です (データ作成)";

struct SimaWriteOptions {
  bool divideBy1000 = true;         // millimetres in the list, metres in the file
  bool swapXY = true;               // field 3 from the point list's Y, field 4 from its X
  std::u16string nameHead = u"A1";  // the first point's name; its trailing number counts up
  bool operator==(const SimaWriteOptions&) const = default;
};

// The six field texts of one "A01" record, as the SIMA write grid holds them.
using SimaRecordFields = std::array<std::u16string, 6>;

// The one rule for the "A01" records of a point list, for every place that makes them: calls
// `record` with the fields of each in order, one per row that has X and Y (numbered and named
// after the row, so skipped rows leave gaps), until `record` returns false. Returns false without
// calling it when the first row lacks X, Y or Z. A name head whose number does not fit 32 bits
// raises ConversionError before the first call.
bool ForEachSimaRecord(const GridTable& pointList, const SimaWriteOptions& options,
                       const std::function<bool(SimaRecordFields&)>& record);

// The rows whose coordinates the records write as 0 because their cells hold no number: only
// when dividing by 1000 (else the texts are copied as they stand), and only rows with X and Y. A
// coordinate beyond a double's range raises ConversionError naming its row.
RowsTakenAsZero SimaWriteRowsTakenAsZero(const GridTable& pointList, const SimaWriteOptions& options);

// Fills the grid with "A00", one "A01" record per point list row that has X and Y (numbered and
// named after the row, so skipped rows leave gaps) and "A99". Does nothing and returns false
// when the first row lacks X, Y or Z. A name head whose number does not fit 32 bits raises
// ConversionError before the grid is touched.
bool BuildSimaRecords(const GridTable& pointList, GridTable& records, const SimaWriteOptions& options);

// The file's lines for the grid as it stands (the user's edits included).
std::vector<std::u16string> SimaFileLines(const GridTable& records);
// The file's bytes: code page 932, CR LF after every line.
std::string EncodeSimaFile(const std::vector<std::u16string>& lines);

// The same bytes, encoded in blocks of lines without the lines themselves; with lots, their records
// follow "A99", each corner referring to the grid's point record at the place of its point.
std::string SimaFileBytes(const GridTable& records, const std::vector<SimaLot>& lots = {});
// Those bytes handed over in blocks of whole lines, in order.
void ForEachSimaFileBlock(const GridTable& records, const std::function<void(std::string_view)>& block,
                          const std::vector<SimaLot>& lots = {});

// The name the save writes to for a chosen name: ".sim" appended when it has no extension.
std::u16string SimaSavePath(std::u16string chosen);

// The bytes of the file SimaFileBytes gives for the records BuildSimaRecords would make from the
// point list, handed over in blocks of whole lines as they are made from the list's rows: neither
// the records nor the file's lines or bytes are ever held whole. Returns false without calling
// `block` when the first row lacks X, Y or Z; a head beyond 32 bits raises ConversionError first.
bool ForEachSimaPointListBlock(const GridTable& pointList, const SimaWriteOptions& options,
                               const std::function<void(std::string_view)>& block,
                               const std::vector<SimaLot>& lots = {});

enum class SimaSaveOutcome { Saved, TooFewRecords, EmptyNames, Cancelled, Declined };

// The save command: checks the records (one message per empty name), asks for the file name and
// whether to replace an existing file, and writes it. A failing write raises FileError and
// leaves any existing file as it was. Lots are written after the points; when writing would
// change one (a corner's point not written, see LotsChangedByWriting), the user is asked first.
SimaSaveOutcome SaveSimaRecords(const GridTable& records, UiHost& ui, const std::vector<SimaLot>& lots = {});

// What building the records from the point list and saving them with SaveSimaRecords does, with
// the same outcome, messages, questions and file, but the records streamed into the file instead
// of a grid. The checks are decided from the list before anything is asked or written. Nothing
// (and no question) when the first row lacks X, Y or Z.
std::optional<SimaSaveOutcome> SaveSimaPointList(const GridTable& pointList, const SimaWriteOptions& options,
                                                 UiHost& ui, const std::vector<SimaLot>& lots = {});
// Its checks alone, before anything is asked: Saved where it would go on to the file.
std::optional<SimaSaveOutcome> CheckSimaPointList(const GridTable& pointList,
                                                  const SimaWriteOptions& options);

// What writing the lots with the records made from the point list would change in them (see
// LotChangesByWriting); empty when nothing.
std::vector<LotChange> SimaLotsChangedByWriting(const GridTable& pointList, const SimaWriteOptions& options,
                                                const std::vector<SimaLot>& lots);

// The question asked before lots are written changed.
inline constexpr char16_t kSaveChangedLotsQuestion[] = u"このまま保存しますか？";

}  // namespace kelvo
