/*
 * Checks the formatter and the parser of angle texts against each other and against tables of
 * expected values. The tables fix rounding, accepted spellings and refusals one direction at a
 * time; the last test then sends angles out as text and back in. Each case is traced by its text,
 * so a failure names the input.
 */
#include "geodesy/angle_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

// Takes magnitudes only, so a negative angle is written as -Dms(...): Dms(-36, 6, 0) would give
// -35.9, not -36.1.
double Dms(double d, double m, double s) {
  return d + m / 60 + s / 3600;
}

TEST(AngleText, ShowsDegreesMinutesSecondsAsTheAuthorityDoes) {
  const struct {
    double degrees;
    int decimals;
    std::string text;
  } cases[] = {
      {Dms(36, 6, 13.58925), 5, "36°06′13.58925″"},
      {Dms(140, 5, 16.27815), 5, "140°05′16.27815″"},
      // Seconds that round to 60 carry into the minute, and a minute of 60 into the degree.
      {Dms(35, 59, 59.999995), 5, "36°00′00.00000″"},
      {Dms(35, 59, 59.999994), 5, "35°59′59.99999″"},
      {Dms(35, 58, 59.999995), 5, "35°59′00.00000″"},
      {-Dms(0, 8, 59.915), 2, "-0°08′59.92″"},
      {-Dms(0, 0, 0.004), 2, "0°00′00.00″"},  // no minus before what rounds to zero
      {0.0, 0, "0°00′00″"},
      {std::nan(""), 5, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToUtf8(FormatDegreesMinutesSeconds(c.degrees, c.decimals)), c.text);
  }
}

TEST(AngleText, ReadsDecimalDegreesAndDegreesMinutesSeconds) {
  const struct {
    std::u16string text;
    double degrees;
  } cases[] = {
      {u"36.103774792", 36.103774792},
      {u" -0.5 ", -0.5},
      {u"36.1°", 36.1},
      {u"36°06′13.58925″", Dms(36, 6, 13.58925)},
      {u"36度06分13.58925秒", Dms(36, 6, 13.58925)},
      {u"36°6'13.58925\"", Dms(36, 6, 13.58925)},
      {u"36° 06′ 13.58925″", Dms(36, 6, 13.58925)},
      {u"36°06.5′", Dms(36, 6.5, 0)},
      {u"36度", 36},
      {u"３６度０６分１３．５８９２５秒", Dms(36, 6, 13.58925)},
      {u"北緯36°06′13.58925″", Dms(36, 6, 13.58925)},
      {u"南緯36°", -36},
      {u"西経0.5", -0.5},
      {u"N36.5", 36.5},
      {u"140.5E", 140.5},
      {u"140.5 W", -140.5},
      {u"−0°08′59.92″", -Dms(0, 8, 59.92)},
      {u"－1", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const std::optional<double> read = ParseAngle(c.text);
    // Stops the test at the first unread text, since dereferencing an empty optional below is
    // undefined.
    ASSERT_TRUE(read.has_value());
    // 1e-12 degrees is 3.6e-9 seconds, far finer than the fifth decimal of a second, yet leaves
    // room for floating-point rounding.
    EXPECT_NEAR(*read, c.degrees, 1e-12);
  }
}

TEST(AngleText, RefusesWhatIsNoAngle) {
  // A minute or second of 60 is refused here, though the formatter carries it.
  for (std::u16string text :
       {u"", u"  ", u"abc", u"36°60′", u"36°06′60″", u"36.5°06′", u"36°13″", u"36′", u"°", u"36°06′13″5",
        u"36 06 13", u"N-36", u"1e3", u"1.2.3", u"2000000", u"36°06′13.58925″N extra", u"--1", u"36,5"}) {
    SCOPED_TRACE(ToUtf8(text));
    EXPECT_EQ(ParseAngle(text), std::nullopt);
  }
}

// What the window shows reads back as the angle it shows.
TEST(AngleText, ReadsBackWhatItShows) {
  // No angle here has more than five decimals in its seconds, so formatting to five drops nothing.
  for (double degrees : {Dms(36, 6, 13.58925), -Dms(0, 8, 59.92), Dms(154, 0, 0.00001), 0.0}) {
    const std::u16string text = FormatDegreesMinutesSeconds(degrees, 5);
    SCOPED_TRACE(ToUtf8(text));
    EXPECT_NEAR(ParseAngle(text).value(), degrees, 1e-12);
  }
}

}  // namespace
}  // namespace kelvo
