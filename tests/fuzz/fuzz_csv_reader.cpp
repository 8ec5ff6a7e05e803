// The stand-in spreadsheet's CSV reader: any text is read or refused with FileError, and what it
// reads, written again, reads back as the same records.

#include "base/errors.h"
#include "fuzz_support.h"
#include "standin/excel/sheet_csv.h"
#include "standin/excel/spreadsheet.h"

using namespace kelvo;
using namespace kelvo::standin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = FromUtf8(fuzz::Bytes(data, size));
  CsvRecords records;
  try {
    records = ParseCsv(text);
  } catch (const FileError&) {
    return 0;
  }
  const std::u16string written = FormatCsv(records);
  CsvRecords again;
  try {
    again = ParseCsv(written);
  } catch (const FileError& e) {
    fuzz::Fail("written CSV is refused", e.message());
  }
  fuzz::Expect(again == records, "written CSV reads back as the same records", written);

  Spreadsheet spreadsheet;
  spreadsheet.AddWorkbook();
  Worksheet& sheet = *spreadsheet.ActiveSheet();
  try {
    ReadCsvInto(sheet, text);
  } catch (const FileError&) {
  }
  (void)SheetAsCsv(sheet);
  return 0;
}
