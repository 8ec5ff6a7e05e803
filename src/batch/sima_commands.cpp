// sima-read and sima-write: the SIMA/R and SIMA/W tabs on files.

#include <filesystem>
#include <system_error>

#include "base/numbers.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "batch/batch_ui_host.h"
#include "batch/lot_commands.h"
#include "batch/point_list_file.h"
#include "platform/new_file.h"
#include "platform/text_file.h"
#include "settings/options_from_settings.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {
namespace {

// What the save would write, to standard output or to a device or a pipe as it is named: the same
// checks, no name to ask for, no question (the lots it changes are told as the save tells them).
std::optional<SimaSaveOutcome> WriteSimaAsNamed(const GridTable& list, const SimaWriteOptions& options,
                                                const std::vector<SimaLot>& lots,
                                                const std::u16string& output, BatchStreams& io) {
  const std::optional<SimaSaveOutcome> check = CheckSimaPointList(list, options);
  if (check != SimaSaveOutcome::Saved) return check;
  const auto produce = [&](const ByteSink& sink) { ForEachSimaPointListBlock(list, options, sink, lots); };
  if (output == u"-") {
    produce([&io](std::string_view block) {
      io.out.write(block.data(), static_cast<std::streamsize>(block.size()));
    });
  } else {
    WriteFileReplacing(output, produce);
  }
  return check;
}

}  // namespace

int RunSimaRead(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& path = OnlyPositional(args, u"FILE.sim");
  const Settings settings = CommandSettings(args);
  GridTable records(2, 6);
  GridTable list = NewPointList(1);
  // Without --records the records grid is not needed: only the point list is read.
  const bool withRecords = args.Has(u"--records");
  const bool withLots = args.Has(u"--lots");
  if (withRecords && withLots) throw UsageError(BatchText(u"records-and-lots"));
  SimaLots lots;
  int count = 0;
  RowsTakenAsZero zeros;
  if (withRecords) {
    count = ReadSimaFile(path, records, list, SimaReadOptionsFrom(settings), &zeros);
  } else {
    FileChunks file(path, kFileChunkBytes);
    count =
        LoadSimaPointListFile(file, list, SimaReadOptionsFrom(settings), &zeros, withLots ? &lots : nullptr);
  }
  if (count == 0) Warn(io, {u"no-point-records", {}, path});
  ReportRowsTakenAsZero(zeros, path, args, io);
  if (withLots) {
    if (lots.lots.empty()) Warn(io, {u"no-lots", {}, path});
    WarnOfLots(lots, io);
    PutRows(LotCornerRows(lots.lots, SimaReadOptionsFrom(settings)), args, io);
    return kBatchOk;
  }
  PutRows(withRecords ? records : list, args, io);
  return kBatchOk;
}

int RunSimaWrite(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const std::u16string chosen = RequiredOutput(args, u"OUT.sim");
  const std::filesystem::path chosenPath(chosen);
  std::error_code ignored;
  // A folder is no file name: the save would write "<folder>.sim" beside it instead.
  if (std::filesystem::is_directory(chosenPath, ignored)) throw BatchError({u"output-is-folder", {chosen}});
  // The name the save will write to, so that it can be told. A device or a pipe is written as it
  // is named: "/dev/stdout.sim" would be a new file, and "NUL.sim" is NUL again on Windows.
  const bool asNamed = chosen == u"-" || IsDeviceOrPipe(chosenPath);
  const std::u16string output = asNamed ? chosen : SimaSavePath(chosen);
  const Settings settings = CommandSettings(args);
  SimaWriteOptions options = SimaWriteOptionsFrom(settings);
  if (std::optional<std::u16string> head = args.Value(u"--head")) options.nameHead = *head;
  RowsTakenAsZero simaZeros;
  SimaLots lots;
  const GridTable list = ReadListArgument(listPath, args, settings, io, &simaZeros, &lots);
  ReportRowsTakenAsZero(simaZeros.count > 0 ? simaZeros : SimaWriteRowsTakenAsZero(list, options), listPath,
                        args, io);

  // The records go straight from the list into the file: a grid of them would hold as much again.
  // A SIMA file's lots follow its points. The save asks before it changes one, which the command
  // line answers yes: it is said once the file is written.
  const std::vector<LotChange> changedLots = SimaLotsChangedByWriting(list, options, lots.lots);
  BatchUiHost ui(io.err, io.language, output);
  const std::optional<SimaSaveOutcome> outcome = asNamed
                                                     ? WriteSimaAsNamed(list, options, lots.lots, output, io)
                                                     : SaveSimaPointList(list, options, ui, lots.lots);
  if (!outcome) throw BatchError({u"no-sima-records", {listPath}}, kBatchRefused);
  switch (*outcome) {
    case SimaSaveOutcome::Saved:
      break;
    case SimaSaveOutcome::TooFewRecords:
      throw BatchError(BatchText(u"too-few-records"), kBatchRefused);
    case SimaSaveOutcome::EmptyNames:
      throw BatchError({u"names-missing", {FormatInt(ui.messageCount())}}, kBatchRefused);
    case SimaSaveOutcome::Cancelled:
    case SimaSaveOutcome::Declined:
      throw BatchError(BatchText(u"not-saved"), kBatchRefused);
  }
  WarnOfLotChanges(changedLots, io);
  if (!OutputToStandardOutput(args)) Print(io.out, output + u"\n");
  return kBatchOk;
}

}  // namespace kelvo
