#include "base/numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace kelvo {
namespace {

std::u16string Widen(const char* first, const char* last) {
  return std::u16string(first, last);
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

constexpr uint64_t kPowersOfTen[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     10000000000000000000ull};

// A value taken to 18 significant digits, the precision of the extended type: digits in
// [10^17, 10^18) (0 for zero), and the decimal exponent of the first digit.
constexpr int kSignificantDigits = 18;
struct Significand {
  uint64_t digits;
  int exponent;
};

// What frexp gives (magnitude = bits / 2^64 * 2^binaryExponent, the top bit of bits set), read off
// the bits of the 80-bit extended type, where the library call would cost as much as the rest of
// a conversion. False for other types and for values that are not normal numbers.
bool SplitExtended(long double magnitude, uint64_t& bits, int& binaryExponent) {
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384 &&
                std::endian::native == std::endian::little) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &magnitude, sizeof bytes);
    uint16_t signAndExponent = 0;
    std::memcpy(&bits, bytes, sizeof bits);
    std::memcpy(&signAndExponent, bytes + sizeof bits, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    if (biased == 0 || biased == 0x7FFF || (bits >> 63) == 0) return false;
    binaryExponent = biased - 16382;
    return true;
  }
  (void)magnitude;
  (void)bits;
  (void)binaryExponent;
  return false;
}

// The 18 digits by exact integer arithmetic, rounded to nearest with ties to even as the C
// library rounds them, for the magnitudes coordinates have (0.01 up to 10^18). Several times
// faster than std::to_chars, which converts a long double to a given precision through printf.
std::optional<Significand> SignificandOfCommonMagnitude(long double magnitude) {
#if defined(__SIZEOF_INT128__)
  if constexpr (std::numeric_limits<long double>::digits <= 64) {
    __extension__ typedef unsigned __int128 Wide;
    int binaryExponent = 0;
    uint64_t bits = 0;
    if (!SplitExtended(magnitude, bits, binaryExponent)) {
      const long double fraction = std::frexp(magnitude, &binaryExponent);
      // The fraction has at most 64 significant bits.
      bits = static_cast<uint64_t>(fraction * 0x1p64L);
    }
    if (binaryExponent < -6 || binaryExponent > 60) return std::nullopt;
    // magnitude = bits / 2^shift exactly.
    const int shift = 64 - binaryExponent;
    // floor(log10(2^(binaryExponent - 1))): the decimal exponent or one less.
    int exponent = ((binaryExponent - 1) * 78913) >> 18;
    for (;;) {
      const int scale = kSignificantDigits - 1 - exponent;
      if (scale < 0 || scale > 19) return std::nullopt;
      const Wide scaled = static_cast<Wide>(bits) * kPowersOfTen[scale];
      const Wide truncated = scaled >> shift;
      if (truncated >= kPowersOfTen[kSignificantDigits]) {
        ++exponent;
        continue;
      }
      if (truncated < kPowersOfTen[kSignificantDigits - 1]) {
        --exponent;
        continue;
      }
      uint64_t digits = static_cast<uint64_t>(truncated);
      const Wide rest = scaled & ((static_cast<Wide>(1) << shift) - 1);
      const Wide half = static_cast<Wide>(1) << (shift - 1);
      if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
      if (digits == kPowersOfTen[kSignificantDigits]) {
        digits = kPowersOfTen[kSignificantDigits - 1];
        ++exponent;
      }
      return Significand{digits, exponent};
    }
  }
#endif
  (void)magnitude;
  return std::nullopt;
}

// Any finite magnitude, through the library: exact and correctly rounded like printf.
Significand SignificandOfAnyMagnitude(long double magnitude) {
  char buffer[64];
  const char* end =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17).ptr;
  // d.ddddddddddddddddde+x
  Significand s{0, 0};
  const char* p = buffer;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') s.digits = s.digits * 10 + static_cast<uint64_t>(*p - '0');
  if (p != end) ++p;
  if (p != end && *p == '+') ++p;
  std::from_chars(p, end, s.exponent);
  return s;
}

