#include "listedit/clipboard_text.h"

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
  PastedLines lines;
  size_t start = 0;
  for (size_t end = text.find(u"\r\n"); end != std::u16string_view::npos; end = text.find(u"\r\n", start)) {
    const std::u16string_view line = text.substr(start, end - start);
    std::vector<std::u16string> fields;
    size_t fieldStart = 0;
    for (size_t tab = line.find(u'\t'); tab != std::u16string_view::npos;
         tab = line.find(u'\t', fieldStart)) {
      fields.emplace_back(line.substr(fieldStart, tab - fieldStart));
      fieldStart = tab + 1;
    }
    fields.emplace_back(line.substr(fieldStart));
    lines.push_back(std::move(fields));
    start = end + 2;
  }
  return lines;
}

}  // namespace kelvo
