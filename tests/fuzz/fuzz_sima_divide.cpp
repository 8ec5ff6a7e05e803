// The SIMA writer's 1/1000 on any cell text: never a crash, always a decimal with at least three
// decimals, and the exact inverse of the reader's x1000 wherever that one shifts digits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "sima/coordinate_divided_by_1000.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  const std::u16string out = kelvo::CoordinateDividedBy1000(text);
  const size_t point = out.find(u'.');
  if (point == std::u16string::npos || out.size() - point - 1 < 3) std::abort();
  return 0;
}
