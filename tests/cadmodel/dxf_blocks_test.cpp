// Block references in drawings from other programs: the block's entities placed by the
// reference (nested, mirrored, scaled unevenly, in arrays), layer "0" taking the reference's layer,
// attributes as texts, and references that cannot be resolved skipped and counted.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KELVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVO_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef KELVO_ADDRESS_SANITIZER
#define KELVO_ADDRESS_SANITIZER 0
#endif

#include "base/errors.h"
#include "base/numbers.h"
#include "cadmodel/drawing_file.h"
#include "cadmodel/drawing_geometry.h"
#include "platform/text_codec.h"

namespace kelvo::cadmodel {
namespace {

constexpr double kPi = std::numbers::pi;

// A drawing of the given BLOCKS and ENTITIES groups, written "code value" one pair a string.
std::string Drawing(std::initializer_list<const char*> blocks, std::initializer_list<const char*> entities) {
  std::string text;
  auto pair = [&](std::string_view p) {
    const size_t blank = p.find(' ');
    text += std::string(p.substr(0, blank)) + "\n" + std::string(blank == p.npos ? "" : p.substr(blank + 1)) +
            "\n";
  };
  for (const char* p : {"0 SECTION", "2 BLOCKS"}) pair(p);
  for (const char* p : blocks) pair(p);
  for (const char* p : {"0 ENDSEC", "0 SECTION", "2 ENTITIES"}) pair(p);
  for (const char* p : entities) pair(p);
  for (const char* p : {"0 ENDSEC", "0 EOF"}) pair(p);
  return text;
}

void ExpectNear(Point3 a, Point3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-9) << what;
  EXPECT_NEAR(a.y, b.y, 1e-9) << what;
  EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}

// Block "MARK": a point at (1, 0), a circle of radius 1 at (1, 0), a polyline with a bulge and an
// arc from 0 to 90 degrees, all on layer "0", base point (1, 0).
const std::initializer_list<const char*> kMark = {
    "0 BLOCK",      "2 MARK", "10 1", "20 0",  "0 POINT", "8 0",  "10 1", "20 0", "0 CIRCLE", "8 0",
    "10 1",         "20 0",   "40 1", "0 ARC", "8 0",     "10 1", "20 0", "40 1", "50 0",     "51 90",
    "0 LWPOLYLINE", "8 0",    "90 2", "10 1",  "20 0",    "42 1", "10 2", "20 0", "0 ENDBLK"};

TEST(DxfBlocks, ReferencePlacesTheBlockByPointScaleAndRotation) {
  const DrawingContent c = ReadDrawing(Drawing(
      kMark, {"0 INSERT", "8 Marks", "2 mark", "10 10", "20 20", "30 3", "41 2", "42 2", "43 2", "50 90"}));
  ASSERT_EQ(c.entities.size(), 4u);
  EXPECT_EQ(c.entities[0].kind, EntityKind::Point);
  ExpectNear(c.entities[0].start, {10, 20, 3}, "the base point lands on the insertion point");
  EXPECT_EQ(c.entities[0].layer, u"Marks") << "layer 0 follows the reference";
  EXPECT_EQ(c.entities[1].kind, EntityKind::Circle);
  EXPECT_NEAR(c.entities[1].radius, 2, 1e-12);
  EXPECT_EQ(c.entities[2].kind, EntityKind::Arc);
  EXPECT_NEAR(c.entities[2].startAngle, kPi / 2, 1e-12) << "turned a quarter round";
  EXPECT_NEAR(c.entities[2].endAngle, kPi, 1e-12);
  ExpectNear(c.entities[3].vertices[1].at, {10, 22, 3}, "(2, 0) is 1 from the base, scaled 2, turned");
  EXPECT_EQ(c.entities[3].vertices[0].bulge, 1);
}

TEST(DxfBlocks, MirroredAndUnevenScalesKeepTheShapes) {
  const DrawingContent mirrored =
      ReadDrawing(Drawing(kMark, {"0 INSERT", "2 MARK", "10 0", "20 0", "41 -1"}));
  ASSERT_EQ(mirrored.entities.size(), 4u);
  EXPECT_EQ(mirrored.entities[1].kind, EntityKind::Circle);
  EXPECT_NEAR(mirrored.entities[2].startAngle, kPi / 2, 1e-12) << "0..90 mirrored in x is 90..180";
  EXPECT_NEAR(mirrored.entities[2].endAngle, kPi, 1e-12);
  ExpectNear(mirrored.entities[3].vertices[1].at, {-1, 0, 0}, "mirrored vertex");
  EXPECT_EQ(mirrored.entities[3].vertices[0].bulge, -1) << "a mirrored bulge turns the other way";

  const DrawingContent uneven =
      ReadDrawing(Drawing(kMark, {"0 INSERT", "2 MARK", "10 0", "20 0", "41 1", "42 3"}));
  const Entity& ellipse = uneven.entities[1];
  EXPECT_EQ(ellipse.kind, EntityKind::Ellipse) << "a circle scaled 1 by 3";
  ExpectNear(ellipse.majorAxis, {0, 3, 0}, "major axis along y");
  EXPECT_NEAR(ellipse.radiusRatio, 1.0 / 3, 1e-12);
  const Entity& arc = uneven.entities[2];
  EXPECT_EQ(arc.kind, EntityKind::Ellipse);
  // The arc's ends (1, 0) and (0, 1) from its centre land at (1, 0) and (0, 3).
  auto at = [&](double t) {
    const Point3 m = arc.majorAxis;
    const Point3 n{-m.y * arc.radiusRatio, m.x * arc.radiusRatio, 0};
    return Point3{arc.center.x + m.x * std::cos(t) + n.x * std::sin(t),
                  arc.center.y + m.y * std::cos(t) + n.y * std::sin(t), 0};
  };
  ExpectNear(at(arc.startAngle), {1, 0, 0}, "start of the elliptical arc");
  ExpectNear(at(arc.endAngle), {0, 3, 0}, "end of the elliptical arc");
}

TEST(DxfBlocks, NestedArraysAndAttributes) {
  const DrawingContent c = ReadDrawing(Drawing(
      {"0 BLOCK", "2 DOT", "10 0", "20 0", "0 POINT", "8 0", "62 0", "10 0", "20 0", "0 ENDBLK",
       // a pair of dots 1 apart, itself on layer 0
       "0 BLOCK", "2 PAIR", "10 0", "20 0", "0 INSERT", "8 0", "62 0", "2 DOT", "10 0", "20 0", "0 INSERT",
       "8 0", "62 0", "2 DOT", "10 1", "20 0", "0 ENDBLK"},
      {"0 INSERT", "8 Pairs", "62 5",  "2 PAIR", "66 1",     "10 100",  "20 0",   "41 10",    "42 10",
       "70 2",     "71 2",    "44 50", "45 30",  "0 ATTRIB", "8 Names", "1 No.1", "2 NAME",   "10 101",
       "20 1",     "40 2",    "72 1",  "11 102", "21 1",     "74 2",    "73 9",   "0 ATTRIB", "1 hidden",
       "2 NOTE",   "70 1",    "10 0",  "20 0",   "0 SEQEND", "0 POINT", "10 5",   "20 5"}));
  std::vector<Point3> dots;
  for (const Entity& e : c.entities)
    if (e.kind == EntityKind::Point) dots.push_back(e.start);
  const std::vector<Point3> expected = {{100, 0, 0},  {110, 0, 0},  {150, 0, 0},  {160, 0, 0}, {100, 30, 0},
                                        {110, 30, 0}, {150, 30, 0}, {160, 30, 0}, {5, 5, 0}};
  ASSERT_EQ(dots.size(), expected.size()) << "two columns, two rows, two dots each, then the drawing's point";
  for (size_t i = 0; i < dots.size(); ++i) ExpectNear(dots[i], expected[i], "dot");
  EXPECT_EQ(c.entities[0].layer, u"Pairs") << "layer 0 follows the outermost reference on layer 0";
  EXPECT_EQ(c.entities[0].color, 5) << "colour by block follows it too";

  const Entity& name = c.entities[8];
  EXPECT_EQ(name.kind, EntityKind::Text)
      << "the visible attribute, after the array; the invisible one is left out";
  EXPECT_EQ(name.text, u"No.1");
  EXPECT_EQ(name.layer, u"Names");
  EXPECT_EQ(name.horizontal, 1);
  EXPECT_EQ(name.vertical, 2) << "an attribute's vertical alignment is group 74";
  ExpectNear(name.end, {102, 1, 0}, "attributes stand where the file puts them");
}

TEST(DxfBlocks, UnresolvableReferencesAreSkippedAndCounted) {
  const DrawingContent c = ReadDrawing(Drawing(
      {"0 BLOCK", "2 SELF", "0 POINT", "10 1", "20 1", "0 INSERT", "2 SELF", "10 5", "20 0", "0 ENDBLK"},
      {"0 INSERT", "2 SELF", "10 0", "20 0", "0 INSERT", "2 NOWHERE", "10 0", "20 0", "0 WIPEOUT", "0 POINT",
       "67 1", "10 9", "20 9"}));
  ASSERT_EQ(c.entities.size(), 1u) << "the point of SELF once; the paper-space point is not in model space";
  EXPECT_EQ(c.skipped, (std::map<std::u16string, int>{{u"INSERT", 2}, {u"WIPEOUT", 1}}))
      << "the reference of SELF inside itself and the one of a missing block";
  EXPECT_EQ(c.SkippedCount(), 3);
}

TEST(DxfBlocks, HugeArraysAreRefusedNotFollowed) {
  try {
    ReadDrawing(
        Drawing({"0 BLOCK", "2 B", "0 ENDBLK"}, {"0 INSERT", "2 B", "70 30000", "71 30000", "44 1", "45 1"}));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(u"行目"), std::u16string::npos) << ToUtf8(e.message());
  }
}

