/*
 * Checks how an area given as decimal text is shortened for the two land categories, and how
 * category names are read and written back. Digits are dropped, not rounded: 123.999999 becomes
 * 123.99 for Residential and 123 for Other.
 */
#include "area/registered_area.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

TEST(RegisteredArea, CutsAsTheRegistryDoesForEachLandCategory) {
  const struct {
    std::u16string area;
    std::string residential, other;
  } cases[] = {
      // Other land above 10 m² loses everything below 1 m²; 10 m² and less keep 1/100 m².
      {u"10.009", "10.00", "10"},       {u"10.00", "10.00", "10.00"}, {u"10.0000001", "10.00", "10"},
      {u"10.01", "10.01", "10"},        {u"9.999", "9.99", "9.99"},   {u"123.456", "123.45", "123"},
      {u"123.999999", "123.99", "123"}, {u"0.004", "0.00", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.area));
    // Parsing the text instead of a floating literal keeps 10.0000001 above 10, so Other gives 10,
    // while 10.00 keeps its two decimals.
    const ExactDecimal area = ExactDecimal::Parse(c.area).value();
    EXPECT_EQ(ToUtf8(RegisteredArea(area, LandCategory::Residential).Text()), c.residential);
    EXPECT_EQ(ToUtf8(RegisteredArea(area, LandCategory::Other).Text()), c.other);
  }
}

TEST(RegisteredArea, NamesTheCategoriesAsTheSurveyorWritesThem) {
  EXPECT_EQ(ParseLandCategory(u"宅地"), LandCategory::Residential);
  EXPECT_EQ(ParseLandCategory(u"鉱泉地"), LandCategory::Residential);
  EXPECT_EQ(ParseLandCategory(u"その他"), LandCategory::Other);
  // A name outside the two categories gives no value instead of falling back to Other.
  EXPECT_EQ(ParseLandCategory(u"田"), std::nullopt);
  EXPECT_EQ(LandCategoryName(LandCategory::Other), u"その他");
}

}  // namespace
}  // namespace kelvo
