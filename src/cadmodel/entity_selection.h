#pragma once
// Selection by layer and by window: the entities on one of the layers named (every layer when none
// is), that lie entirely inside the window (everywhere without one), as a window selection dragged
// from left to right takes them.

#include <optional>
#include <string>
#include <vector>

#include "cadmodel/entity.h"

namespace kelvo::cadmodel {

struct SelectionWindow {
  Point3 a, b;  // opposite corners; x and y count
};

struct EntitySelection {
  std::vector<std::u16string> layers;  // any case of ASCII letters
  std::optional<SelectionWindow> window;

  bool Selects(const Entity& e) const;
};

}  // namespace kelvo::cadmodel
