/*
 * Runs PlotPointList and DrawCoordinateTable against a logged CAD double and checks three traces:
 * the ordered call log, the status bar texts and the bytes left at the scratch path. The fixture
 * holds one started CAD, a temporary folder and a path in it, and its helpers open a fresh session
 * for each run. A test therefore prepares variables, picks or failures first, runs the operation,
 * then reads the log and the file. Expected bytes come from golden files or from composing the
 * same DXF in memory. Tests that need a CAD in another state build their own LoggedCad and share
 * only the path.
 */
#include "plotting/plotting_operations.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "every_kind_of_entity.h"
#include "plotting/coordinate_table.h"
#include "plotting/plot_dxf.h"
#include "plotting/scratch_file.h"
#include "plotting_test_support.h"
#include "support/logged_cad.h"

namespace kelvo {
namespace {

using plotting_test::EveryKind;
using plotting_test::PointList;
using plotting_test::ReadBinaryFile;
using test_support::LoggedCad;
using Log = std::vector<std::string>;

// Both rows are complete, so every kind of entity has data and a polyline has two points to join.
// The Z of 10 in the first row is the value the zero test searches for.
GridTable TwoRows() {
  return PointList({{u"A-1", u"100", u"200", u"10", u"1"}, {u"A-2", u"150.5", u"250.25", u"11", u"2"}});
}

class PlottingOperations : public testing::Test {
 protected:
  // Starting leaves nothing in the log: the tests that compare the whole log expect it to begin
  // with the Escape.
  void SetUp() override { cad_.Start(); }

  void Plot(const GridTable& grid, const PlotOptions& options, bool zeroZ = false) {
    CadSession session = cad_.session();
    PlotPointList(grid, options, zeroZ, session, path_);
  }
  void Table(const GridTable& grid, const TableOptions& options, bool yx = false) {
    CadSession session = cad_.session();
    DrawCoordinateTable(grid, options, yx, session, path_);
  }
  std::string Written() const { return ReadBinaryFile(ToUtf8(path_)); }
  std::string Shown(const std::u16string& text) const { return test_support::Shown(text); }

