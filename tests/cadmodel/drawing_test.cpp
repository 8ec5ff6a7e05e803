// The drawing's lookups: entities by their handles as the drawing spells them, layers and system
// variables by their names in any case of ASCII letters; and what a selection by layer and window
// takes.

#include "cadmodel/drawing.h"

#include <gtest/gtest.h>

#include "cadmodel/entity_selection.h"

namespace kelvo::cadmodel {
namespace {

TEST(Drawing, FindsAnEntityByItsHandleAsTheDrawingSpellsIt) {
  Drawing d;
  const std::u16string first = d.Add(Entity::Point({1, 2, 3}));
  const std::u16string second = d.Add(Entity::Line({0, 0, 0}, {1, 1, 0}));
  // Handles are upper-case hexadecimal numbers handed out in rising order, starting at 2A0 in a
  // new drawing.
  EXPECT_EQ(first, u"2A0");
  EXPECT_EQ(second, u"2A1");
  ASSERT_NE(d.Find(std::u16string_view(second)), nullptr);
  EXPECT_EQ(d.Find(second)->kind, EntityKind::Line);
  // The spelling must match exactly: lower case, a leading zero, a handle not given out and an
  // empty one all find nothing, although 2a1 and 02A1 are the same number as 2A1.
  for (std::u16string_view other : {u"2a1", u"02A1", u"2A2", u""}) EXPECT_EQ(d.Find(other), nullptr);
  EXPECT_TRUE(d.Erase(first));
  EXPECT_EQ(d.Find(first), nullptr);
  EXPECT_EQ(d.Find(second)->kind, EntityKind::Line) << "the handles after an erased one still find theirs";
}

TEST(Drawing, LayersAreOneWhateverTheCaseOfTheirLetters) {
  Drawing d;
  d.Add(Entity::Point({0, 0, 0}, u"Kui"));
  d.AddLayer(u"KUI");
  d.Add(Entity::Point({0, 0, 0}, u"kui"));
  d.SetLayerColor(u"境界", 3);
  // The first spelling of a layer stays, whoever names it later. Setting the colour of an unknown
  // layer creates it, and "0" is there from the start.
  EXPECT_EQ(d.layers(), (std::vector<std::u16string>{u"0", u"Kui", u"境界"}));
  EXPECT_TRUE(d.HasLayer(u"kUI"));
  // Only case is ignored; a trailing blank makes another name.
  EXPECT_FALSE(d.HasLayer(u"Kui "));
  ASSERT_NE(d.LayerNamed(u"KUI"), nullptr);
  EXPECT_EQ(*d.LayerNamed(u"KUI"), u"Kui");
  EXPECT_EQ(d.LayerColor(u"境界"), 3);
  // A negative colour is kept with its sign, not turned into its absolute value.
  d.SetLayerColor(u"kui", -5);
  EXPECT_EQ(d.LayerColor(u"KUI"), -5);
  // A layer whose colour was never set answers with no value rather than a default.
  EXPECT_EQ(d.LayerColor(u"0"), std::nullopt);
  EXPECT_EQ(d.ByLayer(u"KUI").size(), 2u);
}

TEST(Drawing, VariablesKeepTheirTypesAndAnswerAnyCase) {
  Drawing d;
  EXPECT_EQ(d.RealVariable(u"dimscale"), 1.0);
  d.SetVariable(u"DimScale", 250.0);
  EXPECT_EQ(d.RealVariable(u"DIMSCALE"), 250.0);
  EXPECT_EQ(d.TextVariable(u"clayer"), u"0");
  // The variant's type is compared too, so a value held as a double would not equal this 16-bit
  // zero.
  EXPECT_EQ(*d.Variable(u"SnapMode"), VariableValue(int16_t{0}));
  d.SetPointVariable(u"lastpoint", {1, 2, 3});
  EXPECT_EQ(d.PointVariable(u"LASTPOINT"), (Point3{1, 2, 3}));
  EXPECT_EQ(d.Variable(u"NOSUCHVAR"), nullptr);
  EXPECT_EQ(d.RealVariable(u"CLAYER"), 0) << "a variable of another type reads as zero";
}

TEST(EntitySelection, TakesTheLayersInAnyCaseAndWhatLiesInsideTheWindow) {
  const Entity inside = Entity::Point({5, 5, 0}, u"Kui");
  const Entity outside = Entity::Point({50, 5, 0}, u"kui");
  // Only its start lies in the window, and an entity is taken only when it is wholly inside.
  const Entity across = Entity::Line({5, 5, 0}, {50, 5, 0}, u"KUI");
  const Entity elsewhere = Entity::Point({5, 5, 0}, u"other");
  const SelectionWindow window{{0, 0, 0}, {10, 10, 0}};
  // The flags in `takes` follow the order inside, outside, across, elsewhere. An empty layer list
  // stands for all layers and a missing window for no limit; when both are given, an entity must
  // satisfy both.
  const struct {
    const char* what;
    EntitySelection selection;
    bool takes[4];
  } cases[] = {
      {"everything", {}, {true, true, true, true}},
      {"one layer", {{u"KUI"}, std::nullopt}, {true, true, true, false}},
      {"a window", {{}, window}, {true, false, false, true}},
      {"both", {{u"kui", u"nothing"}, window}, {true, false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int k = 0;
    for (const Entity* e : {&inside, &outside, &across, &elsewhere})
      EXPECT_EQ(c.selection.Selects(*e), c.takes[k++]);
  }
}

}  // namespace
}  // namespace kelvo::cadmodel
