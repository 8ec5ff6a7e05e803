#include "listedit/clipboard_text.h"

#include <algorithm>

#include "listedit/list_separators.h"

namespace kelvo {

std::u16string SelectionText(const GridTable& grid, const GridSelection& selection) {
  std::u16string text;
  for (int row = selection.top; row <= selection.bottom; ++row) {
    for (int col = selection.left; col <= selection.right; ++col) {
      text += grid.Cell(row, col);
      text += col == selection.right ? u"\r\n" : u"\t";
    }
  }
  return text;
}

std::u16string PointListText(const GridTable& pointList) {
  std::u16string text;
  for (int row = 1; row < pointList.RowCount(); ++row) {
    text += pointList.Cell(row, 0);
    text += u'\t';
    text += pointList.Cell(row, 1);
    text += u'\t';
    text += pointList.Cell(row, 2);
    text += u"\r\n";
  }
  return text;
}

PastedLines SplitPastedText(std::u16string_view text) {
  // Each system's clipboard hands text over with its own line ends (the window toolkit turns
  // CR LF into LF on some of them), and text copied from an editor often lacks the last one.
  PastedLines lines;
  // Rows copied from an editor or a CSV file have commas where the clipboard has TABs.
  const bool commas = SplitsEvenlyAtCommas(text);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view line = text.substr(start, end - start);
    std::vector<std::u16string> fields;
    if (commas) {
      std::vector<std::u16string_view> cells(static_cast<size_t>(std::count(line.begin(), line.end(), u',')) +
                                             1);
      const size_t count = SplitListLine(line, ListSeparator::Comma, cells.data(), cells.size());
      fields.assign(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(count));
      lines.push_back(std::move(fields));
      start = end + 1;
      if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++start;
      continue;
    }
    size_t fieldStart = 0;
    for (size_t tab = line.find(u'\t'); tab != std::u16string_view::npos;
         tab = line.find(u'\t', fieldStart)) {
      fields.emplace_back(line.substr(fieldStart, tab - fieldStart));
      fieldStart = tab + 1;
    }
    fields.emplace_back(line.substr(fieldStart));
    lines.push_back(std::move(fields));
    start = end + 1;
    if (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n') ++start;
  }
  return lines;
}

}  // namespace kelvo