// A block "POLY" of one polyline of `vertices` vertices, placed by an array of `cells` columns
// (nested in a block "ARRAY" when asked); the first entity's group 0 stands on line `insertLine`.
struct CountCase {
  int vertices;
  int cells;
  bool nested;
  bool refused;
};

std::string PolylineArray(const CountCase& c, size_t& insertLine) {
  std::vector<std::string> pairs = {"0 SECTION", "2 BLOCKS", "0 BLOCK", "2 POLY", "0 LWPOLYLINE", "8 0"};
  for (int k = 0; k < c.vertices; ++k) {
    pairs.push_back("10 " + std::to_string(k));
    pairs.push_back("20 0.5");
  }
  const std::string cells = "70 " + std::to_string(c.cells);
  pairs.insert(pairs.end(), {"0 ENDBLK"});
  if (c.nested)
    pairs.insert(pairs.end(), {"0 BLOCK", "2 ARRAY", "0 INSERT", "2 POLY", cells, "44 1", "0 ENDBLK"});
  pairs.insert(pairs.end(), {"0 ENDSEC", "0 SECTION", "2 ENTITIES"});
  insertLine = 2 * pairs.size() + 2;
  if (c.nested) {
    pairs.insert(pairs.end(), {"0 INSERT", "2 ARRAY"});
  } else {
    pairs.insert(pairs.end(), {"0 INSERT", "2 POLY", cells, "44 1"});
  }
  pairs.insert(pairs.end(), {"0 ENDSEC", "0 EOF"});
  std::string text;
  for (const std::string& p : pairs) {
    const size_t blank = p.find(' ');
    text += p.substr(0, blank) + "\n" + p.substr(blank + 1) + "\n";
  }
  return text;
}

