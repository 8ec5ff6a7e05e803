#pragma once

namespace kelvo {

// value rounded to `decimals` places, halves away from zero, in extended precision: the power of
// ten is taken in single precision (exact up to 10 decimals), the product truncated to 64 bits.
long double RoundToDecimals(long double value, int decimals);

// The same rounding for many values, with the powers of ten taken once.
class DecimalRounding {
 public:
  explicit DecimalRounding(int decimals);
  long double operator()(long double value) const;

 private:
  long double up_;
  long double down_;
};

}  // namespace kelvo
