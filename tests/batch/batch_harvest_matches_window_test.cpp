// kelvo-batch harvest, which reads the drawing into Kelvo's CAD model, against the stand-in CAD
// driven as the window drives it: the drawing opened in the stand-in, the user's window selection,
// the harvest run of "CADから" through automation and the point list built from it with the options
// the controls hold. Both must give the same rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "base/numbers.h"
#include "batch/batch.h"
#include "batch_test_support.h"
#include "cadlink/command_line_channel.h"
#include "cadmodel/drawing_file.h"
#include "reading/entities_to_list.h"
#include "reading/harvest.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using cadmodel::Point3;

// One setup told twice: options is what the command line gets, window is what the controls would
// hold. The two must be changed together, or the test compares different settings. Without a
// selection every entity of the drawing is selected, which matches a command line without
// --window.
struct HarvestCase {
  const char* what;
  std::vector<std::u16string> options;                 // of kelvo-batch, after DRAWING
  PointListOptions window;                             // the controls
  std::optional<std::pair<Point3, Point3>> selection;  // a window selection; else everything
};

// The controls as the first-start settings leave them.
PointListOptions FirstStart() {
  // Later cases start from these values and change only what their own options change; the command
  // line likewise starts from its defaults.
  PointListOptions o;
  o.decimals = 3;
  o.searchRadius = u"5.0";
  return o;
}

std::vector<HarvestCase> Cases() {
  std::vector<HarvestCase> cases;
  cases.push_back({"first-start settings", {}, FirstStart(), {}});

  // The options and the fields are two spellings of the same choices: RoundOff=2 is decimals,
  // TEXTAREA=3 is searchRadius, and CheckBox25=0 is radiusByDimscale off. With that off the radius
  // stays 3 drawing units, whatever the drawing's DIMSCALE is.
  HarvestCase every{"every kind, two decimals, radius 3 not multiplied", {}, {}, {}};
  every.options = {u"--set", u"AutoCAD.PLINE=1",      u"--set", u"LISTUP.CheckBox27=1",
                   u"--set", u"AutoCAD.RoundOff=2",   u"--set", u"TextSize.TEXTAREA=3",
                   u"--set", u"DIMSCALE.CheckBox25=0"};
  every.window = FirstStart();
  every.window.vertices = every.window.texts = true;
  every.window.decimals = 2;
  every.window.searchRadius = u"3";
  every.window.radiusByDimscale = false;
  cases.push_back(every);

  // The corners (0, 0) and (90, 75) stand both in the selection and in --window. If only one were
  // changed, the two sides would harvest different entities.
  HarvestCase layer{"names from one layer only, no decimals, a window", {}, {}, {{{0, 0, 0}, {90, 75, 0}}}};
  layer.options = {u"--window", u"0,0,90,75",
                   u"--set",    u"AutoCAD.CheckTextLayer=1",
                   u"--set",    u"AutoCAD.TextLayerName=points",
                   u"--set",    u"AutoCAD.RoundOff=0"};
  layer.window = FirstStart();
  layer.window.decimals = 0;
  layer.window.layerFilter = true;
  layer.window.searchLayer = u"points";
  cases.push_back(layer);

  // StrN=0 pairs with nameSearch and CIRCLE=0 with circles.
  HarvestCase unnamed{"no name search, circles off", {}, {}, {}};
  unnamed.options = {u"--set", u"AutoCAD.StrN=0", u"--set", u"AutoCAD.CIRCLE=0"};
  unnamed.window = FirstStart();
  unnamed.window.circles = unnamed.window.nameSearch = false;
  cases.push_back(unnamed);
  return cases;
}

class HarvestMatchesWindow : public testing::Test {
 protected:
  void SetUp() override { cad_.Start(); }

  // The point list after "CADから" in the window, on the drawing opened in the stand-in CAD; none
  // when the selection takes nothing.
  std::optional<std::string> WindowRows(const std::u16string& drawing, const HarvestCase& c) {
    cadmodel::ShowDrawingContent(cad_.drawing(), cadmodel::ReadDrawingFile(drawing));
    if (c.selection) {
      cad_.user().SelectWindow(c.selection->first, c.selection->second);
    } else {
      std::vector<std::u16string> all;
      for (const cadmodel::Entity& e : cad_.drawing().entities()) all.push_back(e.handle);
      cad_.user().SelectEntities(all);
    }
    GridTable grid(2, 5);
    HarvestedEntities harvested;
    bool busy = false;
    CadSession session{windows_, automation_, ui_, channel_};
    HarvestHooks hooks;
    hooks.buildList = [&] { EntitiesToPointList(grid, c.window, harvested, session, busy); };
    const HarvestOutcome outcome = RunHarvest({HarvestTarget::PointList, false}, harvested, session, hooks);
    EXPECT_FALSE(outcome.failed);
    if (!outcome.harvested) return std::nullopt;
    return batch_test::CopiedRows(grid);
  }

  standin::StandinWindowSystem windows_;
  standin::StandinAutomation automation_;
  test_support::RecordingUiHost ui_;
  CommandLineChannel channel_{windows_, ui_};
  standin::StandinCad cad_{windows_, automation_};
};

// The drawings shipped with Kelvo and those of other programs, but one that the reader refuses.
std::vector<std::filesystem::path> Drawings() {
  std::vector<std::filesystem::path> drawings;
  for (const auto* folder : {KELVO_SOURCE_DIR "/data/samples", KELVO_TEST_DATA "/dxf"})
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().extension() == ".dxf" && entry.path().filename() != "huge_array.dxf")
        drawings.push_back(entry.path());
  std::sort(drawings.begin(), drawings.end());
  return drawings;
}

TEST_F(HarvestMatchesWindow, SameRowsOnTheSameDrawing) {
  const std::vector<std::filesystem::path> drawings = Drawings();
  EXPECT_GE(drawings.size(), 10u);
  int nothingSelected = 0;  // the window of a case lies away from a drawing
  for (const std::filesystem::path& file : drawings) {
    const std::u16string drawing = file.u16string();
    for (const HarvestCase& c : Cases()) {
      SCOPED_TRACE(file.filename().string() + ": " + c.what);
      const std::optional<std::string> window = WindowRows(drawing, c);
      std::vector<std::u16string> args = {u"harvest", drawing};
      args.insert(args.end(), c.options.begin(), c.options.end());
      const batch_test::BatchResult batch = batch_test::Batch(args);
      if (!window) {
        ++nothingSelected;
        EXPECT_EQ(batch.status, kBatchNothing) << batch.err;
        continue;
      }
      EXPECT_EQ(batch.status, kBatchOk) << batch.err;
      EXPECT_EQ(batch.out, *window);
    }
  }
  EXPECT_LT(nothingSelected, static_cast<int>(drawings.size()));
}

}  // namespace
}  // namespace kelvo
