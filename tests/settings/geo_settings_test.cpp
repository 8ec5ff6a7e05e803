/*
 * Checks which column counts as north: a stored X or Y decides, in either case and with blanks
 * around it, while an empty one follows XYREV, giving Y when it is set.
 */
#include "settings/geo_settings.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

TEST(GeoSettings, NorthFollowsTheSimaSwapUntilChosen) {
  const struct {
    std::u16string north;
    bool xyrev;
    NorthColumn expected;
  } cases[] = {
      {u"", true, NorthColumn::Y},   {u"", false, NorthColumn::X},  {u"X", true, NorthColumn::X},
      {u"y", false, NorthColumn::Y}, {u"Q", false, NorthColumn::X}, {u" Y ", false, NorthColumn::Y},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.north) + (c.xyrev ? " XYREV" : ""));
    Settings s;
    s.GeoNorth = c.north;
    s.XYREV = c.xyrev;
    EXPECT_EQ(NorthColumnOf(s), c.expected);
  }
}

}  // namespace
}  // namespace kelvo
