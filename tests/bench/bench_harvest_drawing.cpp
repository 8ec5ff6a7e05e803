// kelvo-batch harvest on large drawings, from the file to the list written: the drawing read into
// Kelvo's CAD model entity by entity, harvested from the model, named, sorted and tidied.
// - 100,000 points each named by a text beside it, against the plain reader of
//   anchors/plain_harvest.cpp, which makes the same rows, in the same run;
// - points on as many layers of their own, and points stacked at one place with their texts, at
//   three sizes each, whose times must grow with the drawing and not with its square;
// - the DXF reading alone, and the older mixed drawing of points, circles and polylines.
// make_harvest_drawings.py writes the same drawings as files, for whole-process timings.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "batch/batch.h"
#include "bench/anchors/plain_harvest.h"
#include "cadmodel/drawing_file.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The scatter of make_harvest_drawings.py.
double Fraction(int i, int k) {
  return ((static_cast<long long>(i) * 7919 + k * 104729) % 1000) / 1000.0;
}

std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Formatted(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

enum class Shape { NamedPoints, LayerPerPoint, Stacked };

// The bytes make_harvest_drawings.py writes (code page 932 for the points' layer names).
std::string HarvestDrawing(Shape shape, int n) {
  std::string d;
  d += "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1024\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\n"
       "ANSI_932\r\n  0\r\nENDSEC\r\n";
  const char* const kPointLayer = "\x91\xaa\x93\x5f";  // 測点
  const char* const kNameLayer = "\x93\x5f\x96\xbc";   // 点名
  std::vector<std::string> layers = {"0"};
  if (shape == Shape::NamedPoints) layers = {"0", kPointLayer, kNameLayer};
  if (shape == Shape::Stacked) layers = {"0", "P", "T"};
  d += Formatted("  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n%zu\r\n",
                 layers.size());
  for (size_t i = 0; i < layers.size(); ++i)
    d += Formatted(
        "  0\r\nLAYER\r\n  5\r\n%zX\r\n100\r\nAcDbSymbolTableRecord\r\n100\r\nAcDbLayerTableRecord\r\n  "
        "2\r\n%s\r\n"
        " 70\r\n0\r\n 62\r\n%zu\r\n  6\r\nContinuous\r\n",
        0x100 + i, layers[i].c_str(), 1 + i % 255);
  d += "  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
  int handle = 0x1000;
  auto point = [&](double x, double y, double z, const std::string& layer) {
    d += Formatted(
        "  0\r\nPOINT\r\n  5\r\n%X\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n%s\r\n100\r\nAcDbPoint\r\n"
        " 10\r\n%.4f\r\n 20\r\n%.4f\r\n 30\r\n%.4f\r\n",
        ++handle, layer.c_str(), x, y, z);
  };
  auto text = [&](double x, double y, const std::string& s, const std::string& layer) {
    d += Formatted(
        "  0\r\nTEXT\r\n  5\r\n%X\r\n330\r\n1F\r\n100\r\nAcDbEntity\r\n  8\r\n%s\r\n100\r\nAcDbText\r\n"
        " 10\r\n%.4f\r\n 20\r\n%.4f\r\n 30\r\n0.0\r\n 40\r\n2.5\r\n  1\r\n%s\r\n100\r\nAcDbText\r\n",
        ++handle, layer.c_str(), x, y, s.c_str());
  };
  for (int i = 0; i < (shape == Shape::Stacked ? n / 2 : n); ++i) {
    if (shape == Shape::NamedPoints) {
      const double x = -40000 + (i % 400) * 10.0 + Fraction(i, 1),
                   y = 10000 + (i / 400) * 10.0 + Fraction(i, 2);
      point(x, y, 20 + Fraction(i, 3), kPointLayer);
      text(x + 1, y + 1, "No." + std::to_string(i + 1), kNameLayer);
    } else if (shape == Shape::LayerPerPoint) {
      point(i * 1.5, i * 0.5, 0, "L" + std::to_string(i));
    } else {
      point(100.0, 200.0, 0.0, "P");
      text(100.0, 200.0, "S" + std::to_string(i), "T");
    }
  }
  d += "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  return d;
}

// 40,000 points each with a name beside it, 10,000 circles, 10,000 polylines of four vertices.
std::string MixedDrawing() {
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
  explicit DrawingFile(const std::string& bytes)
      : path_(fs::temp_directory_path() /
              ("kelvo_bench_" + std::to_string(getpid()) + "_" + std::to_string(count_++) + ".dxf")) {
    std::ofstream(path_, std::ios::binary) << bytes;
  }
  ~DrawingFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
    fs::remove(list(), ignored);
  }
  std::u16string drawing() const { return path_.u16string(); }
  std::string drawingPath() const { return path_.string(); }
  std::u16string list() const { return fs::path(path_).replace_extension(".txt").u16string(); }

 private:
  static inline int count_ = 0;
  fs::path path_;
};

void Harvest(benchmark::State& state, const DrawingFile& file, int entities) {
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = RunBatch({u"harvest", file.drawing(), u"-o", file.list()}, out, err);
    if (status != 0) state.SkipWithError("harvest failed");
  }
  state.SetItemsProcessed(state.iterations() * entities);
}

void BM_BatchHarvest100kNamedPoints(benchmark::State& state) {
  const DrawingFile file(HarvestDrawing(Shape::NamedPoints, 100000));
  Harvest(state, file, 200000);
}
BENCHMARK(BM_BatchHarvest100kNamedPoints)->Unit(benchmark::kMillisecond);

// The anchor: the same rows by a plain reader, written to the same kind of file.
void BM_PlainHarvestAnchor100kNamedPoints(benchmark::State& state) {
  const DrawingFile file(HarvestDrawing(Shape::NamedPoints, 100000));
  const std::string list = fs::path(file.list()).string();
  for (auto _ : state) {
    const std::string rows = PlainHarvestRows(file.drawingPath().c_str());
    std::ofstream(list, std::ios::binary) << rows;
  }
  state.SetItemsProcessed(state.iterations() * 200000);
}
BENCHMARK(BM_PlainHarvestAnchor100kNamedPoints)->Unit(benchmark::kMillisecond);

// Each point on a layer of its own: the layers are found by hash, not by a scan of those known.
void BM_BatchHarvestLayerPerPoint(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DrawingFile file(HarvestDrawing(Shape::LayerPerPoint, n));
  Harvest(state, file, n);
}
BENCHMARK(BM_BatchHarvestLayerPerPoint)->Arg(75000)->Arg(150000)->Arg(300000)->Unit(benchmark::kMillisecond);

// Points and texts all at one place: the name search takes the first text there without a scan.
void BM_BatchHarvestStackedPoints(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const DrawingFile file(HarvestDrawing(Shape::Stacked, n));
  Harvest(state, file, n);
}
BENCHMARK(BM_BatchHarvestStackedPoints)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_ReadDxf100k(benchmark::State& state) {
  const std::string bytes = MixedDrawing();
  for (auto _ : state) benchmark::DoNotOptimize(cadmodel::ReadDrawing(bytes).entities.size());
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(BM_ReadDxf100k)->Unit(benchmark::kMillisecond);

void BM_BatchHarvest100k(benchmark::State& state) {
  const DrawingFile file(MixedDrawing());
  Harvest(state, file, 100000);
}
BENCHMARK(BM_BatchHarvest100k)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo
