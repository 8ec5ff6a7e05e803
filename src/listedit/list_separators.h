#pragma once
// How the cells of a point list's line are separated in text that comes from other programs:
// TAB (the clipboard's own form), comma (CSV files, editors) or blanks (fixed-width listings).

#include <cstddef>
#include <string_view>

namespace kelvo {

enum class ListSeparator { Tab, Comma, Blank };

// The separator that the lines of `head` (the beginning of a file) show: TAB when any line holds
// one; else comma when every line that is not blank holds a comma (a row without its last cells
// has fewer); else blank when every such line has at least two words; else TAB (one cell a line).
ListSeparator SniffListSeparator(std::u16string_view head);

// No TAB anywhere, and every line that is not blank holds the same number of commas, at least one.
bool SplitsEvenlyAtCommas(std::u16string_view text);

// Cuts a line into at most `most` cells; returns how many there are, or most + 1 when the line
// holds more. TAB cells are taken as they stand; comma cells lose the blanks around them and the
// double quotes around a quoted cell; blank-separated cells are the words of the line.
size_t SplitListLine(std::u16string_view line, ListSeparator separator, std::u16string_view* cells,
                     size_t most);

}  // namespace kelvo
