// kelvo-batch on a survey of 100,000 points, the whole command as a script runs it: the SIMA file
// read and decoded, the list built, the DXF composed and written (every kind of entity on), or
// the SIMA file read into a list, or a list saved as a SIMA file; or its coordinate table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

#include "base/numbers.h"
#include "batch/batch.h"
#include "batch/point_list_file.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

constexpr int kPoints = 100000;

// A folder with the survey as a SIMA file and as a list, made once for all the benchmarks.
class Survey {
 public:
  Survey() {
    folder_ = fs::temp_directory_path() / ("kelvo-bench-batch-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    std::mt19937 random(7);
    std::uniform_int_distribution<int64_t> millimetres(0, 2000000);
    std::u16string sima = u"G00,01,測量,\r\nZ00,座標データ,\r\nA00,\r\n";
    std::u16string list;
    for (int i = 1; i <= kPoints; ++i) {
      // Names in runs of a hundred ("境界12-3"), so that the polylines break into groups.
      const std::u16string name = u"境界" + FormatInt(i / 100) + u"-" + FormatInt(i % 100);
      const int64_t xyz[] = {millimetres(random) - 30000000, millimetres(random) + 15000000,
                             millimetres(random) / 100};
      sima += u"A01," + FormatInt(i) + u"," + name;
      list += name;
      for (int64_t mm : xyz) {
        sima += u"," + FormatFixed(mm / 1000.0L, 3);
        list += u"\t" + FormatInt(mm);  // the list as the SIMA/W tab takes it: whole millimetres
      }
      sima += u",\r\n";
      list += u"\r\n";
    }
    sima += u"A99,\r\n";
    std::ofstream(folder_ / "survey.sim", std::ios::binary) << EncodeAnsi(sima);
    std::ofstream(folder_ / "survey.txt", std::ios::binary) << ToUtf8(list);
  }
  ~Survey() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::u16string File(const char* name) const { return (folder_ / name).u16string(); }

 private:
  fs::path folder_;
};

const Survey& TheSurvey() {
  static const Survey survey;
  return survey;
}

void RunCommand(benchmark::State& state, const std::vector<std::u16string>& args, int items = kPoints) {
  for (auto _ : state) {
    std::ostringstream out, err;
    const int status = RunBatch(args, out, err);
    if (status != kBatchOk) state.SkipWithError(err.str().c_str());
    benchmark::DoNotOptimize(out);
  }
  state.SetItemsProcessed(state.iterations() * items);
}

void BM_BatchPlotOfASimaFileEveryKindOn(benchmark::State& state) {
  const Survey& survey = TheSurvey();
  RunCommand(state, {u"plot",  survey.File("survey.sim"), u"-o",         survey.File("plot.dxf"),
                     u"--set", u"Draw.CheckBox21=1",      u"--set",      u"AutoCAD.Close=1",
                     u"--set", u"Excel.FlagZ=1",          u"--set",      u"Draw.CheckBox22=1",
                     u"--set", u"Draw.CheckBox26=1",      u"--set",      u"Draw.CheckBox23=1",
                     u"--set", u"AutoCAD.StrP=1",         u"--dimscale", u"2"});
}
// The plot and the table are formatted on two threads: their CPU time is the whole process's.
BENCHMARK(BM_BatchPlotOfASimaFileEveryKindOn)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_BatchTableOfASimaFile(benchmark::State& state) {
  const Survey& survey = TheSurvey();
  RunCommand(state, {u"table", survey.File("survey.sim"), u"-o", survey.File("table.dxf"), u"--set",
                     u"Excel.FlagZ=1"});
}
BENCHMARK(BM_BatchTableOfASimaFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_BatchSimaReadToAList(benchmark::State& state) {
  const Survey& survey = TheSurvey();
  RunCommand(state, {u"sima-read", survey.File("survey.sim"), u"-o", survey.File("read.txt")});
}
BENCHMARK(BM_BatchSimaReadToAList)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BatchSimaWriteOfAList(benchmark::State& state) {
  const Survey& survey = TheSurvey();
  RunCommand(state, {u"sima-write", survey.File("survey.txt"), u"-o", survey.File("written.sim")});
}
BENCHMARK(BM_BatchSimaWriteOfAList)->Unit(benchmark::kMillisecond)->UseRealTime();

// A list of a million rows for the list commands, made once: names in runs of a hundred, every
// fifth row a repeat of an earlier one, in shuffled order.
class MillionRowList {
 public:
  static constexpr int kRows = 1000000;
  MillionRowList() {
    folder_ = fs::temp_directory_path() / ("kelvo-bench-list-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    std::mt19937 random(11);
    std::uniform_int_distribution<int64_t> millimetres(0, 2000000);
    std::vector<std::u16string> lines;
    lines.reserve(kRows);
    for (int i = 1; i <= kRows; ++i) {
      if (i % 5 == 0) {
        lines.push_back(lines[static_cast<size_t>(i / 5)]);
        continue;
      }
      lines.push_back(u"境界" + FormatInt(i / 100) + u"-" + FormatInt(i % 100) + u"\t" +
                      FormatInt(millimetres(random) - 30000000) + u"\t" +
                      FormatInt(millimetres(random) + 15000000) + u"\t" +
                      FormatInt(millimetres(random) / 100) + u"\r\n");
    }
    std::shuffle(lines.begin(), lines.end(), random);
    std::ofstream out(folder_ / "million.txt", std::ios::binary);
    for (const std::u16string& line : lines) out << ToUtf8(line);
  }
  ~MillionRowList() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::u16string File(const char* name) const { return (folder_ / name).u16string(); }

 private:
  fs::path folder_;
};

const MillionRowList& TheMillionRowList() {
  static const MillionRowList list;
  return list;
}

// The list is read, sorted or tidied and written on two threads: the CPU time is the process's.
void BM_BatchSortNameOfAMillionRows(benchmark::State& state) {
  const MillionRowList& list = TheMillionRowList();
  RunCommand(state, {u"sort-name", list.File("million.txt"), u"-o", list.File("sorted.txt")},
             MillionRowList::kRows);
}
BENCHMARK(BM_BatchSortNameOfAMillionRows)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

void BM_BatchTidyOfAMillionRows(benchmark::State& state) {
  const MillionRowList& list = TheMillionRowList();
  RunCommand(state, {u"tidy", list.File("million.txt"), u"-o", list.File("tidied.txt")},
             MillionRowList::kRows);
}
BENCHMARK(BM_BatchTidyOfAMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The list file read alone, into the list the commands work on.
void BM_ReadListOfAMillionRows(benchmark::State& state) {
  const MillionRowList& list = TheMillionRowList();
  for (auto _ : state) {
    std::vector<BatchText> warnings;
    benchmark::DoNotOptimize(ReadPointListFile(list.File("million.txt"), SimaReadOptions{}, warnings));
  }
  state.SetItemsProcessed(state.iterations() * MillionRowList::kRows);
}
BENCHMARK(BM_ReadListOfAMillionRows)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// A parcel of 100,000 corners, each up to 0.3 m off a circle as measured corners are, as a list
// file: kelvo-batch area reads it and gives its areas, the whole command.
class JitteredParcel {
 public:
  static constexpr int kCorners = 100000;
  JitteredParcel() {
    folder_ = fs::temp_directory_path() / ("kelvo-bench-parcel-" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::string text;
    for (int r = 1; r <= kCorners; ++r) {
      const double angle = 2 * 3.14159265358979 * r / kCorners;
      const double radius = 400 + jitter(random);
      text += "P" + std::to_string(r) + "\t" + ToUtf8(FormatFixed(-35000 + radius * std::cos(angle), 3)) +
              "\t" + ToUtf8(FormatFixed(12000 + radius * std::sin(angle), 3)) + "\r\n";
    }
    std::ofstream(folder_ / "parcel.txt", std::ios::binary) << text;
  }
  ~JitteredParcel() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  std::u16string File() const { return (folder_ / "parcel.txt").u16string(); }

 private:
  fs::path folder_;
};

// The list is read and the shape checked on a second thread: the CPU time is the process's.
void BM_BatchAreaOfAJitteredParcel(benchmark::State& state) {
  static const JitteredParcel parcel;
  RunCommand(state, {u"area", parcel.File()}, JitteredParcel::kCorners);
}
BENCHMARK(BM_BatchAreaOfAJitteredParcel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace kelvo
