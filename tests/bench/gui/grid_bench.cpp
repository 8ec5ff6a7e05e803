// The window's point list at a million rows, on Qt's offscreen platform: filled from a SIMA text
// and shown, its memory, and a scroll from the top to the bottom, repainting at every step as a
// person dragging the scroll bar sees it.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QScrollBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "base/numbers.h"
#include "gui/string_grid.h"
#include "sima/sima_reader.h"

namespace kelvo {
namespace {

double ResidentMegabytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::u16string SimaText(int records) {
  std::u16string text = u"G00,01,,\r\nA00,\r\n";
  for (int i = 1; i <= records; ++i) {
    text += u"A01," + FormatInt(i) + u",境界" + FormatInt(i) + u"," + FormatFixed(-34567.0L + i * 0.011L, 3) +
            u"," + FormatFixed(12345.0L - i * 0.007L, 3) + u"," + FormatFixed(20.0L + (i % 1000) * 0.01L, 3) +
            u",\r\n";
  }
  return text + u"A99,\r\n";
}

std::unique_ptr<StringGrid> ShownGrid() {
  auto grid = std::make_unique<StringGrid>(2, 5);
  grid->resize(520, 420);
  grid->show();
  QApplication::processEvents();
  return grid;
}

// The SIMA read's work on the point list, then the grid shown with its rows.
void BM_WindowGridFill(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::u16string text = SimaText(rows);
  double grownMB = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto grid = ShownGrid();
    const double before = ResidentMegabytes();
    state.ResumeTiming();
    LoadSimaPointList(text, grid->table(), {});
    grid->Refresh();
    QApplication::processEvents();
    state.PauseTiming();
    grownMB = std::max(grownMB, ResidentMegabytes() - before);
    grid.reset();
    malloc_trim(0);  // so that the next fill is measured growing again
    state.ResumeTiming();
  }
  state.counters["grid_MB"] = grownMB;
  state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WindowGridFill)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The scroll bar dragged from top to bottom in 2,000 steps, each step painted before the next.
// The slowest step is what a person would notice as a pause.
void BM_WindowGridScrollThrough(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  auto grid = ShownGrid();
  LoadSimaPointList(SimaText(rows), grid->table(), {});
  grid->Refresh();
  QApplication::processEvents();
  QScrollBar* bar = grid->verticalScrollBar();
  constexpr int kSteps = 2000;
  double slowest = 0;
  for (auto _ : state) {
    for (int step = 0; step <= kSteps; ++step) {
      const auto start = std::chrono::steady_clock::now();
      bar->setValue(static_cast<int>(static_cast<long long>(bar->maximum()) * step / kSteps));
      grid->viewport()->repaint();
      slowest = std::max(
          slowest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    bar->setValue(0);
  }
  state.counters["slowest_step_ms"] = slowest;
  state.counters["steps"] = kSteps + 1;
}
BENCHMARK(BM_WindowGridScrollThrough)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace
}  // namespace kelvo

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
