/*
 * Converts between CSV text and a worksheet. Loading decodes the bytes, splits them into records
 * with ParseCsv, runs each field through EnterText into a separate map and hands that map to the
 * sheet in one step, so a failure before that leaves the sheet as it was. Saving goes the other
 * way: the cells become a full rectangle of entry texts, which FormatCsv quotes where needed.
 * LoadCsv adds the path to errors raised while the text is read into the sheet.
 */
#include "standin/excel/sheet_csv.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"

namespace kelvo::standin {
namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

[[noreturn]] void Malformed(int line, const char16_t* what) {
  throw FileError(u"CSV の " + FormatInt(line) + u" 行目: " + what);
}

bool IsLineEnd(char16_t c) {
  return c == u'\r' || c == u'\n';
}

bool NeedsQuotes(std::u16string_view field) {
  return field.find_first_of(u",\"\r\n") != std::u16string_view::npos;
}

// std::filesystem::path converts the UTF-16 name to the form the platform's file functions take.
std::filesystem::path FilePath(const std::u16string& path) {
  return std::filesystem::path(path);
}

}  // namespace

CsvRecords ParseCsv(std::u16string_view text) {
  CsvRecords records;
  size_t i = 0;
  int line = 1;
  const size_t n = text.size();
  while (i < n) {
    std::vector<std::u16string> record;
    while (true) {  // one field per pass
      std::u16string field;
      if (i < n && text[i] == u'"') {
        // Remembered because the line counter moves on inside the field; an unclosed quote is
        // reported where it began.
        const int opened = line;
        ++i;
        while (true) {
          if (i >= n) Malformed(opened, u"引用符で始まるフィールドが閉じられていません");
          const char16_t c = text[i++];
          if (c == u'"') {
            // A doubled quote stands for one, so "a""b" reads as a"b; a single one closes the
            // field.
            if (i < n && text[i] == u'"') {
              field += u'"';
              ++i;
              continue;
            }
            break;
          }
          // CR LF counts as one line: the CR is passed over when LF follows, and the LF counts.
          if (c == u'\n' || (c == u'\r' && (i >= n || text[i] != u'\n'))) ++line;
          field += c;
        }
        if (i < n && text[i] != u',' && !IsLineEnd(text[i]))
          Malformed(line, u"閉じた引用符の後に文字があります");
      } else {
        while (i < n && text[i] != u',' && !IsLineEnd(text[i])) {
          if (text[i] == u'"') Malformed(line, u"引用符で囲まれていないフィールドに引用符があります");
          field += text[i++];
        }
      }
      record.push_back(std::move(field));
      if (i < n && text[i] == u',') {
        // Another pass follows even at the end of the text, so "a," gives two fields, the second
        // empty.
        ++i;
        continue;
      }
      break;
    }
    // The record ends at CR LF, LF, CR or the end of the text.
    if (i < n && text[i] == u'\r') {
      ++i;
      if (i < n && text[i] == u'\n') ++i;
    } else if (i < n && text[i] == u'\n') {
      ++i;
    }
    // A line end after the last record starts no further one, while a blank line in between gives
    // a record with one empty field, which keeps later rows in place.
    ++line;
    records.push_back(std::move(record));
  }
  return records;
}

std::u16string FormatCsv(const CsvRecords& records) {
  std::u16string out;
  for (const auto& record : records) {
    for (size_t c = 0; c < record.size(); ++c) {
      if (c > 0) out += u',';
      const std::u16string& field = record[c];
      if (!NeedsQuotes(field)) {
        out += field;
        continue;
      }
      out += u'"';
      for (char16_t ch : field) {
        if (ch == u'"') out += u'"';
        out += ch;
      }
      out += u'"';
    }
    out += u"\r\n";
  }
  return out;
}

void ReadCsvInto(Worksheet& sheet, std::u16string_view text) {
  const CsvRecords records = ParseCsv(text);
  if (records.size() > static_cast<size_t>(kSheetRows))
    throw FileError(u"CSV の行数がシートの行数を超えています");
  std::map<std::pair<int, int>, SheetCell> cells;
  for (size_t r = 0; r < records.size(); ++r) {
    if (records[r].size() > static_cast<size_t>(kSheetColumns))
      Malformed(static_cast<int>(r + 1), u"フィールドの数がシートの列数を超えています");
    for (size_t c = 0; c < records[r].size(); ++c) {
      SheetCell cell = EnterText(records[r][c]);
      if (!cell.IsEmpty()) cells[{static_cast<int>(r + 1), static_cast<int>(c + 1)}] = std::move(cell);
    }
  }
  sheet.ReplaceCells(std::move(cells));
}

std::u16string SheetAsCsv(const Worksheet& sheet) {
  const int rows = sheet.UsedRows();
  const int cols = sheet.UsedColumns();
  // Cells without content stay empty strings, so every record has the same number of fields. An
  // empty sheet gives no records and an empty text.
  CsvRecords records(static_cast<size_t>(rows), std::vector<std::u16string>(static_cast<size_t>(cols)));
  for (const auto& [at, cell] : sheet.Cells()) records[at.first - 1][at.second - 1] = EntryTextOf(cell);
  return FormatCsv(records);
}

void LoadCsv(Worksheet& sheet, const std::u16string& path) {
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) throw FileError(u"ファイルを開けません: " + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(u"ファイルを読めません: " + path);
  std::string_view body(bytes);
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(3);
  const std::u16string text = FromUtf8(body);
  // Decoding replaces what is not UTF-8; encoding again shows whether anything was replaced.
  if (ToUtf8(text) != body) throw FileError(u"UTF-8 ではありません: " + path);
  try {
    ReadCsvInto(sheet, text);
  } catch (const FileError& e) {
    throw FileError(path + u": " + e.message());
  }
}

void SaveCsv(const Worksheet& sheet, const std::u16string& path) {
  // The old sheet stays whole until the new one is written completely.
  WriteFileReplacing(path, kByteOrderMark + ToUtf8(SheetAsCsv(sheet)));
}

}  // namespace kelvo::standin
