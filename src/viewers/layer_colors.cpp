#include "viewers/layer_colors.h"

#include <array>
#include <cstdlib>

namespace kelvo::standin {

using cadmodel::Drawing;
using cadmodel::Entity;
namespace {

// Colour numbers 1 to 7 of the CAD: red, yellow, green, cyan, blue, magenta, white.
const std::array<QColor, 7> kIndexColors = {QColor(255, 80, 80),  QColor(255, 255, 0),  QColor(0, 230, 0),
                                            QColor(0, 230, 230),  QColor(90, 120, 255), QColor(255, 0, 255),
                                            QColor(240, 240, 240)};

const std::array<QColor, 10> kLayerPalette = {
    QColor(255, 210, 80),  QColor(0, 220, 220),   QColor(120, 230, 120), QColor(255, 120, 200),
    QColor(255, 150, 60),  QColor(150, 170, 255), QColor(230, 230, 120), QColor(190, 140, 255),
    QColor(120, 200, 255), QColor(255, 130, 130)};

bool SameName(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

QColor LayerColor(std::u16string_view layer, const Drawing& drawing) {
  // A layer coloured by its file shows that colour where it is one of the first seven.
  if (const std::optional<int> own = drawing.LayerColor(layer)) {
    const int number = std::abs(*own);
    if (number >= 1 && number <= 7) return kIndexColors[static_cast<size_t>(number - 1)];
  }
  if (layer == u"0") return kIndexColors[6];
  const auto& layers = drawing.layers();
  size_t place = 0;
  for (const auto& name : layers) {
    if (name == u"0") continue;
    if (SameName(name, layer)) return kLayerPalette[place % kLayerPalette.size()];
    ++place;
  }
  // A layer missing from the table still keeps one colour.
  return kLayerPalette[std::hash<std::u16string_view>{}(layer) % kLayerPalette.size()];
}

QColor EntityColor(const Entity& entity, const Drawing& drawing) {
  if (entity.color >= 1 && entity.color <= 7) return kIndexColors[static_cast<size_t>(entity.color - 1)];
  return LayerColor(entity.layer, drawing);
}

}  // namespace kelvo::standin
