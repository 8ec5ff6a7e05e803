#pragma once
// One cell of the stand-in spreadsheet and what the spreadsheet makes of a text typed or written
// into it: the real one turns texts that look like numbers, dates, truth values, error values or
// formulas into those, and keeps a text as it is when it starts with the apostrophe marker.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/variant.h"

namespace kelvo::standin {

// The error values, with the codes the automation interface reports them by.
inline constexpr int32_t kErrorNull = 2000;   // #NULL!
inline constexpr int32_t kErrorDiv0 = 2007;   // #DIV/0!
inline constexpr int32_t kErrorValue = 2015;  // #VALUE!
inline constexpr int32_t kErrorRef = 2023;    // #REF!
inline constexpr int32_t kErrorName = 2029;   // #NAME?
inline constexpr int32_t kErrorNum = 2036;    // #NUM!
inline constexpr int32_t kErrorNA = 2042;     // #N/A

// The literal of an error value ("#N/A"); empty for an unknown code.
std::u16string ErrorLiteral(int32_t code);
std::optional<int32_t> ErrorCodeOf(std::u16string_view literal);

struct SheetCell {
  // Empty, Text, Real (numbers and dates, as serial day numbers), Bool or Error.
  Variant value;
  // The apostrophe marker: the text was entered as "'..." and is kept as text. The marker is not
  // part of the value.
  bool textMarker = false;

  bool IsEmpty() const { return value.IsEmpty() && !textMarker; }
  bool operator==(const SheetCell&) const = default;
};

// What the spreadsheet stores for an entered text:
// - "" is an empty cell;
// - "'rest" is the text rest, marked;
// - a number (blanks around, full-width digits and signs allowed, optional sign, decimal point,
//   exponent, trailing "%") is a number of at most 15 significant digits: "007" is 7, "1.50" 1.5;
// - y/m/d, y-m-d, m/d and m-d are dates (serial day numbers, 1 = 1900-01-01);
// - TRUE and FALSE in any case are truth values; "#N/A" and the other error literals error values;
// - "=..." is a formula, which the stand-in does not calculate: it holds #NAME?;
// - anything else is the text as it is.
SheetCell EnterText(std::u16string_view text);

// The cell for a value written through the automation interface: texts are entered as above,
// numbers and truth values kept, Empty clears. Objects and arrays are not cell values: nullopt.
std::optional<SheetCell> CellForValue(const Variant& value);

// The text that, entered again, gives back the same cell ("'007" for the text 007, "7" for the
// number 7). Used for saving and for showing the cell in an editor.
std::u16string EntryTextOf(const SheetCell& cell);

}  // namespace kelvo::standin
