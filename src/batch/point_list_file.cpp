#include "batch/point_list_file.h"

#include <algorithm>

#include "base/numbers.h"
#include "listedit/clipboard_text.h"
#include "listedit/list_commands.h"
#include "platform/text_codec.h"
#include "sima/sima_records.h"
#include "sima/text_file.h"

namespace kelvo {
namespace {

bool IsValidUtf8(std::string_view bytes) {
  return ToUtf8(FromUtf8(bytes)) == bytes;
}

bool HasUtf16Mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::u16string DecodeListFile(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || HasUtf16Mark(bytes)) return DecodeTextFile(bytes);
  return IsValidUtf8(bytes) ? FromUtf8(bytes) : DecodeAnsi(bytes);
}

bool EndsWithSim(std::u16string_view path) {
  if (path.size() < 4) return false;
  std::u16string tail(path.substr(path.size() - 4));
  for (char16_t& c : tail)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return tail == u".sim";
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// "G00", "Z00", "A01": a capital letter and two digits.
bool IsRecordCode(std::u16string_view field) {
  return field.size() == 3 && field[0] >= u'A' && field[0] <= u'Z' && IsDigit(field[1]) && IsDigit(field[2]);
}

GridTable FromSimaText(std::u16string_view text, const SimaReadOptions& sima,
                       std::vector<std::u16string>& warnings) {
  GridTable list = NewPointList(1);
  if (LoadSimaPointList(text, list, sima) == 0) warnings.push_back(u"no point records (A01 to A98)");
  return list;
}

GridTable ReadEither(const std::u16string& path, const SimaReadOptions& sima,
                     std::vector<std::u16string>& warnings) {
  const std::string bytes = ReadFileBytes(path);
  // SIMA files are decoded as the SIMA tab decodes them.
  if (EndsWithSim(path)) return FromSimaText(DecodeTextFile(bytes), sima, warnings);
  const std::u16string text = DecodeListFile(bytes);
  if (LooksLikeSimaText(text)) return FromSimaText(DecodeTextFile(bytes), sima, warnings);
  return ParsePointListText(text, warnings);
}

}  // namespace

GridTable NewPointList(int dataRows) {
  GridTable list(dataRows + 1, kPointListColumns);
  list.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  return list;
}

GridTable ParsePointListText(std::u16string_view text, std::vector<std::u16string>& warnings) {
  const std::vector<std::u16string> lines = SplitLines(text);
  GridTable list = NewPointList(static_cast<int>(lines.size()));
  bool plotNumbers = false;
  bool surplusWarned = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    std::u16string_view rest = lines[i];
    for (int col = 0;; ++col) {
      const size_t tab = rest.find(u'\t');
      if (col == kPointListColumns) {
        if (!surplusWarned)
          warnings.push_back(u"line " + FormatInt(row) +
                             u" has more than five fields; the fields after PLOT No. are ignored");
        surplusWarned = true;
        break;
      }
      if (col == kPlotNoColumn) plotNumbers = true;
      list.SetCell(row, col, std::u16string(rest.substr(0, tab)));
      if (tab == std::u16string_view::npos) break;
      rest.remove_prefix(tab + 1);
    }
  }
  if (!plotNumbers) list.Renumber(kPlotNoColumn);
  return list;
}

bool LooksLikeSimaText(std::u16string_view text) {
  if (text.find(u'\t') != std::u16string_view::npos) return false;
  for (const std::u16string& line : SplitLines(text.substr(0, 4096))) {
    if (TrimBlanks(line).empty()) continue;
    const size_t comma = line.find(u',');
    return comma != std::u16string::npos && IsRecordCode(std::u16string_view(line).substr(0, comma));
  }
  return false;
}

GridTable ReadPointListFile(const std::u16string& path, const SimaReadOptions& sima,
                            std::vector<std::u16string>& warnings) {
  const size_t first = warnings.size();
  GridTable list = ReadEither(path, sima, warnings);
  for (size_t i = first; i < warnings.size(); ++i) warnings[i] = path + u": " + warnings[i];
  return list;
}

std::u16string DataRowsText(const GridTable& grid) {
  if (grid.DataRowCount() == 0 || grid.ColCount() == 0) return {};
  const GridSelection all{0, 1, grid.ColCount() - 1, grid.RowCount() - 1};
  const auto breaksRow = [](std::u16string_view cell) { return cell.find_first_of(u"\t\r\n") != cell.npos; };
  bool clean = true;
  for (int r = 1; clean && r < grid.RowCount(); ++r)
    for (int c = 0; clean && c < grid.ColCount(); ++c) clean = !breaksRow(grid.Cell(r, c));
  if (clean) return SelectionText(grid, all);
  GridTable cleaned = grid;
  for (int r = 1; r < cleaned.RowCount(); ++r)
    for (int c = 0; c < cleaned.ColCount(); ++c) {
      if (!breaksRow(cleaned.Cell(r, c))) continue;
      std::u16string cell(cleaned.Cell(r, c));
      std::replace_if(
          cell.begin(), cell.end(), [](char16_t ch) { return ch == u'\t' || ch == u'\r' || ch == u'\n'; },
          u' ');
      cleaned.SetCell(r, c, cell);
    }
  return SelectionText(cleaned, all);
}

}  // namespace kelvo
