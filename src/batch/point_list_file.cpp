#include "batch/point_list_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>

#include "base/errors.h"
#include "base/line_views.h"
#include "base/numbers.h"
#include "batch/list_file_kind.h"
#include "batch/list_line_cuts.h"
#include "batch/list_pieces_ahead.h"
#include "listedit/clipboard_text.h"
#include "listedit/list_commands.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "plotting/ordered_chunks.h"
#include "sima/sima_records.h"
#include "sima/text_bytes_look.h"

namespace kelvo {
namespace {

bool EndsWithSim(std::u16string_view path) {
  if (path.size() < 4) return false;
  std::u16string tail(path.substr(path.size() - 4));
  for (char16_t& c : tail)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return tail == u".sim";
}

GridTable FromSimaFile(FileChunks& file, const SimaReadOptions& sima, std::vector<BatchText>& warnings,
                       RowsTakenAsZero* zeros, SimaLots* lots) {
  GridTable list = NewPointList(1);
  if (LoadSimaPointListFile(file, list, sima, zeros, lots) == 0)
    warnings.push_back({u"no-point-records", {}});
  return list;
}

constexpr size_t kMaxHintedRows = 1 << 26;
static_assert(kCutFields == kPointListColumns);

// The text comes in pieces and is gone through once, every field put straight into its cell. Until
// a line with a PLOT No. turns up, each row gets its number with its other cells, so renumbering
// never has to widen a million rows afterwards. Lines come as text or, where the file's bytes are
// the text's UTF-8, as those bytes, which most cells keep as they are.
class ListRows {
 public:
  // The hint (the count of LF bytes, say) saves growing the list step by step; the list is cut to
  // the lines read.
  ListRows(std::vector<BatchText>& warnings, ListSeparator separator, bool header, size_t rowsHint)
      : warnings_(warnings), separator_(separator), headerLeft_(header), list_(NewPointList(0)) {
    list_.SetRowCount(static_cast<int>(std::min<size_t>(rowsHint, kMaxHintedRows)) + 1);
  }

  void Piece(std::u16string_view piece) {
    ForEachLine(piece, [this](std::u16string_view line) { Line(line); });
  }

  // Whole lines of UTF-8 (the piece's every character up to U+FFFF or not).
  void Utf8Piece(std::string_view piece) {
    CutListLines(piece, cuts_);
    Utf8Lines(piece, cuts_);
  }
  // The same with the piece's lines cut already.
  void Utf8Lines(std::string_view piece, const std::vector<CutLine>& lines) {
    for (const CutLine& line : lines) Utf8Line(piece, line);
  }

  GridTable Finish() {
    list_.SetRowCount(row_ + 1);
    // With PLOT numbers in the list, the rows before the first one have none.
    for (int r = 1; r < firstPlotNumber_; ++r) list_.SetCell(r, kPlotNoColumn, {});
    return std::move(list_);
  }

 private:
  void Line(std::u16string_view rest) {
    ++line_;
    if (headerLeft_ && !TrimBlanks(rest).empty()) {
      headerLeft_ = false;
      return;
    }
    std::u16string_view fields[kPointListColumns];
    const size_t count = Fields(SplitListLine(rest, separator_, fields, kPointListColumns));
    for (size_t col = count; col < kPointListColumns; ++col) fields[col] = {};
    char16_t digits[16];
    if (firstPlotNumber_ == 0) {
      char16_t* start = std::end(digits);
      for (int value = row_; value > 0; value /= 10) *--start = static_cast<char16_t>(u'0' + value % 10);
      fields[kPlotNoColumn] = std::u16string_view(start, static_cast<size_t>(std::end(digits) - start));
    }
    list_.SetRow(row_, {fields[0], fields[1], fields[2], fields[3], fields[4]});
  }

  // A TAB line's cells are its bytes between TABs, as SplitListLine cuts its text; a line of other
  // separators, or one the grid does not take from its bytes, goes as its text.
  void Utf8Line(std::string_view piece, const CutLine& cut) {
    if (headerLeft_ || separator_ != ListSeparator::Tab) return Line(FromUtf8(cut.Line(piece)));
    const int lineBefore = line_, rowBefore = row_;
    ++line_;
    const size_t count = Fields(cut.fields);
    std::string_view fields[kPointListColumns];
    for (size_t col = 0; col < count; ++col) fields[col] = cut.Field(piece, col);
    char digits[16];
    if (firstPlotNumber_ == 0) {
      char* start = std::end(digits);
      for (int value = row_; value > 0; value /= 10) *--start = static_cast<char>('0' + value % 10);
      fields[kPlotNoColumn] = std::string_view(start, static_cast<size_t>(std::end(digits) - start));
    }
    if (list_.SetRowFromUtf8(row_, fields, kPointListColumns)) return;
    line_ = lineBefore;
    if (row_ != rowBefore && firstPlotNumber_ == row_) firstPlotNumber_ = 0;
    row_ = rowBefore;
    Line(FromUtf8(cut.Line(piece)));
  }

