#include "geodesy/geo_operations.h"

#include "base/numbers.h"
#include "geodesy/latlon_text.h"
#include "platform/text_file.h"

namespace kelvo {
namespace {

// A message box stays readable: the first lines, then how many more.
constexpr size_t kListedLines = 12;

std::u16string Listed(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (size_t i = 0; i < lines.size() && i < kListedLines; ++i) text += lines[i] + u"\r\n";
  if (lines.size() > kListedLines)
    text += u"ほか " + FormatInt(static_cast<int64_t>(lines.size() - kListedLines)) + u" 件\r\n";
  return text;
}

std::u16string WithExtension(std::u16string path, MapFormat format) {
  const size_t name = path.find_last_of(u"/\\") + 1;
  if (path.find(u'.', name) == std::u16string::npos) path += format == MapFormat::Kml ? u".kml" : u".geojson";
  return path;
}

}  // namespace

std::optional<std::u16string> SaveMapFile(const GeoExport& content, MapFormat format, UiHost& ui) {
  std::vector<std::u16string> leftOut;
  for (const GeoRow& row : content.leftOut) leftOut.push_back(RowWarning(row));
  if (!content.parcelProblem.empty()) leftOut.push_back(content.parcelProblem);
  if (content.points.empty()) {
    ui.ShowMessage(u"ファイルに入れる測点がありません.\r\n" + Listed(leftOut));
    return std::nullopt;
  }
  if (!leftOut.empty() &&
      ui.ShowMessage(u"次はファイルに入りません.\r\n" + Listed(leftOut) + u"保存しますか？",
                     Buttons::YesNo) != Answer::Yes)
    return std::nullopt;
  std::optional<std::u16string> path =
      ui.AskSaveFile(format == MapFormat::Kml ? u"*.kml|*.kml" : u"*.geojson|*.geojson|*.json|*.json");
  if (!path || path->empty()) return std::nullopt;
  *path = WithExtension(std::move(*path), format);
  if (FileExists(*path) &&
      ui.ShowMessage(u"すでにファイルが存在します．上書きしますか？", Buttons::YesNo) != Answer::Yes)
    return std::nullopt;
  const size_t name = path->find_last_of(u"/\\") + 1;
  const size_t dot = path->rfind(u'.');
  const std::u16string documentName = path->substr(name, dot > name ? dot - name : std::u16string::npos);
  WriteFileReplacing(*path, format == MapFormat::Kml ? KmlText(content, documentName) : GeoJsonText(content));
  return path;
}

bool FillPointListFromLatLon(std::u16string_view text, const PlaneZone& zone, NorthColumn north,
                             GridTable& pointList, UiHost& ui) {
  const std::vector<GeoRow> rows = GeographicListToPlane(ReadLatLonList(text), zone);
  std::vector<std::u16string> refused;
  for (const GeoRow& row : rows)
    if (!row.blank && row.refusal != GeoRefusal::None) refused.push_back(RowWarning(row));
  if (!refused.empty()) {
    ui.ShowMessage(u"次の行を換算できません. 座標リストは変えていません.\r\n" + Listed(refused));
    return false;
  }
  const GridTable converted = PlaneListOf(rows, north);
  if (converted.DataRowCount() == 0) return false;
  pointList.SetRowCount(converted.RowCount());
  for (int row = 1; row < converted.RowCount(); ++row) pointList.SetRow(row, converted.RowTexts(row));
  pointList.Renumber(4);
  return true;
}

}  // namespace kelvo
