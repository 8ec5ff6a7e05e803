/*
 * Holds CoordinateTimes1000 to the text that the long way through a number gives: read the field,
 * multiply, format. Reference computes that text for a fixed list of fields and for 200000 random
 * ones; full-width texts are compared with written-out results instead.
 */
#include "sima/coordinate_times_1000.h"

#include <gtest/gtest.h>

#include <random>

#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// The product is brought to a double before it is formatted, so the digits of the expected text
// are those a double yields.
std::u16string Reference(std::u16string_view field) {
  return FormatG(static_cast<double>(ReadReal(field) * 1000));
}

TEST(CoordinateTimes1000, WritesWhatReadingAndWritingTheNumberWrites) {
  const char16_t* fields[] = {u"-12345.678",
                              u"54321.123",
                              u"12.345",
                              u"  1.5 ",
                              u"+2.25",
                              u"-0",
                              u"0",
                              u"0.000",
                              u"007.5",
                              u".5",
                              u"1.",
                              u"-.125",
                              u"0.0001",
                              u"0.000001",
                              u"0.0000001",
                              u"123456789012",
                              u"1234567890123",
                              u"123456789012345",
                              u"0.123456789012345",
                              u"1.234567890123456",
                              u"99999.9999999999999",
                              u"100.000000000000000",
                              u"1e3",
                              u"1E-2",
                              u"",
                              u"abc",
                              u"1.2.3",
                              u"- 5",
                              u"12,5",
                              u"１２",
                              u"-00012.3400",
                              u"1000000000000000",
                              u"0.00000000001"};
  for (const char16_t* field : fields)
    EXPECT_EQ(CoordinateTimes1000(field), Reference(field)) << ToUtf8(field);
}

// Fifteen significant digits must come through with the point moved three places. The second text
// begins with the Unicode minus sign U+2212, which counts as a minus like the full-width one.
TEST(CoordinateTimes1000, ShiftsTheDigitsOfAFullWidthText) {
  EXPECT_EQ(CoordinateTimes1000(u"－１２．３４５６７８９０１２３４５"), u"-12345.6789012345");
  EXPECT_EQ(CoordinateTimes1000(u"\u2212"
                                u"0.5"),
            u"-500");
}

// Coordinates as instruments write them, of every length and magnitude, with the padding and
// zeros they carry.
TEST(CoordinateTimes1000, AgreesWithTheLongWayOnRandomCoordinates) {
  // The fixed seed makes a failing field come up again on the next run.
  std::mt19937_64 random(11);
  // Gives 0 to n - 1.
  const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<uint64_t>(n)); };
  for (int k = 0; k < 200000; ++k) {
    std::u16string field(static_cast<size_t>(pick(3)), u' ');
    if (pick(3) == 0) field += pick(2) ? u'-' : u'+';
    // Up to 11 digits on either side of the point, 22 together, go past what a double holds. Both
    // counts can be 0, which leaves blanks, a lone sign or a lone point, and there too both ways
    // must agree.
    const int whole = pick(12), fraction = pick(12);
    // A quarter of the digits is forced to 0, so leading and trailing zeros turn up often.
    for (int d = 0; d < whole; ++d) field += static_cast<char16_t>(u'0' + (pick(4) == 0 ? 0 : pick(10)));
    // With no fraction, one field in four still gets its point, as in "12.".
    if (fraction > 0 || pick(4) == 0) field += u'.';
    for (int d = 0; d < fraction; ++d) field += static_cast<char16_t>(u'0' + (pick(4) == 0 ? 0 : pick(10)));
    ASSERT_EQ(CoordinateTimes1000(field), Reference(field)) << ToUtf8(field);
  }
}

}  // namespace
}  // namespace kelvo
