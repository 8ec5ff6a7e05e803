// What the latitude and longitude tab costs over a long list (it converts every row anew when the
// list changes while it is shown), what the map files cost, and the plain reading of the same
// cells as numbers as the anchor the conversion's own cost stands beside.

#include <benchmark/benchmark.h>

#include <random>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "geodesy/geo_export.h"
#include "geodesy/geo_list.h"

namespace kelvo {
namespace {

GridTable Survey(int rows) {
  GridTable grid(rows + 1, 5);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> offset(-2000, 2000);
  for (int r = 1; r <= rows; ++r) {
    grid.SetRow(r, {u"P" + FormatInt(r), FormatFixed(-34560 + offset(random), 3),
                    FormatFixed(12350 + offset(random), 3), u"20.5", FormatInt(r)});
  }
  return grid;
}

void BM_ReadCoordinateCellsOnly(benchmark::State& state) {
  const GridTable list = Survey(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    long double sum = 0;
    for (int r = 1; r < list.RowCount(); ++r) sum += ReadReal(list.Cell(r, 1)) + ReadReal(list.Cell(r, 2));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadCoordinateCellsOnly)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_ListToGeographic(benchmark::State& state) {
  const GridTable list = Survey(static_cast<int>(state.range(0)));
  const PlaneZone& zone = *PlaneZoneByNumber(9);
  for (auto _ : state) benchmark::DoNotOptimize(ListToGeographic(list, zone, NorthColumn::Y));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ListToGeographic)->Arg(1'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GeographicListText(benchmark::State& state) {
  const std::vector<GeoRow> rows =
      ListToGeographic(Survey(static_cast<int>(state.range(0))), *PlaneZoneByNumber(9), NorthColumn::Y);
  for (auto _ : state) benchmark::DoNotOptimize(GeographicListOf(rows));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GeographicListText)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_GeoJsonOfAList(benchmark::State& state) {
  GeoExportOptions options;
  const GeoExport content = ExportOf(Survey(static_cast<int>(state.range(0))), options);
  for (auto _ : state) benchmark::DoNotOptimize(GeoJsonText(content));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GeoJsonOfAList)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
