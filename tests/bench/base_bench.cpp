// The number module and the grid table at the size of a large point list: every coordinate of
// every row goes through them when a list is filled, plotted or written.

#include <benchmark/benchmark.h>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

constexpr int kRows = 100000;

void BM_FormatFixedCoordinates(benchmark::State& state) {
  long double value = -45678.123456789L;
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(FormatFixed(value + i * 0.001L, 3));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatFixedCoordinates)->Unit(benchmark::kMillisecond);

// Every vertex of a plot file: three coordinates with eight decimals.
void BM_FormatF8Coordinates(benchmark::State& state) {
  long double value = 67890.123456789L;
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(FormatF8(value + i * 0.001L));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatF8Coordinates)->Unit(benchmark::kMillisecond);

// A SIMA file read with the x1000 option: every coordinate in millimetres.
void BM_FormatGMillimetres(benchmark::State& state) {
  double value = -45678123.0;
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(FormatG(value + i * 1.5));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatGMillimetres)->Unit(benchmark::kMillisecond);

void BM_FormatIntNames(benchmark::State& state) {
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(FormatInt(i));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FormatIntNames)->Unit(benchmark::kMillisecond);

void BM_ReadRealCells(benchmark::State& state) {
  const std::u16string cell = u" -45678.123 ";
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(ReadReal(cell));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadRealCells)->Unit(benchmark::kMillisecond);

void BM_FillAndRenumberPointList(benchmark::State& state) {
  for (auto _ : state) {
    GridTable list(5, 5);
    list.SetRowCount(kRows + 1);
    for (int r = 1; r <= kRows; ++r) {
      // Appended rather than u"P" + ..., which GCC 12 wrongly warns about (-Wrestrict).
      std::u16string name = u"P";
      list.SetCell(r, 0, name += FormatInt(r));
    }
    list.Renumber(4);
    benchmark::DoNotOptimize(list.Cell(kRows, 4));
  }
}
BENCHMARK(BM_FillAndRenumberPointList)->Unit(benchmark::kMillisecond);

void BM_EncodeAnsiLines(benchmark::State& state) {
  const std::u16string line = u"A01,測点名1,-45678.123,12345.678,";
  for (auto _ : state) {
    for (int i = 0; i < kRows; ++i) benchmark::DoNotOptimize(EncodeAnsi(line));
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_EncodeAnsiLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
