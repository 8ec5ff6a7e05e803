#include "area/lot_area.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "platform/text_codec.h"
#include "sima/sima_lots.h"

namespace kelvo {
namespace {

SimaLots FixtureLots(const char* name) {
  std::ifstream in(std::string(KELVO_TEST_DATA) + "/sima/" + name, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return ReadSimaLots(DecodeTextFile(bytes));
}

ExactDecimal Decimal(std::u16string_view text) {
  return *ExactDecimal::Parse(text);
}

// The block K1 (0, 0), K2 (0, 30.25), K3 (20.5, 30.25), K4 (20.5, 0) of 620.125 m², cut into four
// lots through M1 (0, 14.125) and M2 (20.5, 16.375) across and M3 (9.75, 0), C (9.75, 15),
// M4 (9.75, 30.25) along; each lot a trapezoid, by hand, listed counterclockwise in (X, Y):
//   45-1  K1 M3 C M1    9.75 (15 + 14.125) / 2         = 141.984375
//   45-2  M1 C M4 K2    9.75 (16.125 + 15.25) / 2      = 152.953125
//   45-3  M3 K4 M2 C    10.75 (16.375 + 15) / 2        = 168.640625
//   45-4  C M2 K3 M4    10.75 (13.875 + 15.25) / 2     = 156.546875
// together 620.125. The block itself, 45, is listed clockwise: double area -1240.25.
// 46-1 is a staircase of 34 corners (X 100 to 124 in 16 steps of 1.5, Y down from 32 by 2 a
// step), clockwise: 1.5 × 2 × (16 + 15 + … + 1) = 408. ﾔﾏﾀﾞ: K4, (30, 0), (30, 10), (25, 10),
// a trapezoid of (9.5 + 5) / 2 × 10 = 72.5.
TEST(ComputeLotArea, GivesTheHandComputedAreasOfTheFixturesLots) {
  struct Case {
    const char* lot;
    std::u16string doubleArea, area;
  } cases[] = {
      {"45-1", u"283.96875", u"141.984375"},
      {"45-2", u"305.90625", u"152.953125"},
      {"45-3", u"337.28125", u"168.640625"},
      {"45-4", u"313.09375", u"156.546875"},
      {"45", u"-1240.25", u"620.125"},
      {"46-1", u"-816", u"408"},
      {"ﾔﾏﾀﾞ", u"145", u"72.5"},
  };
  for (const char* file : {"lots_cp932.sim", "lots_utf8_bom.sim"}) {
    const SimaLots lots = FixtureLots(file);
    ExactDecimal sum;
    for (const Case& c : cases) {
      const SimaLot* lot = nullptr;
      for (const SimaLot& l : lots.lots)
        if (ToUtf8(l.name) == c.lot) lot = &l;
      ASSERT_NE(lot, nullptr) << c.lot;
      const ParcelArea area = ComputeLotArea(*lot, {.swapXY = false, .times1000 = false});
      EXPECT_EQ(area.doubleArea, Decimal(c.doubleArea)) << file << " " << c.lot;
      EXPECT_EQ(area.area, Decimal(c.area)) << file << " " << c.lot;
      EXPECT_EQ(area.shape, PolygonShape::Simple) << c.lot;
      if (std::string(c.lot).starts_with("45-")) sum = sum + area.area;
    }
    EXPECT_EQ(sum, Decimal(u"620.125")) << "the four lots make the block";
  }
}

TEST(ComputeLotArea, MeasuresInThePointListsTerms) {
  const SimaLot lot = FixtureLots("lots_cp932.sim").lots[0];  // 45-1
  // Swapping X and Y turns the ring's sense, and ×1000 makes millimetres.
  const ParcelArea area = ComputeLotArea(lot, {});
  EXPECT_EQ(area.doubleArea, Decimal(u"-283968750"));
  EXPECT_EQ(area.area, Decimal(u"141984375"));
  EXPECT_EQ(area.rows[1].name, u"M3");
}

TEST(ComputeLotArea, GivesAnIncompleteLotNoArea) {
  const SimaLots lots = FixtureLots("lots_cp932.sim");
  const SimaLot& lot = lots.lots[6];
  ASSERT_EQ(lot.name, u"46-2");
  try {
    ComputeLotArea(lot, {});
    FAIL() << "an area for an incomplete lot";
  } catch (const KelvoError& e) {
    EXPECT_EQ(e.message(), u"7 46-2 の点 P99 がありません");
  }
}

}  // namespace
}  // namespace kelvo
