/*
 * Settles which column is north: a GeoNorth of X or Y, in either case and with blanks trimmed,
 * outranks XYREV, which decides for any other text.
 */
#include "settings/geo_settings.h"

#include "base/ascii_case.h"
#include "base/numbers.h"

namespace kelvo {

NorthColumn NorthColumnOf(const Settings& settings) {
  const std::u16string_view text = TrimBlanks(settings.GeoNorth);
  if (EqualsIgnoringAsciiCase(text, u"X")) return NorthColumn::X;
  if (EqualsIgnoringAsciiCase(text, u"Y")) return NorthColumn::Y;
  return settings.XYREV ? NorthColumn::Y : NorthColumn::X;
}

std::u16string_view NorthColumnName(NorthColumn north) {
  return north == NorthColumn::X ? u"X" : u"Y";
}

}  // namespace kelvo
