#include "plotting/plot_dxf.h"

#include <gtest/gtest.h>

#include "every_kind_of_entity.h"
#include "plotting/dxf_entities.h"
#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::EntitiesOfType;
using plotting_test::EntityAt;
using plotting_test::EveryKind;
using plotting_test::PointList;
using plotting_test::Tags;
using plotting_test::TextOf;

GridTable TwoRows() {
  return PointList({{u"A-1", u"100", u"200", u"10", u"1"}, {u"A-2", u"150.5", u"250.25", u"11", u"2"}});
}

TEST(PlotDxf, TwoRowsWithEveryKindMatchTheGoldenFile) {
  const PlotDxf file = ComposePlotDxf(TwoRows(), EveryKind(), false, 1.0);
  EXPECT_EQ(file.entityCount, 10);
  plotting_test::ExpectMatchesGolden(file.bytes, "plot_two_rows.dxf");
}

struct Plotted {
  std::vector<DxfTag> tags;
  int count = 0;
  std::vector<DxfTag> Entity(const std::u16string& type, size_t n = 0) const {
    return EntityAt(tags, EntitiesOfType(tags, type).at(n));
  }
  size_t CountOf(const std::u16string& type) const { return EntitiesOfType(tags, type).size(); }
  // The values of one group code over all entities of a type, in file order.
  std::vector<std::u16string> Values(const std::u16string& type, int code) const {
    std::vector<std::u16string> values;
    for (size_t at : EntitiesOfType(tags, type))
      for (const auto& tag : EntityAt(tags, at))
        if (tag.code == code) values.push_back(TextOf(tag));
    return values;
  }
};

Plotted Plot(const GridTable& grid, const PlotOptions& options, bool zeroZ = false, double sizeFactor = 1.0) {
  DxfTagCollector collector;
  Plotted p;
  p.count = ComposePlotDxf(collector, grid, options, zeroZ, sizeFactor);
  p.tags = std::move(collector.tags);
  return p;
}

TEST(PlotDxf, OneRowWithOnlyPolylinesWritesAnEmptyEntitiesSection) {
  PlotOptions o;
  o.polylines = true;
  o.coordinates = false;
  const Plotted p = Plot(PointList({{u"A-1", u"1", u"2", u"3", u"1"}}), o);
  EXPECT_EQ(p.count, 0);
  const std::vector<DxfTag> end(p.tags.end() - 4, p.tags.end());
  EXPECT_EQ(end, Tags({{0, u"SECTION"}, {2, u"ENTITIES"}, {0, u"ENDSEC"}, {0, u"EOF"}}));
}

TEST(PlotDxf, ZeroZPlotsEveryPointAtZeroButKeepsThe3DFlag) {
  const Plotted p = Plot(TwoRows(), EveryKind(), true);
  EXPECT_EQ(p.Values(u"POLYLINE", 70), (std::vector<std::u16string>{u"     9"}));
  for (const auto& type : {u"VERTEX", u"POINT", u"CIRCLE", u"TEXT"})
    for (const auto& z : p.Values(type, 30)) EXPECT_EQ(z, u"0.00000000") << ToUtf8(type);
}

TEST(PlotDxf, SizesAreMultipliedByTheSizeFactor) {
  const Plotted p = Plot(TwoRows(), EveryKind(), false, 2.0);
  EXPECT_EQ(p.Values(u"CIRCLE", 40), (std::vector<std::u16string>{u"10", u"10"}));
  EXPECT_EQ(p.Values(u"TEXT", 40), (std::vector<std::u16string>{u"5", u"5", u"3.6", u"3.6"}));
}

TEST(PlotDxf, EachGroupIsAPolylineOfItsOwn) {
  PlotOptions o;
  o.polylines = o.closed = true;
  o.coordinates = false;
  const GridTable grid =
      PointList({{u"A-1", u"1", u"1"}, {u"A-2", u"2", u"2"}, {u"B-1", u"3", u"3"}, {u"B-2", u"4", u"4"}});
  const Plotted p = Plot(grid, o);
  std::vector<std::u16string> types;
  for (const auto& tag : p.tags)
    if (tag.code == 0) types.push_back(TextOf(tag));
  const std::vector<std::u16string> entities(types.begin() + 8, types.end() - 2);  // after the prologue
  EXPECT_EQ(entities, (std::vector<std::u16string>{u"POLYLINE", u"VERTEX", u"VERTEX", u"SEQEND", u"POLYLINE",
                                                   u"VERTEX", u"VERTEX", u"SEQEND"}));
  EXPECT_EQ(p.Values(u"POLYLINE", 70), (std::vector<std::u16string>{u"     1", u"     1"}));
  EXPECT_EQ(p.count, 4);
}

