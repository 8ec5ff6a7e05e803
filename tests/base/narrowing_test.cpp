// Sizes read in extended precision and handed on as double: what does not fit is refused.

#include "base/narrowing.h"

#include <gtest/gtest.h>

#include <limits>

#include "base/errors.h"

namespace kelvo {
namespace {

TEST(NarrowToDouble, RefusesWhatADoubleCannotHold) {
  // Both lie within the range of an 80-bit extended type but outside that of a double, whose
  // largest value is about 1.8e308; as doubles they would turn into infinity and 0.
  const long double big = 1e4000L, tiny = 1e-4000L;
  EXPECT_EQ(NarrowToDouble(2.5L), 2.5);
  EXPECT_EQ(NarrowToDouble(0.0L), 0.0);
  // The comparison holds for either sign of zero, so the sign of the result is left open.
  EXPECT_EQ(NarrowToDouble(-0.0L), 0.0);
  EXPECT_EQ(NarrowToDouble(1e308L), 1e308);
  EXPECT_EQ(NarrowToDouble(big), std::nullopt);
  EXPECT_EQ(NarrowToDouble(-big), std::nullopt);
  EXPECT_EQ(NarrowToDouble(tiny), std::nullopt) << "not 0, but 0 as a double";
  EXPECT_EQ(NarrowToDouble(std::numeric_limits<long double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(NarrowToDouble(std::numeric_limits<long double>::infinity()), std::nullopt);
}

TEST(ReadSizeNumber, ReadsLenientlyAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(ReadSizeNumber(u" 2.5 "), 2.5);
  EXPECT_EQ(ReadSizeNumber(u"abc"), 0.0) << "not a number reads as 0, as everywhere";
  EXPECT_EQ(ReadSizeNumber(u""), 0.0);
  // Each of these is a well-formed number, so the exception comes from its size alone, unlike
  // u"abc" above, which quietly reads as 0.
  for (const char16_t* text : {u"1e400", u"-1e400", u"1e-4000", u" 1e4000 "}) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(text)));
    try {
      ReadSizeNumber(text);
      ADD_FAILURE() << "accepted";
    } catch (const ConversionError& e) {
      EXPECT_NE(e.message().find(u"は扱える数値の範囲を超えています"), std::u16string::npos);
    }
  }
}

}  // namespace
}  // namespace kelvo
