#pragma once
// The registered area (地積) of a parcel from its computed area, as the land registry rounds it:
// residential land and mineral-spring land are cut below 1/100 m²; other land is cut below 1 m²,
// except an area of 10 m² or less, which is cut below 1/100 m².

#include <optional>
#include <string_view>

#include "area/exact_decimal.h"

namespace kelvo {

enum class LandCategory {
  Residential,  // 宅地 and 鉱泉地
  Other,        // その他
};

ExactDecimal RegisteredArea(const ExactDecimal& area, LandCategory category);

// "宅地" (or "鉱泉地") and "その他"; no value for another text.
std::optional<LandCategory> ParseLandCategory(std::u16string_view text);
std::u16string_view LandCategoryName(LandCategory category);

}  // namespace kelvo
