#pragma once
// How Kelvo writes and reads numbers. Every file and cell goes through here, so no locale can
// change what Kelvo writes: the decimal separator is always ".".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvo {

// Fixed point with exactly `decimals` decimals, halves away from zero: (2.5, 0) gives "3",
// (-0.125, 2) gives "-0.13". A value that rounds to zero has no minus sign.
std::u16string FormatFixed(long double value, int decimals);
// The same text appended to `out` as ASCII bytes, for files that are written from it directly.
void AppendFixed(std::string& out, long double value, int decimals);
inline std::u16string FormatF8(long double value) {
  return FormatFixed(value, 8);
}

// The general form: shortest text of at most 15 significant digits, no trailing zeros, no
// decimal point for integral values (5, 2.5, 250, 1.8); exponent form as 1E20 and 1E-5.
std::u16string FormatG(double value);

std::u16string FormatInt(int64_t value);

// The characters a Japanese input method types for a number in full width (the digits ０ to ９, the
// signs ＋ and －, the point ．) and the minus sign U+2212, as the ASCII characters they show; every
// other character as it is. The text itself, without a copy, when it holds none of them; else the
// folded text, kept in `room`.
std::u16string_view AsciiNumberForms(std::u16string_view text, std::u16string& room);

// Lenient reading: blanks (and other control characters) around the text are ignored, then an
// optional sign, digits with an optional decimal point, an optional exponent, each character in
// its ASCII form or as AsciiNumberForms folds it. Anything else, the empty text included, is not a
// number.
std::optional<long double> ParseReal(std::u16string_view text);
inline long double ReadReal(std::u16string_view text) {
  return ParseReal(text).value_or(0.0L);
}

// A text that ParseReal reads, or would read but for its size, whose value lies beyond the range
// of a double ("1e309", "-1e99999"): a number that no drawing or file can take, where a text that
// is no number at all counts as 0. A tiny value is no such text.
bool IsBeyondDoubleRange(std::u16string_view text);

// Integer reading on the same terms (optional sign, decimal digits, fits 32 bits).
std::optional<int32_t> ParseInt(std::u16string_view text);
inline int32_t ReadInt(std::u16string_view text) {
  return ParseInt(text).value_or(0);
}

// The settings file's integers: decimal, or hexadecimal after "$" or "0x"; else the default.
int32_t ParseProfileInt(std::u16string_view text, int32_t defaultValue);

// Blanks and control characters removed from both ends (what users mean by "trimmed").
std::u16string_view TrimBlanks(std::u16string_view text);

}  // namespace kelvo