  // Takes the next row for a line of `count` fields (as SplitListLine counts them) and returns
  // how many of them it keeps.
  size_t Fields(size_t count) {
    ++row_;
    if (row_ >= list_.RowCount()) list_.SetRowCount(std::max(2 * list_.RowCount(), 1024));
    if (count > kPointListColumns) {
      if (!surplusWarned_) warnings_.push_back({u"surplus-fields", {FormatInt(line_)}});
      surplusWarned_ = true;
      count = kPointListColumns;
    }
    if (count == kPointListColumns && firstPlotNumber_ == 0) firstPlotNumber_ = row_;
    return count;
  }

  std::vector<BatchText>& warnings_;
  const ListSeparator separator_;
  bool headerLeft_;
  GridTable list_;
  int firstPlotNumber_ = 0;  // the first row whose line has a fifth field
  bool surplusWarned_ = false;
  int line_ = 0;
  int row_ = 0;
  std::vector<CutLine> cuts_;  // kept from piece to piece
};

template <typename ForEachPiece>
GridTable ParseListPieces(const ForEachPiece& forEachPiece, std::vector<BatchText>& warnings,
                          ListSeparator separator, bool header, size_t rowsHint = 0) {
  ListRows rows(warnings, separator, header, rowsHint);
  forEachPiece([&rows](std::u16string_view piece) { rows.Piece(piece); });
  return rows.Finish();
}

bool IsAscii(std::string_view bytes) {
  unsigned char any = 0;
  for (const char c : bytes) any |= static_cast<unsigned char>(c);
  return any < 0x80;
}

// The file's list, chunk by chunk: a chunk whose bytes are its text's UTF-8 (a valid UTF-8 file
// without a mark, or plain ASCII, which every code page reads alike) is read from its bytes; any
// other is decoded as DecodeFileChunks decodes it.
GridTable ParseListChunks(FileChunks& file, bool utf8, std::vector<BatchText>& warnings,
                          ListSeparator separator, bool header, size_t rowsHint) {
  ListRows rows(warnings, separator, header, rowsHint);
  file.Rewind();
  std::string_view chunk = file.Next();
  const bool marked =
      chunk.starts_with("\xEF\xBB\xBF") || chunk.starts_with("\xFF\xFE") || chunk.starts_with("\xFE\xFF");
  if (marked) {
    DecodeFileChunks(file, utf8, [&rows](std::u16string_view piece) { rows.Piece(piece); });
    return rows.Finish();
  }
  const auto piece = [&rows](std::u16string_view text) { rows.Piece(text); };
  for (bool first = true; !chunk.empty(); chunk = file.Next(), first = false) {
    if (utf8 || IsAscii(chunk))
      rows.Utf8Piece(chunk);
    else if (first)
      DecodeTextFileInPieces(chunk, kFileChunkBytes / 4, piece);
    else
      rows.Piece(DecodeAnsi(chunk));
  }
  return rows.Finish();
}

void WarnOfReadingAsList(const ListFileKindLook& kind, std::vector<BatchText>& warnings) {
  if (!kind.plain)
    warnings.push_back({u"read-as-list", {FormatInt(kind.lines - kind.recordLines), FormatInt(kind.lines)}});
}

// The head up to the end of its line that is the last to decide the file's kind and header row
// (kKindLines of those that are not blank): those need not go through the rest of a chunk's lines.
std::u16string_view LookedAtHead(std::u16string_view head) {
  int seen = 0;
  size_t start = 0;
  for (size_t i = 0; i < head.size(); ++i) {
    if (head[i] != u'\r' && head[i] != u'\n') continue;
    const bool blank = TrimBlanks(head.substr(start, i - start)).empty();
    if (head[i] == u'\r' && i + 1 < head.size() && head[i + 1] == u'\n') ++i;
    start = i + 1;
    if (!blank && ++seen == kKindLines) return head.substr(0, start);
  }
  return head;
}

struct ListForm {
  ListSeparator separator;
  bool header;
};

// The separator and the header row as the command line gives them, or as the head of the text
// shows them.
ListForm FormOfList(std::u16string_view head, const ListReading& reading, std::vector<BatchText>& warnings) {
  const ListSeparator separator = reading.separator.value_or(SniffListSeparator(head));
  const bool header = reading.header.value_or(FirstLineIsHeader(LookedAtHead(head), separator));
  if (!reading.header && header) warnings.push_back({u"header-row", {}});
  return {separator, header};
}

// Most lists are their text's UTF-8 (or plain ASCII), which is read from the bytes: such a file
// is read in one pass, parsed while a second thread reads and looks at the chunks ahead, into the
// list that looking at the whole file first and then reading it gives. Nothing, with what was read
// dropped, once the file turns out to be anything else (a byte-order mark, the code page, bytes
// that no text holds, SIMA records, no bytes at all): the caller then reads it in two passes.
std::optional<GridTable> ReadUtf8ListInOnePass(FileChunks& file, const std::u16string& path,
                                               const ListReading& reading, std::vector<BatchText>& warnings) {
  ListPiecesAhead pieces(file);
  const ListPiecesAhead::Piece first = pieces.Next();
  if (first.bytes.empty() || !first.utf8) return std::nullopt;
  // Plain ASCII reads the same in the code page as in UTF-8: the head is the one the two passes see.
  std::u16string head = pieces.TakeHead();
  const ListFileKindLook kind = DecideListFileKind(LookedAtHead(head), EndsWithSim(path));
  if (kind.kind == ListFileKind::Sima) return std::nullopt;
  std::vector<BatchText> said;
  WarnOfReadingAsList(kind, said);
  const ListForm form = FormOfList(head, reading, said);
  head = {};
  // The rows are about as many as the first piece's lines tell for the whole file.
  std::error_code unknown;
  const auto fileBytes =
      static_cast<double>(std::filesystem::file_size(std::filesystem::path(path), unknown));
  const double perByte = static_cast<double>(first.lines->size()) / static_cast<double>(first.bytes.size());
  const size_t rowsHint = unknown ? 0 : static_cast<size_t>(fileBytes * perByte * 1.01) + 1;
  ListRows rows(said, form.separator, form.header, rowsHint);
  for (ListPiecesAhead::Piece piece = first; !piece.bytes.empty(); piece = pieces.Next()) {
    if (!piece.utf8) return std::nullopt;
    rows.Utf8Lines(piece.bytes, *piece.lines);
  }
  warnings.insert(warnings.end(), said.begin(), said.end());
  return rows.Finish();
}

// The list's text: a byte-order mark decides its encoding, else UTF-8 when the bytes are valid
// UTF-8, else the code page.
GridTable ReadEither(const std::u16string& path, const SimaReadOptions& sima, const ListReading& reading,
                     std::vector<BatchText>& warnings, RowsTakenAsZero* zeros, SimaLots* lots) {
  FileChunks file(path, kFileChunkBytes);
  if (file.HasSize()) {
    if (std::optional<GridTable> list = ReadUtf8ListInOnePass(file, path, reading, warnings))
      return std::move(*list);
    file.Rewind();
  }
  // Read in chunks, so that a large list never has all its bytes in memory beside its cells: once
  // to see what it holds, once to read it. A UTF-16 file or a pipe is read whole.
  TextBytesLook look;
  size_t lineFeeds = 0;
  std::string whole;
  const auto see = [&](std::string_view chunk) {
    look.See(chunk);
    lineFeeds += static_cast<size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
  };
  if (file.HasSize()) {
    for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next()) see(chunk);
  } else {
    whole = AllBytes(file);
    see(whole);
  }
  if (look.binaryAt())
    throw FileError(NotTextReason(path, *look.binaryAt()), NotTextReasonInEnglish(path, *look.binaryAt()));
  // The text of the first chunk, decoded as the whole file is.
  std::u16string head;
  if (file.HasSize() && !look.utf16()) {
    file.Rewind();
    const std::string_view first = file.Next();
    head = look.utf8WithoutMark() ? FromUtf8(first) : DecodeTextFile(first);
  }
  const bool inMemory = !file.HasSize() || look.utf16();
  if (inMemory && whole.empty()) whole = AllBytes(file);
  std::u16string text;
  if (inMemory) {
    text = look.utf8WithoutMark() ? FromUtf8(whole) : DecodeTextFile(whole);
    head = text.substr(0, kFileChunkBytes);
  }

