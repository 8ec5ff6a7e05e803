/*
 * Remembers per thread the size of a failed allocation and words it, together with the operation's
 * name, as the message the user reads.
 */
#include "base/out_of_memory.h"

#include <cmath>

#include "base/numbers.h"

namespace kelvo {
namespace {

thread_local size_t lastFailedAllocation = 0;

}  // namespace

size_t LastFailedAllocationBytes() {
  return lastFailedAllocation;
}

void RecordFailedAllocation(size_t bytes) {
  lastFailedAllocation = bytes;
}

std::u16string FormatByteSize(size_t bytes) {
  static constexpr const char16_t* kUnits[] = {u" B", u" KB", u" MB", u" GB", u" TB", u" PB", u" EB"};
  double value = static_cast<double>(bytes);
  size_t unit = 0;
  while (value >= 1024 && unit + 1 < std::size(kUnits)) {
    value /= 1024;
    ++unit;
  }
  // Rounding follows the choice of unit: 1536 bytes become 1.5 and read "1.5 KB", while 2048 read
  // "2 KB" because FormatG writes no trailing zeros.
  const double shown = unit == 0 || value >= 10 ? std::round(value) : std::round(value * 10) / 10;
  return FormatG(shown) + kUnits[unit];
}

std::u16string OutOfMemoryMessage(std::u16string_view operation, size_t bytes) {
  std::u16string text = u"メモリが足りないため「" + std::u16string(operation) + u"」を続けられません";
  if (bytes > 0) text += u"（" + FormatByteSize(bytes) + u" を確保できませんでした）";
  return text + u"。";
}

}  // namespace kelvo
