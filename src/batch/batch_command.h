#pragma once
// What the commands of kelvo-batch share: their streams, the settings of the command line, the
// point list they read and the list they print or write.

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "area/registered_area.h"
#include "base/grid_table.h"
#include "base/rows_taken_as_zero.h"
#include "batch/arguments.h"
#include "batch/batch_messages.h"
#include "dxf/dxf_tag_writer.h"
#include "settings/settings.h"
#include "sima/sima_lots.h"

namespace kelvo {

struct BatchStreams {
  std::ostream& out;
  std::ostream& err;
  BatchLanguage language = BatchLanguage::English;  // of every message
};

using BatchCommandRun = int (*)(const ParsedArguments&, BatchStreams&);

// Text to a stream in UTF-8.
void Print(std::ostream& stream, std::u16string_view text);
void Warn(BatchStreams& io, const BatchText& text);

// --settings and --set.
Settings CommandSettings(const ParsedArguments& args);

// The one positional argument a command takes (UsageError otherwise), by the name the help gives it.
const std::u16string& OnlyPositional(const ParsedArguments& args, std::u16string_view what);
// -o; UsageError when it is missing.
std::u16string RequiredOutput(const ParsedArguments& args, std::u16string_view what);

// The point list of a LIST argument, read as --separator and --header say; warnings go to err. The
// rows of a SIMA file whose fields the multiplication by 1000 took as 0 go into `simaZeros` when
// given; with `lots`, a SIMA file's lots.
GridTable ReadListArgument(const std::u16string& path, const ParsedArguments& args, const Settings& settings,
                           BatchStreams& io, RowsTakenAsZero* simaZeros = nullptr, SimaLots* lots = nullptr);

// Rows whose coordinates a command takes as 0: a warning naming them, or, with --strict-numbers,
// a BatchError instead.
void ReportRowsTakenAsZero(const RowsTakenAsZero& rows, const std::u16string& path,
                           const ParsedArguments& args, BatchStreams& io);

// --category: 宅地 (the default), 鉱泉地 or その他; UsageError for anything else.
LandCategory CategoryArgument(const ParsedArguments& args);

// "-o -": the file goes to standard output, which then carries nothing else.
bool OutputToStandardOutput(const ParsedArguments& args);
// Where a command prints what it says beside its file: out, or err when the file goes to out.
std::ostream& ReportStream(const ParsedArguments& args, BatchStreams& io);

// The rows to -o's file (UTF-8, CR LF), else to out; `numberedColumn` as ForEachDataRowsUtf8Chunk
// takes it.
void PutRows(const GridTable& grid, const ParsedArguments& args, BatchStreams& io, int numberedColumn = -1);
// A DXF file for -o: `compose` writes its groups to standard output for "-", else into the file
// as the window writes its scratch file.
void WriteDxfOutput(const std::u16string& output, BatchStreams& io,
                    const std::function<void(DxfTagSink&)>& compose);

// --dimscale: what the drawing's DIMSCALE would give; only read while the sizes follow it.
double CommandSizeFactor(const ParsedArguments& args, bool useDimscale);

// A list that a plot or table would draw nothing for: no data row, or no X in the first.
bool LacksFirstX(const GridTable& list);

}  // namespace kelvo
