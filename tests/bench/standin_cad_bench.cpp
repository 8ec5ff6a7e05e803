// What the stand-in CAD costs a harvest: a window selection over a large drawing and the reading
// of every selected entity through the object model, as Kelvo's harvest reads points and texts.

#include <benchmark/benchmark.h>

#include "cadlink/cad_automation.h"
#include "standin/cad/standin_cad.h"

namespace kelvo::standin {
namespace {

using cadmodel::Entity;

void BM_StandinCadSelectAndReadPoints(benchmark::State& state) {
  StandinWindowSystem windows;
  StandinAutomation automation;
  StandinCad cad(windows, automation);
  cad.Start();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    cad.drawing().Add(Entity::Point({i * 1.5, i * 0.5, 0}, u"P"));
    cad.drawing().Add(Entity::Text(u"A-" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)),
                                   {i * 1.5, i * 0.5, 0}, 2.5, u"T"));
  }
  for (auto _ : state) {
    CadDocument doc = AttachCad(automation).ActiveDocument();
    cad.user().SelectWindow({-1, -1, 0}, {n * 2.0, n * 2.0, 0});
    CadSelectionSet set = doc.AddSelectionSet(u"ssTemp");
    set.SelectOnScreen();
    double sum = 0;
    const int count = set.Count();
    for (int i = 0; i < count; ++i) {
      CadEntity e = set.Item(i);
      const std::u16string kind = e.ObjectName();
      sum += kind == u"AcDbPoint" ? VariantToPoint(e.Get(u"Coordinates")).x
                                  : VariantToPoint(e.Get(u"InsertionPoint")).x + e.Layer().size();
    }
    set.Delete();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 2 * n);
}
BENCHMARK(BM_StandinCadSelectAndReadPoints)->Arg(1000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo::standin
