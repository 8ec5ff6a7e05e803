#include "sima/coordinate_times_1000.h"

#include "base/numbers.h"

namespace kelvo {
namespace {

constexpr int kSignificantDigits = 15;

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

std::u16string TheLongWay(std::u16string_view field) {
  return FormatG(static_cast<double>(ReadReal(field) * 1000));
}

// Writes the text by shifting the digits, or returns false when the field needs the long way: an
// exponent, no number at all, more than 15 significant digits, or a result written with an exponent.
bool ShiftDigits(std::u16string_view field, std::u16string& out) {
  const std::u16string_view text = TrimBlanks(field);
  size_t i = 0;
  const bool negative = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
  // The digits without their point, and how many of them stand before it.
  char16_t digits[kSignificantDigits];
  int count = 0;
  int pointAt = 0;  // digits before the point, counted from the first significant one
  bool seenPoint = false, anyDigit = false, significant = false;
  int zerosAfterPoint = 0;  // zeros between the point and the first significant digit
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'.' && !seenPoint) {
      seenPoint = true;
      continue;
    }
    if (!IsDigit(c)) return false;
    anyDigit = true;
    if (!significant && c == u'0') {
      if (seenPoint) ++zerosAfterPoint;
      continue;
    }
    significant = true;
    if (count == kSignificantDigits) {
      if (c != u'0') return false;
      // A zero beyond the fifteenth digit is fine as long as no other digit follows it.
      if (!seenPoint) ++pointAt;
      continue;
    }
    digits[count++] = c;
    if (!seenPoint) ++pointAt;
  }
  if (!anyDigit) return false;
  while (count > 0 && digits[count - 1] == u'0') --count;  // the point's place is kept apart
  if (count == 0) {
    out.assign(1, u'0');
    return true;
  }
  // The value is 0.d1d2... x 10^(pointAt - zerosAfterPoint); times 1000 adds 3.
  const int exponent = (pointAt > 0 ? pointAt : -zerosAfterPoint) + 3;  // digits before the point
  const int scientific = exponent - 1;
  if (scientific < -4 || scientific >= kSignificantDigits) return false;
  out.clear();
  if (negative) out += u'-';
  if (exponent <= 0) {
    out += u"0.";
    out.append(static_cast<size_t>(-exponent), u'0');
    out.append(digits, static_cast<size_t>(count));
  } else if (count <= exponent) {
    out.append(digits, static_cast<size_t>(count));
    out.append(static_cast<size_t>(exponent - count), u'0');
  } else {
    out.append(digits, static_cast<size_t>(exponent));
    out += u'.';
    out.append(digits + exponent, static_cast<size_t>(count - exponent));
  }
  return true;
}

}  // namespace

void WriteCoordinateTimes1000(std::u16string_view field, std::u16string& out) {
  std::u16string room;
  field = AsciiNumberForms(field, room);
  if (!ShiftDigits(field, out)) out = TheLongWay(field);
}

std::u16string CoordinateTimes1000(std::u16string_view field) {
  std::u16string out;
  WriteCoordinateTimes1000(field, out);
  return out;
}

}  // namespace kelvo
