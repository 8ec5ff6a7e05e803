#include "sima/sima_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/line_views.h"
#include "base/numbers.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "sima/coordinate_times_1000.h"
#include "sima/sima_lots.h"
#include "sima/sima_records.h"
#include "sima/text_bytes_look.h"

namespace kelvo {
namespace {

constexpr int kRecordFields = 6;
constexpr int kPlotNoColumn = 4;

// The coordinate rule for record after record. Scaled texts go into buffers it keeps, so a million
// records cost no string each; the views it gives hold until its next call. Multiplying, it notes
// the rows of fields that are no number (written "0") and refuses a product beyond a double.
class CoordinateConversion {
 public:
  struct Point {
    std::u16string_view x, y, z;
  };

  explicit CoordinateConversion(const SimaReadOptions& options) : options_(options) {}

  Point operator()(int row, std::u16string_view field3, std::u16string_view field4,
                   std::u16string_view field5) {
    const std::u16string_view first = One(row, field3, scaled_[0]);
    const std::u16string_view second = One(row, field4, scaled_[1]);
    const std::u16string_view z = One(row, field5, scaled_[2]);
    if (options_.swapXY) return {second, first, z};
    return {first, second, z};
  }

  const RowsTakenAsZero& zeros() const { return zeros_; }

 private:
  std::u16string_view One(int row, std::u16string_view field, std::u16string& scaled) {
    if (!options_.times1000) return field;
    WriteCoordinateTimes1000(field, scaled);
    // Only a "0" or an infinity needs a second look at the field.
    if (scaled == u"0" && IsTakenAsZero(field)) {
      if (IsBeyondDoubleRange(field)) RefuseTimes1000(row, field);
      zeros_.Add(row);
    } else if (scaled == u"INF" || scaled == u"-INF") {
      RefuseTimes1000(row, field);
    }
    return scaled;
  }

  [[noreturn]] static void RefuseTimes1000(int row, std::u16string_view field) {
    const std::u16string number(TrimBlanks(field));
    throw ConversionError(
        FormatInt(row) + u" 行目の '" + number + u"' は 1000 倍すると扱える数値の範囲を超えます.",
        u"row " + FormatInt(row) + u": '" + number + u"' times 1000 is beyond the range of numbers");
  }

