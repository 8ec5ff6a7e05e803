// What the area tab costs when it comes up over a long list: the exact sums and the test for
// crossing sides, for a simple polygon of many corners (every side tested against its
// neighbours along x) and for a list of survey points that are no parcel (a crossing is found).

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "area/parcel_area.h"
#include "base/grid_table.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

GridTable Corners(int rows, bool onACircle) {
  GridTable grid(rows + 1, 5);
  std::mt19937 random(11);
  std::uniform_real_distribution<double> offset(-500, 500);
  for (int r = 1; r <= rows; ++r) {
    const double angle = 2 * M_PI * r / rows;
    const double x = onACircle ? -35000 + 400 * std::cos(angle) : -35000 + offset(random);
    const double y = onACircle ? 12000 + 400 * std::sin(angle) : 12000 + offset(random);
    grid.SetCell(r, 0, u"P" + FormatInt(r));
    grid.SetCell(r, 1, FormatFixed(x, 3));
    grid.SetCell(r, 2, FormatFixed(y, 3));
  }
  grid.Renumber(4);
  return grid;
}

void BM_AreaOfASimplePolygon(benchmark::State& state) {
  const GridTable list = Corners(static_cast<int>(state.range(0)), true);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeParcelArea(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AreaOfASimplePolygon)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_AreaOfScatteredPoints(benchmark::State& state) {
  const GridTable list = Corners(static_cast<int>(state.range(0)), false);
  for (auto _ : state) benchmark::DoNotOptimize(ComputeParcelArea(list));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AreaOfScatteredPoints)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
