/*
 * Carries out the steps that the commands share between their parsed arguments and their result.
 * Settings come first, because reading a point list takes its SIMA options from them; then the
 * list is read, rows taken as 0 are reported, and rows or a DXF drawing go to a file or to
 * standard output. Option values that do not fit raise UsageError here, which RunCommand in
 * batch.cpp turns into a message and a status.
 */
#include "batch/batch_command.h"

#include <cmath>

#include "base/narrowing.h"
#include "base/numbers.h"
#include "batch/batch_error.h"
#include "batch/batch_settings.h"
#include "batch/point_list_file.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "plotting/scratch_file.h"
#include "settings/options_from_settings.h"

namespace kelvo {

void Print(std::ostream& stream, std::u16string_view text) {
  stream << ToUtf8(text);
}

void Warn(BatchStreams& io, const BatchText& text) {
  Print(io.err, u"kelvo-batch: " + Say(io.language, {u"warning", {Say(io.language, text)}}) + u"\n");
}

Settings CommandSettings(const ParsedArguments& args) {
  std::vector<SettingOverride> overrides;
  for (const std::u16string& text : args.Values(u"--set")) overrides.push_back(ParseSettingOverride(text));
  return LoadBatchSettings(args.Value(u"--settings"), overrides);
}

// The result refers into `args`, which has to outlive it.
const std::u16string& OnlyPositional(const ParsedArguments& args, std::u16string_view what) {
  if (args.positionals.empty()) throw UsageError({u"missing-argument", {std::u16string(what)}});
  if (args.positionals.size() > 1) throw UsageError({u"unexpected-argument", {args.positionals[1]}});
  return args.positionals.front();
}

std::u16string RequiredOutput(const ParsedArguments& args, std::u16string_view what) {
  std::optional<std::u16string> output = args.Value(u"--output");
  // "--output=" gives an empty value and counts as missing.
  if (!output || output->empty()) throw UsageError({u"missing-output", {std::u16string(what)}});
  return *output;
}

namespace {

// An option not given leaves its field of ListReading at the default. Values are matched exactly,
// so "Tab" is refused.
ListReading ListReadingArguments(const ParsedArguments& args) {
  ListReading reading;
  if (const std::optional<std::u16string> separator = args.Value(u"--separator")) {
    if (*separator == u"tab")
      reading.separator = ListSeparator::Tab;
    else if (*separator == u"comma")
      reading.separator = ListSeparator::Comma;
    else if (*separator == u"blank")
      reading.separator = ListSeparator::Blank;
    else
      throw UsageError({u"bad-separator", {*separator}});
  }
  if (const std::optional<std::u16string> header = args.Value(u"--header")) {
    if (*header != u"yes" && *header != u"no") throw UsageError({u"bad-header", {*header}});
    reading.header = *header == u"yes";
  }
  return reading;
}

}  // namespace

GridTable ReadListArgument(const std::u16string& path, const ParsedArguments& args, const Settings& settings,
                           BatchStreams& io, RowsTakenAsZero* simaZeros, SimaLots* lots) {
  std::vector<BatchText> warnings;
  GridTable list = ReadPointListFile(path, SimaReadOptionsFrom(settings), warnings, simaZeros,
                                     ListReadingArguments(args), lots);
  for (const BatchText& warning : warnings) Warn(io, warning);
  return list;
}

bool OutputToStandardOutput(const ParsedArguments& args) {
  // Without --output there is no value to equal "-", so the answer is false.
  return args.Value(u"--output") == u"-";
}

// With "-o -" the report moves to err, because a line such as 面積 in the middle of a DXF file would
// spoil it.
std::ostream& ReportStream(const ParsedArguments& args, BatchStreams& io) {
  return OutputToStandardOutput(args) ? io.err : io.out;
}

void WriteDxfOutput(const std::u16string& output, BatchStreams& io,
                    const std::function<void(DxfTagSink&)>& compose) {
  if (output == u"-") {
    DxfByteStream stream([&io](std::string_view bytes) {
      io.out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    compose(stream);
    // Comes after compose, so that nothing it wrote stays behind in the stream.
    stream.Flush();
    return;
  }
  ScratchDxfWriter file(output);
  compose(file.dxf());
  // Reached only when compose has not thrown, so a half-composed drawing is never committed.
  file.Commit();
}

void ReportRowsTakenAsZero(const RowsTakenAsZero& rows, const std::u16string& path,
                           const ParsedArguments& args, BatchStreams& io) {
  if (rows.count == 0) return;
  std::vector<std::u16string> said = {path, FormatInt(rows.count), TakenAsZeroRowList(rows)};
  // Only commands whose option table lists --strict-numbers can have it here; for the others such
  // rows stay a warning.
  if (args.Has(u"--strict-numbers")) throw BatchError({u"taken-as-zero-refused", std::move(said)});
  Warn(io, {u"taken-as-zero", std::move(said)});
}

void PutRows(const GridTable& grid, const ParsedArguments& args, BatchStreams& io, int numberedColumn) {
  std::optional<std::u16string> output = args.Value(u"--output");
  // "-" becomes no file at all, so both ways to standard output share the last branch below.
  if (output == u"-") output.reset();
  if (output)
    WriteFileReplacing(*output,
                       [&](const ByteSink& sink) { ForEachDataRowsUtf8Chunk(grid, sink, numberedColumn); });
  else
    ForEachDataRowsUtf8Chunk(
        grid,
        [&io](std::string_view block) {
          io.out.write(block.data(), static_cast<std::streamsize>(block.size()));
        },
        numberedColumn);
}

// A value that is no number, is too large for a double, or is zero or less is refused even while
// `useDimscale` is off. "500" gives 500 with it on and 1 with it off; without the option the
// factor is 1.
double CommandSizeFactor(const ParsedArguments& args, bool useDimscale) {
  const std::optional<std::u16string> text = args.Value(u"--dimscale");
  if (!text) return 1.0;
  const std::optional<long double> value = ParseReal(*text);
  const std::optional<double> factor = value ? NarrowToDouble(*value) : std::nullopt;
  if (!factor || *factor <= 0) throw UsageError({u"bad-dimscale", {*text}});
  return useDimscale ? *factor : 1.0;
}

bool LacksFirstX(const GridTable& list) {
  // The count is tested first, so the cell of row 1 is read only when there is a data row.
  return list.DataRowCount() == 0 || list.Cell(1, 1).empty();
}

LandCategory CategoryArgument(const ParsedArguments& args) {
  const std::optional<std::u16string> text = args.Value(u"--category");
  if (!text) return LandCategory::Residential;
  const std::optional<LandCategory> category = ParseLandCategory(*text);
  if (!category) throw UsageError({u"bad-category", {*text}});
  return *category;
}

}  // namespace kelvo
