// plot and table: the DXF files of "CADへ" and "XY 作表", composed as the window composes them,
// without a CAD to insert them.

#include "base/errors.h"
#include "base/narrowing.h"
#include "base/numbers.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "plotting/coordinate_table.h"
#include "plotting/plot_dxf.h"
#include "plotting/rows_drawn_as_zero.h"
#include "settings/options_from_settings.h"

namespace kelvo {
namespace {

// Both commands return through here before they open their output, so a list without data leaves
// an existing OUT.dxf untouched.
int NothingToDraw(const std::u16string& path, BatchStreams& io) {
  Print(io.err, u"kelvo-batch: " + Say(io.language, {u"nothing-to-draw", {path}}) + u"\n");
  return kBatchNothing;
}

}  // namespace

// The arguments and settings are read before the list, so a mistake in the command line ends the
// command before any data is loaded.
int RunPlot(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const std::u16string output = RequiredOutput(args, u"OUT.dxf");
  const Settings settings = CommandSettings(args);
  PlotOptions options = PlotOptionsFrom(settings);
  options.range = args.Value(u"--range").value_or(u"");
  const double sizeFactor = CommandSizeFactor(args, options.useDimscale);
  RowsTakenAsZero simaZeros;
  const GridTable list = ReadListArgument(listPath, args, settings, io, &simaZeros);
  if (LacksFirstX(list)) return NothingToDraw(listPath, io);
  const bool zeroZ = args.Has(u"--z0");
  // Rows counted while a SIMA file was read take precedence; only when there are none is the list
  // itself checked. That check gets the same options and zeroZ as the drawing, so both follow the
  // same rules.
  ReportRowsTakenAsZero(simaZeros.count > 0 ? simaZeros : PlotRowsTakenAsZero(list, options, zeroZ), listPath,
                        args, io);

  // Written as the window writes its scratch file, even when nothing is in it.
  int entityCount = 0;
  // The composer sets entityCount from inside this call, so the count and the exit status have to
  // come after it.
  WriteDxfOutput(output, io, [&](DxfTagSink& dxf) {
    entityCount = ComposePlotDxf(dxf, list, options, zeroZ, sizeFactor);
  });
  Print(ReportStream(args, io), FormatInt(entityCount) + u"\n");
  return entityCount > 0 ? kBatchOk : kBatchNothing;
}

int RunTable(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const std::u16string output = RequiredOutput(args, u"OUT.dxf");
  const Settings settings = CommandSettings(args);
  const TableOptions options = TableOptionsFrom(settings);
  const double sizeFactor = CommandSizeFactor(args, options.useDimscale);
  RowsTakenAsZero simaZeros;
  const GridTable list = ReadListArgument(listPath, args, settings, io, &simaZeros);
  if (LacksFirstX(list)) return NothingToDraw(listPath, io);
  ReportRowsTakenAsZero(simaZeros.count > 0 ? simaZeros : TableRowsTakenAsZero(list, options.zColumn),
                        listPath, args, io);

  // Read before the output is opened, so a setting that cannot be used leaves no half-written
  // table behind.
  int decimals = 0;
  try {
    decimals = ReadTableDecimals(options.decimals);
  } catch (const ConversionError& e) {
    // The reason becomes an argument of the message and can hold only one wording, so the language
    // is picked here rather than when the message is written.
    throw BatchError(
        {u"table-decimals", {io.language == BatchLanguage::English ? e.english() : e.message()}});
  }
  WriteDxfOutput(output, io, [&](DxfTagSink& dxf) {
    ComposeTableDxf(dxf, list, options, args.Has(u"--yx"), sizeFactor, decimals);
  });
  return kBatchOk;
}

}  // namespace kelvo
