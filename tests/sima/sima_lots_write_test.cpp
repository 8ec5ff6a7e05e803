/*
 * Checks how lots are written behind the points and what is asked before saving them. The writer
 * finds a corner's point by its place and refers to it by the number and name just written, so the
 * tests compare places, not names, after a round trip. LotFromPointList makes a lot from rows of
 * the list, and the SimaLotsSave tests answer the questions through a recording UI host.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/text_codec.h"
#include "sima/lot_from_list.h"
#include "sima/lot_records.h"
#include "sima/sima_fixture.h"
#include "sima/sima_lots.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"
#include "support/recording_ui_host.h"

namespace kelvo {
namespace {

using ::kelvo::testing::DataFile;
using ::kelvo::testing::PointListGrid;
using ::kelvo::testing::PointListOf;
using ::kelvo::testing::ScratchFolder;
using ::kelvo::testing::SimaGrid;

// Each lot as its label and its corners' places (X, Y of the file) or, missing, their labels:
// what a lot is, whatever the points are numbered and named.
std::string Shapes(const SimaLots& found) {
  // Four decimals make 67.89 and 67.890 the same place, so a different way of writing a number
  // does not count as a change.
  std::u16string text;
  for (const SimaLot& lot : found.lots) {
    text += lot.Label() + u":";
    for (const LotCorner& corner : lot.corners)
      text += corner.point ? u" (" + FormatFixed(ReadReal(corner.point->x), 4) + u" " +
                                 FormatFixed(ReadReal(corner.point->y), 4) + u")"
                           : u" ?" + CornerLabel(corner);
    text += u"\n";
  }
  return ToUtf8(text);
}

// The corner is left without a point, which is how a missing one looks.
LotCorner Corner(std::u16string number, std::u16string name) {
  LotCorner corner;
  corner.number = std::move(number);
  corner.name = std::move(name);
  return corner;
}

// Joins the blocks in the order they are handed over, giving the bytes a file would hold.
std::string Streamed(const GridTable& list, const SimaWriteOptions& options,
                     const std::vector<SimaLot>& lots) {
  std::string bytes;
  EXPECT_TRUE(ForEachSimaPointListBlock(
      list, options, [&](std::string_view block) { bytes += block; }, lots));
  return bytes;
}

TEST(SimaLotsWritten, FollowThePointsAndReferToThemAsWritten) {
  // The points as a file gave them, X and Y of the file swapped and in metres.
  const GridTable list =
      PointListOf({{u"12345", u"67890", u"100"}, {u"-500", u"250", u"0"}, {u"1000", u"1000", u"0"}});
  SimaLot lot;
  lot.number = u"1";
  lot.name = u"45-6";
  // These corners share the number 7 and the name "old", so their place alone can lead to the
  // right point.
  const auto corner = [](std::u16string x, std::u16string y) {
    LotCorner c = Corner(u"7", u"old");
    c.point = SimaPoint{u"7", u"old", std::move(x), std::move(y), u""};
    return c;
  };
  // The first corner, 67.89 and 12.345, meets the row 12345, 67890 once that is swapped and
  // divided by 1000, and becomes "B01,    1,A1,". The last one has no point and is written with
  // its own number and name, without padding.
  lot.corners = {corner(u"67.89", u"12.345"), corner(u"0.25", u"-0.5"), corner(u"1", u"1.000"),
                 Corner(u"9", u"P9")};
  const std::string bytes = Streamed(list, {}, {lot});
  EXPECT_EQ(ToUtf8(DecodeAnsi(bytes)),
            "G00,01,,\r\nZ00,// AutoCAD座標読み取りデータ//,\r\nA00,\r\n"
            "A01,    1,A1,67.890,12.345,0.100,\r\nA01,    2,A2,0.250,-0.500,0.000,\r\n"
            "A01,    3,A3,1.000,1.000,0.000,\r\nA99,\r\n"
            "D00,1,45-6,\r\nB01,    1,A1,\r\nB01,    2,A2,\r\nB01,    3,A3,\r\nB01,9,P9,\r\nD99,\r\n");
  // The second way to write, through the record grid, must give the same bytes as the stream.
  GridTable records = SimaGrid();
  ASSERT_TRUE(BuildSimaRecords(list, records, {}));
  EXPECT_EQ(SimaFileBytes(records, {lot}), bytes) << "the grid writes what the list streams";
}

// Every lot of the fixture, the incomplete one with its missing corner, survives a read and a
// write with the first start's switches, and the points with them.
TEST(SimaLotsWritten, SurviveAReadAndAWrite) {
  const std::u16string text = DecodeTextFile(DataFile("lots_cp932.sim"));
  GridTable records = SimaGrid(), list = PointListGrid();
  SimaLots lots;
  const int points = LoadSimaText(text, records, list, {}, nullptr, &lots);
  ASSERT_EQ(lots.lots.size(), 8u);

  const std::u16string written = DecodeAnsi(Streamed(list, {}, lots.lots));
  GridTable recordsAgain = SimaGrid(), listAgain = PointListGrid();
  SimaLots lotsAgain;
  // The points are numbered and named anew when written, hence the comparison by shapes; the
  // number of points must stay the same.
  EXPECT_EQ(LoadSimaText(written, recordsAgain, listAgain, {}, nullptr, &lotsAgain), points);
  EXPECT_EQ(Shapes(lotsAgain), Shapes(lots));
  // Index 6 is lot 7, the one with the corner P99 that no point answers. It must not gain a point
  // by the new names.
  EXPECT_FALSE(lotsAgain.lots[6].Complete());
  // Columns 3 and 4 are X and Y. They are compared as numbers because the writer gives them three
  // decimals whatever the file had.
  for (int r = 1; r <= points; ++r)
    for (int c = 3; c <= 4; ++c)
      EXPECT_EQ(ReadReal(recordsAgain.Cell(r, c)), ReadReal(records.Cell(r, c))) << r << " " << c;
}

// The plot range made a lot: its corners are the points SIMA/W writes for those rows.
TEST(LotFromPointList, TakesTheRowsOfThePlotRangeThatAreWritten) {
  GridTable list = PointListOf({{u"0", u"0", u"0"},
                                {u"1000", u"0", u"0"},
                                {u"", u"", u""},
                                {u"1000", u"1000", u"0"},
                                {u"0", u"1000", u"0"},
                                {u"5", u"5", u"0"}});
  // Of rows 2 to 5 the third is empty and is left out, and row 6 lies outside the range. The
  // numbers stay those of the rows, so the corners are 2, 4 and 5, not 2, 3 and 4.
  const SimaLot lot = LotFromPointList(list, u"2-5", {}, u"12", u"45-6");
  std::string bytes = Streamed(list, {}, {lot});
  const std::u16string text = DecodeAnsi(bytes);
  EXPECT_NE(text.find(u"A99,\r\nD00,12,45-6,\r\nB01,    2,A2,\r\nB01,    4,A4,\r\nB01,    5,A5,\r\nD99,\r\n"),
            std::u16string::npos)
      << ToUtf8(text);
  // Row 2 holds 1000, 0 and becomes X 0.000, Y 1.000. The point keeps the list's name P2, while
  // the file above calls it A2.
  EXPECT_EQ(*lot.corners[0].point, (SimaPoint{u"    2", u"P2", u"0.000", u"1.000", u"0.000"}));

  try {
    // The range spans three rows, but the third is empty, which leaves two corners.
    LotFromPointList(list, u"1-3", {}, u"1", u"x");
    FAIL() << "a lot of two corners";
  } catch (const KelvoError& e) {
    EXPECT_EQ(e.message(), u"測点が 3 点未満のため、画地にできません");
  }
}

// The list and the lot describe the same three places: K1 at X 2, Y 1 in the file is the row 1000,
// 2000. A test that changes one side breaks the match on purpose.
class SimaLotsSave : public ScratchFolder {
 protected:
  test_support::RecordingUiHost ui;
  GridTable list =
      PointListOf({{u"1000", u"2000", u"0"}, {u"3000", u"2000", u"0"}, {u"3000", u"4000", u"0"}});
  SimaLots lots = ReadSimaLots(
      u"A01,1,K1,2,1,0,\r\nA01,2,K2,2,3,0,\r\nA01,3,K3,4,3,0,\r\nD00,1,45-6,\r\nB01,1,K1,\r\nB01,2,K2,\r\n"
      u"B01,3,K3,\r\nD99,\r\n");
};

TEST_F(SimaLotsSave, AsksBeforeWritingALotWhosePointIsNotWritten) {
  GridTable records = SimaGrid();
  ASSERT_TRUE(BuildSimaRecords(list, records, {}));
  // Column 3 is X, so no written point lies at K2's X 2, Y 3 any more.
  records.SetCell(3, 3, u"2.5");  // K2 moved in the grid
  ui.answers = {Answer::No};
  EXPECT_EQ(SaveSimaRecords(records, ui, lots.lots), SimaSaveOutcome::Declined);
  EXPECT_EQ(ui.Texts(u"message"),
            (std::vector<std::u16string>{
                u"画地 1 45-6: 点 K2 は書き出す点にありません。\r\nこのまま保存しますか？"}));
  // No file name was queued either: after a No nothing may reach the disk.
  EXPECT_TRUE(Files().empty());

  ui.answers = {Answer::Yes};
  ui.saveFiles.push_back(Path("moved.sim"));
  EXPECT_EQ(SaveSimaRecords(records, ui, lots.lots), SimaSaveOutcome::Saved);
  // K1 and K3 take the numbers and names of the written points, while K2 keeps its own, since no
  // written point stands for it.
  EXPECT_NE(Read("moved.sim").find("B01,    1,A1,\r\nB01,2,K2,\r\nB01,    3,A3,"), std::string::npos);
}

TEST_F(SimaLotsSave, AsksBeforeAMissingCornerWouldNameAWrittenPoint) {
  // The second point is written under the name A2. A corner of that name without a point would be
  // tied to it on the next read and the lot would change its shape unnoticed.
  lots.lots[0].corners.push_back(Corner(u"", u"A2"));
  ui.answers = {Answer::No};
  EXPECT_EQ(SaveSimaPointList(list, {}, ui, lots.lots), SimaSaveOutcome::Declined);
  EXPECT_EQ(ui.Texts(u"message"),
            (std::vector<std::u16string>{u"画地 1 45-6: 欠けた点 A2 が書き出す点の番号か名前と重なります。"
                                         u"\r\nこのまま保存しますか？"}));
  EXPECT_TRUE(Files().empty());
}

TEST_F(SimaLotsSave, WritesLotsWithoutAQuestionWhenTheyKeepTheirPoints) {
  // No answer is queued, because no question is expected.
  ui.saveFiles.push_back(Path("kept.sim"));
  EXPECT_EQ(SaveSimaPointList(list, {}, ui, lots.lots), SimaSaveOutcome::Saved);
  EXPECT_TRUE(ui.Texts(u"message").empty());
  EXPECT_EQ(Shapes(ReadSimaLots(DecodeAnsi(Read("kept.sim")))), Shapes(lots));
}

}  // namespace
}  // namespace kelvo
