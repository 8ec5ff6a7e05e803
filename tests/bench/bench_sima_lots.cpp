// Reading and writing the lots of a large SIMA file: a million points, every ten of them the
// corners of one lot (100,000 lots). Each runs once without the lots (the second argument 0) as
// the anchor: the same file, its lot records read past, and written without them.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "base/grid_table.h"
#include "base/numbers.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {
namespace {

// Compares pairs of runs over the same generated file, where the second argument decides whether
// the lots are collected or written. WriteSimaFileWithLots makes the input; one benchmark times
// the read, the other loads the file untimed and times only the write. Both count items as points,
// never as lots, so the rates with and without lots can be set side by side. The files are removed
// after the loop.
constexpr int kCornersPerLot = 10;

// The seed is fixed, so the same `count` gives the same coordinates. The integer division can
// leave points without a lot: 25 points make 2 lots, and points 21 to 25 are corners of none.
std::filesystem::path WriteSimaFileWithLots(int count) {
  const auto path =
      std::filesystem::temp_directory_path() / ("kelvo_bench_lots_" + std::to_string(count) + ".sim");
  std::mt19937 random(1);
  std::uniform_real_distribution<double> coordinate(-99999.0, 99999.0);
  std::u16string text = u"G00,01,,\r\nZ00,ベンチ,\r\nA00,\r\n";
  for (int i = 1; i <= count; ++i)
    text += u"A01," + FormatInt(i) + u",境界" + FormatInt(i) + u"," + FormatFixed(coordinate(random), 3) +
            u"," + FormatFixed(coordinate(random), 3) + u"," + FormatFixed(coordinate(random) / 1000, 3) +
            u",\r\n";
  text += u"A99,\r\n";
  for (int lot = 0; lot < count / kCornersPerLot; ++lot) {
    text += u"D00," + FormatInt(lot + 1) + u",45-" + FormatInt(lot + 1) + u",1,\r\n";
    for (int k = 1; k <= kCornersPerLot; ++k) {
      // Lots count from 0 and corners from 1, so lot 0 takes points 1 to 10 and lot 1 takes 11 to
      // 20, each with the number and name of its A01 record.
      const int point = lot * kCornersPerLot + k;
      text += u"B01," + FormatInt(point) + u",境界" + FormatInt(point) + u",\r\n";
    }
    text += u"D99,\r\n";
  }
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // its path is returned.
  std::ofstream(path, std::ios::binary) << EncodeAnsi(text);
  return path;
}

void BM_ReadSimaFileWithLots(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path path = WriteSimaFileWithLots(count);
  for (auto _ : state) {
    auto records = std::make_unique<GridTable>(2, 6);
    auto points = std::make_unique<GridTable>(2, 5);
    auto lots = std::make_unique<SimaLots>();
    benchmark::DoNotOptimize(ReadSimaFile(path.u16string(), *records, *points, {}, nullptr,
                                          state.range(1) ? lots.get() : nullptr));
    state.PauseTiming();
    records.reset();
    points.reset();
    lots.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadSimaFileWithLots)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// kelvo-batch sima-write of that file: its list and lots read once, then written again and again.
void BM_StreamSimaFileWithLots(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path in = WriteSimaFileWithLots(count);
  GridTable list(2, 5);
  SimaLots lots;
  {
    FileChunks file(in.u16string(), kFileChunkBytes);
    LoadSimaPointListFile(file, list, {}, nullptr, &lots);
  }
  const auto path = std::filesystem::temp_directory_path() / "kelvo_bench_lots_streamed.sim";
  const std::vector<SimaLot> none;
  // The lots are loaded in both runs and only what is written differs. `none` has to outlive the
  // loop because this is a reference.
  const std::vector<SimaLot>& written = state.range(1) ? lots.lots : none;
  for (auto _ : state)
    WriteFileReplacing(path.u16string(),
                       [&](const ByteSink& sink) { ForEachSimaPointListBlock(list, {}, sink, written); });
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(path);
  std::filesystem::remove(in);
}
BENCHMARK(BM_StreamSimaFileWithLots)
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace kelvo
