#include "batch/list_file_kind.h"

#include <algorithm>

#include "base/line_views.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// A column's name ("X座標", "Y") holds no digit; a coordinate that is no number ("4m", an angle
// such as 36°06′13″) does, and stays a row.
bool IsColumnName(std::u16string_view cell) {
  const std::u16string_view name = TrimBlanks(cell);
  return !name.empty() && std::none_of(name.begin(), name.end(),
                                       [](char16_t c) { return IsDigit(c) || (c >= u'０' && c <= u'９'); });
}

// "G00,", "A01,": a capital letter, two digits and a comma.
bool BeginsWithRecordCode(std::u16string_view line) {
  return line.size() >= 4 && line[0] >= u'A' && line[0] <= u'Z' && IsDigit(line[1]) && IsDigit(line[2]) &&
         line[3] == u',';
}

// Visits the lines that are not blank, at most kKindLines of them, until `visit` returns false.
template <typename Visit>
void ForEachLookedAtLine(std::u16string_view head, Visit visit) {
  int seen = 0;
  bool more = true;
  ForEachLine(head, [&](std::u16string_view line) {
    if (!more || seen == kKindLines || TrimBlanks(line).empty()) return;
    ++seen;
    more = visit(line);
  });
}

}  // namespace

ListFileKindLook DecideListFileKind(std::u16string_view head, bool simaName) {
  ListFileKindLook look;
  ForEachLookedAtLine(head, [&look](std::u16string_view line) {
    ++look.lines;
    if (BeginsWithRecordCode(TrimBlanks(line))) ++look.recordLines;
    return true;
  });
  if (look.lines == 0)
    look.kind = simaName ? ListFileKind::Sima : ListFileKind::PointList;
  else
    look.kind = look.recordLines * 2 >= look.lines ? ListFileKind::Sima : ListFileKind::PointList;
  const bool nameSays = (look.kind == ListFileKind::Sima) == simaName;
  const bool mixed = look.recordLines > 0 && look.recordLines < look.lines;
  look.plain = nameSays && !mixed;
  return look;
}

bool FirstLineIsHeader(std::u16string_view head, ListSeparator separator) {
  bool first = true, header = false, numberLater = false;
  ForEachLookedAtLine(head, [&](std::u16string_view line) {
    std::u16string_view cells[3];
    const size_t count = SplitListLine(line, separator, cells, 3);
    const auto text = [&](size_t i) { return i < count ? cells[i] : std::u16string_view(); };
    if (first) {
      first = false;
      header = IsColumnName(text(1)) && IsColumnName(text(2));
      return header;
    }
    numberLater = ParseReal(text(1)) || ParseReal(text(2));
    return !numberLater;
  });
  return header && numberLater;
}

}  // namespace kelvo
