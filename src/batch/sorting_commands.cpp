// sort-name, sort-number and tidy: the point list's menu commands, each followed by renumbering.

#include "batch/batch_commands.h"
#include "listedit/sort_commands.h"
#include "listedit/sorting.h"

namespace kelvo {
namespace {

int RunOnList(const ParsedArguments& args, BatchStreams& io, void (*command)(GridTable&)) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const Settings settings = CommandSettings(args);
  GridTable list = ReadListArgument(listPath, args, settings, io);
  command(list);
  PutRows(list, args, io);
  return kBatchOk;
}

}  // namespace

int RunSortName(const ParsedArguments& args, BatchStreams& io) {
  return RunOnList(args, io, SortPointListByName);
}

int RunSortNumber(const ParsedArguments& args, BatchStreams& io) {
  return RunOnList(args, io, SortPointListByNumber);
}

int RunTidy(const ParsedArguments& args, BatchStreams& io) {
  return RunOnList(args, io, TidyRows);
}

}  // namespace kelvo