  const ListFileKindLook kind = DecideListFileKind(LookedAtHead(head), EndsWithSim(path));
  if (kind.kind == ListFileKind::Sima) {
    if (!kind.plain)
      warnings.push_back({u"read-as-sima", {FormatInt(kind.recordLines), FormatInt(kind.lines)}});
    if (inMemory) {
      GridTable list = NewPointList(1);
      if (LoadSimaPointListBytes(whole, list, sima, zeros, lots) == 0)
        warnings.push_back({u"no-point-records", {}});
      return list;
    }
    return FromSimaFile(file, sima, warnings, zeros, lots);
  }
  WarnOfReadingAsList(kind, warnings);
  const ListForm form = FormOfList(head, reading, warnings);
  if (inMemory)
    return ParseListPieces([&text](const auto& visit) { visit(text); }, warnings, form.separator,
                           form.header);
  return ParseListChunks(file, look.utf8WithoutMark(), warnings, form.separator, form.header, lineFeeds);
}

}  // namespace

GridTable NewPointList(int dataRows) {
  GridTable list(dataRows + 1, kPointListColumns);
  list.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  return list;
}

GridTable ParsePointListText(std::u16string_view text, std::vector<BatchText>& warnings,
                             ListSeparator separator) {
  return ParseListPieces([text](const auto& visit) { visit(text); }, warnings, separator, false);
}

