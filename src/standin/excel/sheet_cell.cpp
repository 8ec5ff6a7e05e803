/*
 * Turns an entered text or an automation value into a cell, and a cell back into text that can be
 * entered again. EnterText tries its readings in a fixed order, marker, formula, error literal,
 * truth value, number, date, and the first that fits wins. CellForValue sends texts down the same
 * path, and EntryTextOf calls EnterText to learn whether a text needs the marker, so a change to
 * what is recognised reaches all three.
 */
#include "standin/excel/sheet_cell.h"

#include <array>
#include <chrono>
#include <cmath>

#include "base/ascii_case.h"
#include "base/numbers.h"
#include "excel/sheet_entry_text.h"

namespace kelvo::standin {
namespace {

struct ErrorName {
  int32_t code;
  const char16_t* literal;
};
constexpr std::array<ErrorName, 7> kErrors{{{kErrorNull, u"#NULL!"},
                                            {kErrorDiv0, u"#DIV/0!"},
                                            {kErrorValue, u"#VALUE!"},
                                            {kErrorRef, u"#REF!"},
                                            {kErrorName, u"#NAME?"},
                                            {kErrorNum, u"#NUM!"},
                                            {kErrorNA, u"#N/A"}}};

std::optional<double> EnteredNumber(std::u16string_view text) {
  double scale = 1;
  if (!text.empty() && text.back() == u'%') {
    text.remove_suffix(1);
    scale = 0.01;
  }
  const auto value = ParseReal(text);
  // A blank left at either end means this is no number. EnterText has trimmed already, so this
  // catches the gap in "5 %", which stays a text.
  if (!value || TrimBlanks(text).size() != text.size()) return std::nullopt;
  const double d = static_cast<double>(*value) * scale;
  if (!std::isfinite(d)) return std::nullopt;  // beyond the sheet's numbers: kept as text
  // The sheet holds 15 significant digits of what was typed.
  return static_cast<double>(ParseReal(FormatG(d)).value_or(0));
}

std::optional<int> SmallNumber(std::u16string_view digits) {
  // Four digits at most keep n at 9999 or below, so it cannot overflow; an empty part, as in
  // "1//2", is refused.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  int n = 0;
  for (char16_t c : digits) {
    if (c < u'0' || c > u'9') return std::nullopt;
    n = n * 10 + (c - u'0');
  }
  return n;
}

// Serial day number of the 1900 date system, which counts a 29 February 1900 that never was.
double DateSerial(const std::chrono::year_month_day& date) {
  using namespace std::chrono;
  // Counting from 30 December 1899 is right from 1 March 1900 on, which gets 61; earlier dates are
  // one less, so 28 February 1900 gets 59 and no date gets 60.
  const auto days = (sys_days(date) - sys_days(year(1899) / December / 30)).count();
  return static_cast<double>(date < year(1900) / March / 1 ? days - 1 : days);
}

std::optional<double> EnteredDate(std::u16string_view text) {
  using namespace std::chrono;
  const size_t slash = text.find(u'/');
  const char16_t separator = slash != std::u16string_view::npos ? u'/' : u'-';
  std::array<std::optional<int>, 3> parts;
  size_t count = 0, start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    if (count == parts.size()) return std::nullopt;
    parts[count++] = SmallNumber(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (!parts[count - 1]) return std::nullopt;
    if (end == std::u16string_view::npos) break;
    start = end + 1;
  }
  if (count < 2) return std::nullopt;
  int y, m, d;
  if (count == 3) {
    // The position of the first separator is the number of digits in the year: "24/3/5" is 2024,
    // "95/3/5" is 1995, and a year of three digits is refused.
    const size_t yearDigits = text.find(separator);
    y = *parts[0];
    if (yearDigits <= 2)
      y += y < 30 ? 2000 : 1900;
    else if (yearDigits != 4)
      return std::nullopt;
    m = *parts[1];
    d = *parts[2];
  } else {
    // Month and day alone take the year of the system clock, so the same text gives another serial
    // number next year, and "2/29" is a date only in a leap year.
    y = static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
    m = *parts[0];
    d = *parts[1];
  }
  const year_month_day date{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
  if (!date.ok() || y < 1900 || y > 9999) return std::nullopt;
  return DateSerial(date);
}

}  // namespace

std::u16string ErrorLiteral(int32_t code) {
  for (const auto& e : kErrors)
    if (e.code == code) return e.literal;
  return {};
}

std::optional<int32_t> ErrorCodeOf(std::u16string_view literal) {
  for (const auto& e : kErrors)
    if (EqualsIgnoringAsciiCase(literal, e.literal)) return e.code;
  return std::nullopt;
}

SheetCell EnterText(std::u16string_view text) {
  if (text.empty()) return {};
  // The marker is looked for before narrowing and trimming, so a blank in front of the apostrophe
  // leaves an unmarked text.
  if (text.front() == u'\'') return {Variant::Text(std::u16string(text.substr(1))), true};
  const std::u16string narrow = NarrowFullWidth(text);
  if (narrow.size() > 1 && narrow.front() == u'=') return {Variant::Error(kErrorName), false};
  const std::u16string_view trimmed = TrimBlanks(narrow);
  if (auto code = ErrorCodeOf(trimmed)) return {Variant::Error(*code), false};
  if (EqualsIgnoringAsciiCase(trimmed, u"TRUE")) return {Variant::Bool(true), false};
  if (EqualsIgnoringAsciiCase(trimmed, u"FALSE")) return {Variant::Bool(false), false};
  if (auto number = EnteredNumber(trimmed)) return {Variant::Real(*number), false};
  if (auto date = EnteredDate(trimmed)) return {Variant::Real(*date), false};
  // Stores the original with its blanks and full-width characters, not the trimmed copy the tests
  // used.
  return {Variant::Text(std::u16string(text)), false};
}

std::optional<SheetCell> CellForValue(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty:
      return SheetCell{};
    case Variant::Type::Text:
      return EnterText(value.text_value());
    case Variant::Type::Short:
    case Variant::Type::Int:
      return SheetCell{Variant::Real(value.int_value()), false};
    case Variant::Type::Real:
      if (!std::isfinite(value.real_value())) return std::nullopt;
      return SheetCell{value, false};
    case Variant::Type::Bool:
    case Variant::Type::Error:
      return SheetCell{value, false};
    default:
      return std::nullopt;
  }
}

std::u16string EntryTextOf(const SheetCell& cell) {
  const Variant& v = cell.value;
  switch (v.type()) {
    case Variant::Type::Text: {
      const SheetCell plain{v, false};
      // Entering the text on trial shows whether it would turn into something else: 007 would come
      // back as the number 7, so it gets the apostrophe, while abc needs none.
      if (cell.textMarker || EnterText(v.text_value()) != plain) return u"'" + v.text_value();
      return v.text_value();
    }
    case Variant::Type::Real:
      return FormatG(v.real_value());
    case Variant::Type::Bool:
      return v.bool_value() ? u"TRUE" : u"FALSE";
    case Variant::Type::Error:
      return ErrorLiteral(v.int_value());
    default:
      return cell.textMarker ? u"'" : u"";
  }
}

}  // namespace kelvo::standin
