/*
 * Accepts an entity when its layer is listed, ignoring ASCII case, and it lies wholly inside the
 * window; an empty list or absent window sets no limit.
 */
#include "cadmodel/entity_selection.h"

#include <algorithm>

#include "base/ascii_case.h"
#include "cadmodel/drawing_geometry.h"

namespace kelvo::cadmodel {

bool EntitySelection::Selects(const Entity& e) const {
  if (!layers.empty() && std::none_of(layers.begin(), layers.end(),
                                      [&](const auto& l) { return EqualsIgnoringAsciiCase(l, e.layer); }))
    return false;
  return !window || InsideWindow(e, window->a, window->b);
}

}  // namespace kelvo::cadmodel