Significand SignificandOf(long double magnitude) {
  if (magnitude == 0) return {0, 0};
  if (const auto s = SignificandOfCommonMagnitude(magnitude)) return *s;
  return SignificandOfAnyMagnitude(magnitude);
}

// significand * 10^exponent10 rounded once to the extended type, to nearest with ties to even:
// exactly what strtold makes of the text. Both factors are exact integers of at most 128 bits, so
// integer arithmetic finds the 64 bits and the rounding; nothing when the value is out of that
// reach or the type is not the 80-bit extended one.
std::optional<long double> ExactDecimal(uint64_t significand, int64_t exponent10, bool negative) {
#if defined(__SIZEOF_INT128__)
  if constexpr (std::numeric_limits<long double>::digits == 64 &&
                std::numeric_limits<long double>::max_exponent == 16384 &&
                std::endian::native == std::endian::little) {
    __extension__ typedef unsigned __int128 Wide;
    if (significand == 0 || exponent10 < -19 || exponent10 > 19) return std::nullopt;
    const auto bitLength = [](Wide v) {
      const auto high = static_cast<uint64_t>(v >> 64);
      return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(v));
    };
    // value = quotient * 2^-shift, with the bits below the quotient's last one telling the rounding:
    // `above` the exact rest compared with half a unit of the last bit (-1 below, 0 equal, 1 above).
    uint64_t top = 0;
    int64_t binaryExponent = 0;
    int above = 0;
    if (exponent10 >= 0) {
      const Wide exact = static_cast<Wide>(significand) * kPowersOfTen[exponent10];
      const int drop = std::max(0, bitLength(exact) - 64);
      top = static_cast<uint64_t>(exact >> drop);
      if (drop > 0) {
        const Wide rest = exact & ((static_cast<Wide>(1) << drop) - 1);
        const Wide half = static_cast<Wide>(1) << (drop - 1);
        above = rest > half ? 1 : rest == half ? 0 : -1;
      } else {
        above = -1;
      }
      binaryExponent = drop;
    } else {
      const uint64_t divisor = kPowersOfTen[-exponent10];
      // The quotient gets 64 or 65 bits: significand * 2^shift / divisor lies in (2^63, 2^65).
      const int shift = 64 + (64 - std::countl_zero(divisor)) - (64 - std::countl_zero(significand));
      const Wide numerator = static_cast<Wide>(significand) << shift;
      Wide quotient = numerator / divisor;
      const uint64_t remainder = static_cast<uint64_t>(numerator % divisor);
      binaryExponent = -shift;
      if (quotient >> 64) {
        // One more bit goes: it is the half, and the remainder says whether more lies beyond it.
        const bool halfBit = (quotient & 1) != 0;
        quotient >>= 1;
        ++binaryExponent;
        above = !halfBit ? -1 : remainder != 0 ? 1 : 0;
      } else {
        const Wide twice = static_cast<Wide>(remainder) * 2;
        above = twice > divisor ? 1 : twice == divisor ? 0 : -1;
      }
      top = static_cast<uint64_t>(quotient);
    }
    if (above > 0 || (above == 0 && (top & 1) != 0)) {
      if (++top == 0) {
        top = 1ull << 63;
        ++binaryExponent;
      }
    }
    // Normalised: the leading bit at the top, as the extended type stores it explicitly.
    const int lead = std::countl_zero(top);
    top <<= lead;
    binaryExponent -= lead;
    // value = top * 2^binaryExponent = 1.f * 2^(binaryExponent + 63)
    const int64_t biased = binaryExponent + 63 + 16383;
    if (biased <= 0 || biased >= 0x7FFF) return std::nullopt;
    const auto signAndExponent = static_cast<uint16_t>((negative ? 0x8000 : 0) | biased);
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &top, sizeof top);
    std::memcpy(bytes + sizeof top, &signAndExponent, sizeof signAndExponent);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
#endif
  (void)significand;
  (void)exponent10;
  (void)negative;
  return std::nullopt;
}

}  // namespace

