#include "batch/point_list_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>

#include "base/line_views.h"
#include "base/numbers.h"
#include "listedit/clipboard_text.h"
#include "listedit/list_commands.h"
#include "platform/text_codec.h"
#include "sima/sima_records.h"
#include "sima/text_file.h"

namespace kelvo {
namespace {

// Large enough that each piece costs little, small enough that its text stays in the cache.
constexpr size_t kPieceBytes = 256 * 1024;

bool HasUtf16Mark(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// The list's text in pieces of whole lines: a byte-order mark decides the encoding, else UTF-8
// when the bytes are valid UTF-8, else the code page.
void ForEachListPiece(std::string_view bytes, const std::function<void(std::u16string_view)>& visit) {
  if (!bytes.starts_with("\xEF\xBB\xBF") && !HasUtf16Mark(bytes) && IsValidUtf8(bytes))
    DecodeUtf8InPieces(bytes, kPieceBytes, visit);
  else
    DecodeTextFileInPieces(bytes, kPieceBytes, visit);
}

bool EndsWithSim(std::u16string_view path) {
  if (path.size() < 4) return false;
  std::u16string tail(path.substr(path.size() - 4));
  for (char16_t& c : tail)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + 32);
  return tail == u".sim";
}

// How much of the text's beginning decides whether it is a SIMA file.
constexpr size_t kSimaLookUnits = 4096;

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

// "G00", "Z00", "A01": a capital letter and two digits.
bool IsRecordCode(std::u16string_view field) {
  return field.size() == 3 && field[0] >= u'A' && field[0] <= u'Z' && IsDigit(field[1]) && IsDigit(field[2]);
}

GridTable FromSimaBytes(std::string_view bytes, const SimaReadOptions& sima,
                        std::vector<std::u16string>& warnings, RowsTakenAsZero* zeros) {
  GridTable list = NewPointList(1);
  if (LoadSimaPointListBytes(bytes, list, sima, zeros) == 0)
    warnings.push_back(u"no point records (A01 to A98)");
  return list;
}

GridTable FromSimaFile(FileChunks& file, const SimaReadOptions& sima, std::vector<std::u16string>& warnings,
                       RowsTakenAsZero* zeros) {
  GridTable list = NewPointList(1);
  if (LoadSimaPointListFile(file, list, sima, zeros) == 0)
    warnings.push_back(u"no point records (A01 to A98)");
  return list;
}

constexpr size_t kMaxHintedRows = 1 << 26;

// What a list's text shows of itself on the way: whether it holds a TAB, and its beginning.
struct ListLook {
  bool tab = false;
  std::u16string head;
  void See(std::u16string_view piece) {
    tab = tab || piece.find(u'\t') != std::u16string_view::npos;
    if (head.size() < kSimaLookUnits) head.append(piece.substr(0, kSimaLookUnits - head.size()));
  }
};

// The text comes in pieces and is gone through once, every field put straight into its cell. Until
// a line with a PLOT No. turns up, each row gets its number with its other cells, so renumbering
// never has to widen a million rows afterwards.
template <typename ForEachPiece>
GridTable ParseListPieces(const ForEachPiece& forEachPiece, std::vector<std::u16string>& warnings,
                          ListLook* look = nullptr, size_t rowsHint = 0) {
  GridTable list = NewPointList(0);
  // The hint (the count of LF bytes, say) saves growing the list step by step; the list is cut to
  // the lines read.
  list.SetRowCount(static_cast<int>(std::min<size_t>(rowsHint, kMaxHintedRows)) + 1);
  int firstPlotNumber = 0;  // the first row whose line has a fifth field
  bool surplusWarned = false;
  int row = 0;
  std::u16string_view fields[kPointListColumns];
  char16_t digits[16];
  forEachPiece([&](std::u16string_view piece) {
    if (look) look->See(piece);
    ForEachLine(piece, [&](std::u16string_view rest) {
      ++row;
      if (row >= list.RowCount()) list.SetRowCount(std::max(2 * list.RowCount(), 1024));
      int count = 0;
      for (;; ++count) {
        const size_t tab = rest.find(u'\t');
        if (count == kPointListColumns) {
          if (!surplusWarned)
            warnings.push_back(u"line " + FormatInt(row) +
                               u" has more than five fields; the fields after PLOT No. are ignored");
          surplusWarned = true;
          break;
        }
        fields[count] = rest.substr(0, tab);
        if (tab == std::u16string_view::npos) {
          ++count;
          break;
        }
        rest.remove_prefix(tab + 1);
      }
      if (count == kPointListColumns && firstPlotNumber == 0) firstPlotNumber = row;
      for (int col = count; col < kPointListColumns; ++col) fields[col] = {};
      if (firstPlotNumber == 0) {
        char16_t* start = std::end(digits);
        for (int value = row; value > 0; value /= 10) *--start = static_cast<char16_t>(u'0' + value % 10);
        fields[kPlotNoColumn] = std::u16string_view(start, static_cast<size_t>(std::end(digits) - start));
      }
      list.SetRow(row, {fields[0], fields[1], fields[2], fields[3], fields[4]});
    });
  });
  list.SetRowCount(row + 1);
  // With PLOT numbers in the list, the rows before the first one have none.
  for (int r = 1; r < firstPlotNumber; ++r) list.SetCell(r, kPlotNoColumn, {});
  return list;
}

// A list whose bytes are all in memory: a UTF-16 file, or a pipe.
GridTable ReadListBytes(const std::string& bytes, const SimaReadOptions& sima,
                        std::vector<std::u16string>& warnings, RowsTakenAsZero* zeros) {
  const auto listPieces = [&bytes](const auto& visit) { ForEachListPiece(bytes, visit); };
  ListLook look;
  std::vector<std::u16string> listWarnings;
  GridTable list = ParseListPieces(listPieces, listWarnings, &look);
  if (!look.tab && LooksLikeSimaText(look.head)) {
    list = GridTable();
    return FromSimaBytes(bytes, sima, warnings, zeros);
  }
  warnings.insert(warnings.end(), listWarnings.begin(), listWarnings.end());
  return list;
}

// What the file's bytes tell before its text is decoded.
struct ByteLook {
  bool utf16 = false;
  bool validUtf8 = true;
  bool tab = false;
  size_t lineFeeds = 0;
};

GridTable ReadEither(const std::u16string& path, const SimaReadOptions& sima,
                     std::vector<std::u16string>& warnings, RowsTakenAsZero* zeros) {
  FileChunks file(path, kFileChunkBytes);
  // SIMA files are decoded as the SIMA tab decodes them.
  if (EndsWithSim(path)) return FromSimaFile(file, sima, warnings, zeros);
  // The list is read in chunks, so that a large one never has all its bytes in memory beside its
  // cells: once to see which encoding it has, once to read it. Chunks end at a line end, where a
  // UTF-8 sequence never continues, so the file is valid UTF-8 when every chunk is.
  ByteLook bytes;
  if (file.HasSize()) {
    bool first = true;
    for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next()) {
      if (first && (chunk.starts_with("\xEF\xBB\xBF") || HasUtf16Mark(chunk))) bytes.validUtf8 = false;
      if (first) bytes.utf16 = HasUtf16Mark(chunk);
      first = false;
      bytes.validUtf8 = bytes.validUtf8 && IsValidUtf8(chunk);
      bytes.tab = bytes.tab || chunk.find('\t') != std::string_view::npos;
      bytes.lineFeeds += static_cast<size_t>(std::count(chunk.begin(), chunk.end(), '\n'));
    }
  }
  // A UTF-16 file or a pipe is read whole.
  if (!file.HasSize() || bytes.utf16) return ReadListBytes(AllBytes(file), sima, warnings, zeros);
  const auto listPieces = [&](const auto& visit) { DecodeFileChunks(file, bytes.validUtf8, visit); };
  // Every TAB in the text comes from a byte 09 in the file. A file with such a byte is read as the
  // list it almost surely is, looking at its text on the way; a file without is looked at first,
  // so that a SIMA file is never taken apart as a list.
  ListLook look;
  if (!bytes.tab) {
    listPieces([&look](std::u16string_view piece) { look.See(piece); });
    if (LooksLikeSimaText(look.head)) return FromSimaFile(file, sima, warnings, zeros);
    return ParseListPieces(listPieces, warnings, nullptr, bytes.lineFeeds);
  }
  std::vector<std::u16string> listWarnings;
  GridTable list = ParseListPieces(listPieces, listWarnings, &look, bytes.lineFeeds);
  if (!look.tab && LooksLikeSimaText(look.head)) {
    list = GridTable();
    return FromSimaFile(file, sima, warnings, zeros);
  }
  warnings.insert(warnings.end(), listWarnings.begin(), listWarnings.end());
  return list;
}

}  // namespace

