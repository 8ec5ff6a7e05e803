#include "base/grid_table.h"

#include <algorithm>
#include <iterator>

namespace kelvo {
namespace {

// A cell is its length (one unit below 0x4000, else two) followed by its text: its UTF-16 units,
// or its UTF-8 bytes two to a unit where they take fewer units (the length then counts bytes).
constexpr char16_t kLongLength = 0x8000;
constexpr char16_t kUtf8Text = 0x4000;
constexpr size_t kShortLengthLimit = 0x4000;
// Two units of 14 and 16 bits hold the length of the longest cell; a longer text is cut there.
constexpr size_t kMaxCellLength = (size_t{1} << 30) - 1;

struct Stored {
  size_t length = 0;  // units, or bytes for UTF-8
  bool utf8 = false;
  size_t Units() const { return utf8 ? (length + 1) / 2 : length; }
};

size_t LengthUnits(size_t length) {
  return length < kShortLengthLimit ? 1 : 2;
}

inline Stored ReadLength(const char16_t* packed, size_t& pos) {
  const size_t first = packed[pos++];
  Stored stored{first & 0x3FFF, (first & kUtf8Text) != 0};
  if (first & kLongLength) stored.length = stored.length << 16 | packed[pos++];
  return stored;
}

char16_t* WriteLength(char16_t* out, Stored stored) {
  const size_t flag = stored.utf8 ? kUtf8Text : 0;
  if (stored.length < kShortLengthLimit) {
    *out++ = static_cast<char16_t>(flag | stored.length);
  } else {
    *out++ = static_cast<char16_t>(kLongLength | flag | stored.length >> 16);
    *out++ = static_cast<char16_t>(stored.length & 0xFFFF);
  }
  return out;
}

// A text's form follows from the text alone, so equal texts are stored alike. One with a
// surrogate keeps its units, so that any sequence of units comes back as it went in.
Stored FormOf(std::u16string_view text) {
  // Plain ASCII, most cells, is told in one pass that compiles to vector instructions.
  char16_t any = 0;
  for (const char16_t ch : text) any |= ch;
  if (any < 0x80) return {text.size(), text.size() >= 2};
  size_t bytes = 0;
  for (const char16_t ch : text) {
    if (ch < 0x80) {
      bytes += 1;
    } else if (ch < 0x800) {
      bytes += 2;
    } else if (ch >= 0xD800 && ch < 0xE000) {
      return {text.size(), false};
    } else {
      bytes += 3;
    }
  }
  if ((bytes + 1) / 2 < text.size() && bytes <= kMaxCellLength) return {bytes, true};
  return {text.size(), false};
}

char16_t* WriteText(char16_t* out, std::u16string_view text, Stored stored) {
  if (!stored.utf8) return std::copy(text.begin(), text.end(), out);
  auto* b = reinterpret_cast<unsigned char*>(out);
  if (stored.length == text.size()) {  // ASCII
    for (const char16_t ch : text) *b++ = static_cast<unsigned char>(ch);
    if (stored.length % 2 != 0) *b = 0;
    return out + stored.Units();
  }
  for (const char16_t ch : text) {
    if (ch < 0x80) {
      *b++ = static_cast<unsigned char>(ch);
    } else if (ch < 0x800) {
      *b++ = static_cast<unsigned char>(0xC0 | ch >> 6);
      *b++ = static_cast<unsigned char>(0x80 | (ch & 0x3F));
    } else {
      *b++ = static_cast<unsigned char>(0xE0 | ch >> 12);
      *b++ = static_cast<unsigned char>(0x80 | (ch >> 6 & 0x3F));
      *b++ = static_cast<unsigned char>(0x80 | (ch & 0x3F));
    }
  }
  if (stored.length % 2 != 0) *b = 0;  // the unit's other byte, so equal cells have equal units
  return out + stored.Units();
}

// The cell whose text starts at `text` of the packed row, as it is kept.
GridTable::StoredCell StoredAt(std::u16string_view packed, size_t text, Stored stored) {
  if (stored.utf8)
    return {{}, std::string_view(reinterpret_cast<const char*>(packed.data() + text), stored.length)};
  return {packed.substr(text, stored.length), {}};
}

CellText TextOf(const GridTable::StoredCell& cell) {
  return cell.utf8.empty() ? CellText(cell.units) : CellText::DecodedFromStoredUtf8(cell.utf8);
}

// Calls visit(col, cell, end) for the first `count` cells the row packs, in order; `end` is where
// the cell's text ends in the packed row.
template <typename Visit>
void ForEachStoredCell(std::u16string_view packed, int count, const Visit& visit) {
  size_t pos = 0;
  for (int c = 0; c < count && pos < packed.size(); ++c) {
    const Stored stored = ReadLength(packed.data(), pos);
    visit(c, StoredAt(packed, pos, stored), pos + stored.Units());
    pos += stored.Units();
  }
}

// Where cell `col` of a packed row lies. A row packs only as many cells as were written; when it
// ends before the cell, `missing` tells how many empty cells come before it.
struct CellPlace {
  size_t start = 0;  // its length units
  size_t text = 0;   // its text
  size_t end = 0;    // one past its text
  Stored stored;
  size_t missing = 0;
};

CellPlace Locate(std::u16string_view packed, int col) {
  size_t pos = 0;
  for (int k = 0; k < col; ++k) {
    if (pos >= packed.size()) return {pos, pos, pos, {}, static_cast<size_t>(col - k)};
    const Stored stored = ReadLength(packed.data(), pos);
    pos += stored.Units();
  }
  if (pos >= packed.size()) return {pos, pos, pos, {}, 0};
  size_t text = pos;
  const Stored stored = ReadLength(packed.data(), text);
  return {pos, text, text + stored.Units(), stored, 0};
}

template <typename Texts>
void Pack(const Texts& texts, int colCount, RowStore& rows, size_t row) {
  // Each text's form is found once; the window's and the files' grids have a handful of columns.
  constexpr int kFormsInPlace = 16;
  Stored formsInPlace[kFormsInPlace];
  std::vector<Stored> moreForms;
  const int count = std::min(colCount, static_cast<int>(std::size(texts)));
  Stored* forms = formsInPlace;
  if (count > kFormsInPlace) {
    moreForms.resize(static_cast<size_t>(count));
    forms = moreForms.data();
  }
  size_t size = 0;
  int k = 0;
  for (const auto& text : texts) {
    if (k == count) break;
    forms[k] = FormOf(std::u16string_view(text).substr(0, kMaxCellLength));
    size += LengthUnits(forms[k].length) + forms[k].Units();
    ++k;
  }
  char16_t* out = rows.Replace(row, size);
  k = 0;
  for (const auto& text : texts) {
    if (k == count) break;
    out =
        WriteText(WriteLength(out, forms[k]), std::u16string_view(text).substr(0, kMaxCellLength), forms[k]);
    ++k;
  }
}

// The form FormOf gives the text that `bytes` decode to, and that text's units, taken from the
// bytes; false for bytes that are not UTF-8 of characters up to U+FFFF (no surrogate, no overlong
// form), which only a decoder reads as they are meant.
bool FormOfUtf8(std::string_view bytes, Stored& stored) {
  unsigned char any = 0;
  for (const char c : bytes) any |= static_cast<unsigned char>(c);
  if (any < 0x80) {
    stored = {bytes.size(), bytes.size() >= 2};
    return bytes.size() <= kMaxCellLength;
  }
  size_t units = 0;
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const size_t n = bytes.size();
  for (size_t i = 0; i < n; ++units) {
    const unsigned char lead = b[i];
    if (lead < 0x80) {
      ++i;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      if (i + 1 >= n || (b[i + 1] & 0xC0) != 0x80) return false;
      i += 2;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      if (i + 2 >= n || (b[i + 1] & 0xC0) != 0x80 || (b[i + 2] & 0xC0) != 0x80) return false;
      const unsigned code = (lead & 0x0Fu) << 12 | (b[i + 1] & 0x3Fu) << 6;
      if (code < 0x800 || (code >= 0xD800 && code < 0xE000)) return false;
      i += 3;
    } else {
      return false;
    }
  }
  if (n > kMaxCellLength) return false;
  stored = (n + 1) / 2 < units ? Stored{n, true} : Stored{units, false};
  return true;
}

}  // namespace

GridTable::GridTable(int rowCount, int colCount) : colCount_(std::max(colCount, 1)) {
  SetRowCount(rowCount);
}

void GridTable::SetRowCount(int count) {
  rows_.Resize(static_cast<size_t>(std::max(count, 1)));
}

void GridTable::SetColCount(int count) {
  count = std::max(count, 1);
  if (count < colCount_)
    for (size_t r = 0; r < rows_.size(); ++r) rows_.Truncate(r, Locate(rows_.Units(r), count).start);
  colCount_ = count;
}

CellText GridTable::Cell(int row, int col) const {
  if (!Inside(row, col)) return {};
  const std::u16string_view packed = rows_.Units(static_cast<size_t>(row));
  const CellPlace place = Locate(packed, col);
  return TextOf(StoredAt(packed, place.text, place.stored));
}

void GridTable::SetCell(int row, int col, std::u16string_view text) {
  if (!Inside(row, col)) return;
  const CellPlace place = Locate(rows_.Units(static_cast<size_t>(row)), col);
  if (place.missing > 0 && text.empty()) return;
  text = text.substr(0, kMaxCellLength);
  // A text from this very row would move under its own feet.
  const std::u16string_view units = rows_.Units(static_cast<size_t>(row));
  std::u16string copy;
  if (!text.empty() && text.data() >= units.data() && text.data() < units.data() + units.size()) {
    copy.assign(text);
    text = copy;
  }
  const Stored stored = FormOf(text);
  const size_t newUnits = place.missing + LengthUnits(stored.length) + stored.Units();
  char16_t* out = rows_.Splice(static_cast<size_t>(row), place.start, place.end - place.start, newUnits);
  std::fill_n(out, place.missing, u'\0');
  WriteText(WriteLength(out + place.missing, stored), text, stored);
}

GridTable::Row GridTable::RowTexts(int row) const {
  Row texts(static_cast<size_t>(colCount_));
  if (row < 0 || row >= RowCount()) return texts;
  ForEachStoredCell(
      rows_.Units(static_cast<size_t>(row)), colCount_,
      [&texts](int c, const StoredCell& cell, size_t) { texts[c].assign(TextOf(cell).view()); });
  return texts;
}

void GridTable::RowStoredCells(int row, StoredCell* cells) const {
  std::fill_n(cells, colCount_, StoredCell());
  if (row < 0 || row >= RowCount()) return;
  ForEachStoredCell(rows_.Units(static_cast<size_t>(row)), colCount_,
                    [cells](int c, const StoredCell& cell, size_t) { cells[c] = cell; });
}

std::u16string_view GridTable::TextsKey(int row, int count) const {
  if (row < 0 || row >= RowCount()) return {};
  const std::u16string_view packed = rows_.Units(static_cast<size_t>(row));
  size_t end = 0;
  ForEachStoredCell(packed, std::min(count, colCount_), [&end](int, const StoredCell& cell, size_t cellEnd) {
    if (!cell.units.empty() || !cell.utf8.empty()) end = cellEnd;
  });
  return packed.substr(0, end);
}

void GridTable::SetPackedRow(int row, std::u16string_view packed) {
  if (row < 0 || row >= RowCount()) return;
  if (packed.empty()) {
    rows_.Clear(static_cast<size_t>(row));
    return;
  }
  std::copy(packed.begin(), packed.end(), rows_.Replace(static_cast<size_t>(row), packed.size()));
}

void GridTable::SetRow(int row, const Row& texts) {
  if (row < 0 || row >= RowCount()) return;
  Pack(texts, colCount_, rows_, static_cast<size_t>(row));
}

void GridTable::SetRow(int row, std::initializer_list<std::u16string_view> texts) {
  if (row < 0 || row >= RowCount()) return;
  Pack(texts, colCount_, rows_, static_cast<size_t>(row));
}

bool GridTable::SetRowFromUtf8(int row, const std::string_view* texts, int count) {
  if (row < 0 || row >= RowCount()) return true;
  constexpr int kFormsInPlace = 16;
  count = std::min(count, colCount_);
  if (count > kFormsInPlace) {
    std::vector<std::u16string> decoded;
    for (int k = 0; k < count; ++k) {
      Stored stored;
      if (!FormOfUtf8(texts[k], stored)) return false;
      decoded.emplace_back(CellText::DecodedFromStoredUtf8(texts[k]).view());
    }
    SetRow(row, decoded);
    return true;
  }
  Stored forms[kFormsInPlace];
  size_t size = 0;
  for (int k = 0; k < count; ++k) {
    if (!FormOfUtf8(texts[k], forms[k])) return false;
    size += LengthUnits(forms[k].length) + forms[k].Units();
  }
  char16_t* out = rows_.Replace(static_cast<size_t>(row), size);
  for (int k = 0; k < count; ++k) {
    out = WriteLength(out, forms[k]);
    if (forms[k].utf8) {
      auto* b = reinterpret_cast<char*>(out);
      std::copy(texts[k].begin(), texts[k].end(), b);
      if (forms[k].length % 2 != 0) b[forms[k].length] = 0;
      out += forms[k].Units();
    } else {
      const CellText text = CellText::DecodedFromStoredUtf8(texts[k]);
      out = std::copy(text.begin(), text.end(), out);
    }
  }
  return true;
}

void GridTable::MoveRow(int from, int to) {
  if (from < 0 || from >= RowCount() || to < 0 || to >= RowCount() || from == to) return;
  const size_t f = static_cast<size_t>(from), t = static_cast<size_t>(to);
  if (from < to) {
    // The bounds are half-open: moving row 2 to 5 passes 2, 3, 6, and moving row 5 to 2 passes 2,
    // 5, 6.
    rows_.Rotate(f, f + 1, t + 1);
  } else {
    rows_.Rotate(t, f, f + 1);
  }
}

void GridTable::ExchangeRows(int a, int b) {
  if (a < 0 || a >= RowCount() || b < 0 || b >= RowCount()) return;
  rows_.Swap(static_cast<size_t>(a), static_cast<size_t>(b));
}

void GridTable::RearrangeDataRows(const std::vector<int>& sourceRows) {
  // Starting at 1 leaves the header row in place.
  rows_.Rearrange(1, sourceRows);
}

void GridTable::MoveColumn(int from, int to) {
  if (from < 0 || from >= colCount_ || to < 0 || to >= colCount_ || from == to) return;
  const int first = std::min(from, to);
  const int last = std::max(from, to);
  for (size_t r = 0; r < rows_.size(); ++r) {
    // The cells first..last lie side by side; moving one column is rotating that stretch.
    const CellPlace end = Locate(rows_.Units(r), last + 1);
    // A short row is first padded through column `last`, so that every cell of the stretch has
    // real units to rotate.
    if (end.missing > 0) {
      const size_t size = rows_.Units(r).size();
      std::fill_n(rows_.Splice(r, size, 0, end.missing), end.missing, u'\0');
    }
    // Fetched only after the padding, because the splice may move the row's units.
    const std::u16string_view units = rows_.Units(r);
    char16_t* data = rows_.Data(r);
    const CellPlace moved = Locate(units, from);
    // Each cell's length travels with its text. Moving right splits the stretch after the moved
    // cell, so column 1 to 3 turns A B C D into A C D B; moving left splits before it, bringing it
    // to the front.
    std::rotate(data + Locate(units, first).start, data + (from < to ? moved.end : moved.start),
                data + Locate(units, last + 1).start);
  }
}

void GridTable::ClearDataCells() {
  // Cut to the header and grown again: the cut gives the rows' memory back at once.
  const size_t count = rows_.size();
  rows_.Resize(1);
  rows_.Resize(count);
}

void GridTable::ClearRow(int row) {
  if (row >= 0 && row < RowCount()) rows_.Clear(static_cast<size_t>(row));
}

void GridTable::Renumber(int col) {
  if (col < 0 || col >= colCount_) return;
  // The digits are written from a buffer of their own: a million rows make no million strings.
  char16_t digits[16];
  for (int r = 1; r < RowCount(); ++r) {
    char16_t* start = std::end(digits);
    // Digits come out last first, so they fill the buffer from its end: 120 writes 0, 2, 1. Rows
    // start at 1, so at least one digit is written.
    for (int value = r; value > 0; value /= 10) *--start = static_cast<char16_t>(u'0' + value % 10);
    SetCell(r, col, std::u16string_view(start, static_cast<size_t>(std::end(digits) - start)));
  }
}

void GridTable::SetHeader(const std::vector<std::u16string>& texts) {
  // The grid only widens here; with fewer texts than columns, the remaining header cells keep
  // their content.
  if (static_cast<int>(texts.size()) > colCount_) SetColCount(static_cast<int>(texts.size()));
  for (size_t c = 0; c < texts.size(); ++c) SetCell(0, static_cast<int>(c), texts[c]);
}

}  // namespace kelvo