  SimaReadOptions options_;
  std::u16string scaled_[3];
  RowsTakenAsZero zeros_;
};

void WritePointRow(GridTable& pointList, int row, std::u16string_view name,
                   CoordinateConversion::Point point) {
  pointList.SetCell(row, 0, name);
  pointList.SetCell(row, 1, point.x);
  pointList.SetCell(row, 2, point.y);
  pointList.SetCell(row, 3, point.z);
}

}  // namespace

PointCoordinates ConvertCoordinates(std::u16string_view field3, std::u16string_view field4,
                                    std::u16string_view field5, const SimaReadOptions& options) {
  CoordinateConversion convert(options);  // holds the texts the views show
  const CoordinateConversion::Point point = convert(1, field3, field4, field5);
  return {std::u16string(point.x), std::u16string(point.y), std::u16string(point.z)};
}

namespace {

// The text comes in pieces of whole lines and is gone through twice: once to count the records,
// so that each grid is sized once, and once to put every field straight into its cell. The text
// of a file of a million records is never in memory all at once, nor is a list of its lines.
// The records grid is optional: a caller without one gets the point list alone.
// With `lots`, the lots are collected in the same walk; only a file that has some is gone through
// again, for the points their corners name (twice where a corner is found by its name only).
template <typename ForEachPiece>
int LoadSimaPieces(const ForEachPiece& forEachPiece, GridTable* records, GridTable& pointList,
                   const SimaReadOptions& options, RowsTakenAsZero* zeros,
                   std::optional<int> knownCount = std::nullopt, SimaLots* lots = nullptr) {
  int count = knownCount.value_or(0);
  if (!knownCount) {
    forEachPiece([&](std::u16string_view piece) {
      ForEachLine(piece, [&](std::u16string_view line) { count += IsPointRecordLine(line) ? 1 : 0; });
    });
  }
  if (records) records->SetRowCount(count + 1);
  pointList.SetRowCount(count + 1);
  int row = 0;
  std::u16string_view fields[kRecordFields];
  CoordinateConversion convert(options);
  SimaLotCollector collector;
  forEachPiece([&](std::u16string_view piece) {
    ForEachLine(piece, [&](std::u16string_view line) {
      const bool pointRecord = IsPointRecordLine(line);
      if (lots) collector.Line(line, pointRecord);
      if (row == count || !pointRecord) return;
      ++row;
      SplitCommaFieldViews(line, fields, kRecordFields);
      const CoordinateConversion::Point point = convert(row, fields[3], fields[4], fields[5]);
      // The number is written with the row so that renumbering finds its room already there.
      pointList.SetRow(row, {fields[2], point.x, point.y, point.z, FormatInt(row)});
      if (records) records->SetRow(row, {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
    });
  });
  if (count == 0) {
    pointList.SetRowCount(2);
    pointList.ClearRow(1);
    if (records) {
      records->SetRowCount(2);
      records->ClearRow(1);
    }
  }
  pointList.Renumber(kPlotNoColumn);
  if (zeros) *zeros = convert.zeros();
  if (lots) {
    while (collector.WantsPoints()) {
      forEachPiece([&](std::u16string_view piece) {
        ForEachLine(piece, [&](std::u16string_view line) {
          if (IsPointRecordLine(line)) collector.PointRecord(line);
        });
      });
    }
    *lots = collector.Finish();
  }
  return count;
}

bool IsPointRecordLine(std::string_view line) {
  if (line.empty() || line[0] != 'A') return false;
  const std::string_view code = line.substr(0, line.find(','));
  // The two characters after the letter are the bytes after it when those are single-byte ones; a
  // byte of a two-byte character there makes no number either way.
  std::u16string head;
  for (const char c : code.substr(0, 3)) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    head += static_cast<char16_t>(c);
  }
  return IsPointRecord(head, static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1);
}

// The point records of a file without a byte-order mark, counted on its bytes rather than on its
// decoded text, which spares a decoding: CR, LF and "," never stand inside a two-byte character of
// the code page (nor of UTF-8), so lines and fields fall where they fall in the text. Nothing for
// a file with a byte-order mark.
std::optional<int> CountPointRecordBytes(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
    return std::nullopt;
  int count = 0;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    count += IsPointRecordLine(bytes.substr(start, i - start)) ? 1 : 0;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) count += IsPointRecordLine(bytes.substr(start)) ? 1 : 0;
  return count;
}

// Large enough that each piece costs little, small enough that its text stays in the cache.
constexpr size_t kPieceBytes = 256 * 1024;

// A SIMA file's text: its byte-order mark, else UTF-8 when its bytes are UTF-8 beyond ASCII (as
// editors save it today), else the code page.
void DecodeSimaBytes(std::string_view bytes, const TextBytesLook& look,
                     const std::function<void(std::u16string_view)>& visit) {
  if (look.utf8WithoutMark())
    DecodeUtf8InPieces(bytes, kPieceBytes, visit);
  else
    DecodeTextFileInPieces(bytes, kPieceBytes, visit);
}

}  // namespace

int LoadSimaText(std::u16string_view text, GridTable& records, GridTable& pointList,
                 const SimaReadOptions& options, RowsTakenAsZero* zeros, SimaLots* lots) {
  return LoadSimaPieces([text](const auto& visit) { visit(text); }, &records, pointList, options, zeros,
                        std::nullopt, lots);
}

int LoadSimaPointList(std::u16string_view text, GridTable& pointList, const SimaReadOptions& options) {
  return LoadSimaPieces([text](const auto& visit) { visit(text); }, nullptr, pointList, options, nullptr);
}

namespace {

// An empty grid with the header of `grid`.
GridTable EmptyLike(const GridTable& grid) {
  GridTable empty(1, grid.ColCount());
  for (int c = 0; c < grid.ColCount(); ++c) empty.SetCell(0, c, grid.Cell(0, c));
  return empty;
}

}  // namespace

int ReadSimaFile(const std::u16string& path, GridTable& records, GridTable& pointList,
                 const SimaReadOptions& options, RowsTakenAsZero* zeros, SimaLots* lots) {
  const std::string bytes = ReadFileBytes(path);
  const TextBytesLook look = LookAtTextBytes(bytes);
  if (look.binaryAt())
    throw FileError(NotTextReason(path, *look.binaryAt()), NotTextReasonInEnglish(path, *look.binaryAt()));
  // Read beside the grids and the lots, which a refused coordinate leaves as they were.
  GridTable newRecords = EmptyLike(records), newList = EmptyLike(pointList);
  SimaLots newLots;
  const int count =
      LoadSimaPieces([&](const auto& visit) { DecodeSimaBytes(bytes, look, visit); }, &newRecords, newList,
                     options, zeros, CountPointRecordBytes(bytes), lots ? &newLots : nullptr);
  records = std::move(newRecords);
  pointList = std::move(newList);
  if (lots) *lots = std::move(newLots);
  return count;
}

int LoadSimaPointListBytes(std::string_view bytes, GridTable& pointList, const SimaReadOptions& options,
                           RowsTakenAsZero* zeros, SimaLots* lots) {
  const TextBytesLook look = LookAtTextBytes(bytes);
  return LoadSimaPieces([&](const auto& visit) { DecodeSimaBytes(bytes, look, visit); }, nullptr, pointList,
                        options, zeros, CountPointRecordBytes(bytes), lots);
}

int LoadSimaPointListFile(FileChunks& file, GridTable& pointList, const SimaReadOptions& options,
                          RowsTakenAsZero* zeros, SimaLots* lots) {
  if (!file.HasSize()) {
    const std::string bytes = AllBytes(file);
    const TextBytesLook look = LookAtTextBytes(bytes);
    if (look.binaryAt())
      throw FileError(NotTextReason(file.path(), *look.binaryAt()),
                      NotTextReasonInEnglish(file.path(), *look.binaryAt()));
    return LoadSimaPointListBytes(bytes, pointList, options, zeros, lots);
  }
  // Counted on the bytes chunk by chunk, as chunks end at line ends; a chunk that opens like a
  // byte-order mark leaves the count to the decoded text.
  std::optional<int> known = 0;
  TextBytesLook look;
  file.Rewind();
  for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next()) {
    look.See(chunk);
    if (!known) continue;
    const std::optional<int> records = look.utf16() ? std::nullopt : CountPointRecordBytes(chunk);
    known = records ? std::optional<int>(*known + *records) : std::nullopt;
  }
  if (look.binaryAt())
    throw FileError(NotTextReason(file.path(), *look.binaryAt()),
                    NotTextReasonInEnglish(file.path(), *look.binaryAt()));
  bool whole = false;
  const int count = LoadSimaPieces(
      [&](const auto& visit) { whole = whole || !DecodeFileChunks(file, look.utf8WithoutMark(), visit); },
      nullptr, pointList, options, zeros, known, lots);
  // A UTF-16 file is read whole.
  return whole ? LoadSimaPointListBytes(AllBytes(file), pointList, options, zeros, lots) : count;
}

