/*
 * Looks plane zones up by text and checks the zone table's size and codes.
 */
#include "geodesy/plane_zones.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

TEST(PlaneZones, AreNamedByRomanOrArabicNumber) {
  const struct {
    std::u16string text;
    int zone;  // 0: none
  } cases[] = {{u"IX", 9}, {u"ix", 9}, {u" 9 ", 9}, {u"19", 19}, {u"XIX", 19}, {u"I", 1},    {u"0", 0},
               {u"20", 0}, {u"XX", 0}, {u"", 0},    {u"-9", 0},  {u"9系", 0},  {u"IIII", 0}, {u"09", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const PlaneZone* zone = FindPlaneZone(c.text);
    // A null result counts as 0, which no zone has, so found and refused texts share one
    // comparison.
    EXPECT_EQ(zone ? zone->number : 0, c.zone);
  }
}

TEST(PlaneZones, CarryTheirEpsgCodes) {
  ASSERT_EQ(PlaneZones().size(), 19u);
  // Zone 9, for example, has 6677.
  for (const PlaneZone& zone : PlaneZones()) EXPECT_EQ(zone.epsg, 6668 + zone.number);
}

}  // namespace
}  // namespace kelvo