TEST(PlotDxf, EmptyAndBlankNamesGetNoLabelButStayPointsAndVertices) {
  PlotOptions o = EveryKind();
  o.coordinates = false;
  const GridTable grid =
      PointList({{u"A-1", u"1", u"1"}, {u"", u"2", u"2"}, {u"  ", u"3", u"3"}, {u" A-4 ", u"4", u"4"}});
  const Plotted p = Plot(grid, o);
  EXPECT_EQ(p.Values(u"TEXT", 1), (std::vector<std::u16string>{u"A-1", u"A-4"}));  // names stripped
  EXPECT_EQ(p.CountOf(u"VERTEX"), 4u);
  EXPECT_EQ(p.CountOf(u"POINT"), 4u);
  EXPECT_EQ(p.CountOf(u"CIRCLE"), 4u);
  // The blank name's prefix " " starts a polyline (" A-4 " continues it); the empty name does not.
  EXPECT_EQ(p.CountOf(u"POLYLINE"), 2u);
}

TEST(PlotDxf, CoordinateLabelsWithZOnlyAndNoDecimalsRoundZ) {
  PlotOptions o;
  o.zOnly = true;
  o.labelDecimals = 0;
  const Plotted p =
      Plot(PointList({{u"A", u"1", u"2", u"10.6", u"1"}, {u"B", u"1", u"2", u"-2.5", u"2"}}), o);
  EXPECT_EQ(p.Values(u"TEXT", 1), (std::vector<std::u16string>{u"11", u"-3"}));
}

TEST(PlotDxf, TheRangeLimitsPointsCirclesAndLabelsButNotPolylines) {
  PlotOptions o = EveryKind();
  o.range = u"2-3";
  const GridTable grid = PointList({{u"P1", u"1", u"1", u"0", u"1"},
                                    {u"P2", u"2", u"2", u"0", u"2"},
                                    {u"P3", u"3", u"3", u"0", u"3"},
                                    {u"P4", u"4", u"4", u"0", u"x"}});
  const Plotted p = Plot(grid, o);
  EXPECT_EQ(p.CountOf(u"VERTEX"), 4u);
  EXPECT_EQ(p.Values(u"POINT", 10), (std::vector<std::u16string>{u"2.00000000", u"3.00000000"}));
  EXPECT_EQ(p.CountOf(u"CIRCLE"), 2u);
  EXPECT_EQ(p.Values(u"TEXT", 1),
            (std::vector<std::u16string>{u"P2", u"P3", u"2.000,2.000", u"3.000,3.000"}));
  EXPECT_EQ(p.count, 4 + 2 + 2 + 2 + 2);
}

TEST(PlotDxf, ARangeOfBlanksSelectsNothingAndAnUnreadablePlotNumberIsNeverSelected) {
  PlotOptions o;
  o.points = true;
  o.coordinates = false;
  o.range = u"  ";
  EXPECT_EQ(Plot(TwoRows(), o).count, 0);
  o.range = u"";
  EXPECT_EQ(Plot(PointList({{u"A", u"1", u"1", u"", u""}}), o).count, 1);  // empty range: every row
  o.range = u"1-";
  EXPECT_EQ(Plot(PointList({{u"A", u"1", u"1", u"", u""}}), o).count, 0);
}

// With reordering, the range counts positions in the reordered list: the grid row at that position
// decides, not the row the entry came from.
TEST(PlotDxf, AfterReorderingTheRangeSelectsPositions) {
  PlotOptions o;
  o.polylines = o.nearestOrder = o.points = true;
  o.coordinates = false;
  o.range = u"4";
  const GridTable grid = PointList({{u"P1", u"0", u"0", u"0", u"1"},
                                    {u"P2", u"100", u"0", u"0", u"2"},
                                    {u"P3", u"50", u"0", u"0", u"3"},
                                    {u"P4", u"0", u"0", u"0", u"4"},
                                    {u"P5", u"60", u"0", u"0", u"5"}});
  const Plotted p = Plot(grid, o);
  EXPECT_EQ(p.Values(u"VERTEX", 10),
            (std::vector<std::u16string>{u"0.00000000", u"100.00000000", u"50.00000000", u"60.00000000",
                                         u"0.00000000"}));
  EXPECT_EQ(p.Values(u"POINT", 10), (std::vector<std::u16string>{u"60.00000000"}));
}

TEST(PlotDxf, ControlCharactersInNamesAndLayersBecomeBlanks) {
  PlotOptions o;
  o.names = true;
  o.coordinates = false;
  o.nameLayer = u"NA\tME";
  const Plotted p = Plot(PointList({{u"P\r\n1", u"1", u"1", u"0", u"1"}}), o);
  EXPECT_EQ(p.Entity(u"TEXT"), Tags({{0, u"TEXT"},
                                     {8, u"NA ME"},
                                     {10, u"1.00000000"},
                                     {20, u"1.00000000"},
                                     {30, u"0.00000000"},
                                     {40, u"2.5"},
                                     {1, u"P  1"},
                                     {41, u"1.0"}}));
}

}  // namespace
}  // namespace kelvo
