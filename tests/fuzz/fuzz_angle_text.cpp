// An angle of any text (a latitude or longitude cell, a pasted line's field): it is read or
// refused, never anything else. What it reads is a finite angle within its bounds, and the text
// the window shows for it reads back as the same angle to the shown precision.

#include <cmath>
#include <cstdint>

#include "fuzz_support.h"
#include "geodesy/angle_text.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::u16string text = fuzz::Units(fuzz::Bytes(data, size));
  const std::optional<double> angle = ParseAngle(text);
  if (!angle) return 0;
  fuzz::Expect(std::isfinite(*angle) && std::fabs(*angle) <= 1e6, "an angle within 1e6 degrees", text);
  const std::u16string shown = FormatDegreesMinutesSeconds(*angle, 5);
  const std::optional<double> back = ParseAngle(shown);
  fuzz::Expect(back.has_value(), "what is shown reads back", shown);
  // Half the last decimal of a second, what a degree of 1e6 loses to its binary form, and the
  // billionth of a second by which a value on the half (19.0999949995″) may round either way once
  // in degrees.
  fuzz::Expect(std::fabs(*back - *angle) * 3600 <= 0.5e-5 + 1e-9 + std::fabs(*angle) * 1e-12,
               "shown to 1e-5 of a second", shown);
  return 0;
}
