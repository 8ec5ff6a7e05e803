/*
 * Pins down how numbers become text and how typed text becomes numbers. Most tests run a table of
 * inputs with the exact result wanted; the strict parsers answer std::nullopt for text they
 * refuse, while ReadReal and ReadInt turn such text into 0 and ParseProfileInt into the caller's
 * default. The two directions meet where values read by ReadReal are passed to FormatFixed, so a
 * loss of precision in either shows up there. Reading of reals is also compared bit by bit with
 * strtold over a large set of generated texts.
 */
#include "base/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace kelvo {
namespace {

TEST(FormatFixed, RoundsHalvesAwayFromZero) {
  struct Case {
    long double value;
    int decimals;
    std::u16string text;
  };
  // 2.5 and 0.125 are exact in binary and so are true ties: rounding half to even would give 2 and
  // 0.12 instead of 3 and 0.13. With 9.995 the carry runs through every digit and lengthens the
  // integer part.
  const Case cases[] = {
      {2.5L, 0, u"3"},
      {-2.5L, 0, u"-3"},
      {3.5L, 0, u"4"},
      {0.5L, 0, u"1"},
      {-0.125L, 2, u"-0.13"},
      {0.125L, 2, u"0.13"},
      {1.0L, 3, u"1.000"},
      {0.0L, 2, u"0.00"},
      {-0.0L, 2, u"0.00"},
      {-0.004L, 2, u"0.00"},  // rounds to zero: no minus sign
      {0.005L, 2, u"0.01"},
      {0.0005L, 2, u"0.00"},
      {9.995L, 2, u"10.00"},
      {999.9996L, 3, u"1000.000"},
      {123456.789L, 0, u"123457"},
      {-45678.123456789L, 8, u"-45678.12345679"},
      {1e20L, 1, u"100000000000000000000.0"},
      {2.5L, -1, u"3"},  // negative decimals count as none
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.value));
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
  }
}

// Values read from typed text round as the text reads, not as their nearest binary value.
TEST(FormatFixed, RoundsTypedDecimalsAsWritten) {
  // 2.675 has no exact binary form. The nearest double is about 2.67499999999999982 and would give
  // 2.67; the value read in extended precision is 2.67500000000000000 to 18 digits, so its 5
  // rounds up to 2.68. Passing these values through a double would break the test.
  const char16_t* texts[] = {u"2.675", u"1.005", u"0.285", u"-1.115", u"12.345"};
  const char16_t* rounded[] = {u"2.68", u"1.01", u"0.29", u"-1.12", u"12.35"};
  for (size_t i = 0; i < std::size(texts); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(FormatFixed(ReadReal(texts[i]), 2), rounded[i]);
  }
}

TEST(FormatFixed, F8AndNonFiniteValues) {
  EXPECT_EQ(FormatF8(-12345.6789L), u"-12345.67890000");
  EXPECT_EQ(FormatF8(1.0L / 3), u"0.33333333");
  EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 2), u"NAN");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<long double>::infinity(), 2), u"-INF");
  // The largest extended value is about 1.19e4932, which takes 4933 digits: large values are
  // written out in full, never with an exponent, so no fixed small buffer can hold the result.
  EXPECT_EQ(FormatFixed(std::numeric_limits<long double>::max(), 0).size(), 4933u);
}

