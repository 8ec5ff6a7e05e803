// Reading the usual entities of a drawing, the code pages a DXF file may name, and the R12
// writer of the stand-in CAD (read back by the reader).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <system_error>

#include "base/errors.h"
#include "base/file_size_limit.h"
#include "cadmodel/drawing_dxf_writer.h"
#include "cadmodel/drawing_file.h"
#include "platform/text_codec.h"

namespace kelvo::cadmodel {
namespace {

constexpr double kPi = std::numbers::pi;

// Groups written as "code value" pairs, one pair a line: "8 壁" becomes "  8", "壁".
std::string Dxf(std::initializer_list<const char*> pairs) {
  std::u16string text;
  for (const char* pair : pairs) {
    std::u16string p = FromUtf8(pair);
    const size_t blank = p.find(u' ');
    // Only the first blank separates code from value, so a value may hold blanks itself; a pair
    // without a blank gets an empty value line.
    std::u16string code = p.substr(0, blank),
                   value = blank == std::u16string::npos ? u"" : p.substr(blank + 1);
    while (code.size() < 3) code.insert(code.begin(), u' ');
    text += code + u"\r\n" + value + u"\r\n";
  }
  // The bytes are in code page 932, which the reader assumes when the header names no code page,
  // as in the test below.
  return EncodeAnsi(text);
}

TEST(DxfReader, ReadsTheUsualEntitiesOfADrawing) {
  // The entities come back in file order and the skipped ones leave no gap, which the indexes used
  // below rely on. The line inside block B1 appears only where the INSERT places it, not on its
  // own.
  const DrawingContent c =
      ReadDrawing(Dxf({"0 SECTION", "2 HEADER",   "9 $ACADVER",   "1 AC1015",   "9 $INSBASE",
                       "10 5",      "20 6",       "30 0",         "0 ENDSEC",   "0 SECTION",
                       "2 TABLES",  "0 TABLE",    "2 LAYER",      "70 2",       "0 LAYER",
                       "2 壁",      "70 0",       "62 1",         "0 LAYER",    "2 Grid",
                       "70 0",      "0 ENDTAB",   "0 ENDSEC",     "0 SECTION",  "2 BLOCKS",
                       "0 BLOCK",   "2 B1",       "0 LINE",       "8 0",        "10 0",
                       "20 0",      "11 1",       "21 1",         "0 ENDBLK",   "0 ENDSEC",
                       "0 SECTION", "2 ENTITIES", "0 LWPOLYLINE", "5 1F",       "8 壁",
                       "62 3",      "90 3",       "70 1",         "38 2.5",     "10 0",
                       "20 0",      "10 10",      "20 0",         "42 1",       "10 10",
                       "20 10",     "0 ARC",      "8 Grid",       "10 1",       "20 2",
                       "30 0",      "40 3",       "50 0",         "51 90",      "0 ELLIPSE",
                       "8 0",       "10 0",       "20 0",         "30 0",       "11 4",
                       "21 0",      "31 0",       "40 0.5",       "41 0",       "42 3.14159265358979",
                       "0 HATCH",   "8 0",        "2 SOLID",      "0 POLYLINE", "8 0",
                       "66 1",      "70 16",      "0 VERTEX",     "10 0",       "20 0",
                       "0 SEQEND",  "0 TEXT",     "8 0",          "10 1",       "20 1",
                       "30 0",      "40 2",       "1 文字",       "50 90",      "41 0.8",
                       "0 MTEXT",   "8 0",        "10 3",         "20 4",       "30 0",
                       "40 2",      "3 前半の",   "1 後半",       "0 INSERT",   "8 0",
                       "2 B1",      "10 7",       "20 8",         "30 0",       "41 2",
                       "50 45",     "0 POINT",    "8 0",          "10 1",       "20 2",
                       "30 3",      "0 ENDSEC",   "0 EOF"}));
  EXPECT_EQ(c.layers, (std::vector<std::u16string>{u"壁", u"Grid"}));
  EXPECT_EQ(c.base, (Point3{5, 6, 0}));
  ASSERT_EQ(c.entities.size(), 7u) << "the hatch and the mesh are not entities of the drawing";
  // Group 70 with bit 16 makes the POLYLINE a polygon mesh, so it is counted under its type name
  // instead of being read as a polyline. Its VERTEX and SEQEND are passed over with it and get no
  // count of their own.
  EXPECT_EQ(c.skipped, (std::map<std::u16string, int>{{u"HATCH", 1}, {u"POLYLINE", 1}}));
  EXPECT_EQ(c.layerColors.at(u"壁"), 1);
  EXPECT_EQ(c.layerColors.at(u"Grid"), 7) << "no colour given";

  const Entity& lw = c.entities[0];
  EXPECT_EQ(lw.kind, EntityKind::LwPolyline);
  EXPECT_EQ(lw.layer, u"壁");
  EXPECT_EQ(lw.color, 3);
  EXPECT_TRUE(lw.closed);
  EXPECT_EQ(lw.elevation, 2.5);
  // Group 42 belongs to the vertex before it, so the bulge of 1 sits on (10, 0) and the others
  // keep 0. The elevation from group 38 becomes the z of every vertex.
  EXPECT_EQ(lw.vertices, (std::vector<Vertex>{{{0, 0, 2.5}, 0}, {{10, 0, 2.5}, 1}, {{10, 10, 2.5}, 0}}));

  const Entity& arc = c.entities[1];
  EXPECT_EQ(arc.kind, EntityKind::Arc);
  EXPECT_EQ(arc.center, (Point3{1, 2, 0}));
  EXPECT_EQ(arc.radius, 3);
  EXPECT_EQ(arc.startAngle, 0);
  // Arc angles stand in the file as degrees and come back as radians.
  EXPECT_NEAR(arc.endAngle, kPi / 2, 1e-15);

  const Entity& ellipse = c.entities[2];
  EXPECT_EQ(ellipse.kind, EntityKind::Ellipse);
  EXPECT_EQ(ellipse.majorAxis, (Point3{4, 0, 0}));
  EXPECT_EQ(ellipse.radiusRatio, 0.5);
  // The end parameter of an ellipse is in radians already and must not be converted like an arc's.
  // The tolerance covers the digits of pi that the file cuts off.
  EXPECT_NEAR(ellipse.endAngle, kPi, 1e-14);

  const Entity& text = c.entities[3];
  EXPECT_EQ(text.kind, EntityKind::Text);
  EXPECT_EQ(text.text, u"文字");
  EXPECT_NEAR(text.rotation, kPi / 2, 1e-15);
  EXPECT_EQ(text.widthFactor, 0.8);
  EXPECT_EQ(text.end, (Point3{0, 0, 0})) << "no alignment point in the file";

  EXPECT_EQ(c.entities[4].kind, EntityKind::MText);
  // A long MTEXT is split: group 3 holds the earlier pieces and group 1 the last one, and they are
  // joined in that order with nothing between.
  EXPECT_EQ(c.entities[4].text, u"前半の後半");
  const Entity& placed = c.entities[5];
  EXPECT_EQ(placed.kind, EntityKind::Line) << "the block's line, placed by the reference";
  EXPECT_EQ(placed.start, (Point3{7, 8, 0}));
  // The line's end (1, 1) is scaled to (2, 1), since without a group 42 the y scale is 1. Turning
  // it by 45 degrees gives ((2 - 1) / sqrt 2, (2 + 1) / sqrt 2), and the insertion point (7, 8) is
  // added last.
  EXPECT_NEAR(placed.end.x, 7 + 1 / std::sqrt(2.0), 1e-12) << "x scaled by 2, y by 1, then turned 45 degrees";
  EXPECT_NEAR(placed.end.y, 8 + 3 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(c.entities[6].start, (Point3{1, 2, 3}));
}

struct CodePageCase {
  const char* name;
  std::string header;  // groups of the HEADER section
  std::string value;   // bytes of a text's value
  std::u16string text;
};

class DxfCodePageTest : public testing::TestWithParam<CodePageCase> {};

TEST_P(DxfCodePageTest, DecodesTexts) {
  const auto& c = GetParam();
  // The groups are joined by hand because Dxf() would encode everything in code page 932, while
  // each case supplies the raw bytes of its own encoding.
  const std::string bytes = "  0\r\nSECTION\r\n  2\r\nHEADER\r\n" + c.header +
                            "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nTEXT\r\n  1\r\n" +
                            c.value + "\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
  const DrawingContent content = ReadDrawing(bytes);
  ASSERT_EQ(content.entities.size(), 1u);
  EXPECT_EQ(content.entities[0].text, c.text);
}

// The version outranks the named page: from AC1021 on the texts are UTF-8 even though the header
// says ANSI_1252. A page the reader does not know falls back to 932, page names match in any case,
// and an escape without four hex digits stays as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, DxfCodePageTest,
    testing::Values(
        CodePageCase{"NoneNamedMeans932", "", "\x91\xaa\x93\x5f", u"測点"},
        CodePageCase{"Ansi932", "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_932\r\n", "\x91\xaa\x93\x5f", u"測点"},
        CodePageCase{"Utf8FromR2007On",
                     "  9\r\n$ACADVER\r\n  1\r\nAC1021\r\n  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n",
                     "\xe6\xb8\xac\xe7\x82\xb9", u"測点"},
        CodePageCase{"Western", "  9\r\n$DWGCODEPAGE\r\n  3\r\nansi_1252\r\n", "Caf\xe9", u"Café"},
        CodePageCase{"EscapedCharacters", "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_1252\r\n",
                     "\\U+6E2C\\U+70B9-\\U+ZZZZ", u"測点-\\U+ZZZZ"},
        CodePageCase{"UnknownMeans932", "  9\r\n$DWGCODEPAGE\r\n  3\r\nANSI_936\r\n", "\x91\xaa\x93\x5f",
                     u"測点"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DxfReader, ReadsLinesEndedByLineFeedsAlone) {
  const DrawingContent c =
      ReadDrawing("  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n 10\n1.5\n  0\nENDSEC\n  0\nEOF\n");
  ASSERT_EQ(c.entities.size(), 1u);
  EXPECT_EQ(c.entities[0].start.x, 1.5);
}

TEST(DxfReader, NamesTheLineOfWhatItCannotRead) {
  try {
    ReadDrawing(
        "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nCIRCLE\r\n 40\r\nabc\r\n  0\r\nENDSEC\r\n  "
        "0\r\nEOF\r\n");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(u"8 行目"), std::u16string::npos) << ToUtf8(e.message());
  }
}

TEST(DxfReader, EveryTestFileOpensOrSaysWhereItBroke) {
  for (const auto& entry : std::filesystem::recursive_directory_iterator(KELVO_TEST_DATA)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    // Binary mode keeps line ends and text bytes exactly as they are on disk, on Windows too.
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Both a drawing and a FileError that names a line pass. An exception of another type is not
    // caught here and fails the test.
    try {
      ReadDrawing(bytes.str());
    } catch (const FileError& e) {
      EXPECT_NE(e.message().find(u"行目"), std::u16string::npos) << ToUtf8(e.message());
    }
  }
}

// Every field of an entity that the reader gives back, for comparison within rounding.
std::vector<double> Numbers(const Entity& e) {
  // The order is fixed and the vertices come last, so the index printed by a failed comparison
  // tells which field differs: 0 to 2 are the start point, 3 to 5 the end, and so on.
  std::vector<double> n;
  for (Point3 p : {e.start, e.end, e.center, e.majorAxis, e.normal}) n.insert(n.end(), {p.x, p.y, p.z});
  n.insert(n.end(), {e.radius, e.startAngle, e.endAngle, e.radiusRatio, e.elevation, e.height, e.widthFactor,
                     e.rotation, double(e.horizontal), double(e.vertical), e.thickness, double(e.closed),
                     double(e.color)});
  for (const auto& v : e.vertices) n.insert(n.end(), {v.at.x, v.at.y, v.at.z, v.bulge});
  return n;
}

TEST(DxfWriter, WhatItWritesReadsBack) {
  Drawing d;
  // A layer that no entity uses must still reach the file's layer table.
  d.AddLayer(u"空の画層");
  // The order counts: the changes below address entities by position, and the list is compared
  // index by index with what is read back.
  std::vector<Entity> kinds = {
      Entity::Line({1, 2, 3}, {4, 5, 6}, u"線"),
      Entity::Circle({1, 1, 0}, 2.5, u"円"),
      Entity::Arc({0, 0, 0}, 1, kPi / 4, 3 * kPi / 2),
      Entity::LwPolyline({{{0, 0, 0}, 0.5}, {{10, 0, 0}, 0}, {{10, 10, 0}, -0.25}}, true, u"0", 1.5),
      Entity::Polyline2d({{{1, 1, 0}, 0}, {{2, 2, 0}, 0}}, false, u"0", 3),
      Entity::Polyline3d({{0, 0, 1}, {1, 1, 2}}, true),
      Entity::AlignedText(u"髙橋①", {50, -7.5, 0}, {50, -7.5, 0}, 2.5, 2, 2, u"表文字"),
      Entity::Text(u"A-1", {1, 2, 0}, 2.5),
      Entity::Point({1, 2, 3}, u"P"),
  };
  kinds[0].color = 1;
  kinds[1].thickness = 2;
  kinds[7].rotation = kPi / 2;
  kinds[7].widthFactor = 0.8;
  for (const auto& e : kinds) d.Add(e);
  // These two do not come back as they went in, so they are added after the others and kept out of
  // `kinds`; the indexes of the rest still match.
  d.Add(Entity::Ellipse({0, 0, 0}, {4, 0, 0}, 0.5));
  d.Add(Entity::BlockReference(u"B", {0, 0, 0}));

  const std::string bytes = WriteDxfR12(d);
  EXPECT_EQ(bytes.substr(0, 27), "  0\r\nSECTION\r\n  2\r\nHEADER\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 10), "  0\r\nEOF\r\n");
  // The first and last of these characters are code page 932 extensions that plain JIS X 0208
  // lacks, so an encoder for the bare standard would lose them.
  EXPECT_NE(bytes.find(EncodeAnsi(u"\r\n髙橋①\r\n")), std::string::npos) << "code page 932";
  for (size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1))
    ASSERT_EQ(bytes[i - 1], '\r') << "every line ends in CR LF";

  const DrawingContent back = ReadDrawing(bytes);
  // Layer "0" comes first, then the others in the order in which the drawing first met them, the
  // empty layer ahead of those the entities brought along.
  EXPECT_EQ(back.layers, (std::vector<std::u16string>{u"0", u"空の画層", u"線", u"円", u"表文字", u"P"}));
  ASSERT_EQ(back.entities.size(), kinds.size() + 1) << "the block reference is left out";
  for (size_t i = 0; i < kinds.size(); ++i) {
    const Entity& was = kinds[i];
    const Entity& now = back.entities[i];
    // R12 has no LWPOLYLINE, so a light polyline is written as a POLYLINE and reads back as a 2D
    // one, with its bulges, elevation and closed flag kept.
    EXPECT_EQ(now.kind, was.kind == EntityKind::LwPolyline ? EntityKind::Polyline2d : was.kind) << i;
    EXPECT_EQ(now.layer, was.layer) << i;
    EXPECT_EQ(now.text, was.text) << i;
    const auto a = Numbers(now), b = Numbers(was);
    // A lost or added vertex changes the length, and the loop below indexes both lists, so the
    // test has to stop here when they differ.
    ASSERT_EQ(a.size(), b.size()) << i;
    for (size_t k = 0; k < a.size(); ++k) EXPECT_NEAR(a[k], b[k], 1e-12) << "entity " << i << " number " << k;
  }
  const Entity& ellipse = back.entities.back();
  EXPECT_EQ(ellipse.kind, EntityKind::Polyline2d);
  EXPECT_TRUE(ellipse.closed);
  // R12 has no ELLIPSE either: it becomes a closed polyline of 72 points, one every 5 degrees.
  // Vertex 18 is therefore at 90 degrees, where y is the minor half axis, 4 * 0.5 = 2.
  ASSERT_EQ(ellipse.vertices.size(), 72u);
  EXPECT_NEAR(ellipse.vertices[18].at.y, 2, 1e-12) << "a quarter round: the end of the minor axis";
}

// A line break in a text (the reader makes one of "\\U+000A") or in a layer name would end its
// value line early: the rest would be read as further groups. Each stays on its line as a blank.
TEST(DxfWriter, ALineBreakInATextOrLayerNameAddsNoGroup) {
  Drawing d;
  // Each character of a break becomes one blank, so CR LF leaves two in the layer name while the
  // lone line feed in the text leaves one.
  d.Add(Entity::Text(u"A\nB", {1, 2, 0}, 2.5, u"LAY\r\nER"));
  d.Add(Entity::Point({1, 2, 3}, u"境界\n"));
  const DrawingContent back = ReadDrawing(WriteDxfR12(d));
  // A value that spilled onto another line would shift the code and value pairs after it, so the
  // point that follows must also come back whole.
  ASSERT_EQ(back.entities.size(), 2u);
  EXPECT_EQ(back.entities[0].text, u"A B");
  EXPECT_EQ(back.entities[0].layer, u"LAY  ER");
  EXPECT_EQ(back.entities[1].kind, EntityKind::Point);
  EXPECT_EQ(back.entities[1].layer, u"境界 ");
}

}  // namespace
}  // namespace kelvo::cadmodel
