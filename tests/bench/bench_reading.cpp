// Reading from the CAD at survey-drawing sizes: the point list built from 20,000 vertices named
// by the nearest of 20,000 texts, and a harvest of 100,000 entities from the stand-in CAD, alone
// and as the whole "CADから" in a turned UCS.

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <random>

#include "base/numbers.h"
#include "cadlink/cad_automation.h"
#include "cadlink/command_line_channel.h"
#include "platform/quiet_ui_host.h"
#include "reading/entities_to_list.h"
#include "reading/harvest.h"
#include "reading/name_search.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo {
namespace {

// Survey points with their name texts beside them, scattered over a 2 km square: each window of
// the name search holds the point's own text and now and then a neighbour's.
HarvestedEntities SurveyDrawing(int count) {
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> coordinate(0, 2000);
  HarvestedEntities h;
  for (int i = 0; i < count; ++i) {
    const TAcadPoint p{coordinate(random), coordinate(random), 10};
    h.HarvestedVertices.push_back({u"2A0", p, 0});
    TTextBlk t;
    t.str = u"P" + FormatInt(i + 1);
    t.pt10 = {p.x + 1.5L, p.y + 1.0L, 0};
    t.layer = u"KUI";
    h.HarvestedTexts.push_back(std::move(t));
  }
  return h;
}

void BM_EntToSlNameSearch(benchmark::State& state) {
  const HarvestedEntities h = SurveyDrawing(static_cast<int>(state.range(0)));
  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;  // no CAD running: the radius is not scaled
  QuietUiHost ui;
  CommandLineChannel channel(windows, ui);
  CadSession session{windows, automation, ui, channel};
  PointListOptions options;
  options.vertices = true;
  options.decimals = 3;
  bool busy = false;
  for (auto _ : state) {
    GridTable grid(2, 5);
    EntitiesToPointList(grid, options, h, session, busy);
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_EntToSlNameSearch)->Arg(20000)->Unit(benchmark::kMillisecond);

// The name search alone, on the list as the build writes it.
void BM_NameSearchOnly(benchmark::State& state) {
  const HarvestedEntities h = SurveyDrawing(static_cast<int>(state.range(0)));
  GridTable filled(static_cast<int>(h.HarvestedVertices.size()) + 1, 5);
  for (size_t i = 0; i < h.HarvestedVertices.size(); ++i) {
    filled.SetCell(static_cast<int>(i) + 1, 1, FormatFixed(h.HarvestedVertices[i].code10.x, 3));
    filled.SetCell(static_cast<int>(i) + 1, 2, FormatFixed(h.HarvestedVertices[i].code10.y, 3));
  }
  NameSearchOptions search;
  for (auto _ : state) {
    state.PauseTiming();
    GridTable grid = filled;
    state.ResumeTiming();
    NameRowsAfterNearestTexts(grid, h, search);
    benchmark::DoNotOptimize(grid);
  }
}
BENCHMARK(BM_NameSearchOnly)->Arg(20000)->Unit(benchmark::kMillisecond);

// Counts the time spent inside the CAD's automation calls, so that the harvest's own time is
// what remains. Objects handed out are wrapped in turn.
class TimedObject : public AutoObject {
 public:
  TimedObject(AutoObjectPtr inner, std::chrono::nanoseconds& spent)
      : inner_(std::move(inner)), spent_(spent) {}
  Variant Invoke(InvokeKind kind, std::u16string_view name, std::vector<Variant>& args) override {
    const auto start = std::chrono::steady_clock::now();
    Variant result = inner_->Invoke(kind, name, args);
    spent_ += std::chrono::steady_clock::now() - start;
    if (result.IsObject()) return Variant::Object(std::make_shared<TimedObject>(result.AsObject(), spent_));
    return result;
  }

 private:
  AutoObjectPtr inner_;
  std::chrono::nanoseconds& spent_;
};

// 100,000 entities of the kinds a survey drawing is made of: points, circles, texts and
// lightweight polylines of four vertices.
void AddSurveyEntities(cadmodel::Drawing& drawing, int count) {
  using cadmodel::Entity;
  for (int i = 0; i < count; ++i) {
    const double x = i % 1000, y = i / 1000;
    switch (i % 4) {
      case 0:
        drawing.Add(Entity::Point({x, y, 1}, u"KUI"));
        break;
      case 1:
        drawing.Add(Entity::Circle({x, y, 0}, 0.5));
        break;
      case 2:
        drawing.Add(Entity::Text(u"P" + FormatInt(i), {x + 1, y + 1, 0}, 2.5, u"KUI"));
        break;
      default:
        drawing.Add(Entity::LwPolyline(
            {{{x, y, 0}, 0}, {{x + 1, y, 0}, 0}, {{x + 1, y + 1, 0}, 0.5}, {{x, y + 1, 0}, 0}}, true, u"0",
            3));
        break;
    }
  }
}

void BM_HarvestFromStandin(benchmark::State& state) {
  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  standin::StandinCad cad(windows, automation);
  cad.Start();
  AddSurveyEntities(cad.drawing(), static_cast<int>(state.range(0)));
  QuietUiHost ui;
  std::chrono::nanoseconds inAutomation{0};
  CadDocument document(
      std::make_shared<TimedObject>(cad.application(), inAutomation)->GetObject(u"ActiveDocument"));
  CadSelectionSet set = PrepareSelectionSet(document);
  cad.user().SelectWindow({-10, -10, 0}, {2000, 2000, 0});
  set.SelectOnScreen();

  HarvestedEntities lists;
  double total = 0, automationTotal = 0, cpu = 0;
  for (auto _ : state) {
    inAutomation = {};
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    HarvestEntities(set, 1, ProgressBarId::Main, lists, ui);
    cpu += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    automationTotal += std::chrono::duration<double>(inAutomation).count();
  }
  // On a busy machine the wall clock also counts the time others ran: the processor time is
  // shared out between the CAD's calls and the rest in the proportion the wall clock saw.
  const double outsideShare = total > 0 ? (total - automationTotal) / total : 0;
  state.counters["outside_cpu_ms"] =
      benchmark::Counter(cpu * outsideShare * 1000, benchmark::Counter::kAvgIterations);
  state.counters["entities"] = static_cast<double>(set.Count());
  state.counters["vertices"] = static_cast<double>(lists.HarvestedVertices.size());
  state.counters["in_automation_ms"] =
      benchmark::Counter(automationTotal * 1000, benchmark::Counter::kAvgIterations);
  state.counters["outside_ms"] =
      benchmark::Counter((total - automationTotal) * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HarvestFromStandin)->Arg(100000)->Unit(benchmark::kMillisecond);

// The whole "CADから" with the UCS switch on, in a UCS turned by 30 degrees about an origin off
// the site: selection, harvest, and the point list built in UCS coordinates, named, sorted and
// tidied.
void BM_HarvestWithUcsToPointList(benchmark::State& state) {
  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  standin::StandinCad cad(windows, automation);
  cad.Start();
  AddSurveyEntities(cad.drawing(), static_cast<int>(state.range(0)));
  cad.drawing().SetPointVariable(u"UCSXDIR", {0.8660254037844387, 0.5, 0});
  cad.drawing().SetPointVariable(u"UCSYDIR", {-0.5, 0.8660254037844387, 0});
  cad.drawing().SetPointVariable(u"UCSORG", {-1000, 500, 0});
  QuietUiHost ui;
  CommandLineChannel channel(windows, ui);
  CadSession session{windows, automation, ui, channel};
  HarvestedEntities lists;
  PointListOptions options;
  options.vertices = true;
  options.ucs = true;
  options.decimals = 3;
  bool busy = false;
  GridTable grid(2, 5);
  HarvestHooks hooks;
  hooks.buildList = [&] { EntitiesToPointList(grid, options, lists, session, busy); };
  for (auto _ : state) {
    cad.user().SelectWindow({-10, -10, 0}, {2000, 2000, 0});
    if (!RunHarvest({HarvestTarget::PointList, true}, lists, session, hooks).harvested)
      state.SkipWithError("nothing harvested");
  }
  state.counters["rows"] = grid.DataRowCount();
}
BENCHMARK(BM_HarvestWithUcsToPointList)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kelvo
