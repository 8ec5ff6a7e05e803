#pragma once
// What Kelvo writes into a sheet cell for a list cell's text. The spreadsheet reads whatever it
// is given as if the user had typed it: "007" would become the number 7, "1-2" a date, "TRUE" a
// truth value, "=A1" a formula. A point name must come back from the sheet exactly as it went, so
// such a text is written with the spreadsheet's own "keep as text" marker, a leading apostrophe,
// which the sheet neither shows nor returns from Value. Coordinates are numbers: a decimal number
// goes as it is, so that the sheet holds a number of the same value (1.50 shows as 1.5), and
// only a coordinate text that is not such a number is kept as text.

#include <string>
#include <string_view>

namespace kelvo {

enum class SheetColumnRole {
  Text,        // point names, the TEXT list's texts
  Coordinate,  // X, Y, Z
};

// The text to write as the cell's Value (never empty for a non-empty text).
std::u16string SheetEntryText(std::u16string_view text, SheetColumnRole role);

// The text as the spreadsheet reads it when it decides what an entry is: Japanese input gives
// full-width digits, signs and letters (and the ideographic space), read as their ASCII forms.
std::u16string NarrowFullWidth(std::u16string_view text);

// True when the spreadsheet may store the text as anything other than this very text (a
// conservative answer: the marker costs nothing when it was not needed).
bool SheetMayAlterText(std::u16string_view text);

}  // namespace kelvo
