// Each command of kelvo-batch against the window's own operation for the same list and options:
// the plot and the table through the stand-in CAD (the scratch file the CAD was told to insert),
// the SIMA tabs and the list commands on grids. The batch side gets its options only as settings
// keys; the window side gets them as the controls would give them.

#include <gtest/gtest.h>

#include "base/numbers.h"
#include "batch/batch.h"
#include "batch_test_support.h"
#include "cadlink/command_line_channel.h"
#include "listedit/list_commands.h"
#include "listedit/sorting.h"
#include "platform/text_codec.h"
#include "plotting/plot_range.h"
#include "plotting/plotting_operations.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;
using batch_test::CopiedRows;
using batch_test::ReadBytes;
using Rows = std::vector<std::vector<std::u16string>>;

// Two name groups, a point without Z, an unreadable X, a blank name, a Japanese name.
const Rows kSurvey = {
    {u"A-1", u"100", u"200", u"10", u"1"},     {u"A-2", u"150.5", u"250.25", u"11", u"2"},
    {u"A-3", u"120", u"260", u"12.5", u"3"},   {u"A-4", u"90.125", u"205", u"9", u"4"},
    {u"A-5", u"130", u"199.999", u"10", u"5"}, {u"境界-1", u"-12.345", u"0.5", u"", u"6"},
    {u"境界-2", u"abc", u"20", u"3.25", u"7"}, {u"  ", u"5", u"6", u"7", u"8"},
    {u"境界-3", u"1e3", u"-2", u"10.6", u"9"},
};

class BatchMatchesWindow : public testing::Test {
 protected:
  void SetUp() override { cad_.Start(); }

  std::u16string WriteList(const Rows& rows, const std::u16string& name = u"list.txt") {
    const std::u16string path = folder_.File(name);
    batch_test::WriteBytes(path, batch_test::ListFileBytes(rows));
    return path;
  }
  // The window side takes DIMSCALE from the drawing and the batch side from --dimscale, so a test
  // that changes one must pass the other. The value stays in the drawing until it is set again,
  // which is why loops set it for every case, 1 included.
  void SetDimscale(double value) { cad_.drawing().SetVariable(u"DIMSCALE", value); }

  // The scratch file as the window's plot leaves it.
  std::string WindowPlot(const Rows& rows, const PlotOptions& options, bool zeroZ) {
    // A fresh session is made for each plot. The return value is read before the session is
    // destroyed, so the bytes are those left by the plot itself, not by the end of the session.
    CadSession session{windows_, automation_, ui_, channel_};
    PlotPointList(batch_test::PointList(rows), options, zeroZ, session, scratch_);
    return ReadBytes(scratch_);
  }
  std::string WindowTable(const Rows& rows, const TableOptions& options, bool yx) {
    // The insertion point has to be given beforehand, because DrawCoordinateTable runs to its end
    // without coming back to the test. The batch command is given no such point.
    cad_.user().PickPoint({50, 60, 0});
    CadSession session{windows_, automation_, ui_, channel_};
    DrawCoordinateTable(batch_test::PointList(rows), options, yx, session, scratch_);
    return ReadBytes(scratch_);
  }

  // Members are built in the order they stand here and destroyed in reverse. scratch_ needs
  // folder_, channel_ needs windows_ and ui_, and cad_ needs windows_ and automation_, so moving a
  // line can make an initializer use an object that does not exist yet.
  batch_test::TemporaryFolder folder_;
  std::u16string scratch_ = folder_.File(u"kelvo.dxf");
  standin::StandinWindowSystem windows_;
  standin::StandinAutomation automation_;
  test_support::RecordingUiHost ui_;
  CommandLineChannel channel_{windows_, ui_};
  standin::StandinCad cad_{windows_, automation_};
};

