/*
 * Checks the text that CoordinateDividedBy1000 returns for plain, signed, exponent and full-width
 * numbers, for texts that are no number, and for what CoordinateTimes1000 has written.
 */
#include "sima/coordinate_divided_by_1000.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "sima/coordinate_times_1000.h"

namespace kelvo {
namespace {

TEST(CoordinateDividedBy1000, MovesTheDecimalPointWithoutLosingADigit) {
  struct Case {
    std::u16string_view field, expected;
  } cases[] = {
      {u"12345", u"12.345"},
      {u"123.4", u"0.1234"},
      {u"5.0", u"0.005"},
      {u"-1234567.8", u"-1234.5678"},
      {u"-500", u"-0.500"},
      {u"100", u"0.100"},
      {u"0.0001", u"0.0000001"},
      {u"123456789012.345678", u"123456789.012345678"},  // beyond what a double keeps
      {u"3000000000", u"3000000.000"},                   // beyond 32 bits
      {u"  2000 ", u"2.000"},
      {u"+7", u"0.007"},
      {u".5", u"0.0005"},
      {u"5.", u"0.005"},
      {u"1200.000", u"1.200"},
      {u"1.5E3", u"1.500"},
      {u"25e-1", u"0.0025"},
      {u"-0", u"0.000"},
      {u"-0.000", u"0.000"},
      {u"0", u"0.000"},
      {u"－１２３４５．６", u"-12.3456"},  // typed in full width
  };
  for (const Case& c : cases)
    EXPECT_EQ(CoordinateDividedBy1000(c.field), c.expected) << ToUtf8(std::u16string(c.field));
}

// 1e99999 is well formed but far beyond a double, and counts as zero like the rest.
TEST(CoordinateDividedBy1000, ATextThatIsNoNumberCountsAsZero) {
  for (std::u16string_view field :
       {u"", u" ", u"x", u"12a", u"1.2.3", u"--1", u"1e", u"1e+", u".", u"1,5", u"1e99999"})
    EXPECT_EQ(CoordinateDividedBy1000(field), u"0.000") << ToUtf8(std::u16string(field));
}

// The samples have three decimals or more, because a shorter text such as 1.5 would come back
// padded as 1.500.
TEST(CoordinateDividedBy1000, UndoesTheReadersTimes1000) {
  for (std::u16string_view metres :
       {u"12.345", u"-67.890", u"0.001", u"12.3456", u"-1234.5678", u"98765.4321", u"0.000"})
    EXPECT_EQ(CoordinateDividedBy1000(CoordinateTimes1000(metres)), metres) << ToUtf8(std::u16string(metres));
}

}  // namespace
}  // namespace kelvo
