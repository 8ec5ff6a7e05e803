#pragma once

namespace kelvo {

// value rounded to `decimals` places, halves away from zero, in extended precision: the power of
// ten is taken in single precision (exact up to 10 decimals), the product truncated to 64 bits.
long double RoundToDecimals(long double value, int decimals);

}  // namespace kelvo
