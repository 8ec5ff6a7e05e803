// FormatG writes what printf's "%.15G" writes (with a short exponent): checked here against
// printf itself over many values, since FormatG no longer calls it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// Builds the expected text: printf writes a sign and at least two exponent digits, so the plus and
// the leading zeros are removed here. 1E+15 becomes 1E15 and 1E-05 becomes 1E-5.
std::string PrintfG(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  std::string s(buffer);
  const size_t e = s.find('E');
  if (e == std::string::npos) return s;
  std::string exponent = s.substr(e + 1), sign;
  if (exponent[0] == '+' || exponent[0] == '-') {
    if (exponent[0] == '-') sign = "-";
    exponent.erase(0, 1);
  }
  exponent.erase(0, exponent.find_first_not_of('0'));
  return s.substr(0, e) + "E" + sign + (exponent.empty() ? "0" : exponent);
}

TEST(FormatG, WritesWhatPrintfWrites) {
  std::mt19937_64 random(15);
  for (int i = 0; i < 200000; ++i) {
    // Raw bit patterns spread over the whole range of exponents, subnormal values included; the
    // second value keeps to magnitudes up to 1e9.
    uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    const double coordinate = std::uniform_real_distribution<double>(-1e6, 1e6)(random) * 1000;
    for (double value : {any, coordinate}) {
      // Zero is left out because printf writes -0 for negative zero, where FormatG gives 0.
      if (!std::isfinite(value) || value == 0) continue;
      ASSERT_EQ(ToUtf8(FormatG(value)), PrintfG(value)) << bits;
    }
  }
  for (double value : {1e15, 999999999999999.0, 1e-4, 9.99999999999999e-5, 0.5, 5e-324, 12345.0, -1234567.0})
    EXPECT_EQ(ToUtf8(FormatG(value)), PrintfG(value));
}

}  // namespace
}  // namespace kelvo
