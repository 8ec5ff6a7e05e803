// range: which numbers a plot range selects, as the plot tests each row's PLOT No.

#include "base/numbers.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "plotting/plot_range.h"

namespace kelvo {

int RunRange(const ParsedArguments& args, BatchStreams& io) {
  if (args.positionals.size() < 2) throw UsageError(BatchText(u"range-arguments"));
  const PlotRange range(args.positionals.front());
  std::u16string lines;
  for (size_t i = 1; i < args.positionals.size(); ++i) {
    const std::u16string& text = args.positionals[i];
    const std::optional<int32_t> n = ParseInt(text);
    if (!n) throw UsageError({u"range-number", {text}});
    lines += FormatInt(*n) + (range.Contains(*n) ? u"\tyes\n" : u"\tno\n");
  }
  Print(io.out, lines);
  return kBatchOk;
}

}  // namespace kelvo
