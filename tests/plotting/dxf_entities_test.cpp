/*
 * Checks the lowest layer of the DXF output: how a group becomes two lines of bytes, which groups
 * each entity consists of, and how texts and layer names are made fit for the file. DxfByteStream
 * is tested for its bytes, while the entity tests send the same appenders into a DxfTagCollector
 * and compare code and value pairs. A DXF reader takes lines strictly in pairs, so several tests
 * guard the rule that a value stays on one line.
 */
#include "plotting/dxf_entities.h"

#include <gtest/gtest.h>

#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::SameGroups;
using plotting_test::Tags;
using plotting_test::TextOf;

// Codes are padded to three places, so 0, 10 and 100 have two, one and no leading blanks.
TEST(DxfByteStream, WritesCodeLinesRightAlignedAndEveryLineEndedByCrLf) {
  DxfByteStream dxf;
  dxf.Group(0, u"SECTION");
  dxf.Group(8, u"L");
  dxf.Group(10, u"-12.34500000");
  dxf.Group(100, u"x");
  EXPECT_EQ(dxf.bytes(), "  0\r\nSECTION\r\n  8\r\nL\r\n 10\r\n-12.34500000\r\n100\r\nx\r\n");
}

TEST(DxfByteStream, WritesJapaneseInShiftJisWithoutByteOrderMark) {
  DxfByteStream dxf;
  dxf.Group(1, u"測点名");
  dxf.Group(8, u"KELVO_測点");
  dxf.Group(8, u"KELVO_測点");  // layer names are converted once and remembered
  // The second byte of 点 is 0x5F, the same as an ASCII underscore, so code that looks for
  // characters in the converted bytes would find one that is not there. The repeated layer must
  // give the same bytes as the first.
  EXPECT_EQ(dxf.bytes(), std::string("  1\r\n\x91\xaa\x93\x5f\x96\xbc\r\n") +
                             "  8\r\nKELVO_\x91\xaa\x93\x5f\r\n" + "  8\r\nKELVO_\x91\xaa\x93\x5f\r\n");
}

// CR and LF are replaced one by one, so a CR LF leaves two blanks.
TEST(DxfByteStream, KeepsEveryValueOnOneLineWhateverItIsGiven) {
  DxfByteStream dxf;
  dxf.Group(1, u"a\r\nb");
  dxf.Group(1, u"測\n点");
  EXPECT_EQ(dxf.bytes(), "  1\r\na  b\r\n  1\r\n\x91\xaa \x93\x5f\r\n");
}

