// Number and range texts: reading never fails; what reads as a number formats and reads back
// as the same text; the narrowing check accepts exactly the numbers a double holds; the plot range
// answers for any number.

#include <cmath>

#include "base/narrowing.h"
#include "base/numbers.h"
#include "fuzz_support.h"
#include "plotting/plot_range.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  uint32_t bits = 0;
  for (int i = 0; i < 4; ++i) bits = bits << 8 | data[i];
  const auto probe = static_cast<int32_t>(bits);
  const std::u16string text = FromUtf8(fuzz::Bytes(data + 4, size - 4));

  if (const auto real = ParseReal(text)) {
    const long double value = *real;
    // Up to 1e308: the largest doubles format to 15 digits that read back beyond double's range.
    if (std::fabs(value) < 1e308L) {
      const std::u16string g = FormatG(static_cast<double>(value));
      const auto back = ParseReal(g);
      fuzz::Expect(back.has_value(), "a formatted number reads as a number", g);
      fuzz::Expect(FormatG(static_cast<double>(*back)) == g, "a formatted number reads back as itself", g);
    }
    (void)FormatFixed(value, probe & 15);
    const bool fits =
        std::isfinite(static_cast<double>(value)) && (static_cast<double>(value) != 0 || value == 0);
    fuzz::Expect(NarrowToDouble(value).has_value() == fits, "the narrowing check accepts what fits a double",
                 text);
  }
  if (const auto integer = ParseInt(text))
    fuzz::Expect(ParseReal(text).has_value(), "an integer is a number");
  (void)ParseProfileInt(text, probe);

  const PlotRange range(text);
  fuzz::Expect(range.Contains(probe) == IsInPlotRange(text, probe), "the range answers the same both ways");
  return 0;
}
