#pragma once
// Decimal numbers held exactly as an integer count of units of 10^-scale, so that the sums of an
// area table are the sums a surveyor gets by hand from the printed digits. The integer is 128
// bits wide and every operation checks it: a result that does not fit throws DigitsOverflow
// rather than give a wrong digit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "area/checked_int.h"

namespace kelvo {

class ExactDecimal {
 public:
  ExactDecimal() = default;
  ExactDecimal(__int128 units, int scale);  // scale from 0 to kMostScale

  // The cell's text read leniently as numbers are read elsewhere (blanks around, sign, digits
  // with an optional point, an optional exponent); no value when it is not a number. Every digit
  // given is kept: "1.500" has scale 3.
  static std::optional<ExactDecimal> Parse(std::u16string_view text);
  // The value of ASCII text that is only an optional sign and digits with an optional point, at
  // most kMostScale digits (which always fit): Parse's value of the same text. No value for any
  // other text, which Parse then reads.
  static std::optional<ExactDecimal> ParsePlainDigits(std::string_view text);

  __int128 units() const { return static_cast<__int128>(high_) << 64 | low_; }
  int scale() const { return scale_; }
  int Sign() const { return high_ < 0 ? -1 : (high_ | static_cast<int64_t>(low_)) != 0 ? 1 : 0; }

  // The same value with more decimals (never fewer).
  ExactDecimal WithScale(int scale) const;

  friend ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b);
  friend ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b);
  // Exact: one decimal more than the value has.
  ExactDecimal Half() const;
  ExactDecimal Abs() const;
  // Cut toward zero to `decimals` decimals (the registry's rounding of an area).
  ExactDecimal Truncated(int decimals) const;
  // Rounded to `decimals` decimals, halves away from zero (as every table rounds).
  ExactDecimal Rounded(int decimals) const;

  // Same value, whatever the scales.
  friend bool operator==(const ExactDecimal& a, const ExactDecimal& b);
  friend bool operator<(const ExactDecimal& a, const ExactDecimal& b);
  friend bool operator<=(const ExactDecimal& a, const ExactDecimal& b) { return !(b < a); }

  // Every decimal of the scale, "-" for negative values, no thousands separators: "-12.340".
  std::u16string Text() const;

  static constexpr int kMostScale = 36;

 private:
  // The units in two halves: a value takes 24 bytes where a 128-bit integer's alignment would
  // make it 32, and an area table holds four of them for each of its rows.
  uint64_t low_ = 0;
  int64_t high_ = 0;
  int scale_ = 0;
};

}  // namespace kelvo
