/*
 * Gives the batch commands one signature, so a single caller can run whichever was named: parsed
 * arguments and streams go in, an exit status such as kBatchOk or kBatchNothing comes back, and a
 * failure that stops the command is thrown as BatchError instead.
 */
#pragma once
// The commands of kelvo-batch, one function each; RunBatch chooses one by name.

#include "batch/batch.h"
#include "batch/batch_command.h"

namespace kelvo {

int RunPlot(const ParsedArguments& args, BatchStreams& io);
int RunTable(const ParsedArguments& args, BatchStreams& io);
int RunSimaRead(const ParsedArguments& args, BatchStreams& io);
int RunSimaWrite(const ParsedArguments& args, BatchStreams& io);
int RunSortName(const ParsedArguments& args, BatchStreams& io);
int RunSortNumber(const ParsedArguments& args, BatchStreams& io);
int RunTidy(const ParsedArguments& args, BatchStreams& io);
int RunRange(const ParsedArguments& args, BatchStreams& io);
int RunArea(const ParsedArguments& args, BatchStreams& io);
int RunHarvestDrawing(const ParsedArguments& args, BatchStreams& io);
int RunGeo(const ParsedArguments& args, BatchStreams& io);

}  // namespace kelvo
