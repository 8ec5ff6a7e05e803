/*
 * Cuts a parcel's computed area to its registered precision by category, and converts categories
 * to and from their names.
 */
#include "area/registered_area.h"

namespace kelvo {

ExactDecimal RegisteredArea(const ExactDecimal& area, LandCategory category) {
  const ExactDecimal magnitude = area.Abs();
  // The bound is strict: 10 keeps two decimals, while 10.005 already exceeds it and becomes 10.
  if (category == LandCategory::Other && ExactDecimal(10, 0) < magnitude) return magnitude.Truncated(0);
  return magnitude.Truncated(2);
}

std::optional<LandCategory> ParseLandCategory(std::u16string_view text) {
  if (text == u"宅地" || text == u"鉱泉地") return LandCategory::Residential;
  if (text == u"その他") return LandCategory::Other;
  return std::nullopt;
}

std::u16string_view LandCategoryName(LandCategory category) {
  return category == LandCategory::Residential ? u"宅地" : u"その他";
}

}  // namespace kelvo
