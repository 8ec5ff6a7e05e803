#include "geodesy/latlon_text.h"

#include <vector>

#include "base/line_views.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

std::vector<std::u16string_view> Fields(std::u16string_view line) {
  const char16_t separator = line.find(u'\t') != std::u16string_view::npos ? u'\t' : u',';
  std::vector<std::u16string_view> fields;
  size_t start = 0;
  for (size_t end; (end = line.find(separator, start)) != std::u16string_view::npos; start = end + 1)
    fields.push_back(TrimBlanks(line.substr(start, end - start)));
  fields.push_back(TrimBlanks(line.substr(start)));
  return fields;
}

}  // namespace

GridTable ReadLatLonList(std::u16string_view text) {
  int lines = 0;
  ForEachLine(text, [&](std::u16string_view) { ++lines; });
  GridTable list(lines + 1, 5);
  int row = 0;
  ForEachLine(text, [&](std::u16string_view line) {
    ++row;
    list.SetCell(row, 4, FormatInt(row));
    if (TrimBlanks(line).empty()) return;
    const std::vector<std::u16string_view> f = Fields(line);
    if (f.size() == 1) {
      list.SetCell(row, 1, f[0]);  // a latitude without its longitude: refused as one coordinate
    } else if (f.size() == 2) {
      list.SetRow(row, {u"", f[0], f[1], u"", FormatInt(row)});
    } else {
      list.SetRow(row, {f[0], f[1], f[2], f.size() > 3 ? f[3] : u"", FormatInt(row)});
    }
  });
  return list;
}

}  // namespace kelvo
