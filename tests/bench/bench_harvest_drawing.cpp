// kelvo-batch harvest on a drawing of 100,000 entities (points and their names, circles,
// lightweight polylines): the DXF read alone, and the whole command, from the file to the list
// written (the drawing opened in the stand-in engine, selected, harvested through the object
// model, named, sorted and tidied).

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/batch.h"
#include "cadmodel/drawing_file.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// 40,000 points each with a name beside it, 10,000 circles, 10,000 polylines of four vertices.
std::string LargeDrawing() {
  std::ostringstream d;
  d << "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1024\n  0\nENDSEC\n"
    << "  0\nSECTION\n  2\nENTITIES\n";
  for (int i = 0; i < 40000; ++i) {
    const double x = (i % 200) * 10.0 + 0.123, y = (i / 200) * 10.0 + 0.456;
    d << "  0\nPOINT\n  8\n測点\n 10\n" << x << "\n 20\n" << y << "\n 30\n1.5\n";
    d << "  0\nTEXT\n  8\n点名\n 10\n"
      << x + 1 << "\n 20\n"
      << y + 1 << "\n 30\n0\n 40\n2.5\n  1\nNo." << i << "\n";
  }
  for (int i = 0; i < 10000; ++i) {
    const double x = (i % 100) * 20.0 + 5, y = (i / 100) * 20.0 + 5;
    d << "  0\nCIRCLE\n  8\n円\n 10\n" << x << "\n 20\n" << y << "\n 30\n0\n 40\n0.5\n";
    d << "  0\nLWPOLYLINE\n  8\n境界\n 90\n4\n 70\n1\n 38\n2\n";
    for (const auto& [dx, dy] : {std::pair{0, 0}, {3, 0}, {3, 3}, {0, 3}})
      d << " 10\n" << x + dx << "\n 20\n" << y + dy << "\n";
  }
  d << "  0\nENDSEC\n  0\nEOF\n";
  return d.str();
}

class DrawingFile {
 public:
  DrawingFile() : path_(fs::temp_directory_path() / ("kelvo_bench_" + std::to_string(getpid()) + ".dxf")) {
    std::ofstream(path_, std::ios::binary) << LargeDrawing();
  }
  ~DrawingFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
    fs::remove(list(), ignored);
  }
  std::u16string drawing() const { return path_.u16string(); }
  std::u16string list() const { return fs::path(path_).replace_extension(".txt").u16string(); }

 private:
  fs::path path_;
};

void BM_ReadDxf100k(benchmark::State& state) {
  const std::string bytes = LargeDrawing();
  for (auto _ : state) benchmark::DoNotOptimize(cadmodel::ReadDrawing(bytes).entities.size());
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ReadDxf100k)->Unit(benchmark::kMillisecond);

void BM_BatchHarvest100k(benchmark::State& state) {
  const DrawingFile file;
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = RunBatch({u"harvest", file.drawing(), u"-o", file.list()}, out, err);
    if (status != 0) state.SkipWithError("harvest failed");
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_BatchHarvest100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
