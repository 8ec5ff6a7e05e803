/*
 * Reads decimal text into an integer and a scale, calculates on the integers and writes the digits
 * back. Values of different scales are first brought to the larger one by WithScale, which only
 * appends zeros, so sums and comparisons lose nothing. Digits are dropped only by Truncated and
 * Rounded.
 */
#include "area/exact_decimal.h"

#include <algorithm>
#include <cstdint>

#include "base/numbers.h"

namespace kelvo {
namespace {

using Int = __int128;

using checked::Add;
using checked::Mul;
using checked::Sub;
// The largest power that fits 128 bits is 10^38; a greater n throws through Mul.
Int PowerOfTen(int n) {
  Int p = 1;
  for (int i = 0; i < n; ++i) p = Mul(p, 10);
  return p;
}
bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

DigitsOverflow::DigitsOverflow()
    : KelvoError(u"数値の桁数が多すぎるため、面積を正確に計算できません",
                 u"too many digits to compute the area exactly") {}

// The cast keeps the low 64 bits and the shift keeps the sign in the high half, from which units()
// joins them again. The scale check also catches products: scales 20 and 20 would make 40, which
// throws.
ExactDecimal::ExactDecimal(__int128 units, int scale)
    : low_(static_cast<uint64_t>(units)), high_(static_cast<int64_t>(units >> 64)), scale_(scale) {
  if (scale < 0 || scale > kMostScale) throw DigitsOverflow();
}

std::optional<ExactDecimal> ExactDecimal::Parse(std::u16string_view text) {
  std::u16string room;
  text = TrimBlanks(AsciiNumberForms(text, room));
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  Int units = 0;
  int digits = 0;
  int decimals = 0;
  const auto takeDigits = [&](bool afterPoint) {
    while (i < text.size() && IsDigit(text[i])) {
      units = Add(Mul(units, 10), text[i++] - u'0');
      ++digits;
      if (afterPoint) ++decimals;
    }
  };
  takeDigits(false);
  if (i < text.size() && text[i] == u'.') {
    ++i;
    takeDigits(true);
  }
  if (digits == 0) return std::nullopt;
  int exponent = 0;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
    int exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      // The cap keeps the int from overflowing on a long exponent, and is still far beyond what
      // 128 bits hold: "1e5000" ends in DigitsOverflow.
      exponent = std::min(exponent * 10 + (text[i++] - u'0'), 1000);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  // "1.5e3" has units 15 and one decimal, so the scale is 1 - 3 = -2 and the units become 1500 at
  // scale 0. "12e-2" keeps units 12 at scale 2.
  int scale = decimals - exponent;
  if (scale < 0) {
    units = Mul(units, PowerOfTen(-scale));
    scale = 0;
  }
  if (scale > kMostScale) throw DigitsOverflow();
  return ExactDecimal(negative ? -units : units, scale);
}

std::optional<ExactDecimal> ExactDecimal::ParsePlainDigits(std::string_view text) {
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
  // The first 18 digits, as many as a coordinate has, in 64 bits, where a step costs a third of a
  // 128-bit one; the rest in 128.
  uint64_t head = 0;
  Int units = 0;
  int digits = 0;
  int decimals = -1;  // none until the point
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      if (digits < 18) {
        head = head * 10 + static_cast<uint64_t>(c - '0');
      } else {
        // The nineteenth digit moves the first eighteen over; until then units stays 0 and head
        // alone holds the value.
        if (digits == 18) units = head;
        units = units * 10 + (c - '0');
      }
      ++digits;
      if (decimals >= 0) ++decimals;
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return std::nullopt;
    }
  }
  if (digits <= 18) units = head;
  if (digits == 0 || digits > kMostScale) return std::nullopt;
  return ExactDecimal(negative ? -units : units, decimals < 0 ? 0 : decimals);
}

