#include "sima/sima_writer.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "listedit/sorting.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "sima/coordinate_divided_by_1000.h"
#include "sima/lot_records.h"
#include "sima/sima_records.h"

namespace kelvo {
namespace {

constexpr int kRecordFields = 6;

std::u16string PointNumber(int row) {
  // Right-aligned in five places: 7 gets four blanks before it, while 123456 stays whole.
  std::u16string number = FormatInt(row);
  if (number.size() < 5) number.insert(0, 5 - number.size(), u' ');
  return number;
}

int64_t StartNumber(const std::u16string& digits) {
  if (digits.empty()) return 0;
  const std::optional<int32_t> start = ParseInt(digits);
  if (!start)
    throw ConversionError(u"'" + digits + u"' は有効な整数値ではありません.",
                          u"'" + digits + u"' is no whole number of 32 bits");
  return *start;
}

bool HasExtension(std::u16string_view path) {
  const size_t dot = path.find_last_of(u'.');
  const size_t separator = path.find_last_of(u"\\/:");
  // A dot before the last separator belongs to a folder: "C:\a.b\points" has no extension.
  return dot != std::u16string_view::npos && (separator == std::u16string_view::npos || dot > separator);
}

// The file's lines, encoded a block of lines at a time and handed on, so that a million records
// never have a list of lines, their whole text or all their bytes in memory. Blocks end at line
// ends, where the code page's state is plain.
class SimaBlockWriter {
 public:
  explicit SimaBlockWriter(const std::function<void(std::string_view)>& block) : block_(block) {}

  void Field(std::u16string_view text) {
    units_ += SimaFieldText(text);
    units_ += u',';
  }
  void EndLine() {
    units_ += u"\r\n";
    if (units_.size() >= kBlockUnits) {
      block_(EncodeAnsi(units_));
      units_.clear();
    }
  }
  void Finish() { block_(EncodeAnsi(units_)); }
  void Lots(const std::vector<SimaLot>& lots, const WrittenPoints& written) {
    ForEachLotRecord(lots, written, [this](std::span<const std::u16string_view> fields) {
      for (const std::u16string_view field : fields) Field(field);
      EndLine();
    });
  }