TEST(FormatG, ShortestOfAtMost15SignificantDigits) {
  struct Case {
    double value;
    std::u16string text;
  };
  // 0.1 + 0.2 is 0.30000000000000004 as a double; cut to 15 digits it leaves only trailing zeros
  // after the 3, and these are dropped. The form changes at both ends of the range: 15 integer
  // digits are still written plainly while 1e15 takes an exponent, and 0.0001 is plain while
  // 0.00001 is not.
  const Case cases[] = {
      {5, u"5"},
      {2.5, u"2.5"},
      {250, u"250"},
      {1.8, u"1.8"},
      {-0.75, u"-0.75"},
      {0.1 + 0.2, u"0.3"},
      {1.0 / 3, u"0.333333333333333"},
      {123456789012345.0, u"123456789012345"},
      {1e15, u"1E15"},
      {1e20, u"1E20"},
      {1.5e-7, u"1.5E-7"},
      {0.0001, u"0.0001"},
      {0.00001, u"1E-5"},
      {0.0, u"0"},
      {-0.0, u"0"},
      {std::numeric_limits<double>::infinity(), u"INF"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(FormatG(c.value), c.text);
  }
}

TEST(FormatInt, Extremes) {
  EXPECT_EQ(FormatInt(0), u"0");
  EXPECT_EQ(FormatInt(-42), u"-42");
  // The magnitude of INT64_MIN does not fit in int64_t, so negating the value before writing its
  // digits would overflow.
  EXPECT_EQ(FormatInt(INT64_MIN), u"-9223372036854775808");
}

TEST(ParseReal, LenientReading) {
  struct Case {
    std::u16string text;
    std::optional<long double> value;
  };
  // The whole text must be a number: "1e" is refused rather than read as 1. strtold by itself
  // would accept "0x10", "nan" and "inf", so handing the text straight to it would not do.
  const Case cases[] = {
      {u"12.5", 12.5L},        {u"  -3.25\t", -3.25L},
      {u"\r\n+7\r\n", 7.0L},   {u"1.", 1.0L},
      {u".5", 0.5L},           {u"1e3", 1000.0L},
      {u"-2.5E-1", -0.25L},    {u"", std::nullopt},
      {u"   ", std::nullopt},  {u".", std::nullopt},
      {u"-", std::nullopt},    {u"1e", std::nullopt},
      {u"1,5", std::nullopt},  // the decimal separator is always "."
      {u"12a", std::nullopt},  {u"1 2", std::nullopt},
      {u"0x10", std::nullopt}, {u"1e99999", std::nullopt},  // beyond the range
      {u"nan", std::nullopt},  {u"inf", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(ParseReal(c.text), c.value);
  }
  // A caller of ReadReal cannot tell this result from a typed 0; ParseReal keeps the two apart.
  EXPECT_EQ(ReadReal(u"abc"), 0.0L);
  EXPECT_EQ(ReadReal(u" 4.5 "), 4.5L);
}

// What a Japanese input method types in full width reads as the number it shows; other wide
// characters stay what they are.
TEST(ParseReal, ReadsFullWidthDigitsSignsAndPointAsTheirAsciiForms) {
  struct Case {
    std::u16string text;
    std::optional<long double> value;
  };
  const Case cases[] = {
      {u"－３５１４６．２３７", -35146.237L},
      {u"＋１２", 12.0L},
      {u"１２.５", 12.5L},  // mixed widths
      {u"\u2212"
       u"3.25",
       -3.25L},  // the minus sign of typeset text
      {u" ７ ", 7.0L},
      {u"１ｅ３", std::nullopt},  // a full-width letter is no exponent
      {u"１，５", std::nullopt},  // nor a full-width comma a point
      {u"\u3000"
       u"１",
       std::nullopt},  // nor an ideographic space a blank
      {u"－", std::nullopt},
  };
  // Traced by index, since these characters do not survive the narrowing to char that the other
  // tests use.
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ParseReal(cases[i].text), cases[i].value);
  }
  std::u16string room;
  EXPECT_EQ(AsciiNumberForms(u"測点１－２", room), u"測点1-2");
  const std::u16string_view ascii = u"12.5";
  // The same pointer comes back, so the result is a view into the input and must not outlive it.
  EXPECT_EQ(AsciiNumberForms(ascii, room).data(), ascii.data());  // no copy
}

