// The parcel area of a point list of any text: it is computed, or refused with a message, never
// anything else; what it computes holds together; and the table of it is always composed. Cells
// read as exact decimals exactly when they read as numbers elsewhere.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "area/area_table.h"
#include "base/numbers.h"
#include "batch/point_list_file.h"

using namespace kelvo;

namespace {

void Expect(bool condition) {
  if (!condition) std::abort();
}

// Two bytes to a UTF-16 unit, so that every unit (lone surrogates too) can arrive.
std::u16string Units(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2) text.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte: how many decimals the table shows, and which land category it rounds for.
  const int decimals = data[0] % 8;
  AreaTableOptions options;
  options.category = data[0] & 0x80 ? LandCategory::Other : LandCategory::Residential;
  const std::u16string text = Units(data + 1, size - 1);

  // One cell: a number for the exact reading exactly when it is one for the lenient reading.
  try {
    Expect(ExactDecimal::Parse(text).has_value() == ParseReal(text).has_value());
  } catch (const DigitsOverflow&) {
  }

  std::vector<BatchText> warnings;
  const GridTable list = ParsePointListText(text, warnings);
  try {
    const ParcelArea area = ComputeParcelArea(list);
    Expect(area.area == area.doubleArea.Abs().Half());
    Expect(RegisteredArea(area.area, options.category) <= area.area);
    Expect(area.shape == PolygonShape::TooFewPoints || area.rows.size() >= 3);
    DxfTagCollector table;
    ComposeAreaTableDxf(table, area, options, 1.0, decimals);
    Expect(!table.tags.empty());
  } catch (const KelvoError&) {
    // A cell that is no number, or digits beyond the exact range: refused with a message.
  }
  return 0;
}
