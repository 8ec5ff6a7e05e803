/*
 * Tells from a text's lines how their cells are separated, and cuts single lines into cells. In
 * both tests a line that TrimBlanks empties has no say, and one failing line rules commas out for
 * the whole text. Cutting copies nothing: the cells are views that last only as long as the line's
 * text.
 */
#include "listedit/list_separators.h"

#include <algorithm>
#include <optional>

#include "base/line_views.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\u3000';
}

size_t CountWords(std::u16string_view line) {
  size_t words = 0;
  bool inWord = false;
  for (const char16_t c : line) {
    const bool blank = IsBlank(c) || c == u'\t';
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

}  // namespace

bool SplitsEvenlyAtCommas(std::u16string_view text) {
  if (text.find(u'\t') != std::u16string_view::npos) return false;
  std::optional<size_t> commas;
  bool even = true;
  ForEachLine(text, [&](std::u16string_view line) {
    if (!even || TrimBlanks(line).empty()) return;
    const auto count = static_cast<size_t>(std::count(line.begin(), line.end(), u','));
    if (!commas) commas = count;
    // The first filled line sets the count, so counts of 2, 2, 1 fail at the third line; 0 fails
    // at once.
    even = count > 0 && count == *commas;
  });
  return even && commas.has_value();
}

ListSeparator SniffListSeparator(std::u16string_view head) {
  if (head.find(u'\t') != std::u16string_view::npos) return ListSeparator::Tab;
  bool any = false, commas = true, words = true;
  ForEachLine(head, [&](std::u16string_view line) {
    if (TrimBlanks(line).empty()) return;
    any = true;
    commas = commas && line.find(u',') != std::u16string_view::npos;
    words = words && CountWords(line) >= 2;
  });
  // Comma goes before words, since lines such as "1, 2" pass both tests.
  if (any && commas) return ListSeparator::Comma;
  return any && words ? ListSeparator::Blank : ListSeparator::Tab;
}

size_t SplitListLine(std::u16string_view line, ListSeparator separator, std::u16string_view* cells,
                     size_t most) {
  size_t count = 0;
  const auto take = [&](std::u16string_view cell) {
    // Cells past most are counted but not stored, so the array needs room for most entries only.
    if (count < most) cells[count] = cell;
    ++count;
  };
  switch (separator) {
    case ListSeparator::Tab:
    case ListSeparator::Comma: {
      const char16_t cut = separator == ListSeparator::Tab ? u'\t' : u',';
      for (;;) {
        const size_t at = line.find(cut);
        std::u16string_view cell = line.substr(0, at);
        if (separator == ListSeparator::Comma) {
          cell = TrimBlanks(cell);
          if (cell.size() >= 2 && cell.front() == u'"' && cell.back() == u'"')
            cell = cell.substr(1, cell.size() - 2);
        }
        take(cell);
        // With most at 2, "a,b,c,d" stops after its third cell, so a long line is not cut to its
        // end.
        if (at == std::u16string_view::npos || count > most) break;
        line.remove_prefix(at + 1);
      }
      break;
    }
    case ListSeparator::Blank: {
      size_t i = 0;
      while (i < line.size() && count <= most) {
        while (i < line.size() && (IsBlank(line[i]) || line[i] == u'\t')) ++i;
        // Trailing blanks add no cell: "a " gives one, while "a," cut at commas gives two.
        if (i == line.size()) break;
        const size_t start = i;
        while (i < line.size() && !IsBlank(line[i]) && line[i] != u'\t') ++i;
        take(line.substr(start, i - start));
      }
      break;
    }
  }
  return std::min(count, most + 1);
}

}  // namespace kelvo
