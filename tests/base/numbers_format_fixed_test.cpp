// FormatFixed computes the 18 significant digits itself for the usual magnitudes: checked here
// against the plain way (printf's digits, rounded as text) over values of every kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/numbers.h"

namespace kelvo {
namespace {

constexpr uint64_t PowerOfTen(int n) {
  uint64_t power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

// The rounding as it was first written: printf's digits, rounded as text.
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

std::u16string PlainFormatFixed(long double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
  std::string mantissa;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p != '.') mantissa += *p;
  const long long exponent = std::atoll(p + 1);
  const long long keep = exponent + 1 + decimals;
  std::string kept;
  bool roundUp = false;
  if (keep >= 0) {
    kept = mantissa.substr(0, static_cast<size_t>(std::min<long long>(keep, mantissa.size())));
    kept.resize(static_cast<size_t>(keep), '0');
    roundUp = keep < static_cast<long long>(mantissa.size()) && mantissa[static_cast<size_t>(keep)] >= '5';
  }
  if (roundUp) IncrementDecimal(kept);
  if (kept.size() < static_cast<size_t>(decimals) + 1)
    kept.insert(0, static_cast<size_t>(decimals) + 1 - kept.size(), '0');
  kept.erase(0, std::min(kept.find_first_not_of('0'), kept.size() - static_cast<size_t>(decimals) - 1));
  if (decimals > 0) kept.insert(kept.size() - static_cast<size_t>(decimals), 1, '.');
  const bool allZero = kept.find_first_not_of("0.") == std::string::npos;
  const std::string text = (std::signbit(value) && !allZero ? "-" : "") + kept;
  return std::u16string(text.begin(), text.end());
}

// A number typed with `places` decimals, read as the program reads it.
long double Typed(uint64_t digits, int places) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%llue-%d", static_cast<unsigned long long>(digits), places);
  return std::strtold(buffer, nullptr);
}

TEST(FormatFixed, WritesWhatThePlainRoundingOfPrintfDigitsWrites) {
  std::mt19937_64 random(18);
  std::vector<long double> values;
  for (int i = 0; i < 40000; ++i) {
    // Every bit pattern of the significand, from 1e-25 to 1e25: both sides of every power of ten.
    values.push_back(std::ldexp(static_cast<long double>(random() | (1ull << 63)),
                                static_cast<int>(random() % 170) - 147));
    // Coordinates as typed, with halves in the last typed place (x.xx5) and their neighbours.
    const int places = static_cast<int>(random() % 10);
    const uint64_t typed = random() % 100000000000ull;
    values.push_back(Typed(typed, places));
    values.push_back(Typed(typed * 10 + 5, places + 1));
    values.push_back(std::nextafter(values.back(), 0.0L));
    values.push_back(std::nextafter(values.back(), 1e30L));
    // Ties in the 19th digit, which the 18 digits round to even.
    const int binaryPlaces = 1 + static_cast<int>(random() % 4);
    const uint64_t lowest = PowerOfTen(18 - binaryPlaces);
    const uint64_t whole = lowest + random() % (9 * lowest);
    values.push_back(
        static_cast<long double>(whole) +
        std::ldexp(static_cast<long double>(random() % (1u << binaryPlaces) | 1), -binaryPlaces));
  }
  for (int e = -24; e <= 24; ++e) {
    // Powers of ten, the values just beside them and values that round to zero.
    const long double power = std::pow(10.0L, static_cast<long double>(e));
    for (long double v : {power, 5 * power, 9.5L * power, 0.49999L * power})
      for (long double w : {v, std::nextafter(v, 0.0L), std::nextafter(v, 1e300L)}) values.push_back(w);
  }
  for (long double v :
       {0.0L, 0.01L, 1e18L, 18446744073709551616.0L, std::numeric_limits<long double>::min(),
        std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::max()})
    values.push_back(v);

  for (size_t i = 0; i < values.size(); ++i) {
    const long double value = random() % 2 ? -values[i] : values[i];
    const int decimals = static_cast<int>(random() % 21);
    ASSERT_EQ(FormatFixed(value, decimals), PlainFormatFixed(value, decimals))
        << static_cast<double>(value) << " with " << decimals << " decimals, value " << i;
  }
}

}  // namespace
}  // namespace kelvo
