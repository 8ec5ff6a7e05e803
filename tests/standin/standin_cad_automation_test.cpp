// The stand-in CAD's object model as Kelvo reaches it: selection with and without the type
// filter, the utility prompts, the entities' properties by kind, layers, variables, and calls made
// to fail on purpose.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <optional>

#include "base/errors.h"
#include "platform/text_codec.h"
#include "standin_cad_fixture.h"

namespace kelvo::standin {
namespace {

constexpr double kPi = std::numbers::pi;

// Variants equal up to rounding in the last digits of reals.
::testing::AssertionResult SameVariant(const Variant& actual, const Variant& expected) {
  // The tolerance is absolute and applies only when both sides are Real: 2.5 against 2.5000000001
  // passes, 2.5 against 2.500001 fails. A Real against a Short or Int goes on to the exact
  // comparison at the end.
  if (expected.type() == Variant::Type::Real && actual.type() == Variant::Type::Real) {
    if (std::fabs(actual.real_value() - expected.real_value()) <= 1e-9) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.real_value() << " is not " << expected.real_value();
  }
  if (expected.IsArray() && actual.IsArray()) {
    // The sizes have to agree before the loop, which indexes the actual items by the expected
    // count and would otherwise run past the end of a shorter array.
    if (actual.items().size() != expected.items().size())
      return ::testing::AssertionFailure()
             << actual.items().size() << " elements, not " << expected.items().size();
    for (size_t i = 0; i < expected.items().size(); ++i) {
      // The recursion gives every element the same tolerance and adds its position to the message:
      // Pt(1, 2, 3) against Pt(1, 2, 4) reports "3 is not 4 at [2]".
      auto r = SameVariant(actual.items()[i], expected.items()[i]);
      if (!r) return r << " at [" << i << "]";
    }
    return ::testing::AssertionSuccess();
  }
  if (actual == expected) return ::testing::AssertionSuccess();
  // The type numbers are part of the message because a Short 1 and the text "1" would look alike
  // by their text alone.
  return ::testing::AssertionFailure()
         << "type " << static_cast<int>(actual.type()) << " '" << ToUtf8(actual.AsText()) << "' is not type "
         << static_cast<int>(expected.type()) << " '" << ToUtf8(expected.AsText()) << "'";
}

// A point travels through automation as an array of three reals, both as an argument and as an
// answer.
Variant Pt(double x, double y, double z) {
  return Variant::RealArray({x, y, z});
}

// ---- Selection

class SelectionTest : public StandinCadTest {
 public:
  // The order of adding matters, because a window lists what it finds in drawing order. Text, line
  // and mtext lie near the origin on layer A; the point at 50 and the far text at 100 are on layer
  // B, so windows and layer filters divide them differently.
  void SetUp() override {
    StandinCadTest::SetUp();
    Drawing& d = cad.drawing();
    handles["text"] = d.Add(Entity::Text(u"T", {0, 0, 0}, 1, u"A"));
    handles["line"] = d.Add(Entity::Line({1, 1, 0}, {2, 2, 0}, u"A"));
    handles["point"] = d.Add(Entity::Point({50, 50, 0}, u"B"));
    handles["mtext"] = d.Add(Entity::MText(u"M", {3, 3, 0}, 1, u"A"));
    handles["far text"] = d.Add(Entity::Text(u"F", {100, 100, 0}, 1, u"B"));
  }
  // Turns the set back into test names in the set's own order, so the expectations check order as
  // well as membership. A handle that is not in the map adds no name, so a test that adds an
  // entity of its own must enter it there too.
  std::vector<std::string> Names(CadSelectionSet& set) {
    std::vector<std::string> names;
    for (int i = 0; i < set.Count(); ++i) {
      const std::u16string h = set.Item(i).Handle();
      for (const auto& [name, handle] : handles)
        if (handle == h) names.push_back(name);
    }
    return names;
  }
  // Filled by SetUp with the handles the drawing gave out. The map is sorted by name, so its order
  // says nothing about the order in the drawing.
  std::map<std::string, std::u16string> handles;
};

struct SelectCase {
  const char* name;
  // A function instead of a ready action, because the handles exist only once SetUp has filled the
  // drawing, after the table of cases was made.
  std::function<UserAction(std::map<std::string, std::u16string>&)> answer;
  bool onlyTexts;
  // Names in the order the set must hold them: the order of picking for single picks, the order of
  // the drawing for a window.
  std::vector<std::string> selected;
};

class SelectOnScreenTest : public SelectionTest, public testing::WithParamInterface<SelectCase> {};

TEST_P(SelectOnScreenTest, Selects) {
  const SelectCase& c = GetParam();
  // The answer has to be waiting before SelectOnScreen is called, because that call asks the user
  // at once.
  cad.user().Then(c.answer(handles));
  CadSelectionSet set = Doc().AddSelectionSet(u"ssTemp");
  if (c.onlyTexts) {
    // Group code 0 is the entity type in DXF. The match is on the whole type name, so TEXT does
    // not let MTEXT through.
    set.SelectOnScreen({0}, {Variant::Text(u"TEXT")});
  } else {
    set.SelectOnScreen();
  }
  EXPECT_EQ(Names(set), c.selected);
  // One call asks exactly once, also when the user cancels or the selection comes out empty.
  ASSERT_EQ(cad.user().prompts.size(), 1u);
  EXPECT_EQ(cad.user().prompts[0].kind, Prompt::Kind::Selection);
  EXPECT_EQ(cad.user().prompts[0].typeFilter, c.onlyTexts ? u"TEXT" : u"");
}

// Makes an answer that looks its names up when the test runs. An unknown name becomes FFFF, a
// handle the drawing does not hold, which the "nothing" case uses on purpose. The count comes
// first because h[n] alone would insert an empty handle into the fixture's map. The names are
// captured by value, as the lambda outlives this call.
auto Handles(std::vector<std::string> names) {
  return [names](std::map<std::string, std::u16string>& h) {
    std::vector<std::u16string> chosen;
    for (const auto& n : names) chosen.push_back(h.count(n) ? h[n] : u"FFFF");
    return UserAction::SelectEntities(chosen);
  };
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectOnScreenTest,
    testing::Values(
        SelectCase{"PickedOneByOne", Handles({"line", "text", "point"}), false, {"line", "text", "point"}},
        SelectCase{"PickedOneByOneOnlyTexts", Handles({"line", "text", "point", "mtext"}), true, {"text"}},
        SelectCase{"Window",
                   [](auto&) {
                     // The corners are given upper right first, so this also shows that their
                     // order does not matter. The window spans -10 to 60 both ways and leaves out
                     // only the far text at 100.
                     return UserAction::SelectWindow({60, 60, 0}, {-10, -10, 0});
                   },
                   false,
                   {"text", "line", "point", "mtext"}},
        SelectCase{"WindowOnlyTexts",
                   [](auto&) {
                     // This window covers all five entities, so the filter alone decides what is
                     // left out.
                     return UserAction::SelectWindow({-10, -10, 0}, {200, 200, 0});
                   },
                   true,
                   {"text", "far text"}},
        SelectCase{"WindowCuttingThroughTheLineLeavesItOut",
                   [](auto&) {
                     // The line runs from (1,1) to (2,2), so its start lies left of the window's
                     // edge at 1.5. An entity has to be wholly inside; the mtext at (3,3) is, the
                     // text at the origin is not.
                     return UserAction::SelectWindow({1.5, 0, 0}, {10, 10, 0});
                   },
                   false,
                   {"mtext"}},
        SelectCase{"PickOnTheLine",
                   [](auto&) {
                     // The middle of the line from (1,1) to (2,2): the pick hits along its length,
                     // not only at its ends.
                     return UserAction::PickPoint({1.5, 1.5, 0});
                   },
                   false,
                   {"line"}},
        SelectCase{"UnknownHandleSelectsNothing", Handles({"nothing"}), false, {}},
        SelectCase{"Cancelled", [](auto&) { return UserAction::Cancel(); }, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionTest, SelectingAgainAddsWithoutRepeating) {
  // Each SelectOnScreen uses up one queued answer. The line is in both, so the set ends with three
  // entities, not four, and the line keeps its first place.
  cad.user()
      .SelectEntities({handles["text"], handles["line"]})
      .SelectEntities({handles["line"], handles["point"]});
  CadSelectionSet set = Doc().AddSelectionSet(u"ssTemp");
  set.SelectOnScreen();
  set.SelectOnScreen();
  EXPECT_EQ(Names(set), (std::vector<std::string>{"text", "line", "point"}));
  // Clear empties the set but leaves it usable: Count answers 0, where a deleted set would throw.
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
}

TEST_F(SelectionTest, FilterArgumentsAreCheckedAsTheCadChecksThem) {
  // Each row breaks one rule: the codes must be Short, both arrays must have the same length, both
  // arguments must be arrays, neither may be missing, and the code must be one the filter
  // supports.
  const std::vector<std::pair<const char*, std::vector<Variant>>> bad = {
      {"GroupCodesAsLongIntegers",
       {Variant::Array({Variant::Int(0)}), Variant::Array({Variant::Text(u"TEXT")})}},
      {"LengthsDiffer",
       {Variant::Array({Variant::Short(0), Variant::Short(8)}), Variant::Array({Variant::Text(u"TEXT")})}},
      {"NotArrays", {Variant::Short(0), Variant::Text(u"TEXT")}},
      {"OnlyTheTypes", {Variant::Array({Variant::Short(0)})}},
      {"UnsupportedGroupCode", {Variant::Array({Variant::Short(62)}), Variant::Array({Variant::Int(1)})}},
  };
  // The wrapper takes plain lists of codes and values, so arguments of the wrong shape have to go
  // to the automation object itself.
  AutoObjectPtr object = Doc().AddSelectionSet(u"ssTemp").object();
  for (const auto& [name, args] : bad) {
    std::vector<Variant> a = args;
    EXPECT_THROW(object->Invoke(InvokeKind::Call, u"SelectOnScreen", a), AutomationError) << name;
  }
  // The arguments are checked before the user is asked, so a refused filter never uses up an
  // answer.
  EXPECT_TRUE(cad.user().prompts.empty()) << "nobody was asked to select";
}

TEST_F(SelectionTest, LayerFilterSelectsOneLayer) {
  cad.user().SelectWindow({-10, -10, 0}, {200, 200, 0});
  auto set = Doc().AddSelectionSet(u"ssTemp");
  // Group code 8 is the layer name in DXF. The lower case "b" must find layer B, and with a window
  // over the whole drawing only the filter can leave anything out.
  set.SelectOnScreen({8}, {Variant::Text(u"b")});
  EXPECT_EQ(Names(set), (std::vector<std::string>{"point", "far text"}));
}

TEST_F(StandinCadTest, SelectionSetsComeAndGo) {
  CadDocument doc = Doc();
  CadSelectionSet first = doc.AddSelectionSet(u"ssTemp");
  // Uniqueness ignores case, so a caller that reuses a name has to delete the old set first.
  EXPECT_THROW(doc.AddSelectionSet(u"SSTEMP"), AutomationError) << "names are unique";
  doc.AddSelectionSet(u"other");
  EXPECT_EQ(doc.SelectionSetCount(), 2);
  EXPECT_EQ(doc.SelectionSetItem(0).Name(), u"ssTemp");
  // The sets after a deleted one move down: "other" goes from index 1 to 0, and index 1 is then
  // out of range. A loop that deletes by index has to allow for this.
  first.Delete();
  EXPECT_EQ(doc.SelectionSetCount(), 1);
  EXPECT_EQ(doc.SelectionSetItem(0).Name(), u"other");
  // The wrapper still holds its object after Delete, but calls on it throw instead of answering 0.
  EXPECT_THROW(first.Count(), AutomationError) << "a deleted set";
  EXPECT_THROW(doc.SelectionSetItem(1), AutomationError);
  EXPECT_EQ(cad.SelectionSetNames(), (std::vector<std::u16string>{u"other"}));
}

// What a caller asking for a member's DISPID learns: the objects' own names in any ASCII case, an
// entity's by its kind.
TEST_F(StandinCadTest, ObjectsTellTheMembersTheyHave) {
  const auto app = automation.GetActiveObject(u"Gcad.Application");
  const std::u16string circleHandle = cad.drawing().Add(Entity::Circle({0, 0, 0}, 2));
  const std::u16string pointHandle = cad.drawing().Add(Entity::Point({1, 1, 0}));
  const auto modelSpace = app->GetObject(u"ActiveDocument")->GetObject(u"ModelSpace");
  const auto first = modelSpace->Call(u"Item", {Variant::Int(0)}).AsObject();
  const auto second = modelSpace->Call(u"Item", {Variant::Int(1)}).AsObject();
  // Stops here if the model space does not list the entities as they were added; the rows below
  // would then ask the wrong kind.
  ASSERT_EQ(first->Get(u"Handle").AsText(), circleHandle);
  ASSERT_EQ(second->Get(u"Handle").AsText(), pointHandle);
  // Radius belongs to the circle and not to the point, Coordinates the other way round, so an
  // answer that ignored the kind would fail.
  const struct {
    AutoObjectPtr object;
    const char16_t* name;
    bool has;
  } cases[] = {
      {app, u"ActiveDocument", true}, {app, u"activedocument", true}, {app, u"GetAcadState", true},
      {app, u"NoSuchMember", false},  {first, u"Radius", true},       {first, u"center", true},
      {first, u"Coordinates", false}, {second, u"Radius", false},     {second, u"Coordinates", true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.object->HasMember(c.name), c.has) << ToUtf8(c.name);
}

// ---- Utility prompts

TEST_F(SelectionTest, GetEntityWritesTheEntityAndThePointBack) {
  cad.user().PickEntity(handles["text"], {0.2, 0.3, 0});
  Variant picked;
  // The point written back is where the user clicked, (0.2, 0.3), not the text's insertion point
  // at the origin.
  CadEntity e = Doc().GetEntity(u"画層名を参照する TEXT を選択 : ", &picked);
  EXPECT_EQ(e.Handle(), handles["text"]);
  EXPECT_EQ(e.Layer(), u"A");
  EXPECT_TRUE(SameVariant(picked, Pt(0.2, 0.3, 0)));
  EXPECT_EQ(cad.Prompts().back(), u"画層名を参照する TEXT を選択 : ");
}

TEST_F(SelectionTest, GetEntityByPointFindsTheNearestEntity) {
  // About 0.54 from the point at (50,50), so a pick need not hit exactly. The other entities are
  // more than 60 units away.
  cad.user().PickPoint({49.5, 50.2, 0});
  EXPECT_EQ(Doc().GetEntity(u"").ObjectName(), u"AcDbPoint");
}

TEST_F(SelectionTest, GetEntityFailsWhenNothingIsPicked) {
  // The three answers are used up in this order by the first three calls below; the fourth call
  // finds none left. The pick at (-500,-500) shows that the nearest entity is taken only within a
  // limited distance.
  cad.user().PickPoint({-500, -500, 0}).PickEntity(u"FFFF").Cancel();
  EXPECT_THROW(Doc().GetEntity(u"x"), AutomationError) << "a pick in empty space";
  EXPECT_THROW(Doc().GetEntity(u"x"), AutomationError) << "an entity that is not there";
  EXPECT_THROW(Doc().GetEntity(u"x"), AutomationError) << "cancelled";
  EXPECT_THROW(Doc().GetEntity(u"x"), AutomationError) << "nobody answers";
}

TEST_F(StandinCadTest, GetPointAnswersAPointAndSetsTheLastPoint) {
  cad.user().PickPoint({12.5, -3, 1});
  EXPECT_TRUE(SameVariant(Doc().GetPoint(u"作表の左上基点を指示 : "), Pt(12.5, -3, 1)));
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{12.5, -3, 1}));
  EXPECT_EQ(cad.user().prompts.back().text, u"作表の左上基点を指示 : ");
  // The only queued answer is spent, which counts as a cancelled prompt. LASTPOINT must then keep
  // the point from the successful call.
  EXPECT_THROW(Doc().GetPoint(u"again"), AutomationError) << "cancelled";
  EXPECT_EQ(cad.drawing().PointVariable(u"LASTPOINT"), (Point3{12.5, -3, 1}));
}

// ---- Entities by kind

struct PropertyCase {
  const char* name;
  Entity entity;
  // Matched without regard to case, as the LineLayer row shows by asking for "layer".
  std::u16string property;
  // The index for members that take one, such as Coordinate and GetBulge; empty for the others.
  std::vector<Variant> args;
  std::optional<Variant> value;  // none: the kind has no such member
};

// Google Test prints the parameter when a case fails; without this operator it would dump the
// bytes of the struct.
std::ostream& operator<<(std::ostream& os, const PropertyCase& c) {
  return os << c.name;
}

class PropertyTest : public StandinCadTest, public testing::WithParamInterface<PropertyCase> {};

TEST_P(PropertyTest, AnswersAsTheKindDoes) {
  const PropertyCase& c = GetParam();
  const std::u16string handle = cad.drawing().Add(c.entity);
  cad.user().SelectEntities({handle});
  CadSelectionSet set = Doc().AddSelectionSet(u"ssTemp");
  set.SelectOnScreen();
  // The object beneath the wrapper takes any member name, so a case can also ask for one the kind
  // lacks.
  AutoObjectPtr entity = set.Item(0).object();
  std::vector<Variant> args = c.args;
  if (c.value) {
    // Properties and methods both go in as Call, so StartPoint and GetBulge share one path.
    EXPECT_TRUE(SameVariant(entity->Invoke(InvokeKind::Call, c.property, args), *c.value));
  } else {
    // A case without a value also covers an index out of range: kLw has vertices 0 to 3, so
    // Coordinate(4) has to throw.
    EXPECT_THROW(entity->Invoke(InvokeKind::Call, c.property, args), AutomationError);
  }
}

// Works on a copy and returns it, so calls can be nested when a constant is built.
Entity Coloured(Entity e, int color) {
  e.color = color;
  return e;
}

// The rotation is in radians, as the Rotation property answers it.
Entity Rotated(Entity e, double rotation, double widthFactor) {
  e.rotation = rotation;
  e.widthFactor = widthFactor;
  return e;
}

const Entity kLine = Entity::Line({1, 2, 3}, {4, 6, 3}, u"L");
// A quarter circle from 0 to kPi / 2. The end point is worked out from centre, radius and angle:
// (10 + 2 cos 90°, 10 + 2 sin 90°) = (10, 12), where rounding in the cosine needs SameVariant's
// tolerance.
const Entity kArc = Entity::Arc({10, 10, 0}, 2, 0, kPi / 2);
const Entity kEllipse = Entity::Ellipse({5, 5, 0}, {4, 0, 0}, 0.5);
// The bulge sits at index 1, so a wrong base for the index would read 0. The elevation 2.5 is a
// property of its own: Coordinates gives two reals per vertex without it.
const Entity kLw = Entity::LwPolyline({{{0, 0, 0}, 0}, {{10, 0, 0}, 0.5}, {{10, 10, 0}, 0}, {{0, 10, 0}, 0}},
                                      true, u"0", 2.5);
// The vertices are given at height 0 and the elevation as 7. Unlike the lightweight polyline, this
// kind answers three reals per vertex, with the elevation as the third.
const Entity k2d = Entity::Polyline2d({{{1, 2, 0}, 0}, {{3, 4, 0}, -1}}, false, u"0", 7);
// Each vertex has its own height, so the test sees whether z is taken from the vertex.
const Entity k3d = Entity::Polyline3d({{0, 0, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}});
// Insertion and alignment points differ, and so do the two alignment codes (2 and 1), so mixing up
// either pair would show.
const Entity kText =
    Coloured(Rotated(Entity::AlignedText(u"測点1", {1, 2, 0}, {5, 2, 0}, 2.5, 2, 1, u"T"), kPi / 2, 0.8), 3);
const Entity kPlainText = Entity::Text(u"A-1", {1, 2, 0}, 2.5);

// The LwHandle row expects a fixed handle, so it relies on the drawing giving out the same one on
// every run; entities added earlier in the fixture could change it.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyTest,
    testing::Values(
        PropertyCase{"LineName", kLine, u"ObjectName", {}, Variant::Text(u"AcDbLine")},
        PropertyCase{"LineStart", kLine, u"StartPoint", {}, Pt(1, 2, 3)},
        PropertyCase{"LineEnd", kLine, u"EndPoint", {}, Pt(4, 6, 3)},
        PropertyCase{"LineThickness", kLine, u"Thickness", {}, Variant::Real(0)},
        PropertyCase{"LineNormal", kLine, u"Normal", {}, Pt(0, 0, 1)},
        PropertyCase{"LineLayer", kLine, u"layer", {}, Variant::Text(u"L")},
        PropertyCase{"LineColourByLayer", kLine, u"Color", {}, Variant::Int(256)},
        PropertyCase{"LineHasNoRadius", kLine, u"Radius", {}, std::nullopt},
        PropertyCase{"CircleCentre", Entity::Circle({7, 8, 9}, 3), u"Center", {}, Pt(7, 8, 9)},
        PropertyCase{"CircleRadius", Entity::Circle({7, 8, 9}, 3), u"Radius", {}, Variant::Real(3)},
        PropertyCase{"ArcName", kArc, u"ObjectName", {}, Variant::Text(u"AcDbArc")},
        PropertyCase{"ArcStartAngleRadians", kArc, u"StartAngle", {}, Variant::Real(0)},
        PropertyCase{"ArcEndAngleRadians", kArc, u"EndAngle", {}, Variant::Real(kPi / 2)},
        PropertyCase{"ArcEndPoint", kArc, u"EndPoint", {}, Pt(10, 12, 0)},
        PropertyCase{"EllipseName", kEllipse, u"ObjectName", {}, Variant::Text(u"AcDbEllipse")},
        PropertyCase{"EllipseCentre", kEllipse, u"Center", {}, Pt(5, 5, 0)},
        PropertyCase{"EllipseMajorAxis", kEllipse, u"MajorAxis", {}, Pt(4, 0, 0)},
        PropertyCase{"EllipseRatio", kEllipse, u"RadiusRatio", {}, Variant::Real(0.5)},
        PropertyCase{"EllipseStart", kEllipse, u"StartAngle", {}, Variant::Real(0)},
        PropertyCase{"EllipseNormal", kEllipse, u"Normal", {}, Pt(0, 0, 1)},
        PropertyCase{"EllipseHasNoThickness", kEllipse, u"Thickness", {}, std::nullopt},
        PropertyCase{"LwName", kLw, u"ObjectName", {}, Variant::Text(u"AcDbPolyline")},
        PropertyCase{
            "LwTwoRealsPerVertex", kLw, u"Coordinates", {}, Variant::RealArray({0, 0, 10, 0, 10, 10, 0, 10})},
        PropertyCase{"LwCoordinate", kLw, u"Coordinate", {Variant::Int(2)}, Variant::RealArray({10, 10})},
        PropertyCase{"LwCoordinateOutOfRange", kLw, u"Coordinate", {Variant::Int(4)}, std::nullopt},
        PropertyCase{"LwBulge", kLw, u"GetBulge", {Variant::Int(1)}, Variant::Real(0.5)},
        PropertyCase{"LwElevation", kLw, u"Elevation", {}, Variant::Real(2.5)},
        PropertyCase{"LwClosed", kLw, u"Closed", {}, Variant::Bool(true)},
        PropertyCase{"LwThickness", kLw, u"Thickness", {}, Variant::Real(0)},
        PropertyCase{"LwHandle", kLw, u"Handle", {}, Variant::Text(u"2A0")},
        PropertyCase{"TwoDName", k2d, u"ObjectName", {}, Variant::Text(u"AcDb2dPolyline")},
        PropertyCase{"TwoDThreeRealsPerVertexAtTheElevation",
                     k2d,
                     u"Coordinates",
                     {},
                     Variant::RealArray({1, 2, 7, 3, 4, 7})},
        PropertyCase{"TwoDCoordinate", k2d, u"Coordinate", {Variant::Int(1)}, Pt(3, 4, 7)},
        PropertyCase{"TwoDBulge", k2d, u"GetBulge", {Variant::Int(1)}, Variant::Real(-1)},
        PropertyCase{"TwoDOpen", k2d, u"Closed", {}, Variant::Bool(false)},
        PropertyCase{"ThreeDName", k3d, u"ObjectName", {}, Variant::Text(u"AcDb3dPolyline")},
        PropertyCase{"ThreeDCoordinates",
                     k3d,
                     u"Coordinates",
                     {},
                     Variant::RealArray({0, 0, 1, 1, 0, 2, 1, 1, 3, 0, 1, 4})},
        PropertyCase{"ThreeDCoordinate", k3d, u"Coordinate", {Variant::Int(3)}, Pt(0, 1, 4)},
        PropertyCase{"ThreeDHasNoBulge", k3d, u"GetBulge", {Variant::Int(0)}, std::nullopt},
        PropertyCase{"ThreeDHasNoElevation", k3d, u"Elevation", {}, std::nullopt},
        PropertyCase{"TextName", kText, u"ObjectName", {}, Variant::Text(u"AcDbText")},
        PropertyCase{"TextInsertion", kText, u"InsertionPoint", {}, Pt(1, 2, 0)},
        PropertyCase{"TextAlignment", kText, u"TextAlignmentPoint", {}, Pt(5, 2, 0)},
        PropertyCase{"TextString", kText, u"TextString", {}, Variant::Text(u"測点1")},
        PropertyCase{"TextHeight", kText, u"Height", {}, Variant::Real(2.5)},
        PropertyCase{"TextWidthFactor", kText, u"ScaleFactor", {}, Variant::Real(0.8)},
        PropertyCase{"TextRotationRadians", kText, u"Rotation", {}, Variant::Real(kPi / 2)},
        PropertyCase{"TextHorizontal", kText, u"HorizontalAlignment", {}, Variant::Int(2)},
        PropertyCase{"TextVertical", kText, u"VerticalAlignment", {}, Variant::Int(1)},
        PropertyCase{"TextColour", kText, u"Color", {}, Variant::Int(3)},
        PropertyCase{"LeftTextAlignmentPointIsZero", kPlainText, u"TextAlignmentPoint", {}, Pt(0, 0, 0)},
        PropertyCase{"PointCoordinates", Entity::Point({1, 2, 3}), u"Coordinates", {}, Pt(1, 2, 3)},
        PropertyCase{"PointName", Entity::Point({1, 2, 3}), u"ObjectName", {}, Variant::Text(u"AcDbPoint")},
        PropertyCase{"MTextName", Entity::MText(u"a", {}, 1), u"ObjectName", {}, Variant::Text(u"AcDbMText")},
        PropertyCase{
            "MTextHasNoAlignmentPoint", Entity::MText(u"a", {}, 1), u"TextAlignmentPoint", {}, std::nullopt},
        PropertyCase{"BlockName",
                     Entity::BlockReference(u"b", {}),
                     u"ObjectName",
                     {},
                     Variant::Text(u"AcDbBlockReference")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinCadTest, AddedTextGoesToItsLayerOnceTheLayerExists) {
  CadDocument doc = Doc();
  CadEntity text = doc.AddText(u"A-1", Pt(1, 2, 0), 2.5);
  // New text starts on layer 0. Setting a layer never creates it, so the layer has to be added
  // before SetLayer can name it.
  EXPECT_EQ(text.Layer(), u"0");
  EXPECT_THROW(text.SetLayer(u"KELVO_TEXTPT"), AutomationError) << "no such layer yet";
  doc.AddLayer(u"KELVO_TEXTPT");
  text.SetLayer(u"kelvo_textpt");
  text.Update();
  // Read from the drawing itself, to show that the wrapper's calls changed the stored entity and
  // not a copy.
  const Entity* e = cad.drawing().Find(text.Handle());
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->layer, u"KELVO_TEXTPT") << "the layer's own spelling";
  EXPECT_EQ(e->text, u"A-1");
  EXPECT_EQ(e->height, 2.5);
  EXPECT_THROW(doc.AddText(u"x", Pt(0, 0, 0), 0), AutomationError) << "no height";
}

TEST_F(StandinCadTest, ErasedEntityAnswersNoMore) {
  const std::u16string h = cad.drawing().Add(Entity::Point({}));
  cad.user().PickEntity(h);
  CadEntity e = Doc().GetEntity(u"");
  // The wrapper was obtained while the point existed. Erasing it behind the wrapper's back must
  // make later calls throw instead of answering with old data.
  cad.drawing().Erase(h);
  EXPECT_THROW(e.ObjectName(), AutomationError);
}

TEST_F(StandinCadTest, LayersAreFoundWithoutRegardToCase) {
  CadDocument doc = Doc();
  // A new drawing already has layer 0, so the count starts at 1.
  EXPECT_EQ(doc.LayerCount(), 1);
  EXPECT_EQ(doc.LayerName(0), u"0");
  doc.AddLayer(u"Kelvo");
  // Adding a name that differs only in case finds the existing layer: the count stays at 2 and the
  // first spelling is kept.
  doc.AddLayer(u"KELVO");
  EXPECT_EQ(doc.LayerCount(), 2);
  auto layers = doc.object()->GetObject(u"Layers");
  EXPECT_EQ(layers->Call(u"Item", {Variant::Text(u"kelvo")}).AsObject()->Get(u"Name").AsText(), u"Kelvo");
  EXPECT_THROW(doc.AddLayer(u"a*b"), AutomationError);
  // With two layers the valid indexes are 0 and 1, so the count itself is out of range.
  EXPECT_THROW(doc.LayerName(2), AutomationError);
}

// ---- System variables and the view

TEST_F(StandinCadTest, VariablesHaveTheirKinds) {
  cad.drawing().SetVariable(u"DIMSCALE", 250.0);
  cad.drawing().SetPointVariable(u"UCSXDIR", {0, 1, 0});
  CadDocument doc = Doc();
  EXPECT_TRUE(SameVariant(doc.GetVariable(u"dimscale"), Variant::Real(250)));
  EXPECT_TRUE(SameVariant(doc.GetVariable(u"VIEWSIZE"), Variant::Real(100)));
  EXPECT_TRUE(SameVariant(doc.GetVariable(u"UCSXDIR"), Pt(0, 1, 0)));
  // UCSYDIR keeps its own value although UCSXDIR now points the same way: the variables are stored
  // separately and setting one does not recompute another.
  EXPECT_TRUE(SameVariant(doc.GetVariable(u"UCSYDIR"), Pt(0, 1, 0)));
  EXPECT_TRUE(SameVariant(doc.GetVariable(u"UCSORG"), Pt(0, 0, 0)));
  EXPECT_TRUE(SameVariant(doc.GetVariable(u"LASTPOINT"), Pt(0, 0, 0)));
  EXPECT_EQ(doc.GetVariable(u"SNAPMODE"), Variant::Short(0));
  doc.SetVariable(u"SNAPMODE", Variant::Short(1));
  EXPECT_EQ(doc.GetVariable(u"SNAPMODE"), Variant::Short(1));
  EXPECT_THROW(doc.GetVariable(u"NOSUCHVAR"), AutomationError);
  EXPECT_THROW(doc.SetVariable(u"NOSUCHVAR", Variant::Int(1)), AutomationError);
  // VIEWSIZE can be read, as above, but not set; the caller sees the same error type as for an
  // unknown name.
  EXPECT_THROW(doc.SetVariable(u"VIEWSIZE", Variant::Real(5)), AutomationError) << "read only";
}

TEST_F(StandinCadTest, SetVariableTakesOnlyTheVariablesOwnType) {
  CadDocument doc = Doc();
  // Nothing is converted, not even where no digits would be lost: a Short 2 is refused for the
  // real DIMSCALE and an Int 1 for the short SNAPMODE.
  struct Case {
    const char16_t* name;
    Variant value;
    bool accepted;
  } cases[] = {
      {u"SNAPMODE", Variant::Short(1), true},    {u"SNAPMODE", Variant::Int(1), false},
      {u"SNAPMODE", Variant::Real(1), false},    {u"SNAPMODE", Variant::Bool(true), false},
      {u"SNAPMODE", Variant::Text(u"1"), false}, {u"DIMSCALE", Variant::Real(2.5), true},
      {u"DIMSCALE", Variant::Short(2), false},   {u"DIMSCALE", Variant::Int(2), false},
      {u"LASTPOINT", Pt(1, 2, 3), true},         {u"LASTPOINT", Variant::Real(1), false},
  };
  for (const Case& c : cases) {
    // The rows share one document, so earlier rows leave their values behind. A refused value is
    // therefore compared with what was there just before, not with the default.
    const Variant before = doc.GetVariable(c.name);
    if (c.accepted) {
      EXPECT_NO_THROW(doc.SetVariable(c.name, c.value)) << ToUtf8(c.name);
      EXPECT_TRUE(SameVariant(doc.GetVariable(c.name), c.value)) << ToUtf8(c.name);
    } else {
      EXPECT_THROW(doc.SetVariable(c.name, c.value), AutomationError) << ToUtf8(c.name);
      EXPECT_TRUE(SameVariant(doc.GetVariable(c.name), before)) << ToUtf8(c.name);
    }
  }
}

TEST_F(StandinCadTest, ZoomCenterKeepsTheGivenHeight) {
  App().ZoomCenter(Pt(100, 200, 0), 55.5);
  EXPECT_EQ(cad.viewCenter(), (Point3{100, 200, 0}));
  EXPECT_EQ(cad.viewHeight(), 55.5);
  // A height of 0 is refused, and so is a centre of two reals: the point needs all three.
  EXPECT_THROW(App().ZoomCenter(Pt(0, 0, 0), 0), AutomationError);
  EXPECT_THROW(App().ZoomCenter(Variant::RealArray({1, 2}), 10), AutomationError);
}

// ---- Calls made to fail

struct FailureCase {
  const char* name;
  // Sets up the failures. FailCall takes a member name, then which call is to fail (0 for all),
  // then the object it is limited to.
  std::function<void(CadCalls&)> rule;
  std::vector<bool> fails;  // of the calls below, in order
};

class FailureTest : public StandinCadTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, FailsTheChosenCalls) {
  Drawing& d = cad.drawing();
  cad.user().SelectEntities({d.Add(Entity::Circle({1, 1, 0}, 2)), d.Add(Entity::Circle({5, 5, 0}, 3))});
  CadSelectionSet set = Doc().AddSelectionSet(u"ssTemp");
  set.SelectOnScreen();
  // Installed only after the set is filled, so the calls needed to get there cannot be the ones
  // that fail.
  GetParam().rule(calls);
  // The calls: Item(0), Item(1), Item(0), Radius, Center, Layers.Item(0), Radius
  const std::vector<std::function<void()>> attempts = {
      [&] { set.Item(0); },
      [&] { set.Item(1); },
      [&] { set.Item(0); },
      [&] { set.Item(0).GetReal(u"Radius"); },
      [&] { set.Item(0).GetPoint(u"Center"); },
      [&] { Doc().LayerName(0); },
      [&] { set.Item(1).GetReal(u"radius"); },
  };
  // Calls made to build a call (Item before Radius) must not fail where the case does not say so.
  ASSERT_EQ(attempts.size(), GetParam().fails.size());
  // All attempts run in order on the same CAD, because a rule such as "the second Item call"
  // depends on the calls made before it.
  for (size_t i = 0; i < attempts.size(); ++i) {
    bool failed = false;
    try {
      attempts[i]();
    } catch (const AutomationError&) {
      // Only AutomationError counts as the planned failure; another exception ends the test as an
      // error.
      failed = true;
    }
    EXPECT_EQ(failed, GetParam().fails[i]) << "call " << i;
  }
}

// The rule for the second Item call fires once: the third attempt, Item(0) again, succeeds. RADIUS
// matches both spellings, hence attempts 3 and 6 counted from 0. A rule for Layers leaves the
// selection set's Item alone.
INSTANTIATE_TEST_SUITE_P(Rules, FailureTest,
                         testing::Values(FailureCase{"NoRule",
                                                     [](CadCalls&) {},
                                                     {false, false, false, false, false, false, false}},
                                         FailureCase{"SecondItemCallOnly",
                                                     [](CadCalls& c) { c.FailCall(u"Item", 2); },
                                                     {false, true, false, false, false, false, false}},
                                         FailureCase{"EveryRadius",
                                                     [](CadCalls& c) { c.FailCall(u"RADIUS"); },
                                                     {false, false, false, true, false, false, true}},
                                         FailureCase{"ItemOfLayersOnly",
                                                     [](CadCalls& c) { c.FailCall(u"Item", 0, u"Layers"); },
                                                     {false, false, false, false, false, true, false}},
                                         FailureCase{
                                             "RadiusOfLinesOnlyFailsNoCircle",
                                             [](CadCalls& c) { c.FailCall(u"Radius", 0, u"AcDbLine"); },
                                             {false, false, false, false, false, false, false}},
                                         FailureCase{"ClearedRules",
                                                     [](CadCalls& c) {
                                                       // Left in place, this rule would fail every attempt,
                                                       // as each one goes through an Item call.
                                                       c.FailCall(u"Item");
                                                       c.ClearFailures();
                                                     },
                                                     {false, false, false, false, false, false, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StandinCadTest, CallsAreRecordedWithTheirObjects) {
  calls.RecordCalls(true);
  CadApplication app = App();
  // This makes two calls: GetAcadState on the application, then IsQuiescent on the state object it
  // returns. The next line makes the other two, ActiveDocument and GetVariable.
  app.IsQuiescent();
  app.ActiveDocument().GetVariable(u"DIMSCALE");
  ASSERT_EQ(calls.calls().size(), 4u);
  EXPECT_EQ(calls.calls()[0].object, u"Application");
  EXPECT_EQ(calls.calls()[0].name, u"GetAcadState");
  EXPECT_EQ(calls.calls()[1].object, u"AcadState");
  EXPECT_EQ(calls.calls()[1].name, u"IsQuiescent");
  EXPECT_EQ(calls.calls()[3].object, u"Document");
  // Counted without regard to case, like the member names in the calls themselves.
  EXPECT_EQ(calls.CallCount(u"getvariable"), 1);
}

}  // namespace
}  // namespace kelvo::standin
