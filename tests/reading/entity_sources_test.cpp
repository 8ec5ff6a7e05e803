// The two sources of a harvest read the same lists from the same entities: the stand-in CAD's
// selection set through automation, and Kelvo's CAD model directly, for every kind of entity, for
// the drawings shipped with Kelvo and for drawings from other programs.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>

#include "base/errors.h"
#include "cadmodel/drawing_file.h"
#include "platform/text_codec.h"
#include "reading/automation_entity_source.h"
#include "reading/harvest.h"
#include "reading/model_entity_source.h"
#include "standin_cad_fixture.h"

namespace kelvo {
namespace {

using cadmodel::Vertex;
using testing::Entity;
using testing::StandinCadFixture;

// Every field of every record, numbers to the last bit, one record a line.
class Dumped {
 public:
  explicit Dumped(const char* kind) : text_(kind) {}
  Dumped& operator<<(long double v) {
    char number[64];
    std::snprintf(number, sizeof number, " %La", v);
    text_ += number;
    return *this;
  }
  Dumped& operator<<(const TAcadPoint& p) { return *this << p.x << p.y << p.z; }
  Dumped& operator<<(const std::u16string& t) {
    text_ += " '" + ToUtf8(t) + "'";
    return *this;
  }
  std::string line() const { return text_ + "\n"; }

 private:
  std::string text_;
};

std::string Dump(const HarvestedEntities& h) {
  std::string out;
  for (const auto& l : h.HarvestedLines)
    out += (Dumped("line") << l.st << l.ed << l.atsumi << l.code210).line();
  for (const auto& c : h.HarvestedCircles)
    out += (Dumped("circle") << c.center << c.hankei << c.atsumi << c.code210).line();
  for (const auto& a : h.HarvestedArcs)
    out += (Dumped("arc") << a.center << a.hankei << a.stdeg << a.eddeg << a.atsumi << a.code210).line();
  for (const auto& e : h.HarvestedEllipses)
    out +=
        (Dumped("ellipse") << e.center << e.endpoint << e.henpei << e.kaisi << e.owari << e.code210).line();
  for (const auto& l : h.HarvestedPolylines)
    out += (Dumped("polyline") << l.hand << l.code70 << l.code38 << l.code39 << l.code210).line();
  for (const auto& v : h.HarvestedVertices)
    out += (Dumped("vertex") << v.hand << v.code10 << v.code42).line();
  for (const auto& t : h.HarvestedTexts)
    out += (Dumped("text") << t.layer << t.color << t.pt10 << t.pt11 << t.code40 << t.code41 << t.code50
                           << t.code72 << t.code73 << t.str << t.code210)
               .line();
  for (const auto& t : h.HarvestedPoints) out += (Dumped("point") << t.layer << t.pt).line();
  return out;
}

// Every entity of the stand-in's drawing, selected and read through automation.
std::string ThroughAutomation(StandinCadFixture& world, int* passedOver = nullptr) {
  std::vector<std::u16string> all;
  for (const Entity& e : world.drawing().entities()) all.push_back(e.handle);
  world.user.SelectEntities(all);
  CadDocument document = AttachCad(world.automation).ActiveDocument();
  CadSelectionSet set = PrepareSelectionSet(document);
  set.SelectOnScreen();
  HarvestedEntities lists;
  const int passed = AutomationEntitySource(set, 1, ProgressBarId::Main, world.ui).Harvest(lists);
  if (passedOver) *passedOver = passed;
  set.Delete();
  return Dump(lists);
}

std::string FromModel(ModelEntitySource source, int* passedOver = nullptr) {
  HarvestedEntities lists;
  const int passed = source.Harvest(lists);
  if (passedOver) *passedOver = passed;
  return Dump(lists);
}

TEST(EntitySources, ReadEveryKindAlike) {
  StandinCadFixture world;
  Entity line = Entity::Line({0, 0, 0}, {10, 0.1, 1});
  line.thickness = 0.5;
  line.normal = {0, 0.6, 0.8};
  Entity arc = Entity::Arc({1, 1, 0}, 3, 0.3, std::numbers::pi * 1.7);
  arc.thickness = 2;
  Entity ellipse = Entity::Ellipse({2, 2, 0}, {4, 1, 0}, 0.4);
  ellipse.startAngle = 0.5;
  ellipse.endAngle = 4;
  Entity text = Entity::AlignedText(u"BM1", {1, 2, 3}, {4, 5, 6}, 2.5, 1, 2, u"KUI");
  text.rotation = 1.25;
  text.widthFactor = 0.8;
  text.color = 0x10007;  // the object model's 16 bits of it
  Entity lw = Entity::LwPolyline({{{0, 0, 0}, 0.5}, {{3, 1, 0}, 0}, {{4, 4, 0}, -1}}, true, u"B", 2.5);
  lw.thickness = 0.25;
  Entity plane = Entity::Polyline2d({{{0, 0, 0}, 0.2}, {{5, 5, 0}, 0}}, false, u"B", 7);
  world.Add(line);
  world.Add(Entity::Circle({5, 6, 7}, 2));
  world.Add(arc);
  world.Add(ellipse);
  world.Add(lw);
  world.Add(plane);
  world.Add(Entity::Polyline3d({{0, 0, 1}, {1, 2, 3}, {4, 5, 6}}, true));
  world.Add(Entity::MText(u"M", {0, 0, 0}, 2.5));
  world.Add(text);
  world.Add(Entity::Point({7, 8, 9}, u"P"));
  world.Add(Entity::BlockReference(u"B", {0, 0, 0}));

  int automationPassed = 0, modelPassed = 0;
  const std::string automation = ThroughAutomation(world, &automationPassed);
  ASSERT_NE(automation.find("ellipse"), std::string::npos);
  EXPECT_EQ(FromModel(ModelEntitySource(EntitiesOf(world.drawing()), {}), &modelPassed), automation);
  EXPECT_EQ(modelPassed, automationPassed);
  EXPECT_EQ(modelPassed, 1);
}

// A drawing file opened in the stand-in and selected whole, against the same file read into the
// model as kelvo-batch reads it, entity by entity, handles counted as a drawing opened gives them.
TEST(EntitySources, ReadTheShippedDrawingsAndThoseOfOtherProgramsAlike) {
  int files = 0;
  for (const auto* folder : {KELVO_SOURCE_DIR "/data/samples", KELVO_TEST_DATA "/dxf"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (entry.path().extension() != ".dxf") continue;
      SCOPED_TRACE(entry.path().string());
      const std::u16string path = entry.path().u16string();
      StandinCadFixture world;
      try {
        cadmodel::ShowDrawingContent(world.drawing(), cadmodel::ReadDrawingFile(path));
      } catch (const FileError&) {
        continue;  // a file the reader refuses opens in neither
      }
      ++files;
      const std::string automation = ThroughAutomation(world);
      const std::string model = FromModel(ModelEntitySource(
          [&](const auto& each) {
            cadmodel::HandleSequence handles;
            cadmodel::ReadDrawingFileEntities(path, [&](cadmodel::Entity&& e) {
              e.handle = handles.Next();
              each(e);
            });
          },
          {}));
      EXPECT_FALSE(model.empty());
      EXPECT_EQ(model, automation);
    }
  }
  EXPECT_GE(files, 10);
}

}  // namespace
}  // namespace kelvo
