#include "sima/sima_writer.h"

#include "base/numbers.h"
#include "listedit/sorting.h"
#include "platform/errors.h"
#include "platform/text_codec.h"
#include "sima/coordinate_divided_by_1000.h"
#include "sima/sima_records.h"
#include "sima/text_file.h"

namespace kelvo {
namespace {

constexpr int kRecordFields = 6;

std::u16string PointNumber(int row) {
  std::u16string number = FormatInt(row);
  if (number.size() < 5) number.insert(0, 5 - number.size(), u' ');
  return number;
}

int64_t StartNumber(const std::u16string& digits) {
  if (digits.empty()) return 0;
  const std::optional<int32_t> start = ParseInt(digits);
  if (!start) throw ConversionError(u"'" + digits + u"' は有効な整数値ではありません.");
  return *start;
}

bool HasExtension(std::u16string_view path) {
  const size_t dot = path.find_last_of(u'.');
  const size_t separator = path.find_last_of(u"\\/:");
  return dot != std::u16string_view::npos && (separator == std::u16string_view::npos || dot > separator);
}

}  // namespace

bool BuildSimaRecords(const GridTable& pointList, GridTable& records, const SimaWriteOptions& options) {
  if (pointList.Cell(1, 1).empty() || pointList.Cell(1, 2).empty() || pointList.Cell(1, 3).empty())
    return false;
  const TrailingNumber head = SplitTrailingNumber(options.nameHead);
  const int64_t start = StartNumber(head.digits);
  const std::u16string name = SimaFieldText(head.head);

  records.SetRowCount(pointList.RowCount() + 2);
  records.SetCell(1, 0, u"A00");
  int k = 0;
  for (int r = 1; r < pointList.RowCount(); ++r) {
    const CellText x = pointList.Cell(r, 1);
    const CellText y = pointList.Cell(r, 2);
    const CellText z = pointList.Cell(r, 3);
    if (x.empty() || y.empty()) continue;
    ++k;
    const std::u16string_view first = options.swapXY ? y : x;
    const std::u16string_view second = options.swapXY ? x : y;
    auto coordinate = [&](std::u16string_view text) {
      return options.divideBy1000 ? CoordinateDividedBy1000(text) : SimaFieldText(text);
    };
    records.SetRow(k + 1, GridTable::Row{u"A01", PointNumber(r), name + FormatInt(start + r - 1),
                                         coordinate(first), coordinate(second), coordinate(z)});
  }
  records.SetRowCount(k + 3);
  records.SetCell(k + 2, 0, u"A99");
  for (int c = 1; c < kRecordFields; ++c) records.SetCell(k + 2, c, {});
  return true;
}

std::vector<std::u16string> SimaFileLines(const GridTable& records) {
  std::vector<std::u16string> lines = {u"G00,01,,", u"Z00,// AutoCAD座標読み取りデータ//,"};
  const int last = records.RowCount() - 1;
  for (int r = 1; r <= last; ++r) {
    std::u16string line;
    const int fields = r == 1 || r == last ? 1 : kRecordFields;
    for (int c = 0; c < fields; ++c) line += SimaFieldText(records.Cell(r, c)) + u",";
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string EncodeSimaFile(const std::vector<std::u16string>& lines) {
  std::u16string text;
  for (const std::u16string& line : lines) text += line + u"\r\n";
  return EncodeAnsi(text);
}

void ForEachSimaFileBlock(const GridTable& records, const std::function<void(std::string_view)>& block) {
  // Encoded a block of lines at a time and handed on: a million records never have a list of
  // lines, their whole text or all their bytes in memory. Blocks end at line ends, where the code
  // page's state is plain.
  constexpr size_t kBlockUnits = 64 * 1024;
  std::u16string units = u"G00,01,,\r\nZ00,// AutoCAD座標読み取りデータ//,\r\n";
  const int last = records.RowCount() - 1;
  for (int r = 1; r <= last; ++r) {
    const int fields = r == 1 || r == last ? 1 : kRecordFields;
    for (int c = 0; c < fields; ++c) {
      units += SimaFieldText(records.Cell(r, c));
      units += u',';
    }
    units += u"\r\n";
    if (units.size() >= kBlockUnits) {
      block(EncodeAnsi(units));
      units.clear();
    }
  }
  block(EncodeAnsi(units));
}

std::string SimaFileBytes(const GridTable& records) {
  std::string bytes;
  ForEachSimaFileBlock(records, [&bytes](std::string_view block) { bytes += block; });
  return bytes;
}

std::u16string SimaSavePath(std::u16string chosen) {
  if (!HasExtension(chosen)) chosen += u".sim";
  return chosen;
}

SimaSaveOutcome SaveSimaRecords(const GridTable& records, UiHost& ui) {
  if (records.RowCount() < 5 || records.Cell(2, 3).empty() || records.Cell(2, 4).empty() ||
      records.Cell(2, 5).empty())
    return SimaSaveOutcome::TooFewRecords;
  bool emptyName = false;
  for (int r = 2; r <= records.RowCount() - 2; ++r) {
    if (!records.Cell(r, 2).empty()) continue;
    ui.ShowMessage(FormatInt(r) + u" 行の測点名が空白です.");
    emptyName = true;
  }
  if (emptyName) return SimaSaveOutcome::EmptyNames;

  std::optional<std::u16string> path = ui.AskSaveFile(std::u16string(kSimaSaveFilter));
  if (!path || path->empty()) return SimaSaveOutcome::Cancelled;
  *path = SimaSavePath(std::move(*path));
  if (FileExists(*path) &&
      ui.ShowMessage(u"すでにファイルが存在します．上書きしますか？", Buttons::YesNo) != Answer::Yes)
    return SimaSaveOutcome::Declined;
  WriteFileReplacing(*path, [&records](const ByteSink& sink) { ForEachSimaFileBlock(records, sink); });
  return SimaSaveOutcome::Saved;
}

}  // namespace kelvo
