#include "cadmodel/drawing_file.h"

#include "base/numbers.h"

namespace kelvo::standin {

void ShowDxfContent(Drawing& drawing, DxfContent content) {
  drawing.Clear();
  for (const auto& layer : content.layers) drawing.SetLayerColor(layer, content.layerColors[layer]);
  for (auto& e : content.entities) drawing.Add(std::move(e));
  if (content.dimscale && *content.dimscale > 0)
    drawing.SetVariable(u"DIMSCALE", Variant::Real(*content.dimscale));
  drawing.SetPointVariable(u"INSBASE", content.base);
}

std::u16string SkippedKinds(const DxfContent& content) {
  std::u16string kinds;
  for (const auto& [type, count] : content.skipped) {
    if (!kinds.empty()) kinds += u", ";
    kinds += type + u" " + FormatInt(count);
  }
  return kinds;
}

std::u16string SkippedEntitiesNote(const DxfContent& content) {
  if (content.skipped.empty()) return {};
  return FormatInt(content.SkippedCount()) + u" 個の図形を読み飛ばしました (" + SkippedKinds(content) + u")";
}

}  // namespace kelvo::standin
