/*
 * Pins down ExactDecimal mostly as text in and text out: parsing keeps the decimals given,
 * arithmetic carries them along, and rounding sets how many are shown. Parse refuses in two ways,
 * with an empty result for text that is not a number and with DigitsOverflow for a number it
 * cannot hold.
 */
#include "area/exact_decimal.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

std::string Text(const ExactDecimal& d) {
  return ToUtf8(d.Text());
}
ExactDecimal D(std::u16string_view text) {
  return ExactDecimal::Parse(text).value();
}

TEST(ExactDecimal, ReadsCellsKeepingEveryDigitGiven) {
  const struct {
    std::u16string cell;
    std::string text;
  } cases[] = {
      {u"12.340", "12.340"},
      {u" -0.5 ", "-0.5"},
      {u"+7", "7"},
      {u"5.", "5"},
      {u".25", "0.25"},
      {u"1.5E3", "1500"},
      {u"125e-2", "1.25"},
      {u"-0.000", "0.000"},
      {u"-35412.318", "-35412.318"},
      {u"－３５１４６．２３７", "-35146.237"},  // typed in full width
  };
  // Zero loses its sign but keeps its decimals, so -0.000 reads as 0.000. An exponent moves the
  // point: 125e-2 has two decimals, 1.5E3 none.
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.cell));
    EXPECT_EQ(Text(D(c.cell)), c.text);
  }
  for (std::u16string_view notANumber : {u"", u"  ", u"abc", u"1,5", u"1.2.3", u"-", u"1e", u"12m", u"."}) {
    SCOPED_TRACE(ToUtf8(notANumber));
    EXPECT_FALSE(ExactDecimal::Parse(notANumber));
  }
}

TEST(ExactDecimal, RefusesDigitsBeyondItsRangeInsteadOfWrapping) {
  EXPECT_THROW(ExactDecimal::Parse(u"1234567890123456789012345678901234567890"), DigitsOverflow);
  EXPECT_THROW(ExactDecimal::Parse(u"1e60"), DigitsOverflow);
  EXPECT_THROW(ExactDecimal::Parse(u"1e-40"), DigitsOverflow);
  const ExactDecimal big = D(u"123456789012345678901");
  // Each factor fits with its 21 digits, but the product would need 41.
  EXPECT_THROW(big * big, DigitsOverflow);
  EXPECT_EQ(Text(D(u"1234567890.123") * D(u"-987654321.987")), "-1219326312466352679.034401");
}

TEST(ExactDecimal, AddsSubtractsAndHalvesWithoutLosingADigit) {
  EXPECT_EQ(Text(D(u"0.1") + D(u"0.2")), "0.3");
  EXPECT_EQ(Text(D(u"12094.662") - D(u"12131.117")), "-36.455");
  // Half gives one decimal more than it was given, even where that digit is 0: six decimals become
  // seven here, and -3 becomes -1.5.
  EXPECT_EQ(Text(D(u"2220.833758").Half()), "1110.4168790");
  EXPECT_EQ(Text(D(u"-3").Half()), "-1.5");
  EXPECT_EQ(Text(D(u"-2.5").Abs()), "2.5");
  EXPECT_TRUE(D(u"100.0") == D(u"100"));
  EXPECT_TRUE(D(u"9.99") < D(u"10"));
}

TEST(ExactDecimal, RoundsHalvesAwayFromZeroAndTruncatesTowardZero) {
  const struct {
    std::u16string value;
    int decimals;
    std::string rounded, truncated;
  } cases[] = {
      {u"2.5", 0, "3", "2"},
      {u"-2.5", 0, "-3", "-2"},
      {u"1.2345", 3, "1.235", "1.234"},
      {u"-1.2344", 3, "-1.234", "-1.234"},
      {u"7.1", 3, "7.100", "7.100"},
      {u"0.0004", 3, "0.000", "0.000"},
  };
  // Both results have exactly the decimals asked for, so 7.1 is padded to 7.100 and 0.0004 ends as
  // 0.000.
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.value) + " to " + std::to_string(c.decimals));
    EXPECT_EQ(Text(D(c.value).Rounded(c.decimals)), c.rounded);
    EXPECT_EQ(Text(D(c.value).Truncated(c.decimals)), c.truncated);
  }
}

// The reading of plain digits from a grid's bytes is a shortcut: where it gives a value, the
// value and its scale are Parse's; anything else is left to Parse.
TEST(ExactDecimal, PlainDigitsReadAsParseReadsThemAndNothingElse) {
  // Digits on both sides of the 18 that are read in 64 bits.
  for (const std::string text :
       {"0", "-0", "+7", "12.5", "-35412.318", ".5", "5.", "1.500", "-.25",
        "123456789012345678901234567890123456", "000.000", "999999999999999999", "-99999999999999999.9",
        "9999999999999999999", "1234567890.123456789", "-0000000000000000001"}) {
    SCOPED_TRACE(text);
    const auto plain = ExactDecimal::ParsePlainDigits(text);
    const auto general = ExactDecimal::Parse(FromUtf8(text));
    ASSERT_TRUE(plain && general);
    // Equality ignores the scale, as 100.0 and 100 showed above, so units and scale are compared
    // one by one.
    EXPECT_EQ(plain->units(), general->units());
    EXPECT_EQ(plain->scale(), general->scale());
  }
  // Some of these are numbers to Parse, such as 1e3 or a digit with a space beside it; the
  // shortcut still has to decline them. The last has 37 digits, one more than the longest accepted
  // above.
  for (const std::string text : {"", "-", "+", ".", "1e3", " 1", "1 ", "1.2.3", "--1", "1-", "\xEF\xBC\x91",
                                 "1234567890123456789012345678901234567"})
    EXPECT_FALSE(ExactDecimal::ParsePlainDigits(text)) << text;
}

}  // namespace
}  // namespace kelvo
