#include "plotting/lot_ring.h"

#include <gtest/gtest.h>

#include "plotting/plot_dxf.h"
#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::EntitiesOfType;
using plotting_test::EntityAt;
using plotting_test::PointList;
using plotting_test::TextOf;

TEST(RingCentroid, IsTheCentreOfTheAreaEnclosed) {
  struct Case {
    const char* what;
    std::vector<TAcadPoint> corners;
    long double x, y;
  } cases[] = {
      {"a square, either way round", {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, 2, 2},
      {"clockwise", {{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}}, 2, 2},
      // An L of a 4 × 2 bar (centre 2, 1) and a 2 × 2 block on its left end (centre 1, 3):
      // (8 × (2, 1) + 4 × (1, 3)) / 12 = (5/3, 5/3).
      {"an L", {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 4, 0}, {0, 4, 0}}, 5.0L / 3, 5.0L / 3},
      {"far from the origin",
       {{-35412000.5, 12087000.5, 0},
        {-35411990.5, 12087000.5, 0},
        {-35411990.5, 12087010.5, 0},
        {-35412000.5, 12087010.5, 0}},
       -35411995.5,
       12087005.5},
      {"no area: the corners' mean", {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, 3, 0},
  };
  for (const Case& c : cases) {
    const TAcadPoint centre = RingCentroid(c.corners);
    EXPECT_NEAR(static_cast<double>(centre.x), static_cast<double>(c.x), 1e-9) << c.what;
    EXPECT_NEAR(static_cast<double>(centre.y), static_cast<double>(c.y), 1e-9) << c.what;
  }
}

TEST(AddLotEntities, DrawsAClosedPolylineAndTheNameAtTheCentroid) {
  PlotOptions options;
  options.polylineLayer = u"外周";
  options.nameLayer = u"地番";
  options.nameHeight = 2.5;
  const PlotLot lot{{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, u"45-6"};
  DxfTagCollector dxf;
  EXPECT_EQ(ComposePlotDxf(dxf, PointList({{u"A-1", u"1", u"2", u"3", u"1"}}), options, false, 2.0, &lot),
            5 + 1);
  const auto& tags = dxf.tags;
  const std::vector<size_t> polylines = EntitiesOfType(tags, u"POLYLINE");
  ASSERT_EQ(polylines.size(), 1u);
  EXPECT_EQ(EntityAt(tags, polylines[0]), (plotting_test::Tags({{0, u"POLYLINE"},
                                                                {8, u"外周"},
                                                                {66, u"     1"},
                                                                {10, u"0.0"},
                                                                {20, u"0.0"},
                                                                {30, u"0.0"},
                                                                {70, u"     1"}})));
  EXPECT_EQ(EntitiesOfType(tags, u"VERTEX").size(), 4u);
  EXPECT_EQ(EntitiesOfType(tags, u"SEQEND").size(), 1u);
  // The coordinate label of the point, then the lot's name, centred at (2, 2), twice 2.5 high.
  const std::vector<size_t> texts = EntitiesOfType(tags, u"TEXT");
  ASSERT_EQ(texts.size(), 2u);
  const std::vector<DxfTag> name = EntityAt(tags, texts[1]);
  const auto value = [&](int code) {
    for (const DxfTag& tag : name)
      if (tag.code == code) return TextOf(tag);
    return std::u16string(u"(none)");
  };
  EXPECT_EQ(value(8), u"地番");
  EXPECT_EQ(value(1), u"45-6");
  EXPECT_EQ(value(11), u"2.00000000");
  EXPECT_EQ(value(21), u"2.00000000");
  EXPECT_EQ(value(40), u"5");
  EXPECT_EQ(value(72), u"1");  // centred
}

}  // namespace
}  // namespace kelvo