// One plot request in both forms: options for the command line, and window, zeroZ and dimscale for
// the direct call. zeroZ stands apart from window because PlotPointList takes it as a separate
// argument.
struct PlotCase {
  const char* what;
  std::vector<std::u16string> options;  // of kelvo-batch, after LIST -o OUT
  PlotOptions window;
  bool zeroZ = false;
  double dimscale = 1;  // the drawing's
};

// Fields not named here keep their first-start values. Coordinates are already on in those, so
// setting them only spells the request out.
PlotOptions EveryKind() {
  PlotOptions o;
  o.polylines = o.closed = o.threeD = true;
  o.points = o.circles = o.names = o.coordinates = true;
  return o;
}

// The settings that give EveryKind().
std::vector<std::u16string> EveryKindSettings() {
  // Each key becomes two arguments, "--set" and "KEY=1", so the six keys give twelve. Coordinate
  // labels have no key here because they are on by default.
  std::vector<std::u16string> options;
  for (const char16_t* key : {u"Draw.CheckBox21", u"AutoCAD.Close", u"Excel.FlagZ", u"Draw.CheckBox22",
                              u"Draw.CheckBox26", u"Draw.CheckBox23"})
    options.insert(options.end(), {u"--set", std::u16string(key) + u"=1"});
  return options;
}

std::vector<PlotCase> PlotCases() {
  std::vector<PlotCase> cases;
  // With no options on one side and an untouched PlotOptions on the other, this case ties the
  // defaults of the settings to the defaults of the struct. Changing only one of them fails here.
  cases.push_back({"first-start settings: coordinate labels only", {}, PlotOptions{}});

  // The last two initializers are zeroZ and dimscale. "--dimscale 2" is added here and not in
  // EveryKindSettings(), since the SIMA plot test uses those settings without a scale.
  PlotCase every{"every kind, closed 3D polylines, DIMSCALE 2", EveryKindSettings(), EveryKind(), false, 2};
  every.options.insert(every.options.end(), {u"--dimscale", u"2"});
  cases.push_back(every);

  PlotCase ranged{"Z=0, a plot range, Z-only labels without decimals", {}, PlotOptions{}, true};
  // The range text reaches both sides unchanged, with its mixed separators, open end and stray x,
  // so the two readings are compared as they are. "$1" is a second way to write 1, which switches
  // the names on just as "=1" does for the points.
  ranged.options = {u"--z0",
                    u"--range",
                    u"1-2; 5-,x",
                    u"--set",
                    u"AutoCAD.StrPZ=1",
                    u"--set",
                    u"AutoCAD.RoundOff=0",
                    u"--set",
                    u"Draw.CheckBox22=1",
                    u"--set",
                    u"Draw.CheckBox23=$1"};
  // Coordinates stay on from the defaults; zOnly only narrows what their labels show.
  // AutoCAD.RoundOff=0 is the counterpart of labelDecimals = 0.
  ranged.window.zOnly = true;
  ranged.window.labelDecimals = 0;
  ranged.window.points = ranged.window.names = true;
  ranged.window.range = u"1-2; 5-,x";
  cases.push_back(ranged);

  // DIMSCALE is 3 on both sides although scaling is switched off. With 1, scaled and unscaled
  // sizes would be equal and the switch would go untested; here a radius of 2.25 that was scaled
  // after all would come out as 6.75.
  PlotCase ordered{"nearest order within groups, open 2D polylines, sizes not multiplied", {}, {}, false, 3};
  ordered.options = {u"--set",      u"Draw.CheckBox21=1",
                     u"--set",      u"AutoCAD.SORT=1",
                     u"--set",      u"DIMSCALE.CheckBox24=0",
                     u"--set",      u"Draw.CheckBox26=1",
                     u"--set",      u"TextSize.CIRCLE=2.25",
                     u"--set",      u"Layer.CIRCLE=円 層",
                     u"--dimscale", u"3"};
  ordered.window.polylines = ordered.window.nearestOrder = ordered.window.circles = true;
  ordered.window.useDimscale = false;
  ordered.window.circleRadius = 2.25;
  // The space and the Japanese characters check that a layer name survives the command line and
  // the encoding of the plot file unchanged.
  ordered.window.circleLayer = u"円 層";
  cases.push_back(ordered);
  return cases;
}