// Texts of up to 19 significant digits are rounded by integer arithmetic rather than by strtold;
// the value must be the same bits, ties and the ends of that reach included.
TEST(ParseReal, GivesWhatStrtoldGivesForEveryShapeOfText) {
  std::mt19937_64 random(17);
  // 18446744073709551615 is 2^64 - 1, the largest integer a 64-bit significand holds;
  // 18446744073709551617 lies halfway between 2^64 and 2^64 + 2 and goes to the even neighbour,
  // 2^64.
  std::vector<std::string> texts = {"0.1",
                                    "-0",
                                    "-0.000",
                                    "9999999999999999999",
                                    "10000000000000000000",
                                    "18446744073709551615",
                                    "18446744073709551617",
                                    "1e-19",
                                    "1e19",
                                    "9.999999999999999999e19",
                                    "0.5000000000000000001",
                                    "4611686018427387905",
                                    "2.675",
                                    "-29999.123",
                                    "1e-20",
                                    "123456789.0123456789",
                                    "0000.0001e0"};
  // Halfway cases between two neighbours of the extended type, which round to the even one.
  for (const char* tie :
       {"9223372036854775809", "9223372036854775811", "36893488147419103233", "1.8446744073709551617e19"})
    texts.emplace_back(tie);
  for (int n = 0; n < 200000; ++n) {
    std::string text = random() % 2 ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 20);
    // A point at 0 or at `digits` is never written, so both give a whole number; 3 digits with
    // point 1 give a text such as "4.07".
    const int point = static_cast<int>(random() % (digits + 1));
    for (int d = 0; d < digits; ++d) {
      if (d == point && d > 0) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 50) - 25);
    texts.push_back(text);
  }
  // The bytes that hold the value (the extended type pads 10 bytes to 16).
  constexpr size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  for (const std::string& text : texts) {
    // strtold follows the C locale's decimal separator, so the comparison relies on that being a
    // point.
    const long double expected = std::strtold(text.c_str(), nullptr);
    const std::optional<long double> read = ParseReal(std::u16string(text.begin(), text.end()));
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_EQ(std::memcmp(&*read, &expected, kValueBytes), 0) << text;  // the sign of zero included
  }
}

TEST(ParseInt, DecimalWithin32Bits) {
  struct Case {
    std::u16string text;
    std::optional<int32_t> value;
  };
  // Twenty nines exceed even 64 bits, so overflow has to be noticed while the digits are gathered,
  // not afterwards.
  const Case cases[] = {
      {u"42", 42},
      {u" -17 ", -17},
      {u"+3", 3},
      {u"007", 7},
      {u"2147483647", INT32_MAX},
      {u"-2147483648", INT32_MIN},
      {u"2147483648", std::nullopt},
      {u"-2147483649", std::nullopt},
      {u"99999999999999999999", std::nullopt},
      {u"1.0", std::nullopt},
      {u"$A", std::nullopt},
      {u"", std::nullopt},
      {u"-", std::nullopt},
      {u"abc", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(ParseInt(c.text), c.value);
  }
  EXPECT_EQ(ReadInt(u"x"), 0);
}

TEST(ParseProfileInt, DecimalOrHexadecimalElseDefault) {
  struct Case {
    std::u16string text;
    int32_t value;
  };
  // No case reads as -99, so a refused text cannot be mistaken for one that was read.
  const int32_t kDefault = -99;
  // Hexadecimal digits may fill all 32 bits and are taken as a two's complement pattern, so
  // $FFFFFFFF is -1, whereas decimal 2147483648 is out of range. $100000000 needs a 33rd bit and
  // gives the default.
  const Case cases[] = {
      {u"10", 10},
      {u"-5", -5},
      {u"  12 ", 12},
      {u"$A", 10},
      {u"$a", 10},
      {u"0x10", 16},
      {u"0X1f", 31},
      {u"$FFFFFFFF", -1},
      {u"-$80000000", INT32_MIN},
      {u"-0x10", -16},
      {u"x", kDefault},
      {u"x10", kDefault},
      {u"$", kDefault},
      {u"0x", kDefault},
      {u"$G", kDefault},
      {u"12abc", kDefault},
      {u"", kDefault},
      {u"yes", kDefault},
      {u"2147483648", kDefault},
      {u"$100000000", kDefault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_EQ(ParseProfileInt(c.text, kDefault), c.value);
  }
}

TEST(TrimBlanks, RemovesBlanksAndControlCharactersAtBothEnds) {
  // The blank between a and b stays: only the ends are trimmed.
  EXPECT_EQ(TrimBlanks(u" \t a b \r\n"), u"a b");
  EXPECT_EQ(TrimBlanks(u"   "), u"");
  EXPECT_EQ(TrimBlanks(u"\u3000x\u3000"), u"\u3000x\u3000");  // an ideographic space is text
}

}  // namespace
}  // namespace kelvo