std::u16string_view TrimBlanks(std::u16string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && text[b] <= u' ') ++b;
  while (e > b && text[e - 1] <= u' ') --e;
  return text.substr(b, e - b);
}

// Hands the text of FormatFixed to `take` as ASCII characters (first, length).
// The text of FormatFixed: hands its length to `emit` with a writer, which writes it into room of
// that many characters (char or char16_t) that hold "0" each already.
template <typename Emit>
void FixedText(long double value, int decimals, const Emit& emit) {
  const auto word = [&emit](std::string_view text) {
    emit(text.size(), [text](auto* out) { std::copy(text.begin(), text.end(), out); });
  };
  if (decimals < 0) decimals = 0;
  if (std::isnan(value)) return word("NAN");
  if (std::isinf(value)) return word(value < 0 ? "-INF" : "INF");
  // The value is first taken to 18 significant digits, the precision of the extended type, and
  // those decimal digits are rounded: a coordinate typed as 2.675 is written 2.68 with two
  // decimals, although its nearest binary value lies a hair below the half.
  const Significand s = SignificandOf(std::fabs(value));
  // kept = the digits of |value| * 10^decimals, rounded half up on the next digit; when all 18
  // digits are kept, zeros follow them.
  const int64_t keep = static_cast<int64_t>(s.exponent) + 1 + decimals;
  uint64_t kept = 0;
  size_t trailingZeros = 0;
  if (keep >= kSignificantDigits) {
    kept = s.digits;
    if (kept != 0) trailingZeros = static_cast<size_t>(keep - kSignificantDigits);
  } else if (keep >= 0) {
    const uint64_t unit = kPowersOfTen[kSignificantDigits - keep];
    kept = s.digits / unit;
    if (s.digits % unit >= unit / 2) ++kept;
  }
  char digits[24];
  const char* digitsEnd = kept != 0 ? std::to_chars(digits, digits + sizeof digits, kept).ptr : digits;
  const size_t keptLength = static_cast<size_t>(digitsEnd - digits) + trailingZeros;
  const size_t fraction = static_cast<size_t>(decimals);
  const size_t total = std::max(keptLength, fraction + 1);  // at least "0" before the point
  const size_t whole = total - fraction;
  const bool negative = std::signbit(value) && kept != 0;  // no "-0.00"
  emit(static_cast<size_t>(negative) + total + (fraction > 0 ? 1 : 0), [&](auto* text) {
    if (negative) *text++ = '-';
    // The text is zeros, then the kept digits, then zeros; the point goes after `whole` of them.
    size_t position = total - keptLength;
    for (const char* d = digits; d != digitsEnd; ++d, ++position)
      text[position + (position >= whole ? 1 : 0)] = *d;
    if (fraction > 0) text[whole] = '.';
  });
}

void AppendFixed(std::string& out, long double value, int decimals) {
  FixedText(value, decimals, [&out](size_t length, const auto& write) {
    // Coordinates fit a small buffer, which spares the string the zeros it would write first.
    char small[64];
    if (length <= sizeof small) {
      std::fill(small, small + length, '0');
      write(small);
      out.append(small, length);
    } else {
      const size_t at = out.size();
      out.resize(at + length, '0');
      write(out.data() + at);
    }
  });
}

std::u16string FormatFixed(long double value, int decimals) {
  std::u16string text;
  FixedText(value, decimals, [&text](size_t length, const auto& write) {
    text.assign(length, u'0');
    write(text.data());
  });
  return text;
}

std::u16string FormatG(double value) {
  if (std::isnan(value)) return u"NAN";
  if (std::isinf(value)) return value < 0 ? u"-INF" : u"INF";
  if (value == 0) return u"0";
  // Exactly what "%.15g" writes, and several times faster: a large SIMA file converts millions of
  // coordinates.
  char buffer[64];
  char* end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr;
  char* e = std::find(buffer, end, 'e');
  if (e == end) return Widen(buffer, end);
  // 1.5e+20 -> 1.5E20, 1e-05 -> 1E-5
  char* out = e;
  *out++ = 'E';
  const char* exponent = e + 1;
  if (exponent != end && (*exponent == '+' || *exponent == '-')) {
    if (*exponent == '-') *out++ = '-';
    ++exponent;
  }
  while (exponent + 1 < end && *exponent == '0') ++exponent;
  out = std::copy(exponent, static_cast<const char*>(end), out);
  return Widen(buffer, out);
}

