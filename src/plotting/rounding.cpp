#include "plotting/rounding.h"

#include <cmath>
#include <cstdint>

namespace kelvo {

long double RoundToDecimals(long double value, int decimals) {
  return DecimalRounding(decimals)(value);
}

DecimalRounding::DecimalRounding(int decimals)
    : up_(static_cast<long double>(std::pow(10.0f, static_cast<float>(decimals)))),
      down_(std::pow(0.1L, static_cast<long double>(decimals))) {}

long double DecimalRounding::operator()(long double value) const {
  const long double scaled = value * up_;
  const long double shifted = (scaled >= 0 || std::isnan(scaled)) ? scaled + 0.5L : scaled - 0.5L;
  // Beyond the 64-bit range (or not a number) there is nothing to round: keep the value.
  if (!(shifted > -9.2233720368547758e18L && shifted < 9.2233720368547758e18L)) return value;
  const auto truncated = static_cast<int64_t>(shifted);
  return static_cast<long double>(truncated) * down_;
}

}  // namespace kelvo
