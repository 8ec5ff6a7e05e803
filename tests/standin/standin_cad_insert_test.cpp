// The stand-in CAD's -INSERT: a DXF file in the form Kelvo writes comes back through the object
// model with its coordinates, layers and texts, at the insertion point that was answered.

#include <gtest/gtest.h>

#include <functional>

#include "base/errors.h"
#include "platform/text_codec.h"
#include "standin_cad_fixture.h"

namespace kelvo::standin {
namespace {

// Relative to the test data folder. The tests below rely on its eight entities, their order and
// their layers.
const std::string kPlotFile = "cad/kelvo_plot.dxf";

// Selects everything through the object model, as a harvest does, and hands out the entities.
std::vector<CadEntity> SelectEverything(StandinCad& cad, CadDocument doc) {
  // Queued before SelectOnScreen, which asks for it. The window must enclose the plot at every
  // insertion point used here, the farthest being (1000, 2000).
  cad.user().SelectWindow({-1e6, -1e6, 0}, {1e6, 1e6, 0});
  CadSelectionSet set = doc.AddSelectionSet(u"all");
  set.SelectOnScreen();
  std::vector<CadEntity> entities;
  for (int i = 0; i < set.Count(); ++i) entities.push_back(set.Item(i));
  // Only the set goes; the entities taken from it are still read by the caller.
  set.Delete();
  return entities;
}

// A failed ASSERT leaves only this function, so the calling test goes on to its next check. The
// size is compared first because the loop indexes by the expected length.
void ExpectReals(const Variant& v, const std::vector<double>& expected, const std::string& what) {
  ASSERT_TRUE(v.IsArray()) << what;
  ASSERT_EQ(v.AsArray().size(), expected.size()) << what;
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(v.AsArray()[i].AsReal(), expected[i], 1e-9) << what << " [" << i << "]";
}

// Treats the list as consecutive x, y, z triples, so its length should be a multiple of three. For
// example {1, 2, 3, 4, 5, 6.5} moved by (1000, 2000, 0) gives {1001, 2002, 3, 1004, 2005, 6.5}.
std::vector<double> Moved(std::vector<double> reals, TAcadPoint by) {
  for (size_t i = 0; i < reals.size(); ++i)
    reals[i] += static_cast<double>(i % 3 == 0 ? by.x : i % 3 == 1 ? by.y : by.z);
  return reals;
}

struct InsertCase {
  const char* name;
  // May be empty, in which case the insert is the first thing done.
  std::function<void(StandinCadTest&)> before;  // what happens in the CAD before the insert
  bool typed;                                   // through the command line; else Document.SendCommand
  // Insertion point, scale and angle, separated by blanks, which end an input as Enter does. A
  // lone "@" stands for LASTPOINT.
  std::u16string answers;
  TAcadPoint at;  // where the file's origin lands
};

class InsertTest : public StandinCadTest, public testing::WithParamInterface<InsertCase> {
 public:
  void InsertedPlotComesBack();
};

// Inserts the plot by either route and reads everything back through the automation objects, so
// that typing and SendCommand are held to the same result.
void InsertTest::InsertedPlotComesBack() {
  const InsertCase& c = GetParam();
  if (c.before) c.before(*this);
  const std::u16string path = TestDataPath(kPlotFile);
  // The star brings in the file's entities one by one; without it the insert adds a single block
  // reference. The final Enter submits the angle, the last answer, without which the command would
  // still be waiting.
  const std::u16string command = u"-INSERT *" + path + u"\r" + c.answers + u"\r";
  if (c.typed) {
    ASSERT_TRUE(channel.SendToCommandLine(command));
  } else {
    Doc().SendCommand(command);
  }
  EXPECT_TRUE(cad.IsQuiescent());
  EXPECT_EQ(cad.drawing().EntityCount(), 8u);

  const TAcadPoint o = c.at;
  auto entities = SelectEverything(cad, Doc());
  // Must stop here on a mismatch, because the checks below use fixed indexes up to 7.
  ASSERT_EQ(entities.size(), 8u);
  // Class and layer of each entity in the order expected from the selection; the indexes used
  // further down refer to this list.
  const std::vector<std::pair<std::u16string, std::u16string>> kinds = {
      {u"AcDb2dPolyline", u"KELVO_LINE"}, {u"AcDb3dPolyline", u"KELVO_LINE"},
      {u"AcDbPoint", u"KELVO_POINT"},     {u"AcDbCircle", u"KELVO_CIRCLE"},
      {u"AcDbText", u"KELVO_TEXTPT"},     {u"AcDbText", u"KELVO_XY"},
      {u"AcDbLine", u"表罫線"},           {u"AcDbText", u"表文字"}};
  for (size_t i = 0; i < kinds.size(); ++i) {
    EXPECT_EQ(entities[i].ObjectName(), kinds[i].first) << i;
    EXPECT_EQ(entities[i].Layer(), kinds[i].second) << i;
  }
  // The z of the insertion point is added too. At (-50, 30, 5) the vertex (110.5, -12.345, 0) is
  // expected at (60.5, 17.655, 5), and the elevation below at 5.
  ExpectReals(entities[0].Get(u"Coordinates"), Moved({100, 200, 0, 110.5, -12.345, 0, 120.25, 215.75, 0}, o),
              "2D polyline");
  EXPECT_FALSE(entities[0].Get(u"Closed").AsBool());
  EXPECT_NEAR(entities[0].GetReal(u"Elevation"), static_cast<double>(o.z), 1e-9);
  ExpectReals(entities[1].Get(u"Coordinates"), Moved({1, 2, 3, 4, 5, 6.5}, o), "3D polyline");
  EXPECT_TRUE(entities[1].Get(u"Closed").AsBool());
  ExpectReals(entities[2].Get(u"Coordinates"), Moved({100, 200, 7.25}, o), "point");
  ExpectReals(entities[3].Get(u"Center"), Moved({100, 200, 0}, o), "circle");
  EXPECT_EQ(entities[3].GetReal(u"Radius"), 0.5);

  EXPECT_EQ(entities[4].Get(u"TextString").AsText(), u"測点1");
  ExpectReals(entities[4].Get(u"InsertionPoint"), Moved({100, 200, 0}, o), "label");
  // Deliberately not moved: for this label the alignment point stays (0, 0, 0) wherever the plot
  // is inserted, while its insertion point follows.
  ExpectReals(entities[4].Get(u"TextAlignmentPoint"), {0, 0, 0}, "label alignment");
  EXPECT_EQ(entities[4].GetReal(u"Height"), 2.5);
  EXPECT_EQ(entities[4].GetReal(u"ScaleFactor"), 1.0);

  EXPECT_EQ(entities[5].Get(u"TextString").AsText(), u"X=110.500 Y=-12.345");
  EXPECT_EQ(entities[5].Get(u"HorizontalAlignment").AsInt(), 0);
  EXPECT_EQ(entities[5].Get(u"VerticalAlignment").AsInt(), 3);
  ExpectReals(entities[5].Get(u"InsertionPoint"), Moved({110.5, -12.345, 0}, o), "coordinate text");
  // With a vertical alignment of 3 the alignment point is in use, so here it moves together with
  // the insertion point.
  ExpectReals(entities[5].Get(u"TextAlignmentPoint"), Moved({110.5, -12.345, 0}, o),
              "coordinate text alignment");
  EXPECT_EQ(entities[5].GetReal(u"Height"), 1.8);
  EXPECT_EQ(entities[5].GetReal(u"ScaleFactor"), 0.8);

  ExpectReals(entities[6].Get(u"StartPoint"), Moved({0, -5, 0}, o), "table line start");
  ExpectReals(entities[6].Get(u"EndPoint"), Moved({85, -5, 0}, o), "table line end");

  EXPECT_EQ(entities[7].Get(u"TextString").AsText(), u"髙橋①");
  EXPECT_EQ(entities[7].Get(u"HorizontalAlignment").AsInt(), 2);
  EXPECT_EQ(entities[7].Get(u"VerticalAlignment").AsInt(), 2);
  // This text is placed by its alignment point, so that is the position compared.
  ExpectReals(entities[7].Get(u"TextAlignmentPoint"), Moved({50, -7.5, 0}, o), "table text");

  std::vector<std::u16string> layers;
  for (int i = 0; i < Doc().LayerCount(); ++i) layers.push_back(Doc().LayerName(i));
  // Layer "0" comes first, then the file's layers, each listed once although two entities share
  // KELVO_LINE.
  EXPECT_EQ(layers, (std::vector<std::u16string>{u"0", u"KELVO_LINE", u"KELVO_POINT", u"KELVO_CIRCLE",
                                                 u"KELVO_TEXTPT", u"KELVO_XY", u"表罫線", u"表文字"}));
}

TEST_P(InsertTest, InsertedPlotComesBack) {
  InsertedPlotComesBack();
}

// The first two cases differ only in the route taken. The other two answer "@", so they pass only
// if the step before the insert left its point in LASTPOINT.
INSTANTIATE_TEST_SUITE_P(Roads, InsertTest,
                         testing::Values(InsertCase{"SentAtTheOrigin", {}, false, u"0,0,0 1 0", {0, 0, 0}},
                                         InsertCase{"TypedAtTheOrigin", {}, true, u"0,0,0 1 0", {0, 0, 0}},
                                         InsertCase{"AtThePointOfGetPoint",
                                                    [](StandinCadTest& t) {
                                                      // Queued first, since GetPoint needs its answer
                                                      // before it can return.
                                                      t.cad.user().PickPoint({1000, 2000, 0});
                                                      VariantToPoint(
                                                          t.Doc().GetPoint(u"作表の左上基点を指示 : "));
                                                    },
                                                    false,
                                                    u"@ 1 0",
                                                    {1000, 2000, 0}},
                                         InsertCase{"AtThePointOfId",
                                                    [](StandinCadTest& t) {
                                                      t.cad.Type(u"ID\r");
                                                      t.cad.user().PickPoint({-50, 30, 5});
                                                      // This poll is what delivers the pick. Without it ID
                                                      // would still be waiting, and the insert would be
                                                      // typed into its prompt.
                                                      EXPECT_TRUE(t.App().IsQuiescent());
                                                    },
                                                    false,
                                                    u"@ 1 0",
                                                    {-50, 30, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinCadTest, InsertScalesAndTurnsAboutTheInsertionPoint) {
  const std::string dxf = ReadTestData(kPlotFile);
  // Point (10, 20) without z, scale 2, angle 90 degrees.
  Doc().SendCommand(u"-INSERT *" + TestDataPath(kPlotFile) + u"\r10,20 2 90\r");
  const Entity* line = cad.drawing().ByKind(EntityKind::Line).at(0);
  // (0, -5) doubled is (0, -10), turned a quarter left is (10, 0), moved to (10, 20) is (20, 20).
  EXPECT_NEAR(line->start.x, 20, 1e-9);
  EXPECT_NEAR(line->start.y, 20, 1e-9);
  // The end (85, -5) doubled is (170, -10), turned a quarter left is (10, 170), and moved to (10,
  // 20) is (20, 190).
  EXPECT_NEAR(line->end.x, 20, 1e-9);
  EXPECT_NEAR(line->end.y, 190, 1e-9);
  const Entity* circle = cad.drawing().ByKind(EntityKind::Circle).at(0);
  // The radius 0.5 takes the scale of 2 but is untouched by the turn and the move.
  EXPECT_EQ(circle->radius, 1.0);
  // The insertion point becomes the last point, so a following "@" would refer to it.
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{10, 20, 0}));
}

TEST_F(StandinCadTest, ABlankEndsTheFileNameAsOnTheRealCommandLine) {
  // The name must contain a blank. The folder's path must not, because the input after the cut
  // name is expected to be "with".
  const std::u16string path = WriteFile("plot with blank.dxf", ReadTestData(kPlotFile));
  EXPECT_THROW(Doc().SendCommand(u"-INSERT *" + path + u"\r0,0,0 1 0\r"), AutomationError);
  EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  const std::u16string cut = path.substr(0, path.find(u' '));
  // Input 0 is the command name itself, so the file name is input 1, cut at its first blank.
  EXPECT_EQ(cad.Inputs().at(1), u"*" + cut);
  EXPECT_EQ(cad.Inputs().at(2), u"with") << "the rest is typed as commands";
}

TEST_F(StandinCadTest, InsertWithoutStarAddsOneBlockReference) {
  Doc().SendCommand(u"-INSERT " + TestDataPath(kPlotFile) + u"\r5,6,0 1 0\r");
  ASSERT_EQ(cad.drawing().EntityCount(), 1u);
  const Entity& block = cad.drawing().entities().front();
  EXPECT_EQ(block.kind, EntityKind::BlockReference);
  // The block is named after the file, without folder and extension.
  EXPECT_EQ(block.text, u"kelvo_plot");
  EXPECT_EQ(block.start, (Point3{5, 6, 0}));
}

// ---- Files the insert cannot read: an error of the command, never a crash, and the command
// line is ready for the next command.

struct BrokenCase {
  const char* name;
  std::function<std::string(const std::string& plot)> bytes;  // made from the good file
  // Text the error message has to contain, so that a case cannot pass on a different error than
  // the one it provokes.
  const char16_t* messagePart;
};

class BrokenInsertTest : public StandinCadTest, public testing::WithParamInterface<BrokenCase> {};

// Changes the first occurrence only. If the text is not found the file stays intact, and the test
// then reports "no error" instead of passing unnoticed.
std::string Replaced(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  return at == std::string::npos ? s : s.replace(at, from.size(), to);
}

TEST_P(BrokenInsertTest, IsAnErrorOfTheCommand) {
  const BrokenCase& c = GetParam();
  const std::u16string path = WriteFile("broken.dxf", c.bytes(ReadTestData(kPlotFile)));
  try {
    Doc().SendCommand(u"-INSERT *" + path + u"\r0,0,0 1 0\r");
    // Reached only when SendCommand returns normally.
    ADD_FAILURE() << "no error";
  } catch (const AutomationError& e) {
    EXPECT_NE(e.message().find(c.messagePart), std::u16string::npos) << ToUtf8(e.message());
  }
  // Holds for files that break near their end as well: entities read before the error must not
  // stay in the drawing.
  EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  EXPECT_TRUE(cad.IsQuiescent());
  // Shows that no prompt of the failed insert is left to swallow the next command.
  Doc().SendCommand(u"ID\r1,2,3\r");
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{1, 2, 3}));
}

// Stepping back 2 from "SEQEND" drops the line break before it, so that file ends on a group code
// without a value. Two cases put the letter O where a zero belongs. Renaming the first POLYLINE
// leaves its VERTEX entities behind a POINT. NotText gives its length of 11 explicitly, because a
// string built from the literal alone would stop at the first null byte.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenInsertTest,
    testing::Values(
        BrokenCase{"Empty", [](const std::string&) { return std::string(); }, u"1 行目"},
        BrokenCase{"CutAfterAGroupCode",
                   [](const std::string& s) { return s.substr(0, s.find("SEQEND") - 2); }, u"値がありません"},
        BrokenCase{"CutBeforeTheEnd", [](const std::string& s) { return s.substr(0, s.rfind("  0\r\nEOF")); },
                   u"EOF"},
        BrokenCase{"GroupCodeNotANumber",
                   [](const std::string& s) { return Replaced(s, " 40\r\n0.5", " 4O\r\n0.5"); },
                   u"グループ コードではありません"},
        BrokenCase{"CoordinateNotANumber",
                   [](const std::string& s) { return Replaced(s, "110.50000000", "11O.5"); },
                   u"数値ではありません"},
        BrokenCase{"VertexWithoutPolyline",
                   [](const std::string& s) { return Replaced(s, "POLYLINE", "POINT"); }, u"VERTEX"},
        BrokenCase{
            "EntityOutsideASection",
            [](const std::string& s) { return Replaced(s, "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n", ""); },
            u"セクションの外"},
        BrokenCase{"NotText", [](const std::string&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0", 11); },
                   u"グループ コードではありません"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinCadTest, MissingFileIsAnErrorOfTheCommand) {
  // The blanks end the file name early here too, so the insert looks for a file called "no", which
  // must be absent as well.
  EXPECT_THROW(Doc().SendCommand(u"-INSERT *" + TestDataPath("cad/no such file.dxf") + u"\r0,0,0 1 0\r"),
               AutomationError);
  EXPECT_TRUE(cad.IsQuiescent());
}

TEST_F(StandinCadTest, BrokenFileTypedIntoTheCommandLineIsReportedThere) {
  // Opens a section but neither closes it nor ends the file.
  const std::u16string path = WriteFile("broken.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
  // True only says that the keystrokes were delivered; the failure of the command shows up in the
  // messages.
  EXPECT_TRUE(channel.SendToCommandLine(u"-INSERT *" + path + u"\r0,0,0 1 0\r"));
  EXPECT_TRUE(cad.IsQuiescent());
  EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  ASSERT_FALSE(cad.Messages().empty());
  // Being the last message, it also shows that the answers typed after the file name caused no
  // complaint of their own.
  EXPECT_NE(cad.Messages().back().find(u"EOF"), std::u16string::npos);
}

}  // namespace
}  // namespace kelvo::standin