 private:
  static constexpr size_t kBlockUnits = 64 * 1024;
  const std::function<void(std::string_view)>& block_;
  std::u16string units_ = u"G00,01,,\r\nZ00,// AutoCAD座標読み取りデータ//,\r\n";
};

// The point records of the grid between "A00" and "A99", as the file will hold them.
WrittenPoints WrittenPointsOfGrid(const GridTable& records) {
  WrittenPoints written;
  for (int r = 2; r < records.RowCount() - 1; ++r)
    if (IsPointRecord(records.Cell(r, 0), kRecordFields))
      written.Add(records.Cell(r, 1), records.Cell(r, 2), records.Cell(r, 3), records.Cell(r, 4));
  return written;
}

WrittenPoints WrittenPointsOfList(const GridTable& pointList, const SimaWriteOptions& options) {
  WrittenPoints written;
  ForEachSimaRecord(pointList, options, [&written](SimaRecordFields& fields) {
    written.Add(fields[1], fields[2], fields[3], fields[4]);
    return true;
  });
  return written;
}

// Lots that writing would change are written only when the user says so.
bool LotsMayBeWritten(const std::vector<SimaLot>& lots, const WrittenPoints& written, UiHost& ui) {
  const std::u16string changed = LotsChangedByWriting(lots, written);
  return changed.empty() || ui.ShowMessage(changed + kSaveChangedLotsQuestion, Buttons::YesNo) == Answer::Yes;
}

SimaSaveOutcome AskAndWrite(UiHost& ui, const std::function<void(const ByteSink&)>& produce) {
  std::optional<std::u16string> path = ui.AskSaveFile(std::u16string(kSimaSaveFilter));
  if (!path || path->empty()) return SimaSaveOutcome::Cancelled;
  *path = SimaSavePath(std::move(*path));
  if (FileExists(*path) &&
      ui.ShowMessage(u"すでにファイルが存在します．上書きしますか？", Buttons::YesNo) != Answer::Yes)
    return SimaSaveOutcome::Declined;
  WriteFileReplacing(*path, produce);
  return SimaSaveOutcome::Saved;
}

}  // namespace

bool ForEachSimaRecord(const GridTable& pointList, const SimaWriteOptions& options,
                       const std::function<bool(SimaRecordFields&)>& record) {
  if (pointList.Cell(1, 1).empty() || pointList.Cell(1, 2).empty() || pointList.Cell(1, 3).empty())
    return false;
  const TrailingNumber head = SplitTrailingNumber(options.nameHead);
  const int64_t start = StartNumber(head.digits);
  const std::u16string name = SimaFieldText(head.head);
  auto coordinate = [&options](std::u16string_view text) {
    return options.divideBy1000 ? CoordinateDividedBy1000(text) : SimaFieldText(text);
  };
  // Cells are copied out of the list at once into texts reused from row to row: no view into the
  // list is held while it is read further.
  std::u16string x, y, z;
  SimaRecordFields fields;
  for (int r = 1; r < pointList.RowCount(); ++r) {
    x.assign(pointList.Cell(r, 1));
    y.assign(pointList.Cell(r, 2));
    if (x.empty() || y.empty()) continue;
    z.assign(pointList.Cell(r, 3));
    // Every field is written again: the visitor may have taken the last record's texts.
    fields[0] = u"A01";
    fields[1] = PointNumber(r);
    fields[2] = name + FormatInt(start + r - 1);
    fields[3] = coordinate(options.swapXY ? y : x);
    fields[4] = coordinate(options.swapXY ? x : y);
    fields[5] = coordinate(z);
    if (!record(fields)) break;
  }
  return true;
}

RowsTakenAsZero SimaWriteRowsTakenAsZero(const GridTable& pointList, const SimaWriteOptions& options) {
  if (!options.divideBy1000) return {};
  return FindRowsTakenAsZero(pointList, {1, 2, 3}, [&pointList](int row) {
    return !pointList.Cell(row, 1).empty() && !pointList.Cell(row, 2).empty();
  });
}

bool BuildSimaRecords(const GridTable& pointList, GridTable& records, const SimaWriteOptions& options) {
  int k = 0;
  const bool made = ForEachSimaRecord(pointList, options, [&](SimaRecordFields& fields) {
    // The grid is touched only from the first record on, once the list is known to make records.
    if (k == 0) {
      records.SetRowCount(pointList.RowCount() + 2);
      records.SetCell(1, 0, u"A00");
    }
    ++k;
    records.SetRow(k + 1, {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    return true;
  });
  if (!made) return false;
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
    // The frame rows give just "A00," and "A99,"; a record gives six fields, each followed by a
    // comma.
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

void ForEachSimaFileBlock(const GridTable& records, const std::function<void(std::string_view)>& block,
                          const std::vector<SimaLot>& lots) {
  SimaBlockWriter file(block);
  const int last = records.RowCount() - 1;
  for (int r = 1; r <= last; ++r) {
    const int fields = r == 1 || r == last ? 1 : kRecordFields;
    for (int c = 0; c < fields; ++c) file.Field(records.Cell(r, c));
    file.EndLine();
  }
  if (!lots.empty()) file.Lots(lots, WrittenPointsOfGrid(records));
  file.Finish();
}

bool ForEachSimaPointListBlock(const GridTable& pointList, const SimaWriteOptions& options,
                               const std::function<void(std::string_view)>& block,
                               const std::vector<SimaLot>& lots) {
  // The lines of the grid BuildSimaRecords fills, as ForEachSimaFileBlock writes them: "A00" and
  // "A99" with their first field only. No block is handed on before the records are known to be
  // made: the first is full only well after the first record.
  SimaBlockWriter file(block);
  file.Field(u"A00");
  file.EndLine();
  // The points' places are kept only for a file with lots, whose corners refer to them.
  WrittenPoints written;
  const bool made = ForEachSimaRecord(pointList, options, [&](SimaRecordFields& fields) {
    for (const std::u16string& field : fields) file.Field(field);
    file.EndLine();
    if (!lots.empty()) written.Add(fields[1], fields[2], fields[3], fields[4]);
    return true;
  });
  if (!made) return false;
  file.Field(u"A99");
  file.EndLine();
  if (!lots.empty()) file.Lots(lots, written);
  file.Finish();
  return true;
}

std::string SimaFileBytes(const GridTable& records, const std::vector<SimaLot>& lots) {
  std::string bytes;
  ForEachSimaFileBlock(
      records, [&bytes](std::string_view block) { bytes += block; }, lots);
  return bytes;
}

std::vector<LotChange> SimaLotsChangedByWriting(const GridTable& pointList, const SimaWriteOptions& options,
                                                const std::vector<SimaLot>& lots) {
  if (lots.empty()) return {};
  return LotChangesByWriting(lots, WrittenPointsOfList(pointList, options));
}

std::u16string SimaSavePath(std::u16string chosen) {
  if (!HasExtension(chosen)) chosen += u".sim";
  return chosen;
}

SimaSaveOutcome SaveSimaRecords(const GridTable& records, UiHost& ui, const std::vector<SimaLot>& lots) {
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
  if (!lots.empty() && !LotsMayBeWritten(lots, WrittenPointsOfGrid(records), ui))
    return SimaSaveOutcome::Declined;
  return AskAndWrite(ui, [&](const ByteSink& sink) { ForEachSimaFileBlock(records, sink, lots); });
}

std::optional<SimaSaveOutcome> CheckSimaPointList(const GridTable& pointList,
                                                  const SimaWriteOptions& options) {
  // SaveSimaRecords refuses fewer than two records and a first record without all three
  // coordinates: the first two records decide that.
  int count = 0;
  bool firstHasXYZ = false;
  const bool made = ForEachSimaRecord(pointList, options, [&](SimaRecordFields& fields) {
    if (++count == 1) firstHasXYZ = !fields[3].empty() && !fields[4].empty() && !fields[5].empty();
    return count < 2;
  });
  if (!made) return std::nullopt;
  if (count < 2 || !firstHasXYZ) return SimaSaveOutcome::TooFewRecords;
  // Its check for empty names needs no walk: a made name is the head's text followed by a number.
  return SimaSaveOutcome::Saved;
}

std::optional<SimaSaveOutcome> SaveSimaPointList(const GridTable& pointList, const SimaWriteOptions& options,
                                                 UiHost& ui, const std::vector<SimaLot>& lots) {
  const std::optional<SimaSaveOutcome> check = CheckSimaPointList(pointList, options);
  if (check != SimaSaveOutcome::Saved) return check;
  if (!lots.empty() && !LotsMayBeWritten(lots, WrittenPointsOfList(pointList, options), ui))
    return SimaSaveOutcome::Declined;
  return AskAndWrite(
      ui, [&](const ByteSink& sink) { ForEachSimaPointListBlock(pointList, options, sink, lots); });
}

}  // namespace kelvo
