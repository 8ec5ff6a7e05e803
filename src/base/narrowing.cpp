/*
 * Reads size texts through long double and narrows them to double, throwing an error in Japanese
 * and English when the narrowing would lose the number.
 */
#include "base/narrowing.h"

#include <cmath>
#include <string>

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

[[noreturn]] void RefuseNumber(std::u16string_view text) {
  const std::u16string number(TrimBlanks(text));
  throw ConversionError(u"'" + number + u"' は扱える数値の範囲を超えています.",
                        u"'" + number + u"' is beyond the range of numbers");
}

}  // namespace

std::optional<double> NarrowToDouble(long double value) {
  const double narrow = static_cast<double>(value);
  // 1e400 narrows to infinity and 1e-400 to 0, so both give nothing; a true 0 passes because value
  // itself is 0.
  if (!std::isfinite(narrow) || (narrow == 0 && value != 0)) return std::nullopt;
  return narrow;
}

double ReadSizeNumber(std::u16string_view text) {
  const std::optional<double> narrow = NarrowToDouble(ReadReal(text));
  if (!narrow) RefuseNumber(text);
  return *narrow;
}

}  // namespace kelvo
