// Reading a large SIMA file into both grids, and building and saving one from the point list.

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

// A file of `count` point records with Japanese names, in code page 932 with CR LF.
std::filesystem::path WriteLargeSimaFile(int count) {
  const auto path =
      std::filesystem::temp_directory_path() / ("kelvo_bench_" + std::to_string(count) + ".sim");
  std::mt19937 random(1);
  std::uniform_real_distribution<double> coordinate(-99999.0, 99999.0);
  std::u16string text = u"G00,01,,\r\nZ00,ベンチ,\r\nA00,\r\n";
  for (int i = 1; i <= count; ++i) {
    text += u"A01," + FormatInt(i) + u",境界" + FormatInt(i) + u"," + FormatFixed(coordinate(random), 3) +
            u"," + FormatFixed(coordinate(random), 3) + u"," + FormatFixed(coordinate(random) / 1000, 3) +
            u",\r\n";
  }
  text += u"A99,\r\n";
  std::ofstream(path, std::ios::binary) << EncodeAnsi(text);
  return path;
}

void BM_ReadSimaFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::filesystem::path path = WriteLargeSimaFile(count);
  for (auto _ : state) {
    auto records = std::make_unique<GridTable>(2, 6);
    auto points = std::make_unique<GridTable>(2, 5);
    benchmark::DoNotOptimize(ReadSimaFile(path.u16string(), *records, *points, {}));
    state.PauseTiming();
    records.reset();
    points.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(path);
}
BENCHMARK(BM_ReadSimaFile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A point list of `count` points given in whole millimetres.
GridTable MillimetreList(int count) {
  GridTable list(count + 1, 5);
  std::mt19937 random(2);
  std::uniform_int_distribution<int> millimetres(-99999999, 99999999);
  for (int r = 1; r <= count; ++r)
    list.SetRow(r, {u"境界" + FormatInt(r), FormatInt(millimetres(random)), FormatInt(millimetres(random)),
                    FormatInt(millimetres(random) / 1000), FormatInt(r)});
  return list;
}

// The SIMA/W tab's work on a million points given in whole millimetres: the records built, then
// the file encoded and saved.
void BM_WriteSimaFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const GridTable list = MillimetreList(count);
  const auto path = std::filesystem::temp_directory_path() / "kelvo_bench_written.sim";
  for (auto _ : state) {
    GridTable records(2, 6);
    BuildSimaRecords(list, records, {});
    WriteFileReplacing(path.u16string(), SimaFileBytes(records));
  }
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(path);
}
BENCHMARK(BM_WriteSimaFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

// kelvo-batch's way to the same file: the records made from the list as they are written.
void BM_StreamSimaFile(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const GridTable list = MillimetreList(count);
  const auto path = std::filesystem::temp_directory_path() / "kelvo_bench_streamed.sim";
  for (auto _ : state)
    WriteFileReplacing(path.u16string(),
                       [&list](const ByteSink& sink) { ForEachSimaPointListBlock(list, {}, sink); });
  state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
  state.SetItemsProcessed(state.iterations() * count);
  std::filesystem::remove(path);
}
BENCHMARK(BM_StreamSimaFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace kelvo
