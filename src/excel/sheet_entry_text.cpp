#include "excel/sheet_entry_text.h"

#include <array>
#include <cmath>

#include "base/numbers.h"

namespace kelvo {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool ContainsDigit(std::u16string_view text) {
  for (char16_t c : text)
    if (IsDigit(c)) return true;
  return false;
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (AsciiLower(text[i]) != prefix[i]) return false;
  return true;
}

bool EqualsIgnoringCase(std::u16string_view text, std::u16string_view lower) {
  return text.size() == lower.size() && StartsWithIgnoringCase(text, lower);
}

// Characters that can begin a number, a formula, an error value or the marker itself, and blanks,
// which the spreadsheet skips in front of a number.
bool StartsAnEntry(char16_t c) {
  return IsDigit(c) || c <= u' ' ||
         std::u16string_view(u"+-=.,'#@($\\%{").find(c) != std::u16string_view::npos ||
         c == u'\u00A5';  // yen sign
}

// Month names make dates ("Jan-5", "mar 3"); era initials and names make Japanese dates
// ("H30.1.1", "令和5年1月1日"); a colon between digits makes a time ("午前10:30").
bool LooksLikeDateOrTime(std::u16string_view text) {
  if (!ContainsDigit(text)) return false;
  static constexpr std::array<std::u16string_view, 12> kMonths{
      u"jan", u"feb", u"mar", u"apr", u"may", u"jun", u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
  for (auto month : kMonths)
    if (StartsWithIgnoringCase(text, month)) return true;
  if (text.size() >= 2 && std::u16string_view(u"mtshrMTSHR").find(text[0]) != std::u16string_view::npos &&
      IsDigit(text[1]) && text.find_first_of(u"./-") != std::u16string_view::npos)
    return true;
  static constexpr std::array<std::u16string_view, 5> kEras{u"明治", u"大正", u"昭和", u"平成", u"令和"};
  for (auto era : kEras)
    if (text.starts_with(era)) return true;
  return text.find(u':') != std::u16string_view::npos;
}

// A text that the spreadsheet turns into a number that reads back as this very text ("12",
// "-3.5", "1E20"): its shortest general form is the text itself.
bool IsCanonicalNumber(std::u16string_view text) {
  const auto value = ParseReal(text);
  if (!value) return false;
  const double d = static_cast<double>(*value);
  return std::isfinite(d) && FormatG(d) == text;
}

// A decimal number the spreadsheet holds without losing any of its value: no blanks around it,
// at most 15 significant digits, within the range of its numbers.
bool IsExactDecimal(std::u16string_view typed) {
  std::u16string room;
  const std::u16string_view text = AsciiNumberForms(typed, room);
  if (text.empty() || TrimBlanks(text).size() != text.size()) return false;
  const auto value = ParseReal(text);
  if (!value) return false;
  const double d = static_cast<double>(*value);
  if (!std::isfinite(d)) return false;
  std::u16string digits;
  for (char16_t c : text) {
    if (c == u'e' || c == u'E') break;
    if (IsDigit(c)) digits += c;
  }
  const size_t first = digits.find_first_not_of(u'0');
  if (first == std::u16string::npos) return true;  // zero
  if (d == 0) return false;                        // too small for the sheet
  const size_t last = digits.find_last_not_of(u'0');
  return last - first + 1 <= 15;
}

}  // namespace

std::u16string NarrowFullWidth(std::u16string_view text) {
  std::u16string narrow(text);
  for (auto& c : narrow) {
    if (c >= u'\uFF01' && c <= u'\uFF5E')
      c = static_cast<char16_t>(c - 0xFEE0);
    else if (c == u'\u3000')
      c = u' ';
  }
  return narrow;
}

bool SheetMayAlterText(std::u16string_view text) {
  if (text.empty() || IsCanonicalNumber(text)) return false;
  const std::u16string narrow = NarrowFullWidth(text);
  if (StartsAnEntry(narrow.front())) return true;
  const std::u16string_view trimmed = TrimBlanks(narrow);
  if (EqualsIgnoringCase(trimmed, u"true") || EqualsIgnoringCase(trimmed, u"false")) return true;
  return LooksLikeDateOrTime(narrow);
}

std::u16string SheetEntryText(std::u16string_view text, SheetColumnRole role) {
  if (role == SheetColumnRole::Coordinate && IsExactDecimal(text)) return std::u16string(text);
  if (SheetMayAlterText(text)) {
    std::u16string kept(1, u'\'');
    return kept.append(text);
  }
  return std::u16string(text);
}

}  // namespace kelvo
