#pragma once
// Cases that every CAD Kelvo speaks to must pass in the same way: the stand-in in this process and
// the stand-in as a Windows program of its own. Each backend's test provides a CadUnderTest and
// runs these functions on it; the user's answers are a script (standin/cad/user_script.h), which
// both read alike.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/grid_table.h"
#include "cadlink/cad_automation.h"
#include "cadlink/cad_session.h"
#include "cadlink/command_line_channel.h"
#include "reading/harvest.h"
#include "reading/point_picking.h"
#include "support/recording_ui_host.h"

namespace kelvo::cad_cases {

class CadUnderTest {
 public:
  virtual ~CadUnderTest() = default;
  // The CAD running on the drawing (a path in the source tree: "data/samples/site.dxf"), its user
  // answering each prompt with the next line of the script.
  virtual void Start(const std::string& drawing, const std::u16string& script) = 0;
  virtual WindowSystem& windows() = 0;
  virtual Automation& automation() = 0;
};

struct Desk {
  explicit Desk(CadUnderTest& cad)
      : channel(cad.windows(), ui), session{cad.windows(), cad.automation(), ui, channel} {}
  test_support::RecordingUiHost ui;
  CommandLineChannel channel;
  CadSession session;
};

// "CADから" with a window around the sample's stations: every station's POINT is read, at its
// height, and the selection set is gone afterwards.
inline void WindowSelectionHarvestsEveryStation(CadUnderTest& cad) {
  cad.Start("data/samples/site.dxf", u"window -34700,12200 -34400,12500\n");
  Desk desk(cad);
  HarvestedEntities lists;
  const HarvestOutcome outcome = RunHarvest({}, lists, desk.session, {});
  EXPECT_TRUE(outcome.harvested);
  EXPECT_FALSE(outcome.failed);
  ASSERT_EQ(lists.HarvestedPoints.size(), 8u);
  // The drawing holds doubles.
  const TAcadPoint no1{-34560.125L, 12350.25L, static_cast<long double>(20.812)};
  const bool found =
      std::any_of(lists.HarvestedPoints.begin(), lists.HarvestedPoints.end(),
                  [&](const TPointEnt& p) { return p.pt.x == no1.x && p.pt.y == no1.y && p.pt.z == no1.z; });
  EXPECT_TRUE(found) << "No.1 at (-34560.125, 12350.25, 20.812)";
  EXPECT_EQ(lists.HarvestedCircles.size(), 8u);
  const auto document = cad.automation().GetActiveObject(u"Gcad.Application")->GetObject(u"ActiveDocument");
  EXPECT_EQ(document->GetObject(u"SelectionSets")->Get(u"Count").AsInt(), 0);
  EXPECT_TRUE(desk.ui.Texts(u"message").empty());
}

// A selection cancelled with Esc harvests nothing and says nothing.
inline void CancelledSelectionHarvestsNothing(CadUnderTest& cad) {
  cad.Start("data/samples/site.dxf", u"cancel\n");
  Desk desk(cad);
  HarvestedEntities lists;
  const HarvestOutcome outcome = RunHarvest({}, lists, desk.session, {});
  EXPECT_TRUE(outcome.reachedCad);
  EXPECT_FALSE(outcome.harvested);
  EXPECT_TRUE(lists.HarvestedPoints.empty());
  EXPECT_TRUE(desk.ui.Texts(u"message").empty());
}

// ID typed into the command line with the intersection snap: a click near the crossing of two
// lines lists the crossing itself; Esc at the next prompt ends the picking.
inline void PickedPointSnapsToTheIntersection(CadUnderTest& cad) {
  cad.Start("tests/data/cad/crossing_lines.dxf", u"point 5.02,4.98\ncancel\n");
  Desk desk(cad);
  GridTable grid(2, 5);
  grid.SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  PointPickOptions options;
  options.intersection = true;
  PickPoints(grid, options, desk.session, [](const std::u16string&) {});
  ASSERT_GE(grid.RowCount(), 2);
  EXPECT_EQ(grid.RowTexts(1), (std::vector<std::u16string>{u"A-1", u"5", u"5", u"0", u"1"}));
  EXPECT_EQ(grid.DataRowCount(), 1);
}

}  // namespace kelvo::cad_cases
