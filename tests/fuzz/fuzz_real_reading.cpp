// Numbers read from cells: short texts are rounded by integer arithmetic rather than by the C
// library, and must give the very value strtold gives, in every bit.

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "base/numbers.h"
#include "fuzz_support.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::u16string text(bytes.begin(), bytes.end());
  const std::optional<long double> read = ParseReal(text);
  if (!read) return 0;
  // What reads as a number is ASCII: blanks, a sign, digits, a point and an exponent.
  const std::string ascii(TrimBlanks(text).begin(), TrimBlanks(text).end());
  const long double expected = std::strtold(ascii.c_str(), nullptr);
  fuzz::Expect(std::isfinite(expected), "a number that reads is finite", text);
  constexpr size_t kValueBytes = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  fuzz::Expect(std::memcmp(&*read, &expected, kValueBytes) == 0, "a number reads as strtold reads it", text);
  // Typed in full width, the same number.
  std::u16string wide = text;
  for (char16_t& c : wide)
    if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.')
      c = static_cast<char16_t>(c + 0xFEE0);
  const std::optional<long double> readWide = ParseReal(wide);
  fuzz::Expect(readWide && std::memcmp(&*readWide, &expected, kValueBytes) == 0,
               "a number typed in full width reads as its ASCII form", text);
  return 0;
}
