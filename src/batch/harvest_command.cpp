// harvest: the point list that "CADから" makes of a drawing, without a CAD. The drawing's entities
// are read into Kelvo's CAD model as the file gives them, those that --layer and --window leave
// are harvested straight from the model into the window's lists (as the window's harvest reads the
// same entities from the stand-in CAD), and the window's own list building runs on them.

#include <array>
#include <cmath>

#include "base/numbers.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "batch/batch_ui_host.h"
#include "batch/point_list_file.h"
#include "cadmodel/drawing_file.h"
#include "cadmodel/entity_selection.h"
#include "reading/entities_to_list.h"
#include "reading/harvest.h"
#include "reading/model_entity_source.h"
#include "settings/options_from_settings.h"

namespace kelvo {
namespace {

using cadmodel::SelectionWindow;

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

}  // namespace

int RunHarvestDrawing(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& drawingPath = OnlyPositional(args, u"DRAWING.dxf");
  const std::optional<SelectionWindow> window = WindowOption(args);
  const std::vector<std::u16string> layers = LayerOption(args);
  PointListOptions options = PointListOptionsFrom(CommandSettings(args));
  options.ucs = false;  // a drawing from a file has no user coordinate system of its own

  // Every entity named as the drawing opened in the model names it, so that the lists are those of
  // the window's harvest to the polylines' handles.
  DxfFileSummary file;
  ModelEntitySource source(
      [&](const std::function<void(const cadmodel::Entity&)>& each) {
        cadmodel::HandleSequence handles;
        file = cadmodel::ReadDrawingFileEntities(drawingPath, [&](cadmodel::Entity&& e) {
          e.handle = handles.Next();
          each(e);
        });
      },
      {layers, window});
  HarvestedEntities harvested;
  HarvestOutcome outcome;
  outcome.passedOverMText = source.Harvest(harvested);
  if (!file.skipped.empty())
    Warn(io, {u"skipped-entities", {FormatInt(file.SkippedCount()), cadmodel::SkippedKinds(file.skipped)}});
  if (source.selected() == 0) {
    Print(io.err, u"kelvo-batch: " + Say(io.language, {u"nothing-selected", {drawingPath}}) + u"\n");
    return kBatchNothing;
  }

  BatchUiHost ui(io.err, io.language);
  GridTable list = NewPointList(1);
  // The drawing's DIMSCALE as the model holds it: 1 unless the file gives a positive one.
  const double dimscale = file.dimscale && *file.dimscale > 0 ? *file.dimscale : 1.0;
  BuildPointList(list, options, harvested, options.radiusByDimscale ? dimscale : 1.0, ui);
  if (const std::u16string note = PassedOverNote(outcome); !note.empty()) Warn(io, note);
  PutRows(list, args, io);
  return LacksFirstX(list) ? kBatchNothing : kBatchOk;
}

}  // namespace kelvo