GridTable ReadPointListFile(const std::u16string& path, const SimaReadOptions& sima,
                            std::vector<BatchText>& warnings, RowsTakenAsZero* simaZeros,
                            const ListReading& reading, SimaLots* lots) {
  const size_t first = warnings.size();
  if (lots) *lots = {};
  GridTable list = ReadEither(path, sima, reading, warnings, simaZeros, lots);
  for (size_t i = first; i < warnings.size(); ++i) warnings[i].file = path;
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

namespace kelvo {

namespace {

bool BreaksRow(char c) {
  return c == '\t' || c == '\r' || c == '\n';
}

// A cell in UTF-8 with TAB and line breaks as blanks, at `out`, which has room for its bytes (three
// for each unit kept). Most cells are kept in UTF-8 by the grid and are copied as they are, those
// bytes being single bytes in UTF-8; of the others, plain ASCII is narrowed unit by unit and the
// rest goes through the converter. Converting cell by cell gives the bytes of converting whole
// rows: a surrogate pair never spans the TAB or line end between two cells.
char* PutCellUtf8(const GridTable::StoredCell& cell, char* out) {
  if (!cell.utf8.empty()) {
    for (const char c : cell.utf8) *out++ = BreaksRow(c) ? ' ' : c;
    return out;
  }
  char* const start = out;
  for (const char16_t ch : cell.units) {
    if (ch >= 0x80) {
      std::u16string blanked(cell.units);
      std::replace_if(
          blanked.begin(), blanked.end(), [](char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; },
          u' ');
      const std::string bytes = ToUtf8(blanked);
      return std::copy(bytes.begin(), bytes.end(), start);
    }
    *out++ = BreaksRow(static_cast<char>(ch)) ? ' ' : static_cast<char>(ch);
  }
  return out;
}

// Rows of a block, at most; a block is formatted on one thread, the next on the other.
constexpr int kChunkRows = 2048;

// The data rows of block `index` into `bytes` from its start; returns how many bytes they take.
size_t FormatRowsUtf8(const GridTable& grid, size_t index, int numberedColumn, std::string& bytes) {
  const int first = 1 + static_cast<int>(index) * kChunkRows;
  const int last = std::min(grid.RowCount() - 1, first + kChunkRows - 1);
  const int columns = grid.ColCount();
  std::vector<GridTable::StoredCell> cells(static_cast<size_t>(columns));
  size_t used = 0;
  for (int r = first; r <= last; ++r) {
    grid.RowStoredCells(r, cells.data());
    char digits[16];
    if (numberedColumn >= 0 && numberedColumn < columns) {
      char* start = std::end(digits);
      for (int value = r; value > 0; value /= 10) *--start = static_cast<char>('0' + value % 10);
      cells[numberedColumn] = {{}, std::string_view(start, static_cast<size_t>(std::end(digits) - start))};
    }
    size_t most = static_cast<size_t>(columns) + 1;
    for (const GridTable::StoredCell& cell : cells) most += cell.utf8.size() + 3 * cell.units.size();
    if (bytes.size() < used + most) bytes.resize(std::max(2 * bytes.size(), used + most));
    char* out = bytes.data() + used;
    for (int c = 0; c < columns; ++c) {
      out = PutCellUtf8(cells[c], out);
      *out++ = '\t';
    }
    out[-1] = '\r';
    *out++ = '\n';
    used = static_cast<size_t>(out - bytes.data());
  }
  return used;
}

}  // namespace

void ForEachDataRowsUtf8Chunk(const GridTable& grid, const std::function<void(std::string_view)>& chunk,
                              int numberedColumn) {
  // Formatted a chunk of rows at a time, on two threads, and handed on in order, so that a million
  // rows never have their whole text in memory, nor their bytes.
  if (grid.DataRowCount() == 0 || grid.ColCount() == 0) return;
  const auto chunks = static_cast<size_t>((grid.DataRowCount() + kChunkRows - 1) / kChunkRows);
  FormatChunksInOrder(
      chunks,
      [&grid, numberedColumn](size_t index, std::string& bytes) {
        return FormatRowsUtf8(grid, index, numberedColumn, bytes);
      },
      chunk);
}

std::string DataRowsUtf8(const GridTable& grid) {
  std::string bytes;
  ForEachDataRowsUtf8Chunk(grid, [&bytes](std::string_view chunk) { bytes += chunk; });
  return bytes;
}

}  // namespace kelvo
