// The drawing operations against the stand-in CAD: what ends up in its drawing after the CAD has
// inserted the scratch file, as a user would see it.

#include <gtest/gtest.h>

#include "cadlink/command_line_channel.h"
#include "every_kind_of_entity.h"
#include "plotting/plotting_operations.h"
#include "plotting_test_support.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using cadmodel::Entity;
using cadmodel::EntityKind;
using cadmodel::Point3;
using plotting_test::EveryKind;
using plotting_test::PointList;

class DrawingIntoTheStandinCad : public testing::Test {
 protected:
  void SetUp() override { cad_.Start(); }

  void Plot(const GridTable& grid, const PlotOptions& options, bool zeroZ = false) {
    CadSession session{windows_, automation_, ui_, channel_};
    PlotPointList(grid, options, zeroZ, session, path_);
  }
  void Table(const GridTable& grid, const TableOptions& options, bool yx = false) {
    CadSession session{windows_, automation_, ui_, channel_};
    DrawCoordinateTable(grid, options, yx, session, path_);
  }
  std::vector<const Entity*> On(EntityKind kind, const std::u16string& layer) const {
    return cad_.drawing().ByKindAndLayer(kind, layer);
  }

  standin::StandinWindowSystem windows_;
  standin::StandinAutomation automation_;
  test_support::RecordingUiHost ui_;
  CommandLineChannel channel_{windows_, ui_};
  mutable standin::StandinCad cad_{windows_, automation_};
  plotting_test::TemporaryFolder folder_;
  std::u16string path_ = folder_.File("kelvo.dxf");
};

GridTable Square() {
  return PointList({{u"A-1", u"0", u"0", u"1", u"1"},
                    {u"A-2", u"10", u"0", u"2", u"2"},
                    {u"境界-1", u"10", u"10", u"3", u"3"},
                    {u"境界-2", u"0", u"10", u"4", u"4"}});
}

TEST_F(DrawingIntoTheStandinCad, APlotLeavesEveryKindOnItsLayer) {
  cad_.drawing().SetVariable(u"DIMSCALE", 2.0);
  Plot(Square(), EveryKind());

  const auto polylines = On(EntityKind::Polyline3d, u"KELVO_PLINE");
  ASSERT_EQ(polylines.size(), 2u);  // one per name prefix
  EXPECT_TRUE(polylines[0]->closed);
  ASSERT_EQ(polylines[0]->vertices.size(), 2u);
  EXPECT_EQ(polylines[0]->vertices[1].at, (Point3{10, 0, 2}));
  EXPECT_EQ(polylines[1]->vertices[0].at, (Point3{10, 10, 3}));

  const auto points = On(EntityKind::Point, u"KELVO_POINT");
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[3]->start, (Point3{0, 10, 4}));

  const auto circles = On(EntityKind::Circle, u"KELVO_CIRCLE");
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_EQ(circles[2]->center, (Point3{10, 10, 3}));
  EXPECT_EQ(circles[2]->radius, 10);  // 5 times DIMSCALE

  const auto names = On(EntityKind::Text, u"KELVO_TEXTPT");
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(names[2]->text, u"境界-1");
  EXPECT_EQ(names[2]->start, (Point3{10, 10, 3}));
  EXPECT_EQ(names[2]->height, 5);

  const auto labels = On(EntityKind::Text, u"KELVO_TEXTXY");
  ASSERT_EQ(labels.size(), 4u);
  EXPECT_EQ(labels[1]->text, u"10.000,0.000");
  EXPECT_EQ(labels[1]->vertical, 3);  // hanging from its top-left corner
  EXPECT_EQ(labels[1]->end, (Point3{10, 0, 2}));
  EXPECT_DOUBLE_EQ(labels[1]->height, 3.6);

  EXPECT_EQ(cad_.drawing().EntityCount(), 2u + 4 * 4);
}

TEST_F(DrawingIntoTheStandinCad, ATableSitsWithItsTopLeftCornerAtThePickedPoint) {
  cad_.user().PickPoint({100, 200, 0});
  Table(Square(), TableOptions{});

  const auto rules = On(EntityKind::Line, u"KELVO_TBLLINE");
  ASSERT_EQ(rules.size(), 6u + 4u);  // five rows
  EXPECT_EQ(rules[0]->start, (Point3{100, 200, 0}));
  EXPECT_EQ(rules[0]->end, (Point3{185, 200, 0}));
  EXPECT_EQ(rules[9]->end, (Point3{185, 175, 0}));

  const auto texts = On(EntityKind::Text, u"KELVO_TBLTEXT");
  ASSERT_EQ(texts.size(), 3u + 4 * 3);
  EXPECT_EQ(texts[0]->text, u"測点");
  EXPECT_EQ(texts[0]->end, (Point3{112.5, 197.5, 0}));
  EXPECT_EQ(texts[9]->text, u"境界-1");
  EXPECT_EQ(texts[9]->end, (Point3{105, 182.5, 0}));
  EXPECT_EQ(texts[10]->text, u"10.000");
  EXPECT_EQ(texts[10]->horizontal, 2);
  EXPECT_FALSE(ui_.minimised());
}

TEST_F(DrawingIntoTheStandinCad, ACancelledPickLeavesTheDrawingAsItWas) {
  cad_.drawing().Add(Entity::Line({0, 0, 0}, {1, 1, 0}));
  cad_.user().Cancel();
  Table(Square(), TableOptions{});
  EXPECT_EQ(cad_.drawing().EntityCount(), 1u);
  EXPECT_FALSE(ui_.minimised());
  EXPECT_EQ(ui_.Texts(u"restore").size(), 1u);
}

}  // namespace
}  // namespace kelvo