TEST_F(BatchMatchesWindow, PlotFileIsTheOneTheWindowHasInserted) {
  const std::u16string list = WriteList(kSurvey);
  for (const PlotCase& c : PlotCases()) {
    SCOPED_TRACE(c.what);
    SetDimscale(c.dimscale);
    const std::string window = WindowPlot(kSurvey, c.window, c.zeroZ);
    // Without this stop, two empty files would compare as equal and the case would pass without
    // testing anything.
    ASSERT_FALSE(window.empty());

    const std::u16string out = folder_.File(u"plot.dxf");
    std::vector<std::u16string> args = {u"plot", list, u"-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const BatchResult batch = Batch(args);
    // A coordinate that cannot be read brings a warning on standard error but leaves the status at
    // kBatchOk.
    EXPECT_EQ(batch.status, kBatchOk) << batch.err;
    // Row 7's X "abc" is drawn at 0, as in the window, and named.
    EXPECT_NE(batch.err.find("taken as 0: rows 7\n"), std::string::npos) << batch.err;
    // Comparing inside EXPECT_TRUE keeps a failure to one short message; EXPECT_EQ would print
    // both plot files.
    EXPECT_TRUE(ReadBytes(out) == window) << "the plot files differ";
    // The count is that of the entities the CAD received, a polyline counting its vertices.
    size_t count = 0;
    // A polyline with nine vertices adds 9, while an entity without vertices, such as a label or a
    // circle, adds 1.
    for (const cadmodel::Entity& e : cad_.drawing().entities())
      count += e.vertices.empty() ? 1 : e.vertices.size();
    EXPECT_EQ(batch.out, std::to_string(count) + "\n");
    // The next case counts entities in the same drawing, so those of this case must go first or
    // its expected number would be too high.
    cad_.drawing().Clear();
  }
}

TEST_F(BatchMatchesWindow, PlotSettingsComeFromTheFileWithOverridesOnTop) {
  const std::u16string settings = folder_.File(u"kelvo.ini");
  batch_test::WriteBytes(settings,
                         ToUtf8(u"[Draw]\r\nCheckBox22=1\r\nCheckBox23=1\r\n[Layer]\r\nPOINT=測点\r\n"
                                u"[TextSize]\r\nTEXTPT=abc\r\n[AutoCAD]\r\nStrP=0\r\n"));
  // These fields are the hand-made reading of the file above: StrP=0 turns off the labels that are
  // on by default, and POINT names the point layer. Circles appear in no line of the file and come
  // from --set alone.
  PlotOptions window;
  window.points = window.names = true;
  window.coordinates = false;
  window.pointLayer = u"測点";
  window.nameHeight = 0;  // what the window makes of "abc"
  window.circles = true;  // from the override
  const std::string expected = WindowPlot(kSurvey, window, false);

  const std::u16string out = folder_.File(u"plot.dxf");
  // The override spells its section and key in lower case, so this run also needs names to match
  // in any case.
  const BatchResult batch = Batch(
      {u"plot", WriteList(kSurvey), u"-o", out, u"--settings", settings, u"--set", u"draw.checkbox26=1"});
  EXPECT_EQ(batch.status, kBatchOk) << batch.err;
  EXPECT_TRUE(ReadBytes(out) == expected);
}

TEST_F(BatchMatchesWindow, APlotOfASimaFileIsThePlotOfTheListTheReaderTabMakes) {
  const std::u16string sima = batch_test::TestData("survey.sim");
  GridTable records(2, 6), list(2, 5);
  // The two options are the swap of X and Y and the factor of 1000, in that order. The arguments
  // below set only AutoCAD.StrPSC=0 for the second; the swap is left to the batch default, which
  // therefore has to be on.
  ReadSimaFile(sima, records, list, SimaReadOptions{true, false});
  CadSession session{windows_, automation_, ui_, channel_};
  PlotPointList(list, EveryKind(), false, session, scratch_);

  const std::u16string out = folder_.File(u"plot.dxf");
  std::vector<std::u16string> args = {u"plot", sima, u"-o", out, u"--set", u"AutoCAD.StrPSC=0"};
  const std::vector<std::u16string> everyKind = EveryKindSettings();
  args.insert(args.end(), everyKind.begin(), everyKind.end());
  const BatchResult batch = Batch(args);
  EXPECT_EQ(batch.status, kBatchOk) << batch.err;
  EXPECT_TRUE(ReadBytes(out) == ReadBytes(scratch_));
}

TEST_F(BatchMatchesWindow, APlotOfNothingWritesTheFileAndSaysSo) {
  // One row with polylines only: no polyline of one vertex, nothing for the CAD to insert.
  const Rows one = {{u"P1", u"1", u"2", u"3", u"1"}};
  PlotOptions window;
  window.polylines = true;
  // Coordinate labels are on by default and would give the single point an entity, so both sides
  // switch them off to make the plot empty.
  window.coordinates = false;
  const std::string expected = WindowPlot(one, window, false);
  // This confirms that the window's plot put nothing into the drawing, so the batch status below
  // is tested on a truly empty plot.
  EXPECT_EQ(cad_.drawing().EntityCount(), 0u);

  const std::u16string out = folder_.File(u"plot.dxf");
  const BatchResult batch = Batch(
      {u"plot", WriteList(one), u"-o", out, u"--set", u"Draw.CheckBox21=1", u"--set", u"AutoCAD.StrP=0"});
  // An empty plot has its own status, yet it still prints its count and writes a file equal to the
  // window's. A script can tell it from a failure by the status alone.
  EXPECT_EQ(batch.status, kBatchNothing);
  EXPECT_EQ(batch.out, "0\n");
  EXPECT_TRUE(ReadBytes(out) == expected);
}

TEST_F(BatchMatchesWindow, TableFileIsTheOneTheWindowHasInserted) {
  const std::u16string list = WriteList(kSurvey);
  struct TableCase {
    const char* what;
    std::vector<std::u16string> options;
    TableOptions window;
    bool yx = false;
    double dimscale = 1;
  };
  // The empty braces are filled in below, before the loop copies yx into its list; a change made
  // after that point would not reach the case.
  TableCase yx{"YX with a Z column, thousandths, no decimals, DIMSCALE 2", {}, {}, true, 2};
  yx.options = {u"--yx",
                u"--dimscale",
                u"2",
                u"--set",
                u"Excel.FlagZ=1",
                u"--set",
                u"TableScale.1/1000=1",
                u"--set",
                u"TextSize.ketasuu=0",
                u"--set",
                u"TableSize.Width1=40",
                u"--set",
                u"Layer.TBLTEXT=表 文字"};
  // Excel.FlagZ=1 asks for the Z column here and is also one of the keys in EveryKindSettings(),
  // so a single setting serves both the table and the plot.
  yx.window.zColumn = yx.window.thousandths = true;
  yx.window.decimals = u"0";
  yx.window.nameWidth = 40;
  yx.window.textLayer = u"表 文字";
  for (const TableCase& c : {TableCase{"XY with first-start settings", {}, {}}, yx}) {
    SCOPED_TRACE(c.what);
    SetDimscale(c.dimscale);
    // Tables from earlier cases stay in the drawing. That does no harm here, because only the
    // files are compared and no entities are counted.
    const std::string window = WindowTable(kSurvey, c.window, c.yx);
    ASSERT_FALSE(window.empty());

    const std::u16string out = folder_.File(u"table.dxf");
    std::vector<std::u16string> args = {u"table", list, u"-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const BatchResult batch = Batch(args);
    EXPECT_EQ(batch.status, kBatchOk) << batch.err;
    EXPECT_TRUE(ReadBytes(out) == window) << "the table files differ";
  }
}

TEST_F(BatchMatchesWindow, SimaReadGivesTheReaderTabsListAndRecords) {
  const std::u16string sima = batch_test::TestData("survey.sim");
  // Three of the four combinations are run; the factor of 1000 without the swap is left out.
  for (const auto& [swap, times1000] : {std::pair{true, true}, {false, false}, {true, false}}) {
    SCOPED_TRACE(std::to_string(swap) + " " + std::to_string(times1000));
    GridTable records(2, 6), list(2, 5);
    ReadSimaFile(sima, records, list, SimaReadOptions{swap, times1000});
    // A reader that found nothing would give an empty list, and an empty output would then match
    // it.
    ASSERT_GE(list.DataRowCount(), 3);

    // Both keys are written out for either value, so this test does not depend on the defaults.
    const std::vector<std::u16string> settings = {u"--set", swap ? u"AutoCAD.StrPYX=1" : u"AutoCAD.StrPYX=0",
                                                  u"--set",
                                                  times1000 ? u"AutoCAD.StrPSC=1" : u"AutoCAD.StrPSC=0"};
    std::vector<std::u16string> args = {u"sima-read", sima};
    args.insert(args.end(), settings.begin(), settings.end());
    const BatchResult read = Batch(args);
    EXPECT_EQ(read.status, kBatchOk) << read.err;
    EXPECT_EQ(read.out, CopiedRows(list));

    // The same arguments plus --records print the other grid filled by the one ReadSimaFile call
    // above.
    args.push_back(u"--records");
    EXPECT_EQ(Batch(args).out, CopiedRows(records));
  }
}

TEST_F(BatchMatchesWindow, SimaReadToAFileWritesWhatItWouldPrint) {
  const std::u16string out = folder_.File(u"points.txt");
  const BatchResult printed = Batch({u"sima-read", batch_test::TestData("survey.sim")});
  const BatchResult written = Batch({u"sima-read", batch_test::TestData("survey.sim"), u"-o", out});
  EXPECT_EQ(written.status, kBatchOk);
  // With -o the rows go to the file alone, so standard output must stay empty.
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(ReadBytes(out), printed.out);
}

TEST_F(BatchMatchesWindow, SimaWriteSavesTheWritersFile) {
  // The rows mix whole numbers, a blank X, a blank Z and a decimal, so that skipping and number
  // formatting are compared too. The blank Z is accepted here because it is not in the first row.
  const Rows rows = {{u"P1", u"12345", u"67890", u"100", u"1"},
                     {u"P2", u"", u"5", u"6", u"2"},
                     {u"境界", u"-500", u"250", u"", u"3"},
                     {u"P4", u"123.4", u"7", u"8", u"4"}};
  const std::u16string list = WriteList(rows);
  struct WriteCase {
    const char* what;
    std::vector<std::u16string> options;
    // The fields are the 1/1000 switch, the XY reversal and the name head. The third case repeats
    // true, true only because the head cannot be reached without filling the two before it. --head
    // and SIMAW.HEAD lead to the same field.
    SimaWriteOptions window;
  };
  int cases = 0;
  for (const WriteCase& c :
       {WriteCase{"first-start settings", {}, {}},
        WriteCase{"name head P001, coordinates as they stand",
                  {u"--head", u"P001", u"--set", u"SIMAW.1/1000=0", u"--set", u"SIMAW.XYREV=0"},
                  {false, false, u"P001"}},
        WriteCase{"name head from the settings", {u"--set", u"SIMAW.HEAD=No.7"}, {true, true, u"No.7"}}}) {
    SCOPED_TRACE(c.what);
    GridTable records(2, 6);
    ASSERT_TRUE(BuildSimaRecords(batch_test::PointList(rows), records, c.window));
    test_support::RecordingUiHost ui;
    const std::u16string saved = folder_.File(u"window-" + FormatInt(++cases) + u".sim");
    // The host answers the save dialog from this list, so the path must be in it before
    // SaveSimaRecords runs. The counter gives the cases window-1.sim to window-3.sim, so none
    // reads a file saved by another.
    ui.saveFiles.push_back(saved);
    ASSERT_EQ(SaveSimaRecords(records, ui), SimaSaveOutcome::Saved);

    const std::u16string out = folder_.File(u"batch.sim");
    std::vector<std::u16string> args = {u"sima-write", list, u"-o", out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const BatchResult batch = Batch(args);
    EXPECT_EQ(batch.status, kBatchOk) << batch.err;
    EXPECT_EQ(batch.out, ToUtf8(out) + "\n");
    EXPECT_EQ(ReadBytes(out), ReadBytes(saved));
  }
}

TEST_F(BatchMatchesWindow, SimaWriteNamesTheFileItHasWritten) {
  const Rows rows = {{u"P1", u"1", u"2", u"3"}, {u"P2", u"4", u"5", u"6"}};
  const BatchResult batch = Batch({u"sima-write", WriteList(rows), u"-o", folder_.File(u"genba")});
  EXPECT_EQ(batch.status, kBatchOk) << batch.err;
  // "genba" has no extension, so the file becomes genba.sim, and the printed path must be the one
  // really written, not the one typed.
  EXPECT_EQ(batch.out, ToUtf8(folder_.File(u"genba.sim")) + "\n");
  EXPECT_TRUE(batch_test::Exists(folder_.File(u"genba.sim")));
}

TEST_F(BatchMatchesWindow, SimaWriteRefusesWhatTheWriterTabRefuses) {
  struct Refusal {
    const char* what;
    Rows rows;
    std::string message;
  };
  // In the second case P2 has no X and does not count as a point, which leaves one. The third has
  // two rows but fails on the first row's missing Z, with a message of its own.
  for (const Refusal& r : {
           Refusal{"a single point", {{u"P1", u"1", u"2", u"3"}}, "at least two points"},
           Refusal{"a single point with X and Y",
                   {{u"P1", u"1", u"2", u"3"}, {u"P2", u"", u"5", u"6"}},
                   "at least two points"},
           Refusal{
               "no Z in the first row", {{u"P1", u"1", u"2"}, {u"P2", u"4", u"5", u"6"}}, "lacks X, Y or Z"},
       }) {
    SCOPED_TRACE(r.what);
    // The name already ends in .sim, so the check below looks at the very file a successful write
    // would have made.
    const std::u16string out = folder_.File(u"refused.sim");
    const BatchResult batch = Batch({u"sima-write", WriteList(r.rows), u"-o", out});
    EXPECT_EQ(batch.status, kBatchRefused);
    EXPECT_NE(batch.err.find(r.message), std::string::npos) << batch.err;
    EXPECT_EQ(batch.out, "");
    EXPECT_FALSE(batch_test::Exists(out));
  }
}

// The checks are made on the list before the file is opened: a refused write leaves the file
// that was there as it was.
TEST_F(BatchMatchesWindow, SimaWriteRefusedKeepsTheExistingFile) {
  struct Refusal {
    const char* what;
    Rows rows;
    std::vector<std::u16string> options;
    int status;
  };
  // Two complete points pass the checks on the list, so in the last case only the head can be at
  // fault: 99999999999 is above 4294967295, the largest unsigned 32-bit value. That is an error in
  // the arguments, hence kBatchError and not kBatchRefused.
  const Rows two = {{u"P1", u"1", u"2", u"3"}, {u"P2", u"4", u"5", u"6"}};
  for (const Refusal& r : {
           Refusal{"a single point", {{u"P1", u"1", u"2", u"3"}}, {}, kBatchRefused},
           Refusal{
               "no Z in the first row", {{u"P1", u"1", u"2"}, {u"P2", u"4", u"5", u"6"}}, {}, kBatchRefused},
           Refusal{"a head beyond 32 bits", two, {u"--head", u"P99999999999"}, kBatchError},
       }) {
    SCOPED_TRACE(r.what);
    const std::u16string out = folder_.File(u"kept.sim");
    // The old content is put back for every case, so each one is tested against an existing file.
    batch_test::WriteBytes(out, "old");
    std::vector<std::u16string> args = {u"sima-write", WriteList(r.rows), u"-o", out};
    args.insert(args.end(), r.options.begin(), r.options.end());
    const BatchResult batch = Batch(args);
    EXPECT_EQ(batch.status, r.status) << batch.err;
    EXPECT_EQ(batch.out, "");
    EXPECT_EQ(ReadBytes(out), "old");
  }
}

TEST_F(BatchMatchesWindow, ListCommandsGiveTheMenusRenumberedList) {
  const Rows rows = {{u"P10", u"1", u"1", u"0", u"7"}, {u"P2", u"2", u"2", u"0", u"8"},
                     {u"Q1", u"3", u"3", u"0", u"9"},  {u"P1", u"4", u"4", u"0", u"1"},
                     {u"", u"", u"", u"", u"2"},       {u"P2", u"2", u"2", u"0", u"3"},
                     {u"a1", u"5", u"5", u"", u"4"},   {u"BM", u"6", u"6", u"6", u"5"}};
  const std::u16string list = WriteList(rows);
  // The copies are taken before any sorting, so all three grids start from the order of the list
  // file.
  GridTable byName = batch_test::PointList(rows), byNumber = byName, tidy = byName;
  SortRowsByName(byName, 0);
  byName.Renumber(kPlotNoColumn);
  // The sort must come before Renumber, which replaces the numbers 7, 8, 9, 1 and so on that serve
  // as its key.
  SortRowsByNumber(byNumber, 0);
  byNumber.Renumber(kPlotNoColumn);
  TidyRows(tidy);

  EXPECT_EQ(Batch({u"sort-name", list}).out, CopiedRows(byName));
  EXPECT_EQ(Batch({u"sort-number", list}).out, CopiedRows(byNumber));
  EXPECT_EQ(Batch({u"tidy", list}).out, CopiedRows(tidy));
}

TEST(BatchRange, SaysWhatThePlotRangeSelects) {
  // "-1" begins with a dash but has to be taken as a number, not as an option; the same goes for
  // the range "-3" below.
  const std::vector<std::u16string> numbers = {u"-1", u"0", u"1", u"2",  u"3",
                                               u"4",  u"5", u"9", u"10", u"123456"};
  for (const char16_t* range : {u"", u"  ", u"1-3, 5, 7, 9-", u"2;4", u"-3", u"3-3", u"1 - 3", u"1-3 5",
                                u"abc", u"05,+5,5.0", u",,"}) {
    SCOPED_TRACE(ToUtf8(range));
    std::vector<std::u16string> args = {u"range", range};
    args.insert(args.end(), numbers.begin(), numbers.end());
    std::string expected;
    // The expected answers come from IsInPlotRange itself, so this test proves that the command
    // agrees with the plot, not what a range ought to mean. Each number is printed as it was
    // typed.
    for (const std::u16string& n : numbers)
      expected += ToUtf8(n) + (IsInPlotRange(range, ReadInt(n)) ? "\tyes\n" : "\tno\n");
    const BatchResult result = batch_test::Batch(args);
    EXPECT_EQ(result.status, kBatchOk) << result.err;
    EXPECT_EQ(result.out, expected);
  }
}

}  // namespace
}  // namespace kelvo