// What a file places is counted, vertices too, before anything is placed: a few lines that ask
// for more than the budget are refused at the reference that asks, and a file at the budget is read.
TEST(DxfBlocks, PlacedVerticesAreCountedBeforePlacing) {
  const CountCase cases[] = {
      {1000, 5000, false, false},  // five million vertices: the budget
      {1000, 5001, false, true},
      {1000, 5001, true, true},
  };
  for (const CountCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.vertices) + " x " + std::to_string(c.cells) + (c.nested ? " nested" : ""));
    size_t line = 0;
    const std::string file = PolylineArray(c, line);
    if (!c.refused) {
      const DrawingContent content = ReadDrawing(file);
      EXPECT_EQ(content.entities.size(), static_cast<size_t>(c.cells));
      continue;
    }
    try {
      ReadDrawing(file);
      ADD_FAILURE() << "read";
    } catch (const FileError& e) {
      EXPECT_NE(e.message().find(u"(" + FormatInt(static_cast<int64_t>(line)) + u" 行目)"),
                std::u16string::npos)
          << ToUtf8(e.message());
    }
  }
}

#if __has_include(<sys/resource.h>)
// 20 KB that ask for a billion vertices are refused at once, within a little memory.
TEST(DxfBlocks, AHugeArrayOfPolylinesIsRefusedWithoutTheMemoryItAsksFor) {
#if KELVO_ADDRESS_SANITIZER
  GTEST_SKIP() << "AddressSanitizer's shadow memory needs more address space than the cap";
#endif
  rlimit before{};
  getrlimit(RLIMIT_AS, &before);
  rlimit cap = before;
  cap.rlim_cur = 4ul << 30;  // the 32 GB it asks for would be refused before it is placed
  if (before.rlim_cur != RLIM_INFINITY && before.rlim_cur < cap.rlim_cur) cap.rlim_cur = before.rlim_cur;
  ASSERT_EQ(setrlimit(RLIMIT_AS, &cap), 0);
  std::u16string message;
  try {
    ReadDrawingFile(FromUtf8(KELVO_TEST_DATA "/dxf/huge_array.dxf"));
  } catch (const FileError& e) {
    message = e.message();
  } catch (const std::bad_alloc&) {
    message = u"out of memory";
  }
  setrlimit(RLIMIT_AS, &before);
  EXPECT_EQ(ToUtf8(message),
            "DXF ファイルを読めません (4044 行目): ブロックが置く頂点が多すぎます (1000000000 個、上限 "
            "5000000 個)");
}
#endif

TEST(DxfBlocks, PlacementsBeyondDoubleAreRefused) {
  try {
    ReadDrawing(Drawing({"0 BLOCK", "2 IN", "0 POINT", "10 1", "0 ENDBLK", "0 BLOCK", "2 OUT", "0 INSERT",
                         "2 IN", "41 1e300", "0 ENDBLK"},
                        {"0 POINT", "0 INSERT", "2 OUT", "41 1e300"}));
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(u"大きすぎます"), std::u16string::npos) << ToUtf8(e.message());
  }
}

// A multi-line text is as tall as its lines stacked down from its top left, and as wide as its
// widest line: a window selection must take both lines to take the text.
TEST(MTextPlain, MultiLineTextStacksItsLinesDownwards) {
  const Entity text = Entity::MText(u"AB\nCD", {0, 10, 0}, 1);
  EXPECT_TRUE(InsideWindow(text, {-0.1, 7, 0}, {1.5, 10.1, 0}));
  EXPECT_FALSE(InsideWindow(text, {-0.1, 8.5, 0}, {1.5, 10.1, 0})) << "the second line is outside";
}

}  // namespace
}  // namespace kelvo::cadmodel
