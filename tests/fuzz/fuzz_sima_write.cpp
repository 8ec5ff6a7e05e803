// Writing a SIMA file from any point list (names and coordinates of any UTF-16 units, any name
// head, both switches): the file read back has every record, field for field, as written through
// the code page, and the file streamed from the list has the same bytes.

#include <fuzzer/FuzzedDataProvider.h>

#include "base/errors.h"
#include "fuzz_support.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

using namespace kelvo;

namespace {

std::u16string TextFrom(FuzzedDataProvider& input) {
  return fuzz::Units(input.ConsumeRandomLengthString(24));
}

// A field as the code page carries it: what the reader can give back at best.
std::u16string ThroughCodePage(std::u16string_view field) {
  return DecodeAnsi(EncodeAnsi(field));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  SimaWriteOptions options;
  options.divideBy1000 = input.ConsumeBool();
  options.swapXY = input.ConsumeBool();
  options.nameHead = TextFrom(input);
  const int rows = input.ConsumeIntegralInRange(1, 12);
  GridTable pointList(rows + 1, 5);
  for (int r = 1; r <= rows; ++r)
    for (int c = 0; c < 4; ++c) pointList.SetCell(r, c, TextFrom(input));

  GridTable written(5, 6);
  try {
    if (!BuildSimaRecords(pointList, written, options)) return 0;
  } catch (const ConversionError&) {
    return 0;
  }
  const std::string file = EncodeSimaFile(SimaFileLines(written));

  // kelvo-batch writes the same file straight from the list, without the grid.
  std::string streamed;
  fuzz::Expect(ForEachSimaPointListBlock(pointList, options,
                                         [&streamed](std::string_view block) { streamed += block; }),
               "the stream takes the list the grid takes");
  fuzz::Expect(streamed == file, "the streamed file is the grid's file");

  // The SIMA grid of the window: six columns.
  GridTable read(2, 6), readPoints(2, 5);
  int count = 0;
  try {
    count = LoadSimaText(DecodeTextFile(file), read, readPoints, SimaReadOptions{});
  } catch (const ConversionError&) {
    return 0;  // a coordinate that times 1000 goes beyond a double
  }
  fuzz::Expect(count == written.RowCount() - 3, "every point record is read back");
  for (int k = 1; k <= count; ++k) {
    for (int c = 0; c < 6; ++c) {
      const std::u16string expected = ThroughCodePage(written.Cell(k + 1, c));
      fuzz::Expect(read.Cell(k, c) == expected, "a field reads back as written",
                   expected + u" / " + std::u16string(read.Cell(k, c)));
    }
  }
  return 0;
}
