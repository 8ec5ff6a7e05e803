// The point list's history at a million rows: what one step costs in time and memory, and what
// the twenty steps that are always kept hold when every one of them replaced the whole list.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <fstream>
#include <random>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "listedit/list_commands.h"
#include "listedit/list_history.h"
#include "listedit/sorting.h"

namespace kelvo {
namespace {

constexpr double kMB = 1024.0 * 1024.0;

// Names like "境界123-45", coordinates in millimetres, numbered; shuffled by `seed`, and moved by
// `seed` metres, so that lists of two seeds share no row.
GridTable SurveyList(int rows, unsigned seed) {
  std::vector<int> numbers(static_cast<size_t>(rows));
  for (int i = 0; i < rows; ++i) numbers[static_cast<size_t>(i)] = i + 1;
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(seed));
  GridTable grid(rows + 1, 5);
  for (int r = 1; r <= rows; ++r) {
    const int n = numbers[static_cast<size_t>(r - 1)];
    grid.SetRow(r, {u"境界" + FormatInt(n / 100) + u"-" + FormatInt(n % 100),
                    FormatFixed(-34560.125 + n * 0.001 + seed, 3), FormatFixed(12350.25 + n * 0.002, 3),
                    FormatFixed(20 + n % 1000 * 0.001, 3), FormatInt(r)});
  }
  return grid;
}

// The anchor the history's figures compare with: the list's own rows as the grid keeps them
// (their packed units, each run's size unit and its pointer).
double ListMB(const GridTable& list) {
  size_t bytes = 0;
  for (int r = 0; r < list.RowCount(); ++r)
    bytes += (list.PackedRow(r).size() + 1) * sizeof(char16_t) + sizeof(void*);
  return static_cast<double>(bytes) / kMB;
}

double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMB;
}

void BM_HistoryStepOfACellEdit(benchmark::State& state) {
  GridTable list = SurveyList(static_cast<int>(state.range(0)), 1);
  ListHistory history;
  int i = 0;
  for (auto _ : state) {
    history.Begin(list);
    list.SetCell(list.RowCount() / 2, 1, FormatInt(++i));
    history.Commit(list, u"セルの編集");
  }
  state.counters["step_bytes"] =
      static_cast<double>(history.byteSize()) / static_cast<double>(history.undoCount());
  state.counters["list_MB"] = ListMB(list);
}
BENCHMARK(BM_HistoryStepOfACellEdit)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Sort by name and renumber, as the menu does, with the step around it; every row moves.
void BM_HistoryStepOfASort(benchmark::State& state) {
  const GridTable shuffled = SurveyList(static_cast<int>(state.range(0)), 1);
  double stepMB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    GridTable list = shuffled;
    ListHistory history;
    state.ResumeTiming();
    history.Begin(list);
    SortRowsByName(list, 0);
    list.Renumber(kPlotNoColumn);
    history.Commit(list, u"並べ替え");
    stepMB = static_cast<double>(history.byteSize()) / kMB;
  }
  state.counters["step_MB"] = stepMB;
  state.counters["list_MB"] = ListMB(shuffled);
}
BENCHMARK(BM_HistoryStepOfASort)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_HistoryUndoAndRedoOfASort(benchmark::State& state) {
  GridTable list = SurveyList(static_cast<int>(state.range(0)), 1);
  ListHistory history;
  history.Begin(list);
  SortRowsByName(list, 0);
  list.Renumber(kPlotNoColumn);
  history.Commit(list, u"並べ替え");
  for (auto _ : state) {
    history.Undo(list);
    history.Redo(list);
  }
}
BENCHMARK(BM_HistoryUndoAndRedoOfASort)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The worst the history holds: the twenty kept steps, each of which replaced every row (an
// import, a harvest, a SIMA read of a million rows each). Measured once.
void BM_HistoryOfTwentyWholeListSteps(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  for (auto _ : state) {
    GridTable list = SurveyList(rows, 0);
    ListHistory history;
    const double before = ResidentMB();
    for (unsigned step = 1; step <= ListHistory::kKeptSteps; ++step) {
      GridTable next = SurveyList(rows, step);
      history.Begin(list);
      list = std::move(next);
      history.Commit(list, u"Excelから");
    }
    state.counters["history_MB"] = static_cast<double>(history.byteSize()) / kMB;
    state.counters["resident_growth_MB"] = ResidentMB() - before;
    state.counters["list_MB"] = ListMB(list);
    state.counters["steps"] = static_cast<double>(history.undoCount());
  }
}
BENCHMARK(BM_HistoryOfTwentyWholeListSteps)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
