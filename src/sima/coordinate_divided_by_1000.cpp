#include "sima/coordinate_divided_by_1000.h"

#include <cstdint>
#include <optional>

#include "base/numbers.h"

namespace kelvo {
namespace {

constexpr int kDecimals = 3;
// No coordinate comes near this; beyond it the text would only grow without meaning, so such a
// number is written from its binary value instead.
constexpr int64_t kLongestShift = 400;

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// A number as its significant digits and the place of its decimal point: the value is
// 0.digits x 10^pointAt.
struct DecimalDigits {
  bool negative = false;
  std::u16string digits;
  int64_t pointAt = 0;
};

// Reads the forms ParseReal accepts (blanks around, sign, digits with a point, exponent).
std::optional<DecimalDigits> ReadDecimal(std::u16string_view field) {
  const std::u16string_view text = TrimBlanks(field);
  DecimalDigits number;
  size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) number.negative = text[i++] == u'-';
  size_t digitCount = 0;
  int64_t beforePoint = 0;
  bool seenPoint = false;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (!IsDigit(c)) break;
    ++digitCount;
    if (number.digits.empty() && c == u'0') {
      if (seenPoint) --beforePoint;  // a zero between the point and the first significant digit
      continue;
    }
    number.digits += c;
    if (!seenPoint) ++beforePoint;
  }
  if (digitCount == 0) return std::nullopt;
  int64_t exponent = 0;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
    const size_t first = i;
    for (; i < text.size() && IsDigit(text[i]); ++i)
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - u'0');
    if (i == first) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  while (!number.digits.empty() && number.digits.back() == u'0') number.digits.pop_back();
  number.pointAt = beforePoint + exponent;
  return number;
}

}  // namespace

std::u16string CoordinateDividedBy1000(std::u16string_view field) {
  std::u16string room;
  field = AsciiNumberForms(field, room);
  std::optional<DecimalDigits> number = ReadDecimal(field);
  if (!number) return FormatFixed(0, kDecimals);
  if (number->digits.empty()) return FormatFixed(0, kDecimals);
  const int64_t pointAt = number->pointAt - 3;
  const int64_t count = static_cast<int64_t>(number->digits.size());
  if (pointAt > kLongestShift || pointAt < -kLongestShift)
    return FormatFixed(ReadReal(field) / 1000.0L, kDecimals);
  std::u16string out;
  if (number->negative) out += u'-';
  if (pointAt <= 0) {
    out += u"0.";
    out.append(static_cast<size_t>(-pointAt), u'0');
    out += number->digits;
  } else if (count <= pointAt) {
    out += number->digits;
    out.append(static_cast<size_t>(pointAt - count), u'0');
    out += u'.';
  } else {
    out.append(number->digits, 0, static_cast<size_t>(pointAt));
    out += u'.';
    out.append(number->digits, static_cast<size_t>(pointAt));
  }
  const size_t decimals = out.size() - out.find(u'.') - 1;
  if (decimals < kDecimals) out.append(kDecimals - decimals, u'0');
  return out;
}

}  // namespace kelvo
