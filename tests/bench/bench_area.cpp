// What the area tab costs when it comes up over a long list: the exact sums and the test for
// crossing sides, for a simple polygon of many corners (every side tested against its
// neighbours along x) and for a list of survey points that are no parcel (a crossing is found).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "area/parcel_area.h"
#include "area/polygon_crossing.h"
#include "base/grid_table.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

enum class Shape { kCircle, kJitteredCircle, kScattered };

GridTable Corners(int rows, Shape shape) {
  GridTable grid(rows + 1, 5);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> offset(-500, 500);
  std::uniform_real_distribution<double> jitter(-0.3, 0.3);
  for (int r = 1; r <= rows; ++r) {
    const double angle = 2 * M_PI * r / rows;
    const double radius = 400 + (shape == Shape::kJitteredCircle ? jitter(random) : 0);
    const bool scattered = shape == Shape::kScattered;
    const double x = scattered ? -35000 + offset(random) : -35000 + radius * std::cos(angle);
    const double y = scattered ? 12000 + offset(random) : 12000 + radius * std::sin(angle);
    grid.SetCell(r, 0, u"P" + FormatInt(r));
    grid.SetCell(r, 1, FormatFixed(x, 3));
    grid.SetCell(r, 2, FormatFixed(y, 3));
  }
  grid.Renumber(4);
  return grid;
}

void BM_AreaOfASimplePolygon(benchmark::State& state) {
  const GridTable list = Corners(static_cast<int>(state.range(0)), Shape::kCircle);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeParcelArea(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// From 10,000 rows the shape is checked on a second thread: the CPU time is the process's.
BENCHMARK(BM_AreaOfASimplePolygon)
    ->Arg(100)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Corners moved off the circle by up to 0.3 m, as measured ones are: neighbouring sides then
// overlap along x in long stretches, which a test of every pair overlapping along x pays for.
void BM_AreaOfAJitteredParcel(benchmark::State& state) {
  const GridTable list = Corners(static_cast<int>(state.range(0)), Shape::kJitteredCircle);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeParcelArea(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AreaOfAJitteredParcel)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The crossing check alone on those corners, in units of a millimetre.
void BM_CrossingCheckOfAJitteredParcel(benchmark::State& state) {
  const GridTable list = Corners(static_cast<int>(state.range(0)), Shape::kJitteredCircle);
  std::vector<GridPoint> corners;
  for (int r = 1; r < list.RowCount(); ++r)
    corners.push_back(
        {std::llround(ReadReal(list.Cell(r, 1)) * 1000), std::llround(ReadReal(list.Cell(r, 2)) * 1000)});
  for (auto _ : state) benchmark::DoNotOptimize(FindCrossingSides(corners));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CrossingCheckOfAJitteredParcel)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_AreaOfScatteredPoints(benchmark::State& state) {
  const GridTable list = Corners(static_cast<int>(state.range(0)), Shape::kScattered);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeParcelArea(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AreaOfScatteredPoints)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace kelvo