std::u16string FormatInt(int64_t value) {
  char buffer[24];
  return Widen(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::u16string_view AsciiNumberForms(std::u16string_view text, std::u16string& room) {
  const auto folded = [](char16_t c) -> char16_t {
    if (c >= u'\uFF10' && c <= u'\uFF19') return static_cast<char16_t>(c - u'\uFF10' + u'0');
    switch (c) {
      case u'\uFF0B':
        return u'+';
      case u'\uFF0D':
      case u'\u2212':
        return u'-';
      case u'\uFF0E':
        return u'.';
      default:
        return c;
    }
  };
  size_t first = 0;
  while (first < text.size() && (text[first] < 0x80 || folded(text[first]) == text[first])) ++first;
  if (first == text.size()) return text;
  room.assign(text);
  for (size_t i = first; i < room.size(); ++i) room[i] = folded(room[i]);
  return room;
}

namespace {

std::optional<long double> ParseAsciiReal(std::u16string_view text) {
  text = TrimBlanks(text);
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
  // The digits from the first one that is not zero on, and how many of them follow the point.
  uint64_t significand = 0;
  int significantDigits = 0;
  int fractionDigits = 0;
  size_t digits = 0;
  for (bool point = false; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u'.' && !point) {
      point = true;
      continue;
    }
    if (!IsDigit(c)) break;
    ++digits;
    if (point) ++fractionDigits;
    if (significantDigits > 0 || c != u'0') {
      ++significantDigits;
      if (significantDigits <= 19) significand = significand * 10 + static_cast<uint64_t>(c - u'0');
    }
  }
  if (digits == 0) return std::nullopt;
  int64_t exponent = 0;
  bool exponentInReach = true;
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negativeExponent = text[i++] == u'-';
    size_t exponentDigits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++exponentDigits) {
      exponent = exponent * 10 + (text[i] - u'0');
      if (exponent > 1000000) {
        exponentInReach = false;
        exponent = 0;
      }
    }
    if (exponentDigits == 0) return std::nullopt;
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return std::nullopt;
  if (significantDigits == 0) return negative ? -0.0L : 0.0L;
  if (significantDigits <= 19 && exponentInReach) {
    if (const auto value = ExactDecimal(significand, exponent - fractionDigits, negative)) return value;
  }
  // The rest goes through strtold, which follows the C locale, which this program never changes. A
  // text beyond the range of the type is no number either: an infinity would poison every sum it
  // enters.
  const std::string ascii(text.begin(), text.end());
  const long double value = std::strtold(ascii.c_str(), nullptr);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<long double> ParseReal(std::u16string_view text) {
  if (const std::optional<long double> value = ParseAsciiReal(text)) return value;
  // Only a text that is no number in ASCII is looked at again, so that plain cells cost nothing more.
  std::u16string room;
  const std::u16string_view folded = AsciiNumberForms(text, room);
  if (folded.data() == text.data()) return std::nullopt;
  return ParseAsciiReal(folded);
}

bool IsBeyondDoubleRange(std::u16string_view text) {
  if (const std::optional<long double> value = ParseReal(text))
    return !std::isfinite(static_cast<double>(*value));
  // Beyond the extended type too: the form of a number with a large positive exponent.
  std::u16string room;
  text = TrimBlanks(AsciiNumberForms(text, room));
  const size_t e = text.find_first_of(u"eE");
  if (e == std::u16string_view::npos || !ParseReal(text.substr(0, e))) return false;
  std::u16string_view exponent = text.substr(e + 1);
  if (!exponent.empty() && exponent.front() == u'+') exponent.remove_prefix(1);
  return !exponent.empty() && std::all_of(exponent.begin(), exponent.end(), IsDigit);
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
