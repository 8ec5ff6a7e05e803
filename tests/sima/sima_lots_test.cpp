/*
 * Checks how ReadSimaLots turns D00, B01 and D99 records into lots and ties their corners to the
 * A01 points. Describe flattens a result to one line, so a whole lot is compared as a string. The
 * last test reads the same fixture lots from decoded text, from a file and in chunks, and expects
 * equal results from each way.
 */
#include "sima/sima_lots.h"

#include <gtest/gtest.h>

#include <string>

#include "base/numbers.h"
#include "platform/text_codec.h"
#include "platform/text_file.h"
#include "sima/sima_fixture.h"
#include "sima/sima_reader.h"

namespace kelvo {
namespace {

using ::kelvo::testing::DataFile;
using ::kelvo::testing::PointListGrid;
using ::kelvo::testing::ScratchFolder;
using ::kelvo::testing::SimaGrid;

// Each lot as "label: corners", a corner as the index of its point or "?" and its label.
std::string Describe(const SimaLots& found) {
  // The index counts points from 0 in file order, so point number 1 shows as 0. A corner without a
  // point shows its label, which keeps an unresolved corner visible in the comparison.
  std::u16string text;
  for (const SimaLot& lot : found.lots) {
    if (!text.empty()) text += u"; ";
    text += lot.Label() + u":";
    for (const LotCorner& corner : lot.corners)
      text += u" " + (corner.point ? FormatInt(corner.pointIndex) : u"?" + CornerLabel(corner));
  }
  return ToUtf8(text);
}

// Five points: numbers 1 to 5, names P1, P2, P3, none, and P1 again.
constexpr char16_t kPoints[] =
    u"G00,01,,\r\nA00,\r\nA01,1,P1,0,0,0,\r\nA01,2,P2,10,0,0,\r\nA01,3,P3,10,10,0,\r\nA01,4,,0,10,0,\r\n"
    u"A01,5,P1,5,5,0,\r\nA99,\r\n";

// A corner is looked up by its number first and by its name second: "B01,2,P3" gives index 1, the
// point numbered 2, while "B01,9,P3" finds no 9 and falls back to P3, index 2. Names match
// exactly, blanks and case included, and P1 means index 0 although the fifth point bears it too.
TEST(ReadSimaLots, ReadsTheLayoutsOfTheWild) {
  struct Case {
    const char* what;
    std::u16string records;
    std::string lots;
  } cases[] = {
      {"D00 with its fourth field", u"D00,1,45-6,1,\nB01,1,P1,\nB01,2,P2,\nB01,3,P3,\nD99,", "1 45-6: 0 1 2"},
      {"D00 without it, D99 without its comma", u"D00,1,45-6\nB01,1,P1\nB01,2,P2\nB01,3,P3\nD99",
       "1 45-6: 0 1 2"},
      {"by name where the number is empty", u"D00,2,x,\nB01,,P2,\nB01,,P3,\nB01,4,,\nD99,", "2 x: 1 2 3"},
      {"by name where the number names nothing", u"D00,2,x,\nB01,9,P3,\nD99,", "2 x: 2"},
      {"the number before the name", u"D00,2,x,\nB01,2,P3,\nD99,", "2 x: 1"},
      {"blanks around a number", u"D00,2,x,\nB01,    3,P3,\nD99,", "2 x: 2"},
      {"names compared as written", u"D00,2,x,\nB01,,p2,\nB01,, P2,\nD99,", "2 x: ?p2 ? P2"},
      {"the first point of a name", u"D00,2,x,\nB01,,P1,\nD99,", "2 x: 0"},
      {"a corner naming nothing", u"D00,2,x,\nB01,9,,\nB01,1,P1,\nD99,", "2 x: ?点番号 9 0"},
      {"the repeated first corner closes the ring",
       u"D00,3,y,\nB01,1,P1,\nB01,2,P2,\nB01,3,P3,\nB01,,P1,\nD99,", "3 y: 0 1 2"},
      {"a corner after D99 is no corner", u"D00,3,y,\nB01,1,P1,\nD99,\nB01,2,P2,", "3 y: 0"},
      {"D00 ends a lot without D99", u"D00,3,y,\nB01,1,P1,\nD00,4,z,\nB01,2,P2,\nD99,", "3 y: 0; 4 z: 1"},
      {"the file ends a lot without D99", u"D00,3,y,\nB01,1,P1,\nB01,2,P2,", "3 y: 0 1"},
      {"only a number, only a name, neither", u"D00,7\nD99\nD00,,45\nD99\nD00\nD99", "7:; 45:; :"},
  };
  for (const Case& c : cases) {
    // The points end with A99 and a line end, so the records can be appended directly; the other
    // order needs a line end of its own, since some cases stop without one.
    EXPECT_EQ(Describe(ReadSimaLots(kPoints + c.records)), c.lots) << c.what;
    // Lots before the points they name are read the same.
    EXPECT_EQ(Describe(ReadSimaLots(c.records + u"\r\n" + kPoints)), c.lots) << c.what << ", lots first";
  }
}

// The two corners outside lots are the one within F00 to F99 and the one after D99. Z00 and the
// blank line are not counted as unknown.
TEST(ReadSimaLots, KeepsRoutesAndUnknownRecordsApartAndCountsThem) {
  const SimaLots found = ReadSimaLots(std::u16string(kPoints) +
                                      u"F00,1,道路,\r\nB01,1,P1,\r\nC00,1,P1,\r\nF99,\r\nZ00,x,\r\n\r\n"
                                      u"D00,1,45-6,\r\nB01,2,P2,\r\nD99,\r\nB01,3,P3,\r\n");
  EXPECT_EQ(Describe(found), "1 45-6: 1");
  EXPECT_EQ(found.cornersOutsideLots, 2);
  EXPECT_EQ(found.unknownRecords, 3);  // F00, C00, F99
}

// The points stand between D00 and its corners here, so point records must not end an open lot.
TEST(ReadSimaLots, KeepsALotOfManyCornersWhole) {
  std::u16string text = u"D00,1,大,\r\n";
  for (int k = 1; k <= 150; ++k) text += u"A01," + FormatInt(k) + u",Q" + FormatInt(k) + u",1,2,3,\r\n";
  for (int k = 1; k <= 150; ++k) text += u"B01," + FormatInt(k) + u",Q" + FormatInt(k) + u",\r\n";
  const SimaLots found = ReadSimaLots(text + u"D99,\r\n");
  ASSERT_EQ(found.lots.size(), 1u);
  EXPECT_EQ(found.lots[0].corners.size(), 150u);
  EXPECT_TRUE(found.lots[0].Complete());
  EXPECT_EQ(found.lots[0].corners[149].pointIndex, 149);
  // The corner carries its point's fields as the texts of the file, in the order number, name, X,
  // Y, Z.
  EXPECT_EQ(*found.lots[0].corners[149].point, (SimaPoint{u"150", u"Q150", u"1", u"2", u"3"}));
}

// A missing corner is named by its name where it has one, P9 here, and by its number where the
// name is empty, 8 here. The corner that was found, P1, is left out of the message.
TEST(ReadSimaLots, NamesTheMissingCornersOfAnIncompleteLot) {
  const SimaLots found =
      ReadSimaLots(std::u16string(kPoints) + u"D00,1,46-2,\r\nB01,1,P1,\r\nB01,9,P9,\r\nB01,8,,\r\nD99,\r\n");
  ASSERT_EQ(found.lots.size(), 1u);
  EXPECT_FALSE(found.lots[0].Complete());
  EXPECT_EQ(MissingCornersText(found.lots[0]), u"1 46-2 の点 P9, 点番号 8 がありません");
}

// The lots of the fixture, with kana of half width in names, read alike from code page 932 and
// from UTF-8 with a byte-order mark, by every way a file is read.
class SimaLotFiles : public ScratchFolder {};

TEST_F(SimaLotFiles, ReadAlikeInEveryEncodingAndByEveryPath) {
  // Lot 7 holds a corner that no point answers, P99, so the unresolved case is carried through
  // each way of reading as well.
  const std::string expected =
      "1 45-1: 0 6 8 4; 2 45-2: 4 8 7 1; 3 45-3: 6 3 5 8; 4 45-4: 8 5 2 7; 5 45: 0 1 2 3; 6 46-1: 12 13 14 "
      "15 16 "
      "17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45; 7 46-2: 3 "
      "?P99 9; "
      "8 ﾔﾏﾀﾞ: 3 9 10 11";
  for (const char* name : {"lots_cp932.sim", "lots_utf8_bom.sim"}) {
    const std::string bytes = DataFile(name);
    EXPECT_EQ(Describe(ReadSimaLots(DecodeTextFile(bytes))), expected) << name;

    GridTable records = SimaGrid(), points = PointListGrid();
    SimaLots withGrids;
    // The 46 returned are the points, indices 0 to 45, not the lots.
    EXPECT_EQ(LoadSimaText(DecodeTextFile(bytes), records, points, {}, nullptr, &withGrids), 46) << name;
    EXPECT_EQ(Describe(withGrids), expected) << name;
    // Row 0 is the heading, so row 10 is the point with index 9, the corner that lots 7 and 8
    // name.
    EXPECT_EQ(points.Cell(10, 0), u"ｶﾄﾞ1") << name;

    Write(name, bytes);
    SimaLots fromFile, fromChunks;
    ReadSimaFile(Path(name), records, points, {}, nullptr, &fromFile);
    // From here the SimaLots themselves are compared, not their descriptions, with the result
    // already checked against the expected text.
    EXPECT_EQ(fromFile, withGrids) << name;
    FileChunks chunks(Path(name), 64);
    // This way takes no record grid, so the lots and the count are what can be compared.
    EXPECT_EQ(LoadSimaPointListFile(chunks, points, {}, nullptr, &fromChunks), 46) << name;
    EXPECT_EQ(fromChunks, withGrids) << name;
  }
}

}  // namespace
}  // namespace kelvo
