#include "cadmodel/drawing_file.h"

#include "base/numbers.h"
#include "cadmodel/entities_from_dxf.h"

namespace kelvo::cadmodel {
namespace {

DrawingContent ReadWhole(DxfTagReader& file) {
  DrawingContent content;
  EntitiesFromDxf entities([&content](Entity&& e) { content.entities.push_back(std::move(e)); });
  DxfFileSummary summary = ReadDxf(file, entities);
  content.layers = std::move(summary.layers);
  content.layerColors = std::move(summary.layerColors);
  content.base = ModelPoint(summary.base);
  content.dimscale = summary.dimscale;
  content.skipped = std::move(summary.skipped);
  return content;
}

}  // namespace

int DrawingContent::SkippedCount() const {
  int count = 0;
  for (const auto& [type, n] : skipped) count += n;
  return count;
}

DrawingContent ReadDrawing(std::string_view bytes) {
  DxfTagReader file(bytes);
  return ReadWhole(file);
}

DrawingContent ReadDrawingFile(const std::u16string& path) {
  DxfTagReader file(path);
  return ReadWhole(file);
}

DxfFileSummary ReadDrawingFileEntities(const std::u16string& path,
                                       const std::function<void(Entity&&)>& take) {
  DxfTagReader file(path);
  EntitiesFromDxf entities(take);
  return ReadDxf(file, entities);
}

void ShowDrawingContent(Drawing& drawing, DrawingContent content) {
  drawing.Clear();
  for (const auto& layer : content.layers) drawing.SetLayerColor(layer, content.layerColors[layer]);
  for (auto& e : content.entities) drawing.Add(std::move(e));
  if (content.dimscale && *content.dimscale > 0) drawing.SetVariable(u"DIMSCALE", *content.dimscale);
  drawing.SetPointVariable(u"INSBASE", content.base);
}

std::u16string SkippedKinds(const std::map<std::u16string, int>& skipped) {
  std::u16string kinds;
  for (const auto& [type, count] : skipped) {
    if (!kinds.empty()) kinds += u", ";
    kinds += type + u" " + FormatInt(count);
  }
  return kinds;
}

std::u16string SkippedEntitiesNote(const DrawingContent& content) {
  if (content.skipped.empty()) return {};
  return FormatInt(content.SkippedCount()) + u" 個の図形を読み飛ばしました (" +
         SkippedKinds(content.skipped) + u")";
}

}  // namespace kelvo::cadmodel
