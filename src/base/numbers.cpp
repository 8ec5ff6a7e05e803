#include "base/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvo {
namespace {

std::u16string Widen(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// Adds one to the decimal digits of s (no sign, may hold one '.'), carrying leftwards.
void IncrementDecimal(std::string& s) {
  int i = static_cast<int>(s.size()) - 1;
  for (; i >= 0; --i) {
    if (s[i] == '.') continue;
    if (s[i] == '9') {
      s[i] = '0';
    } else {
      ++s[i];
      return;
    }
  }
  s.insert(s.begin(), '1');
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return text.substr(b, e - b);
}

std::u16string FormatFixed(long double value, int decimals) {
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  // The value is first taken to 18 significant digits, the precision of the extended type, and
  // that decimal text is rounded: a coordinate typed as 2.675 is written 2.68 with two decimals,
  // although its nearest binary value lies a hair below the half.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  const int exponent = std::atoi(p + 1);
  // kept = the digits of |value| * 10^decimals, truncated; one more digit decides the rounding.
  const long keep = static_cast<long>(exponent) + 1 + decimals;
  std::string kept;
  bool roundUp = false;
  if (keep >= 0) {
    kept = mantissa.substr(0, static_cast<size_t>(std::min<long>(keep, static_cast<long>(mantissa.size()))));
    kept.resize(static_cast<size_t>(keep), '0');
    roundUp = keep < static_cast<long>(mantissa.size()) && mantissa[static_cast<size_t>(keep)] >= '5';
  }
  if (roundUp) IncrementDecimal(kept);
  if (kept.size() < static_cast<size_t>(decimals) + 1)
    kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
  kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size() - static_cast<size_t>(decimals) - 1));
  if (decimals > 0) kept.insert(kept.size() - static_cast<size_t>(decimals), 1, '.');
  const bool allZero = kept.find_first_not_of("0.") == std::string::npos;
  return Widen((std::signbit(value) && !allZero ? "-" : "") + kept);
}

std::u16string FormatG(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  // Exactly what "%.15g" writes, and several times faster: a large SIMA file converts millions of
  // coordinates.
  char buffer[64];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  std::string s(buffer, end);
  const size_t e = s.find('e');
  if (e == std::string::npos) return Widen(s);
  // 1.5E+20 -> 1.5E20, 1E-05 -> 1E-5
  std::string mantissa = s.substr(0, e);
  std::string exponent = s.substr(e + 1);
  std::string sign;
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    if (exponent[0] == '-') sign = "-";
    exponent.erase(0, 1);
  }
  exponent.erase(0, exponent.find_first_not_of('0'));
  if (exponent.empty()) exponent = "0";
  return Widen(mantissa + "E" + sign + exponent);
}

std::u16string FormatInt(int64_t value) {
  return Widen(std::to_string(value));
}

std::optional<long double> ParseReal(std::u16string_view text) {
  text = TrimBlanks(text);
  size_t i = 0;
  std::string ascii;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    ascii += static_cast<char>(text[i++]);
    ++digits;
  }
  if (i < text.size() && text[i] == u'.') {
    ascii += '.';
    ++i;
    while (i < text.size() && IsDigit(text[i])) {
      ascii += static_cast<char>(text[i++]);
      ++digits;
    }
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ascii += 'e';
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ascii += static_cast<char>(text[i++]);
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      ascii += static_cast<char>(text[i++]);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  // strtold follows the C locale, which this program never changes. A text beyond the range of
  // the type is no number either: an infinity would poison every sum it enters.
  const long double value = std::strtold(ascii.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt(std::u16string_view text) {
  text = TrimBlanks(text);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  if (i == text.size()) return std::nullopt;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    value = value * 10 + (text[i] - u'0');
    if (value > 2147483648LL) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

int32_t ParseProfileInt(std::u16string_view text, int32_t defaultValue) {
  text = TrimBlanks(text);
  bool negative = false;
  size_t i = 0;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    base = 16;
    i += 2;
  }
  if (i == text.size()) return defaultValue;
  uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    int digit;
    if (IsDigit(c))
      digit = c - u'0';
    else if (base == 16 && c >= u'a' && c <= u'f')
      digit = c - u'a' + 10;
    else if (base == 16 && c >= u'A' && c <= u'F')
      digit = c - u'A' + 10;
    else
      return defaultValue;
    value = value * base + digit;
    if (value > 0xFFFFFFFFull) return defaultValue;
  }
  // Hexadecimal texts cover the full 32 bits ($FFFFFFFF is -1), decimal ones the signed range.
  if (base == 16) {
    const auto bits = static_cast<uint32_t>(value);
    return static_cast<int32_t>(negative ? 0u - bits : bits);
  }
  const int64_t signedValue = negative ? -static_cast<int64_t>(value) : static_cast<int64_t>(value);
  if (signedValue > INT32_MAX || signedValue < INT32_MIN) return defaultValue;
  return static_cast<int32_t>(signedValue);
}

}  // namespace kelvo
