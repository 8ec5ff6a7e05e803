/*
 * Writes angles as degree, minute and second texts and reads them back from several notations.
 * Formatting counts in whole units of the last decimal shown, so carries come out of integer
 * division. Parsing narrows the characters to one form, takes off one sign or hemisphere, then
 * reads number and mark pairs from left to right; the sign is applied at the end, and a step that
 * fails makes the whole text no angle.
 */
#include "geodesy/angle_text.h"

#include <cmath>
#include <cstdint>

#include "base/numbers.h"

namespace kelvo {
namespace {

int64_t PowerOfTen(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::u16string TwoDigits(int64_t n) {
  std::u16string text = FormatInt(n);
  return n < 10 ? u"0" + text : text;
}

// Full-width forms as their ASCII ones; a comma is a decimal point only where it stands for one.
std::u16string Narrowed(std::u16string_view text) {
  // Replaces one character by one. An ASCII comma is not touched, so ParseAngle refuses it later
  // as neither digit nor mark.
  std::u16string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    if (c >= u'０' && c <= u'９')
      c = static_cast<char16_t>(u'0' + (c - u'０'));
    else if (c == u'．' || c == u'，')
      c = u'.';
    else if (c == u'－' || c == u'−')
      c = u'-';
    else if (c == u'＋')
      c = u'+';
    else if (c == u'　')
      c = u' ';
    out += c;
  }
  return out;
}

bool StartsWith(std::u16string_view text, std::u16string_view head) {
  return text.substr(0, head.size()) == head;
}

// The hemisphere or sign around the number: -1, 1, or none when there is none.
int TakeSign(std::u16string_view& text) {
  // Shortens the caller's view and takes one sign at most, heads before tails. "N36S" therefore
  // leaves "36S", which ParseAngle refuses because S is no mark. Lower-case letters do not match.
  text = TrimBlanks(text);
  static constexpr struct {
    std::u16string_view word;
    int sign;
  } kHeads[] = {{u"北緯", 1}, {u"南緯", -1}, {u"東経", 1}, {u"西経", -1}, {u"N", 1},
                {u"S", -1},   {u"E", 1},     {u"W", -1},   {u"+", 1},     {u"-", -1}};
  for (const auto& head : kHeads)
    if (StartsWith(text, head.word)) {
      text = TrimBlanks(text.substr(head.word.size()));
      return head.sign;
    }
  static constexpr struct {
    char16_t letter;
    int sign;
  } kTails[] = {{u'N', 1}, {u'S', -1}, {u'E', 1}, {u'W', -1}};
  for (const auto& tail : kTails)
    if (!text.empty() && text.back() == tail.letter) {
      text = TrimBlanks(text.substr(0, text.size() - 1));
      return tail.sign;
    }
  return 0;
}

bool IsMark(char16_t c, std::u16string_view marks) {
  return marks.find(c) != std::u16string_view::npos;
}

// An unsigned decimal: digits with at most one point, nothing else.
std::optional<double> UnsignedNumber(std::u16string_view text) {
  text = TrimBlanks(text);
  if (text.empty() || text.front() == u'+' || text.front() == u'-') return std::nullopt;
  // Checked before ParseReal, so that no sign or exponent gets through: "1e3" ends at the e.
  for (char16_t c : text)
    if (c != u'.' && (c < u'0' || c > u'9')) return std::nullopt;
  const std::optional<long double> value = ParseReal(text);
  if (!value) return std::nullopt;
  return static_cast<double>(*value);
}

bool IsWhole(std::u16string_view text) {
  // The point alone decides, so "36." counts as having decimals.
  return TrimBlanks(text).find(u'.') == std::u16string_view::npos;
}

}  // namespace

std::u16string FormatDegreesMinutesSeconds(double degrees, int secondDecimals) {
  if (!std::isfinite(degrees) || std::fabs(degrees) > 1e6 || secondDecimals < 0 || secondDecimals > 6)
    return {};
  const int64_t unitsPerSecond = PowerOfTen(secondDecimals);
  // With five decimals, 35°59′59.999995″ gives fine = 129599999995000, then units = 12960000000;
  // divided by 360000000 units per degree that is exactly 36, with no minutes or seconds left. At
  // the limits of 1e6 degrees and six decimals, units reaches 3.6e15, which int64_t holds.
  const long double fine =
      std::round(std::fabs(static_cast<long double>(degrees)) * 3600.0L * unitsPerSecond * 10000.0L);
  const int64_t units = static_cast<int64_t>(std::round(fine / 10000.0L));
  const int64_t perMinute = 60 * unitsPerSecond, perDegree = 60 * perMinute;
  const int64_t whole = units / perDegree, minutes = units % perDegree / perMinute,
                seconds = units % perMinute;
  // The sign depends on the rounded units, so a tiny negative angle does not show as "-0°00′00″".
  std::u16string text = units != 0 && degrees < 0 ? u"-" : u"";
  text += FormatInt(whole) + u"°" + TwoDigits(minutes) + u"′" + TwoDigits(seconds / unitsPerSecond);
  if (secondDecimals > 0) {
    std::u16string fraction = FormatInt(seconds % unitsPerSecond);
    // Restores leading zeros: 12.05″ with two decimals leaves 5, written as "05". The remainder is
    // below unitsPerSecond, so it has at most secondDecimals digits and the subtraction cannot
    // wrap.
    text += u"." + std::u16string(secondDecimals - fraction.size(), u'0') + fraction;
  }
  return text + u"″";
}

std::optional<double> ParseAngle(std::u16string_view input) {
  if (input.size() > 200) return std::nullopt;
  const std::u16string narrowed = Narrowed(input);
  // This view and those cut from it point into `narrowed`, which must outlive them.
  std::u16string_view text = narrowed;
  const int sign = TakeSign(text);
  // A hemisphere and a sign together ("N-36") say two things at once.
  if (!text.empty() && (text.front() == u'+' || text.front() == u'-')) return std::nullopt;

  constexpr std::u16string_view kDegreeMarks = u"°度", kMinuteMarks = u"′'分", kSecondMarks = u"″\"秒";
  const std::u16string_view marks[3] = {kDegreeMarks, kMinuteMarks, kSecondMarks};
  double parts[3] = {0, 0, 0};
  int given = 0;  // parts read
  std::u16string_view rest = text;
  bool lastHadDecimals = false;
  while (!TrimBlanks(rest).empty()) {
    rest = TrimBlanks(rest);
    size_t end = 0;
    while (end < rest.size() && (rest[end] == u'.' || (rest[end] >= u'0' && rest[end] <= u'9'))) ++end;
    const std::u16string_view digits = rest.substr(0, end);
    const std::u16string_view afterDigits = TrimBlanks(rest.substr(end));
    int part = -1;
    // The search starts at the next expected part, so a repeated mark as in "36°36°" finds
    // nothing. After the seconds no part is left, and further text is refused.
    for (int p = given; p < 3 && !afterDigits.empty(); ++p)
      if (IsMark(afterDigits.front(), marks[p])) part = p;
    // Holds for the first number only: in "36°06" the 06 has no mark and is refused.
    const bool plain = afterDigits.empty() && given == 0;  // decimal degrees without a mark
    if (part < 0 && !plain) return std::nullopt;
    // In "36.5°06′" the degrees set the flag and the minutes are refused on the next pass.
    if (lastHadDecimals) return std::nullopt;  // decimals before a further part
    const std::optional<double> value = UnsignedNumber(digits);
    if (!value) return std::nullopt;
    if (plain) part = 0;
    // Minutes after degrees and seconds after minutes, none skipped: "36°13″" is a typo.
    if (part != given) return std::nullopt;
    parts[part] = *value;
    lastHadDecimals = !IsWhole(digits);
    given = part + 1;
    // A plain number ends the loop; otherwise the one mark character is dropped.
    rest = plain ? std::u16string_view{} : afterDigits.substr(1);
  }
  // Nothing was read when the text was blank or only a sign.
  if (given == 0 || parts[1] >= 60 || parts[2] >= 60) return std::nullopt;
  // 36°06′13.5″ gives 36 + 0.1 + 0.00375 = 36.10375. Latitude and longitude limits are not applied
  // here; GeographicListToPlane passes its results to CheckGeographicPoint.
  const double degrees = parts[0] + parts[1] / 60 + parts[2] / 3600;
  if (!(degrees <= 1e6)) return std::nullopt;
  return sign < 0 ? -degrees : degrees;
}

}  // namespace kelvo
