#pragma once
// 128-bit integer arithmetic that refuses to wrap: a result out of range throws DigitsOverflow.

#include "base/errors.h"

namespace kelvo {

class DigitsOverflow : public KelvoError {
 public:
  DigitsOverflow();
};

namespace checked {

inline __int128 Add(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_add_overflow(a, b, &r)) throw DigitsOverflow();
  return r;
}
inline __int128 Sub(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_sub_overflow(a, b, &r)) throw DigitsOverflow();
  return r;
}
inline __int128 Mul(__int128 a, __int128 b) {
  __int128 r;
  if (__builtin_mul_overflow(a, b, &r)) throw DigitsOverflow();
  return r;
}

}  // namespace checked
}  // namespace kelvo