ExactDecimal ExactDecimal::WithScale(int scale) const {
  // A smaller scale returns the value unchanged; cutting decimals is left to Truncated and
  // Rounded.
  if (scale <= scale_) return *this;
  return ExactDecimal(Mul(units(), PowerOfTen(scale - scale_)), scale);
}

ExactDecimal operator+(const ExactDecimal& a, const ExactDecimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  return ExactDecimal(Add(a.WithScale(scale).units(), b.WithScale(scale).units()), scale);
}

ExactDecimal operator-(const ExactDecimal& a, const ExactDecimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  return ExactDecimal(Sub(a.WithScale(scale).units(), b.WithScale(scale).units()), scale);
}

ExactDecimal operator*(const ExactDecimal& a, const ExactDecimal& b) {
  // The scales add and trailing zeros stay: 1.20 * 0.5 is 120 * 5 = 600 at scale 3, that is 0.600.
  return ExactDecimal(Mul(a.units(), b.units()), a.scale_ + b.scale_);
}

ExactDecimal ExactDecimal::Half() const {
  // Half is five tenths: 12.5 becomes 125 * 5 = 625 at scale 2, that is 6.25. A value already at
  // kMostScale throws.
  return ExactDecimal(Mul(units(), 5), scale_ + 1);
}

ExactDecimal ExactDecimal::Abs() const {
  // The subtraction is checked because the most negative integer has no positive counterpart.
  return units() < 0 ? ExactDecimal(Sub(0, units()), scale_) : *this;
}

ExactDecimal ExactDecimal::Truncated(int decimals) const {
  if (decimals >= scale_) return WithScale(decimals);
  // Integer division drops the remainder toward zero: 12.349 to two decimals is 12.34, and -12.349
  // is -12.34.
  return ExactDecimal(units() / PowerOfTen(scale_ - decimals), decimals);
}

ExactDecimal ExactDecimal::Rounded(int decimals) const {
  if (decimals >= scale_) return WithScale(decimals);
  const Int divisor = PowerOfTen(scale_ - decimals);
  Int quotient = units() / divisor;
  const Int remainder = units() % divisor;
  // |remainder| >= divisor / 2, written without dividing so that odd divisors are exact too.
  const Int twice = remainder < 0 ? Mul(-remainder, 2) : Mul(remainder, 2);
  // 2.345 to two decimals gives 234 remainder 5, and twice 5 reaches 10, so 235. The sign comes
  // from the units because the quotient may be 0: -0.7 to no decimals must give -1.
  if (twice >= divisor) quotient += units() < 0 ? -1 : 1;
  return ExactDecimal(quotient, decimals);
}

bool operator==(const ExactDecimal& a, const ExactDecimal& b) {
  // Bringing both to one scale can overflow, so even a comparison may throw.
  const int scale = std::max(a.scale_, b.scale_);
  return a.WithScale(scale).units() == b.WithScale(scale).units();
}

bool operator<(const ExactDecimal& a, const ExactDecimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  return a.WithScale(scale).units() < b.WithScale(scale).units();
}

std::u16string ExactDecimal::Text() const {
  // Digits from the last; the magnitude is taken digit by digit so that the most negative
  // value needs no negation.
  std::u16string digits;
  Int rest = units();
  do {
    const int digit = static_cast<int>(rest % 10);
    digits.push_back(static_cast<char16_t>(u'0' + (digit < 0 ? -digit : digit)));
    rest /= 10;
  } while (rest != 0);
  while (static_cast<int>(digits.size()) <= scale_) digits.push_back(u'0');
  // The zeros added above guarantee a digit before the point: units 5 at scale 2 has become three
  // digits and reads "0.05".
  std::u16string text;
  if (units() < 0) text += u'-';
  for (size_t k = digits.size(); k-- > 0;) {
    text += digits[k];
    // The digits are stored last first, so index scale_ is the ones digit and the point follows
    // it.
    if (scale_ > 0 && k == static_cast<size_t>(scale_)) text += u'.';
  }
  return text;
}

}  // namespace kelvo