// Called in this order, the three parts make a complete drawing without entities. The epilogue
// starts with the ENDSEC that closes the section opened by AddEntitiesOpener, so neither can be
// left out alone.
TEST(DxfPrologue, IsTheHeaderAndTheOneLineTypeTable) {
  DxfByteStream dxf;
  AddDxfPrologue(dxf);
  AddEntitiesOpener(dxf);
  AddDxfEpilogue(dxf);
  EXPECT_EQ(dxf.bytes(),
            "  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n  1\r\nAC1009\r\n  0\r\nENDSEC\r\n"
            "  0\r\nSECTION\r\n  2\r\nTABLES\r\n  0\r\nTABLE\r\n  2\r\nLTYPE\r\n 70\r\n  1\r\n"
            "  0\r\nLTYPE\r\n  2\r\nCONTINUOUS\r\n 70\r\n  0\r\n  3\r\nSolid line\r\n 72\r\n 65\r\n"
            " 73\r\n  0\r\n 40\r\n0.0\r\n  0\r\nENDTAB\r\n  0\r\nENDSEC\r\n"
            "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n"
            "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
}

// The groups one appender writes.
template <typename Append>
std::vector<DxfTag> GroupsOf(Append append) {
  DxfTagCollector dxf;
  append(dxf);
  return dxf.tags;
}

// Coordinates have eight decimals, while sizes are written as short as possible: 5 and 2.5. The
// polyline header carries a dummy point of "0.0" and group 66, which announces that vertices
// follow until SEQEND.
TEST(DxfEntities, WriteTheirGroupsInOrderWithNumbersInTheirForms) {
  const DxfLayer layer(u"L");
  const DxfCoords at(TAcadPoint{-12.345L, 0, 2.5L});
  const std::u16string x = u"-12.34500000", y = u"0.00000000", z = u"2.50000000";
  DxfTagCollector dxf;
  AddPolylineHeader(dxf, layer, 9);
  AddVertex(dxf, layer, at);
  AddSequenceEnd(dxf);
  AddPoint(dxf, layer, at);
  AddCircle(dxf, layer, at, DxfSize(5));
  AddLabelText(dxf, layer, at, DxfSize(2.5), u"A-1");
  // Unlike the label, this text is aligned (73 = 3, top). An aligned TEXT is placed by its second
  // point, groups 11, 21 and 31, so the position is written twice.
  AddCoordinateText(dxf, layer, at, DxfSize(1.8), u"1.000,2.000");
  // clang-format off
  EXPECT_TRUE(SameGroups(dxf.tags, Tags({
      {0, u"POLYLINE"}, {8, u"L"}, {66, u"     1"}, {10, u"0.0"}, {20, u"0.0"}, {30, u"0.0"}, {70, u"     9"},
      {0, u"VERTEX"}, {8, u"L"}, {10, x}, {20, y}, {30, z},
      {0, u"SEQEND"},
      {0, u"POINT"}, {8, u"L"}, {10, x}, {20, y}, {30, z},
      {0, u"CIRCLE"}, {8, u"L"}, {10, x}, {20, y}, {30, z}, {40, u"5"},
      {0, u"TEXT"}, {8, u"L"}, {10, x}, {20, y}, {30, z}, {40, u"2.5"}, {1, u"A-1"}, {41, u"1.0"},
      {0, u"TEXT"}, {8, u"L"}, {72, u"0"}, {73, u"3"}, {10, x}, {20, y}, {30, z}, {11, x}, {21, y}, {31, z},
          {40, u"1.8"}, {1, u"1.000,2.000"}, {41, u"0.8"}})));
  // clang-format on
}

// No entity here has a group 30 or 31. A horizontal line takes its y and right end, a vertical
// line its x and lower end; the other end is the literal "0.0". The kind of text sets alignment
// and width: headings are centred at 1.0, names left and values right at 0.8, and group 73 = 2
// centres them vertically.
TEST(DxfEntities, TableLinesAndTextsAreTwoDimensional) {
  const DxfLayer layer(u"T");
  DxfTagCollector dxf;
  AddTableHorizontalLine(dxf, layer, DxfReal(-5), DxfReal(85));
  AddTableVerticalLine(dxf, layer, DxfReal(25), DxfReal(-15));
  AddTableText(dxf, layer, TableTextKind::Heading, DxfReal(12.5), DxfReal(-2.5), DxfSize(2.5), u"測点");
  AddTableText(dxf, layer, TableTextKind::Name, DxfReal(5), DxfReal(-7.5), DxfSize(2.5), u"A-1");
  AddTableText(dxf, layer, TableTextKind::Value, DxfReal(50), DxfReal(-7.5), DxfSize(2.5), u"100.000");
  // clang-format off
  EXPECT_TRUE(SameGroups(dxf.tags, Tags({
      {0, u"LINE"}, {8, u"T"}, {10, u"0.0"}, {20, u"-5.00000000"}, {11, u"85.00000000"}, {21, u"-5.00000000"},
      {0, u"LINE"}, {8, u"T"}, {10, u"25.00000000"}, {20, u"0.0"}, {11, u"25.00000000"}, {21, u"-15.00000000"},
      {0, u"TEXT"}, {8, u"T"}, {72, u"1"}, {73, u"2"}, {10, u"12.50000000"}, {20, u"-2.50000000"},
          {11, u"12.50000000"}, {21, u"-2.50000000"}, {40, u"2.5"}, {1, u"測点"}, {41, u"1.0"},
      {0, u"TEXT"}, {8, u"T"}, {72, u"0"}, {73, u"2"}, {10, u"5.00000000"}, {20, u"-7.50000000"},
          {11, u"5.00000000"}, {21, u"-7.50000000"}, {40, u"2.5"}, {1, u"A-1"}, {41, u"0.8"},
      {0, u"TEXT"}, {8, u"T"}, {72, u"2"}, {73, u"2"}, {10, u"50.00000000"}, {20, u"-7.50000000"},
          {11, u"50.00000000"}, {21, u"-7.50000000"}, {40, u"2.5"}, {1, u"100.000"}, {41, u"0.8"}})));
  // clang-format on
}

TEST(DxfEntities, PolylineFlagIsRightAlignedAfterFiveBlanks) {
  // The flag is a sum of bits: 1 closes the polyline and 8 makes it three-dimensional, so 9 is
  // both.
  for (int flag : {0, 1, 8, 9}) {
    DxfTagCollector dxf;
    AddPolylineHeader(dxf, DxfLayer(u"L"), flag);
    // Adding the flag to '0' gives its digit for 0 to 9 only; a larger flag would need another way
    // to build the expected text.
    EXPECT_EQ(dxf.tags.back(), (DxfTag{70, "     " + std::string(1, static_cast<char>('0' + flag))}));
  }
}

// A control character in a text would split its value line and shift every group after it.
TEST(DxfEntities, TextsWithControlCharactersGetBlanksInTheirPlace) {
  const DxfCoords at(TAcadPoint{});
  DxfTagCollector dxf;
  AddLabelText(dxf, DxfLayer(u"L"), at, DxfSize(1), u"A\r\n1\t2\x1b");
  AddCoordinateText(dxf, DxfLayer(u"L"), at, DxfSize(1), u"x\ny");
  AddTableText(dxf, DxfLayer(u"L"), TableTextKind::Name, DxfReal(0), DxfReal(0), DxfSize(1),
               u"\x7f"
               u"P\x85");
  std::vector<std::u16string> texts;
  for (const auto& tag : dxf.tags)
    if (tag.code == 1) texts.push_back(TextOf(tag));
  // Each control character becomes exactly one blank, so "\r\n" gives two and the length stays the
  // same. 0x7F and 0x85, which lie outside the range below 0x20, are replaced as well.
  EXPECT_EQ(texts, (std::vector<std::u16string>{u"A  1 2 ", u"x y", u" P "}));
}

// A layer name as the user typed it, and the name the drawing gets.
struct LayerCase {
  std::u16string typed;
  std::u16string written;
};

class DxfLayerNames : public testing::TestWithParam<LayerCase> {};

TEST_P(DxfLayerNames, AreWhatALayerCanHold) {
  EXPECT_EQ(DxfLayer(GetParam().typed).name(), GetParam().written);
}

// Characters a layer name cannot hold become "_", one for each character, and control characters
// become blanks. Characters outside the code page get "_" here and not the "?" used in texts,
// because "?" is itself forbidden in a layer name. The literal with the lone surrogate is split
// before the B, which is a hex digit and would otherwise be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Cases, DxfLayerNames,
    testing::Values(LayerCase{u"KELVO_PLINE", u"KELVO_PLINE"}, LayerCase{u"測点名", u"測点名"},
                    LayerCase{u"A B", u"A B"},      // blanks are allowed
                    LayerCase{u"", u"0"},           // every drawing has layer 0
                    LayerCase{u"A\r\nB", u"A  B"},  // control characters
                    LayerCase{u"a<b>c/d\\e\"f:g;h?i*j|k=l`m", u"a_b_c_d_e_f_g_h_i_j_k_l_m"},
                    LayerCase{u"레이어", u"___"},        // Hangul: not in code page 932
                    LayerCase{u"A\U0001F600B", u"A_B"},  // one character, two code units
                    LayerCase{u"A\xD800"
                              u"B",
                              u"A_B"},                    // a lone surrogate
                    LayerCase{u"①㎡髙～", u"①㎡髙～"}));  // vendor characters of code page 932

// A character the code page cannot hold becomes "?" in a text; the file keeps its structure.
TEST(DxfByteStream, WritesAQuestionMarkForWhatTheCodePageCannotHold) {
  // The second text is a surrogate pair, two code units, and must still give a single "?".
  DxfByteStream dxf;
  dxf.Group(1, u"A레B");
  dxf.Group(1, u"\U0001F600");
  EXPECT_EQ(dxf.bytes(), "  1\r\nA?B\r\n  1\r\n?\r\n");
}

}  // namespace
}  // namespace kelvo
