// What a plot of a long point list costs: composing the scratch DXF with every entity kind and
// saving it, across sizes to show the cost grows linearly; and the nearest-neighbour reordering.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "plotting/coordinate_table.h"
#include "plotting/every_kind_of_entity.h"
#include "plotting/plot_dxf.h"
#include "plotting/plot_list.h"
#include "plotting/scratch_file.h"

namespace kelvo {
namespace {

// A survey-like list: points along traverses in the order they were measured, named by
// traverse ("T3-17", some in Japanese), with a few decimals.
GridTable SurveyList(int rows) {
  GridTable grid(rows + 1, 5);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> step(-5, 5);
  double x = -12345.678, y = 67890.123;
  for (int r = 1; r <= rows; ++r) {
    const int traverse = (r - 1) / 500;
    x += step(random) + 2;
    y += step(random);
    const std::u16string prefix = traverse % 3 == 0 ? u"境界" : u"T";
    grid.SetCell(r, 0, prefix + FormatInt(traverse) + u"-" + FormatInt((r - 1) % 500 + 1));
    grid.SetCell(r, 1, FormatFixed(x, 3));
    grid.SetCell(r, 2, FormatFixed(y, 3));
    grid.SetCell(r, 3, FormatFixed(10 + step(random), 3));
  }
  grid.Renumber(4);
  return grid;
}

using plotting_test::EveryKind;

std::u16string ScratchPath() {
  return (std::filesystem::temp_directory_path() / "kelvo_bench_drawing.dxf").u16string();
}

void BM_ComposeAndSavePlot(benchmark::State& state) {
  const GridTable grid = SurveyList(static_cast<int>(state.range(0)));
  const PlotOptions options = EveryKind();
  const std::u16string path = ScratchPath();
  for (auto _ : state) {
    ScratchDxfWriter file(path);
    benchmark::DoNotOptimize(ComposePlotDxf(file.dxf(), grid, options, false, 1.0));
    file.Commit();
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  DeleteScratchDxf(path);
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The file is formatted on two threads: the CPU time is the whole process's, both threads counted.
BENCHMARK(BM_ComposeAndSavePlot)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->Complexity(benchmark::oN);

// The same text kept in memory, as the tests compare it: this adds the cost of fresh memory for
// the whole file, which the plot itself never pays (it streams to the scratch file).
void BM_ComposePlotOnly(benchmark::State& state) {
  const GridTable grid = SurveyList(static_cast<int>(state.range(0)));
  const PlotOptions options = EveryKind();
  for (auto _ : state) benchmark::DoNotOptimize(ComposePlotDxf(grid, options, false, 1.0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComposePlotOnly)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ComposeAndSaveTable(benchmark::State& state) {
  const GridTable grid = SurveyList(static_cast<int>(state.range(0)));
  TableOptions options;
  options.zColumn = true;
  const std::u16string path = ScratchPath();
  for (auto _ : state) {
    ScratchDxfWriter file(path);
    ComposeTableDxf(file.dxf(), grid, options, false, 1.0, 3);
    file.Commit();
  }
  DeleteScratchDxf(path);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComposeAndSaveTable)->Arg(100000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Reordering one group of n points. In measured order the entry after each point is usually
// near; in shuffled order it is anywhere. On a regular grid, in rows or shuffled, many points are
// equally near, so the order goes by where the scan's swaps have left every point.
enum class Layout { kMeasured, kShuffled, kGrid, kGridShuffled, kIdentical };

void OrderBenchmark(benchmark::State& state, Layout layout, bool byScan) {
  const int n = static_cast<int>(state.range(0));
  PlotList list = BuildPlotList(SurveyList(n), false, u"-", false);
  if (layout == Layout::kGrid || layout == Layout::kGridShuffled) {
    const int side = static_cast<int>(std::ceil(std::sqrt(n)));
    for (int k = 0; k < n; ++k) {
      list[static_cast<size_t>(k)].pt.x = k % side * 2.5L;
      list[static_cast<size_t>(k)].pt.y = k / side * 2.5L;
    }
  }
  if (layout == Layout::kIdentical)
    for (TPlotData& entry : list) entry.pt = list.front().pt;
  if (layout == Layout::kShuffled || layout == Layout::kGridShuffled)
    std::shuffle(list.begin() + 3, list.end(), std::mt19937(11));
  for (auto _ : state) {
    PlotList work = list;
    if (byScan)
      OrderPlotListNearestByScan(work);
    else
      OrderPlotListNearest(work);
    benchmark::DoNotOptimize(work.data());
  }
  state.SetComplexityN(n);
}
void BM_OrderNearest_MeasuredOrder(benchmark::State& state) {
  OrderBenchmark(state, Layout::kMeasured, false);
}
void BM_OrderNearest_Shuffled(benchmark::State& state) {
  OrderBenchmark(state, Layout::kShuffled, false);
}
void BM_OrderNearest_RegularGrid(benchmark::State& state) {
  OrderBenchmark(state, Layout::kGrid, false);
}
void BM_OrderNearest_RegularGridShuffled(benchmark::State& state) {
  OrderBenchmark(state, Layout::kGridShuffled, false);
}
// Every point at one place: each is as near as the next, and none nearer.
void BM_OrderNearest_IdenticalPoints(benchmark::State& state) {
  OrderBenchmark(state, Layout::kIdentical, false);
}
void BM_OrderNearestByScan_MeasuredOrder(benchmark::State& state) {
  OrderBenchmark(state, Layout::kMeasured, true);
}
void BM_OrderNearestByScan_Shuffled(benchmark::State& state) {
  OrderBenchmark(state, Layout::kShuffled, true);
}
BENCHMARK(BM_OrderNearest_MeasuredOrder)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(BM_OrderNearest_Shuffled)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 16)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
// Square grids of 32, 128 and 320 points a side.
BENCHMARK(BM_OrderNearest_RegularGrid)
    ->Arg(1 << 10)
    ->Arg(1 << 14)
    ->Arg(320 * 320)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(BM_OrderNearest_RegularGridShuffled)
    ->Arg(1 << 10)
    ->Arg(1 << 14)
    ->Arg(320 * 320)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(BM_OrderNearest_IdenticalPoints)->Arg(100000)->Unit(benchmark::kMillisecond);
// The definition's plain scan, for comparison.
BENCHMARK(BM_OrderNearestByScan_MeasuredOrder)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);
BENCHMARK(BM_OrderNearestByScan_Shuffled)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNSquared);

// The whole plot of 100,000 points in measured order, reordered by nearness as one chain: the
// list built, ordered, composed with polylines and coordinate labels, and saved.
void BM_PlotNearestOrdered(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const GridTable grid = SurveyList(n);
  PlotOptions options;
  options.polylines = true;
  options.nearestOrder = true;
  options.delimiter = u"";  // one polyline through the whole site
  const std::u16string path = ScratchPath();
  for (auto _ : state) {
    ScratchDxfWriter file(path);
    benchmark::DoNotOptimize(ComposePlotDxf(file.dxf(), grid, options, false, 1.0));
    file.Commit();
  }
  DeleteScratchDxf(path);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlotNearestOrdered)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kelvo
