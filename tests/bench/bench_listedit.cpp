// Sorting, tidying, copying and pasting the point list.

#include <benchmark/benchmark.h>

#include <random>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "listedit/clipboard_text.h"
#include "listedit/list_commands.h"
#include "listedit/sorting.h"

namespace kelvo {
namespace {

// `rows` rows named P1..Pn in random order; every `emptyEvery`-th name empty (0: none).
GridTable ShuffledList(int rows, int emptyEvery) {
  std::vector<int> numbers(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) numbers[i] = i + 1;
  // The fixed seed gives the same order on every run of one build, so timings can be compared.
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(3));
  GridTable grid(rows + 1, 5);
  for (int r = 1; r <= rows; ++r) {
    // The first test also keeps a zero `emptyEvery` from reaching the remainder. With 2, rows 2,
    // 4, 6 and so on lose their names but keep their coordinates.
    const bool empty = emptyEvery > 0 && r % emptyEvery == 0;
    // Grid rows count from 1 below the heading, the vector from 0. Number 7 gives P7, 8.750 and
    // 17.500.
    grid.SetCell(r, 0, empty ? u"" : u"P" + FormatInt(numbers[r - 1]));
    grid.SetCell(r, 1, FormatFixed(numbers[r - 1] * 1.25, 3));
    grid.SetCell(r, 2, FormatFixed(numbers[r - 1] * 2.5, 3));
    grid.SetCell(r, 3, u"0.000");
  }
  return grid;
}

void SortBench(benchmark::State& state, void (*sort)(GridTable&, int), int emptyEvery) {
  const GridTable list = ShuffledList(static_cast<int>(state.range(0)), emptyEvery);
  for (auto _ : state) {
    state.PauseTiming();
    // The sort works in place, so each pass needs its own shuffled copy; otherwise later passes
    // would sort a sorted list.
    GridTable grid = list;
    state.ResumeTiming();
    sort(grid, 0);
    benchmark::DoNotOptimize(grid);
    // The grid is moved into an inner scope to be freed while the clock stands still; left alone,
    // it would be destroyed after timing resumes.
    state.PauseTiming();
    { GridTable gone = std::move(grid); }
    state.ResumeTiming();
  }
}

void BM_SortByNameHalfEmpty(benchmark::State& state) {
  SortBench(state, SortRowsByName, 2);
}
void BM_SortByNumberHalfEmpty(benchmark::State& state) {
  SortBench(state, SortRowsByNumber, 2);
}
void BM_SortByNameDistinct(benchmark::State& state) {
  SortBench(state, SortRowsByName, 0);
}
// From 20,000 rows a list is sorted and tidied on two threads: the CPU time is the process's.
BENCHMARK(BM_SortByNameHalfEmpty)
    ->Arg(20'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SortByNumberHalfEmpty)
    ->Arg(20'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_SortByNameDistinct)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// A harvest-like list: every fifth row repeats an earlier one, every tenth is empty.
void BM_TidyRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  GridTable list = ShuffledList(rows, 0);
  for (int r = 5; r <= rows; r += 5) list.SetRow(r, list.RowTexts(r / 5));
  for (int r = 10; r <= rows; r += 10) list.ClearRow(r);
  for (auto _ : state) {
    state.PauseTiming();
    GridTable grid = list;
    state.ResumeTiming();
    TidyRows(grid);
    benchmark::DoNotOptimize(grid);
    state.PauseTiming();
    { GridTable gone = std::move(grid); }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TidyRows)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// Copying every row of the list (all five columns, as "select all" and copy do) and pasting that
// text into an empty list from its first cell.
void BM_CopyAllRows(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const GridTable list = ShuffledList(rows, 0);
  // Columns 0 to 4 and rows 1 to `rows`, both ends included; heading row 0 stays out.
  const GridSelection all{0, 1, list.ColCount() - 1, rows};
  for (auto _ : state) benchmark::DoNotOptimize(SelectionText(list, all));
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CopyAllRows)->Arg(100'000)->Unit(benchmark::kMillisecond);

void BM_PasteAtFirstCell(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const GridTable list = ShuffledList(rows, 0);
  // The text is made once, before the loop, so copying adds nothing to the paste time.
  const std::u16string text = SelectionText(list, {0, 1, list.ColCount() - 1, rows});
  for (auto _ : state) {
    // Starting from one data row makes growing the list part of the measured cost.
    GridTable grid(2, 5);
    PasteAtFirstCell(grid, text);
    benchmark::DoNotOptimize(grid);
    state.PauseTiming();
    { GridTable gone = std::move(grid); }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_PasteAtFirstCell)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