  LoggedCad cad_;
  plotting_test::TemporaryFolder folder_;
  // Built from folder_, so it must stay declared after it: members are initialised in the order of
  // declaration.
  std::u16string path_ = folder_.File("kelvo.dxf");
};

TEST_F(PlottingOperations, PlotCancelsTheCadsCommandWritesTheFileAndInsertsItAtTheOrigin) {
  Plot(TwoRows(), EveryKind());
  // The whole log is compared, so an added, missing or reordered call fails. DIMSCALE has to be
  // read before the file is composed, because the sizes depend on it.
  EXPECT_EQ(cad_.log, (Log{"type \\x1b", "sleep 100", "ActiveDocument", "GetVariable DIMSCALE",
                           "cad foreground", "SendCommand -INSERT *" + Shown(path_) + "\\r0,0,0 1 0\\r"}));
  plotting_test::ExpectMatchesGolden(Written(), "plot_two_rows.dxf");
}

TEST_F(PlottingOperations, AScratchPathWithABlankIsRefusedBeforeAnythingIsTyped) {
  // The folder "Program Files" is never created. The empty log below shows that the path is
  // refused before the Escape, not when the file is saved.
  path_ = folder_.File("Program Files/kelvo.dxf");
  for (const bool table : {false, true}) {
    try {
      table ? Table(TwoRows(), TableOptions{}) : Plot(TwoRows(), EveryKind());
      // ADD_FAILURE lets the loop go on to the other operation, where FAIL would leave the test.
      ADD_FAILURE() << "no error";
    } catch (const KelvoError& e) {
      EXPECT_NE(e.message().find(path_), std::u16string::npos);
    }
    EXPECT_TRUE(cad_.log.empty()) << table;
  }
}

TEST_F(PlottingOperations, PlotSizesFollowDimscaleOnlyWhenAsked) {
  // With 2.0 the file must equal one composed at scale 2.0. With useDimscale off it must equal
  // scale 1.0, although the drawing still holds 2.0.
  cad_.cad.drawing().SetVariable(u"DIMSCALE", 2.0);
  Plot(TwoRows(), EveryKind());
  EXPECT_EQ(Written(), ComposePlotDxf(TwoRows(), EveryKind(), false, 2.0).bytes);

  // Emptied so that the count below covers the second plot only, since the first one did read the
  // variable.
  cad_.log.clear();
  PlotOptions fixed = EveryKind();
  fixed.useDimscale = false;
  Plot(TwoRows(), fixed);
  EXPECT_EQ(std::count(cad_.log.begin(), cad_.log.end(), "GetVariable DIMSCALE"), 0);
  EXPECT_EQ(Written(), ComposePlotDxf(TwoRows(), fixed, false, 1.0).bytes);
}

TEST_F(PlottingOperations, TheZeroButtonPlotsAtZero) {
  Plot(TwoRows(), EveryKind(), true);
  EXPECT_EQ(Written(), ComposePlotDxf(TwoRows(), EveryKind(), true, 1.0).bytes);
  // This is how the Z of A-1 would be written. Its X of 100 cannot match by accident, because
  // "100.00000000" has "00" before the point, not "10".
  EXPECT_EQ(Written().find("10.00000000"), std::string::npos);
}

TEST_F(PlottingOperations, APlotWithoutEntitiesIsWrittenButNotInserted) {
  PlotOptions o;
  o.polylines = true;
  o.coordinates = false;
  // One row gives a polyline nothing to join, so no entity results.
  Plot(PointList({{u"A-1", u"1", u"2", u"3", u"1"}}), o);
  EXPECT_EQ(cad_.inserted(), 0u);
  // ENDSEC straight after ENTITIES shows an empty section, and EOF shows that the file was still
  // written to its end.
  EXPECT_NE(Written().find("ENTITIES\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"), std::string::npos);
}

TEST_F(PlottingOperations, NothingIsDoneWhenTheCadIsNotRunningButTheStatusBarSaysSo) {
  LoggedCad stopped;  // installed, never started
  CadSession session = stopped.session();
  PlotPointList(TwoRows(), EveryKind(), false, session, path_);
  DrawCoordinateTable(TwoRows(), TableOptions{}, false, session, path_);
  EXPECT_EQ(stopped.log, (Log{"status", "status"}));  // nothing typed, attached or written
  EXPECT_FALSE(ScratchDxfExists(path_));
  EXPECT_EQ(stopped.ui.Texts(u"status"),
            (std::vector<std::u16string>{kCadNotRunningStatus, kCadNotRunningStatus}));
}

// One way for both operations to end early. The flag windows goes to LoggedCad::Start, and status
// is the text that each operation must show.
struct SilentEnd {
  const char* what;
  GridTable grid;
  bool windows;
  std::u16string status;
};

// An empty list, a first row without X, or no CAD window: the Escape is typed and the document
// taken, then the operation ends without touching the file, and the status bar says why.
TEST_F(PlottingOperations, EndWithoutDataOrWindowSayingWhy) {
  // In the second case row B does have an X: the first row alone decides.
  for (const SilentEnd& c :
       {SilentEnd{"no data row", PointList({}), true, kNoFirstXStatus},
        SilentEnd{"no X in the first row", PointList({{u"A", u"", u"2"}, {u"B", u"1", u"2"}}), true,
                  kNoFirstXStatus},
        SilentEnd{"no CAD window", TwoRows(), false, kCadWindowMissingStatus}}) {
    SCOPED_TRACE(c.what);
    LoggedCad cad;
    cad.Start(c.windows);
    // Saved anew for each case, so an untouched file is recognised by its text.
    SaveScratchDxf("previous", path_);
    CadSession session = cad.session();
    PlotPointList(c.grid, EveryKind(), false, session, path_);
    DrawCoordinateTable(c.grid, TableOptions{}, false, session, path_);
    EXPECT_EQ(cad.inserted(), 0u);
    EXPECT_EQ(Written(), "previous");
    // One for the plot and one for the table: both get as far as taking the document.
    EXPECT_EQ(std::count(cad.log.begin(), cad.log.end(), "ActiveDocument"), 2);
    EXPECT_EQ(std::count(cad.log.begin(), cad.log.end(), "minimise"), 0);
    EXPECT_EQ(cad.ui.Texts(u"status"), (std::vector<std::u16string>{c.status, c.status}));
  }
}

// A plot of a single row numbered 1 that yields no entity, with the status text that tells the
// cause.
struct EmptyPlot {
  const char* what;
  std::u16string range;
  bool rowKinds;  // points, circles and labels, which follow the range
  std::u16string status;
};

TEST_F(PlottingOperations, APlotThatDrawsNothingSaysWhy) {
  for (const EmptyPlot& c :
       {EmptyPlot{"a range past the rows", u"5-9", true, kNoRowInPlotRangeStatus},
        EmptyPlot{"no kind checked", u"", false, kNothingToPlotStatus},
        EmptyPlot{"only a polyline, which needs two rows", u"5-9", false, kNothingToPlotStatus}}) {
    SCOPED_TRACE(c.what);
    PlotOptions o = EveryKind();
    // One flag sets these five kinds: the four that follow the range go together, and polylines
    // are on only when those are off.
    o.points = o.circles = o.names = o.coordinates = c.rowKinds;
    o.polylines = !c.rowKinds;
    o.range = c.range;
    // The cases share the fixture's CAD, so texts of the previous case would otherwise be counted
    // too.
    cad_.ui.ClearEvents();
    Plot(PointList({{u"A-1", u"1", u"2", u"3", u"1"}}), o);
    EXPECT_EQ(cad_.inserted(), 0u);
    EXPECT_EQ(cad_.ui.Texts(u"status"), std::vector<std::u16string>{c.status});
  }
  // The opposite case: range "2" selects A-2, so something is inserted and the status bar stays
  // silent.
  cad_.ui.ClearEvents();
  PlotOptions ranged = EveryKind();
  ranged.range = u"2";
  Plot(TwoRows(), ranged);
  EXPECT_GT(cad_.inserted(), 0u);
  EXPECT_TRUE(cad_.ui.Texts(u"status").empty());
}

TEST_F(PlottingOperations, AFailedSaveEndsThePlotWithoutInsert) {
  // The folder "missing" does not exist, so the save itself fails.
  const std::u16string path = folder_.File("missing/kelvo.dxf");
  CadSession session = cad_.session();
  EXPECT_THROW(PlotPointList(TwoRows(), EveryKind(), false, session, path), FileError);
  EXPECT_THROW(DrawCoordinateTable(TwoRows(), TableOptions{}, false, session, path), FileError);
  EXPECT_EQ(cad_.inserted(), 0u);
  // The table saves its file before it minimises the window, so a failed save leaves no window to
  // restore.
  EXPECT_EQ(std::count(cad_.log.begin(), cad_.log.end(), "minimise"), 0);
}

// A plot lets the failure of SendCommand through to its caller, whereas a table swallows the same
// failure.
TEST_F(PlottingOperations, AFailingInsertOfAPlotReachesTheErrorBox) {
  cad_.calls.FailCall(u"SendCommand");
  EXPECT_THROW(Plot(TwoRows(), EveryKind()), AutomationError);
}

TEST_F(PlottingOperations, TableAsksForTheTopLeftCornerAndInsertsThereWhileTheWindowIsMinimised) {
  // The pick does not show up in the command: the insertion point is answered with @, the CAD's
  // last point, so 10 and 20 appear nowhere in the log.
  cad_.cad.user().PickPoint({10, 20, 0});
  Table(TwoRows(), TableOptions{});
  EXPECT_EQ(cad_.log,
            (Log{"type \\x1b", "sleep 100", "ActiveDocument", "GetVariable DIMSCALE", "cad foreground",
                 "minimise", "sleep 100", "Utility", "GetPoint 作表の左上基点を指示 : ",
                 "SendCommand -INSERT *" + Shown(path_) + "\\r@ 1 0\\r", "restore"}));
  plotting_test::ExpectMatchesGolden(Written(), "table_two_rows.dxf");
}

TEST_F(PlottingOperations, TheYxTableSwapsTheValues) {
  cad_.cad.user().PickPoint({0, 0, 0});
  Table(TwoRows(), TableOptions{}, true);
  // The file is written before the corner is picked, so the pick has no influence on these bytes.
  EXPECT_EQ(Written(), ComposeTableDxf(TwoRows(), TableOptions{}, true, 1.0, 3));
}

struct FailedPick {
  const char* what;
  std::optional<Variant> answer;  // in place of the user's pick, which none cancels
  bool insertFails;
};

// A cancelled or failed pick, or a failed insert: nothing is said, the new file stays on disk and
// the window is restored.
TEST_F(PlottingOperations, TableDropsAFailedPickSilentlyAndRestoresTheWindow) {
  // The last case answers with three proper coordinates, so that control gets past the pick and
  // fails at the insert.
  for (const FailedPick& c : {FailedPick{"cancelled", std::nullopt, false},
                              FailedPick{"not a point", Variant::Text(u"10,20"), false},
                              FailedPick{"two coordinates only", Variant::RealArray({10, 20}), false},
                              FailedPick{"insert fails", Variant::RealArray({10, 20, 0}), true}}) {
    SCOPED_TRACE(c.what);
    LoggedCad cad;
    cad.Start();
    // Without a prepared answer the CAD double has no pick to give, which counts as cancelled.
    if (c.answer) cad.calls.AnswerCall(u"GetPoint", *c.answer);
    if (c.insertFails) cad.calls.FailCall(u"SendCommand");
    CadSession session = cad.session();
    EXPECT_NO_THROW(DrawCoordinateTable(TwoRows(), TableOptions{}, false, session, path_));
    EXPECT_EQ(cad.inserted(), 0u);
    // Being last in the log, the restore comes after the failure and not just after the pick.
    EXPECT_EQ(cad.log.back(), "restore");
    EXPECT_FALSE(cad.ui.minimised());
    EXPECT_EQ(Written(), ComposeTableDxf(TwoRows(), TableOptions{}, false, 1.0, 3));
  }
}

// The old file is deleted before the decimals are converted, so "abc" leaves no file at all rather
// than the previous one.
TEST_F(PlottingOperations, DecimalsThatAreNoIntegerEndTheTableAfterTheOldFileIsGone) {
  SaveScratchDxf("previous", path_);
  TableOptions o;
  o.decimals = u"abc";
  try {
    Table(TwoRows(), o);
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.message(), u"'abc' は有効な整数値ではありません");
  }
  EXPECT_FALSE(ScratchDxfExists(path_));
  EXPECT_EQ(std::count(cad_.log.begin(), cad_.log.end(), "minimise"), 0);
  EXPECT_EQ(cad_.inserted(), 0u);
}

}  // namespace
}  // namespace kelvo