GridTable NewPointList(int dataRows) {
  GridTable list(dataRows + 1, kPointListColumns);
  list.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  return list;
}

GridTable ParsePointListText(std::u16string_view text, std::vector<std::u16string>& warnings) {
  return ParseListPieces([text](const auto& visit) { visit(text); }, warnings);
}

bool LooksLikeSimaText(std::u16string_view text) {
  if (text.find(u'\t') != std::u16string_view::npos) return false;
  for (const std::u16string& line : SplitLines(text.substr(0, kSimaLookUnits))) {
    if (TrimBlanks(line).empty()) continue;
    const size_t comma = line.find(u',');
    return comma != std::u16string::npos && IsRecordCode(std::u16string_view(line).substr(0, comma));
  }
  return false;
}

GridTable ReadPointListFile(const std::u16string& path, const SimaReadOptions& sima,
                            std::vector<std::u16string>& warnings, RowsTakenAsZero* simaZeros) {
  const size_t first = warnings.size();
  GridTable list = ReadEither(path, sima, warnings, simaZeros);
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

namespace kelvo {

namespace {

// A cell in UTF-8 with TAB and line breaks as blanks. Most cells are kept in UTF-8 by the grid and
// are copied as they are, those bytes being single bytes in UTF-8; of the others, plain ASCII is
// narrowed unit by unit and the rest goes through the converter. Converting cell by cell gives the
// bytes of converting whole rows: a surrogate pair never spans the TAB or line end between two
// cells.
void AppendCellUtf8(const GridTable::StoredCell& cell, std::string& out) {
  const size_t start = out.size();
  if (!cell.utf8.empty()) {
    out += cell.utf8;
    std::replace_if(
        out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
        [](char c) { return c == '\t' || c == '\r' || c == '\n'; }, ' ');
    return;
  }
  for (const char16_t ch : cell.units) {
    if (ch >= 0x80 || ch == u'\t' || ch == u'\r' || ch == u'\n') {
      out.resize(start);
      std::u16string blanked(cell.units);
      std::replace_if(
          blanked.begin(), blanked.end(), [](char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; },
          u' ');
      out += ToUtf8(blanked);
      return;
    }
    out += static_cast<char>(ch);
  }
}

}  // namespace

void ForEachDataRowsUtf8Block(const GridTable& grid, const std::function<void(std::string_view)>& block) {
  // Converted a block of rows at a time and handed on, so that a million rows never have their
  // whole text in memory, nor their bytes.
  constexpr size_t kBlockBytes = 128 * 1024;
  if (grid.DataRowCount() == 0 || grid.ColCount() == 0) return;
  std::string bytes;
  bytes.reserve(kBlockBytes + 4096);
  const int last = grid.ColCount() - 1;
  std::vector<GridTable::StoredCell> cells(static_cast<size_t>(grid.ColCount()));
  for (int r = 1; r < grid.RowCount(); ++r) {
    grid.RowStoredCells(r, cells.data());
    for (int c = 0; c <= last; ++c) {
      AppendCellUtf8(cells[c], bytes);
      bytes += c == last ? "\r\n" : "\t";
    }
    if (bytes.size() >= kBlockBytes) {
      block(bytes);
      bytes.clear();
    }
  }
  if (!bytes.empty()) block(bytes);
}

std::string DataRowsUtf8(const GridTable& grid) {
  std::string bytes;
  ForEachDataRowsUtf8Block(grid, [&bytes](std::string_view block) { bytes += block; });
  return bytes;
}

}  // namespace kelvo
