// The nearest ordering of a plot list against the plain scan that defines it: for any names and
// coordinate texts (tiny, huge, not numbers), grouped or not, both give the same order.

#include <fuzzer/FuzzedDataProvider.h>

#include <random>
#include <string>

#include "fuzz_support.h"
#include "plotting/plot_list.h"

using namespace kelvo;

namespace {

// Mostly short number texts, as a survey has; sometimes any text.
std::u16string CoordinateText(FuzzedDataProvider& input) {
  return FromUtf8(input.ConsumeRandomLengthString(12));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const bool grouping = input.ConsumeBool();
  const bool zeroZ = input.ConsumeBool();
  // Long enough for the k-d tree's way, which short groups do not take.
  const int rows = input.ConsumeIntegralInRange(0, 400);
  const unsigned gridStep = input.ConsumeBool() ? input.ConsumeIntegralInRange(1u, 20u) : 0;
  GridTable points(rows + 1, 5);
  int r = 1;
  for (; r <= rows && input.remaining_bytes() > 0; ++r) {
    points.SetCell(r, 0, FromUtf8(input.ConsumeRandomLengthString(4)));
    for (int c = 1; c <= 3; ++c) points.SetCell(r, c, CoordinateText(input));
  }
  // The rows the input leaves unwritten hold scattered points in millimetres, as a survey has,
  // which the fuzzed rows before them disturb; or points on a small grid of whole metres, as
  // setting-out points are, which stand equally near one another all along and often on the
  // same place, so that the chain goes by its swaps.
  std::minstd_rand scatter(static_cast<unsigned>(rows) + 1);
  for (; r <= rows; ++r)
    for (int c = 1; c <= 2; ++c)
      points.SetCell(r, c,
                     FromUtf8(gridStep > 0 ? std::to_string(scatter() % 25 * gridStep)
                                           : std::to_string(scatter() % 100000000 / 1000.0)));
  const PlotList built = BuildPlotList(points, grouping, u"-", zeroZ);
  PlotList fast = built;
  PlotList scanned = built;
  OrderPlotListNearest(fast);
  OrderPlotListNearestByScan(scanned);
  for (size_t i = 0; i < fast.size(); ++i)
    fuzz::Expect(fast[i].idx == scanned[i].idx, "the nearest ordering gives the scan's order");
  return 0;
}