void ReprocessSimaRecords(const GridTable& records, GridTable& pointList, const SimaReadOptions& options,
                          RowsTakenAsZero* zeros) {
  if (!records.Cell(1, 3).empty() && !records.Cell(1, 4).empty()) {
    // Converted once without writing, so that a refused coordinate leaves the list as it was.
    const auto rowsConverted = [&records](const auto& visit) {
      for (int row = 1; row < records.RowCount(); ++row) {
        if (records.Cell(row, 3).empty() || records.Cell(row, 4).empty()) break;
        visit(row);
      }
    };
    // Copied as they stand, the texts can neither be refused nor taken as 0.
    if (options.times1000) {
      CoordinateConversion check(options);
      rowsConverted(
          [&](int row) { check(row, records.Cell(row, 3), records.Cell(row, 4), records.Cell(row, 5)); });
      if (zeros) *zeros = check.zeros();
    }
    pointList.SetRowCount(records.RowCount());
    CoordinateConversion convert(options);
    rowsConverted([&](int row) {
      WritePointRow(pointList, row, records.Cell(row, 2),
                    convert(row, records.Cell(row, 3), records.Cell(row, 4), records.Cell(row, 5)));
    });
  }
  pointList.Renumber(kPlotNoColumn);
}

bool OpenSimaFile(UiHost& ui, HarvestedEntities& harvested, GridTable& records, GridTable& pointList,
                  const SimaReadOptions& options, const std::function<void()>& fileChosen,
                  RowsTakenAsZero* zeros, SimaLots* lots) {
  const std::optional<std::u16string> path = ui.AskOpenFile(std::u16string(kSimaOpenFilter));
  if (!path || path->empty()) return false;
  harvested.HarvestedCircles.clear();
  harvested.HarvestedLines.clear();
  harvested.HarvestedArcs.clear();
  harvested.HarvestedPolylines.clear();
  harvested.HarvestedVertices.clear();
  harvested.HarvestedTexts.clear();
  harvested.HarvestedPoints.clear();
  if (fileChosen) fileChosen();
  ReadSimaFile(*path, records, pointList, options, zeros, lots);
  return true;
}

}  // namespace kelvo
