// sort-name, sort-number and tidy: the point list's menu commands, each followed by renumbering.

#include "batch/batch_commands.h"
#include "listedit/list_commands.h"
#include "listedit/sorting.h"

namespace kelvo {
namespace {

int RunOnList(const ParsedArguments& args, BatchStreams& io, void (*command)(GridTable&)) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const Settings settings = CommandSettings(args);
  GridTable list = ReadListArgument(listPath, args, settings, io);
  command(list);
  // Renumbered as the rows are written: the bytes of the list renumbered, without rewriting a
  // cell of every row first.
  PutRows(list, args, io, kPlotNoColumn);
  return kBatchOk;
}

}  // namespace

int RunSortName(const ParsedArguments& args, BatchStreams& io) {
  return RunOnList(args, io, [](GridTable& list) { SortRowsByName(list, 0); });
}

int RunSortNumber(const ParsedArguments& args, BatchStreams& io) {
  return RunOnList(args, io, [](GridTable& list) { SortRowsByNumber(list, 0); });
}

int RunTidy(const ParsedArguments& args, BatchStreams& io) {
  return RunOnList(args, io, [](GridTable& list) { DropRepeatedAndEmptyRows(list); });
}

}  // namespace kelvo
