#pragma once
// A worksheet as a CSV file: UTF-8 (a byte-order mark is written, and accepted when read), fields
// separated by commas, records ended by CR LF, quoting as RFC 4180 has it. Each field is the
// cell's entry text (EntryTextOf), so a text such as 007 travels as '007 and a sheet saved and
// loaded again holds the same cells. Fields of a file from elsewhere are entered as typed.

#include <string>
#include <string_view>
#include <vector>

#include "standin/excel/spreadsheet.h"

namespace kelvo::standin {

using CsvRecords = std::vector<std::vector<std::u16string>>;

// Throws FileError naming the line for a quote inside an unquoted field, text after a closing
// quote, or a quoted field that is never closed. An empty text has no records.
CsvRecords ParseCsv(std::u16string_view text);
std::u16string FormatCsv(const CsvRecords& records);

// Whole files. Loading replaces the sheet's cells only when the whole file was read; a file that
// cannot be read, is not UTF-8, is malformed or does not fit a sheet throws FileError.
void LoadCsv(Worksheet& sheet, const std::u16string& path);
void SaveCsv(const Worksheet& sheet, const std::u16string& path);

// The same on text, for the viewer's clipboard and for tests.
void ReadCsvInto(Worksheet& sheet, std::u16string_view text);
std::u16string SheetAsCsv(const Worksheet& sheet);

}  // namespace kelvo::standin
