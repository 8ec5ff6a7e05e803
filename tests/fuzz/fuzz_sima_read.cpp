// Reading a SIMA file: any bytes, any encoding, both switches. The reader fills both grids
// without failing, or refuses a product beyond a double as every reader does, and the file read in
// pieces gives the same grids as the text read whole. The lots read with the grids are those of the
// text alone, and every corner found is a point read.

#include "base/errors.h"
#include "fuzz_support.h"
#include "sima/lot_point_list.h"
#include "sima/sima_reader.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const SimaReadOptions options{(data[0] & 1) != 0, (data[0] & 2) != 0};
  const std::string_view bytes = fuzz::Bytes(data + 1, size - 1);
  const std::u16string text = DecodeTextFile(bytes);

  GridTable records(2, 6), pointList(2, 5);
  SimaLots lots;
  int count = 0;
  try {
    count = LoadSimaText(text, records, pointList, options, nullptr, &lots);
  } catch (const ConversionError&) {
    GridTable alone(2, 5);
    bool refused = false;
    try {
      LoadSimaPointList(text, alone, options);
    } catch (const ConversionError&) {
      refused = true;
    }
    fuzz::Expect(refused && options.times1000, "only multiplying refuses, and the point list alone alike");
    return 0;
  }
  fuzz::Expect(count >= 0 && count <= pointList.DataRowCount(), "every record read has its point row");

  GridTable alone(2, 5);
  fuzz::Expect(LoadSimaPointList(text, alone, options) == count, "the point list alone has the same records");
  for (int r = 0; r < pointList.RowCount(); ++r)
    fuzz::Expect(alone.RowTexts(r) == pointList.RowTexts(r), "the point list alone has the same rows");

  fuzz::Expect(lots == ReadSimaLots(text), "the lots read with the grids are the text's");
  for (const SimaLot& lot : lots.lots) {
    for (const LotCorner& corner : lot.corners) {
      if (!corner.point) continue;
      fuzz::Expect(corner.pointIndex >= 0 && corner.pointIndex < count, "a corner names a point read");
      const GridTable::Row record = records.RowTexts(corner.pointIndex + 1);
      fuzz::Expect(record[1] == corner.point->number && record[2] == corner.point->name &&
                       record[3] == corner.point->x && record[4] == corner.point->y &&
                       record[5] == corner.point->z,
                   "a corner's point is the record read");
    }
    if (lot.Complete()) LotPointList(lot, options);
  }

  GridTable again(2, 5);
  ReprocessSimaRecords(records, again, options);
  return 0;
}
