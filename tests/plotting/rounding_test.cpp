/*
 * Checks RoundToDecimals with a table of values, then with inputs that no integer type could
 * carry.
 */
#include "plotting/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kelvo {
namespace {

struct RoundCase {
  long double value;
  int decimals;
  long double expected;
};

class RoundsHalvesAwayFromZero : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundsHalvesAwayFromZero, ToTheDecimals) {
  const RoundCase& c = GetParam();
  // The tolerance grows with the result: 1e-12 up to 1, but 1e-7 for 100000. Exact equality would
  // fail for results such as 123.457, which have no exact binary form.
  EXPECT_NEAR(static_cast<double>(RoundToDecimals(c.value, c.decimals)), static_cast<double>(c.expected),
              1e-12 * std::max(1.0, std::fabs(static_cast<double>(c.expected))));
}

// A negative count rounds left of the point: 1234.5 with -1 goes to tens, giving 1230.
INSTANTIATE_TEST_SUITE_P(Cases, RoundsHalvesAwayFromZero,
                         testing::Values(RoundCase{2.5L, 0, 3}, RoundCase{-2.5L, 0, -3},
                                         RoundCase{12.5L, 0, 13}, RoundCase{-12.5L, 0, -13},
                                         RoundCase{2.4L, 0, 2}, RoundCase{0, 3, 0},
                                         RoundCase{123.456789L, 3, 123.457L},
                                         RoundCase{-123.456789L, 3, -123.457L}, RoundCase{0.125L, 2, 0.13L},
                                         RoundCase{1234.5L, -1, 1230}, RoundCase{99999.9999L, 3, 100000}));

TEST(RoundToDecimals, KeepsValuesBeyondTheIntegerRange) {
  // Scaled by 1000 this is 1e33, far beyond 64 bits, yet it must come back unchanged.
  EXPECT_EQ(RoundToDecimals(1e30L, 3), 1e30L);
  EXPECT_TRUE(std::isnan(RoundToDecimals(std::numeric_limits<long double>::quiet_NaN(), 3)));
}

}  // namespace
}  // namespace kelvo
