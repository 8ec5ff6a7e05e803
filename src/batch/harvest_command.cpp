// harvest: the point list that "CADから" makes of a drawing, without a CAD. The drawing is opened
// in the stand-in CAD's engine, headless, and the window's own harvest and list building run on
// it; the user of that CAD selects every entity, or those that --layer and --window leave.

#include <array>
#include <cmath>
#include <filesystem>

#include "base/numbers.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "batch/batch_ui_host.h"
#include "batch/point_list_file.h"
#include "cadlink/command_line_channel.h"
#include "cadmodel/drawing_file.h"
#include "cadmodel/drawing_geometry.h"
#include "reading/entities_to_list.h"
#include "reading/harvest.h"
#include "reading/name_search.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo {
namespace {

using standin::Point3;

// The options of "リスト表示" and of the name search as the window holds them after loading the
// settings. A drawing from a file has no user coordinate system of its own: UCS stays off.
PointListOptions PointListOptionsFrom(const Settings& s) {
  PointListOptions o;
  o.vertices = s.PLINE;
  o.points = s.POINT;
  o.circles = s.CIRCLE;
  o.texts = s.CheckBox27;
  o.nameSearch = s.StrN;
  o.ucs = false;
  o.decimals = s.RoundOff;
  o.searchRadius = s.SizeTEXTAREA;
  o.radiusByDimscale = s.CheckBox25;
  o.layerFilter = s.CheckTextLayer;
  o.searchLayer = s.TextLayerName;
  return o;
}

struct SelectionWindow {
  Point3 a, b;
};

std::optional<SelectionWindow> WindowOption(const ParsedArguments& args) {
  const std::optional<std::u16string> text = args.Value(u"--window");
  if (!text) return std::nullopt;
  std::array<double, 4> v{};
  size_t start = 0;
  for (size_t k = 0; k < v.size(); ++k) {
    const size_t comma = text->find(u',', start);
    const bool last = k + 1 == v.size();
    if (last != (comma == std::u16string::npos)) throw UsageError({u"bad-window", {*text}});
    const std::optional<long double> number =
        ParseReal(text->substr(start, last ? std::u16string::npos : comma - start));
    if (!number || !std::isfinite(*number)) throw UsageError({u"bad-window-numbers", {*text}});
    v[k] = static_cast<double>(*number);
    start = comma + 1;
  }
  return SelectionWindow{{v[0], v[1], 0}, {v[2], v[3], 0}};
}

// The layers of every --layer, each of which may name several separated by commas.
std::vector<std::u16string> LayerOption(const ParsedArguments& args) {
  std::vector<std::u16string> layers;
  for (const std::u16string& value : args.Values(u"--layer")) {
    size_t start = 0;
    while (start <= value.size()) {
      size_t comma = value.find(u',', start);
      if (comma == std::u16string::npos) comma = value.size();
      if (comma > start) layers.push_back(value.substr(start, comma - start));
      start = comma + 1;
    }
  }
  if (args.Has(u"--layer") && layers.empty()) throw UsageError(BatchText(u"layer-needs-name"));
  return layers;
}

// What the user selects on screen: every entity on one of the layers, if any are named, that lies
// entirely inside the window, if one is given (a window selection, as a left-to-right drag).
std::vector<std::u16string> Selection(const standin::Drawing& drawing,
                                      const std::vector<std::u16string>& layers,
                                      const std::optional<SelectionWindow>& window) {
  std::vector<std::u16string> handles;
  handles.reserve(drawing.EntityCount());
  for (const standin::Entity& e : drawing.entities()) {
    if (!layers.empty() &&
        std::none_of(layers.begin(), layers.end(), [&](const auto& l) { return SameLayerName(l, e.layer); }))
      continue;
    if (window && !standin::InsideWindow(e, window->a, window->b)) continue;
    handles.push_back(e.handle);
  }
  return handles;
}

}  // namespace

int RunHarvestDrawing(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& drawingPath = OnlyPositional(args, u"DRAWING.dxf");
  const std::optional<SelectionWindow> window = WindowOption(args);
  const std::vector<std::u16string> layers = LayerOption(args);
  const PointListOptions options = PointListOptionsFrom(CommandSettings(args));

  standin::DxfContent content = standin::ReadDxfFile(drawingPath);
  if (!content.skipped.empty())
    Warn(io, {u"skipped-entities", {FormatInt(content.SkippedCount()), standin::SkippedKinds(content)}});

  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  standin::StandinCad cad(windows, automation);
  cad.Start();
  standin::ShowDxfContent(cad.drawing(), std::move(content));
  cad.SetDrawingName(std::filesystem::path(drawingPath).filename().u16string());
  cad.user().SelectEntities(Selection(cad.drawing(), layers, window));

  BatchUiHost ui(io.err, io.language);
  CommandLineChannel channel(windows, ui);
  CadSession session{windows, automation, ui, channel};
  GridTable list = NewPointList(1);
  HarvestedEntities harvested;
  bool building = false;
  HarvestHooks hooks;
  hooks.buildList = [&] { EntitiesToPointList(list, options, harvested, session, building); };
  const HarvestOutcome outcome = RunHarvest({HarvestTarget::PointList, false}, harvested, session, hooks);
  if (outcome.failed) return kBatchError;  // the window's "取得失敗", already said
  if (!outcome.reachedCad) throw BatchError(BatchText(u"drawing-not-opened"));
  if (!outcome.harvested) {
    Print(io.err, u"kelvo-batch: " + Say(io.language, {u"nothing-selected", {drawingPath}}) + u"\n");
    return kBatchNothing;
  }
  if (const std::u16string note = PassedOverNote(outcome); !note.empty()) Warn(io, note);
  PutRows(list, args, io);
  return LacksFirstX(list) ? kBatchNothing : kBatchOk;
}

}  // namespace kelvo
