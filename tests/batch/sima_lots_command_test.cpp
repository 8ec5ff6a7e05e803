// kelvo-batch and the lots of SIMA files: sima-write keeps them, area measures them and draws one
// lot's table, sima-read lists them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "area/area_table.h"
#include "area/lot_area.h"
#include "base/numbers.h"
#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"
#include "sima/sima_lots.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

// Gives the bytes undecoded, since the tests both copy them to the input file and decode them
// themselves. A file that cannot be opened gives an empty string rather than an error.
std::string SimaData(const std::string& name) {
  std::ifstream in(std::string(KELVO_TEST_DATA) + "/sima/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each lot's label and the places of its corners, or the labels of the missing ones.
std::string Shapes(const SimaLots& found) {
  // Corners are written by place, not by number or name, because sima-write renames the points: P2
  // can come back as A2. Two files with the same lots thus give equal text, and a missing corner
  // still shows, by its label after a question mark.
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

class BatchSimaLots : public testing::Test {
 protected:
  batch_test::TemporaryFolder folder_;
  // Built from folder_, which must therefore stay declared before it: members are initialized in
  // the order of declaration.
  std::u16string in_ = folder_.File(u"画地.sim");
};

TEST_F(BatchSimaLots, SimaWriteKeepsEveryPointAndEveryLot) {
  for (const char* fixture : {"lots_cp932.sim", "lots_utf8_bom.sim"}) {
    batch_test::WriteBytes(in_, SimaData(fixture));
    const std::u16string out = folder_.File(u"out.sim");
    const BatchResult result = Batch({u"sima-write", in_, u"-o", out});
    ASSERT_EQ(result.status, kBatchOk) << result.err;
    EXPECT_EQ(result.err, "");
    const SimaLots before = ReadSimaLots(DecodeTextFile(SimaData(fixture)));
    const SimaLots after = ReadSimaLots(DecodeTextFile(batch_test::ReadBytes(out)));
    EXPECT_EQ(Shapes(after), Shapes(before)) << fixture;
    // Equal shapes alone would also hold for two empty results, so the number of lots is fixed
    // too. The last name is in half-width katakana, which must come back unwidened.
    ASSERT_EQ(after.lots.size(), 8u);
    EXPECT_EQ(after.lots[7].name, u"ﾔﾏﾀﾞ");

    // The points come back with their coordinates; their names are the SIMA/W tab's.
    const BatchResult pointsBefore = Batch({u"sima-read", in_});
    const BatchResult pointsAfter = Batch({u"sima-read", out});
    // Cuts each row from its first tab up to its last, which drops the name in front and the
    // column at the end: "P1\t1\t2\t3\t1" leaves "\t1\t2\t3". A row must hold a tab, as substr
    // throws when find gives npos.
    const auto coordinates = [](const std::string& rows) {
      std::vector<std::string> kept;
      for (const std::u16string& row : SplitLines(FromUtf8(rows))) {
        const size_t tab = row.find(u'\t');
        kept.push_back(ToUtf8(row.substr(tab, row.rfind(u'\t') - tab)));
      }
      return kept;
    };
    EXPECT_EQ(coordinates(pointsAfter.out), coordinates(pointsBefore.out)) << fixture;
    EXPECT_EQ(coordinates(pointsAfter.out).size(), 46u);
  }
}

// "-o -" writes to standard output the very bytes of the file, lots and all.
TEST_F(BatchSimaLots, SimaWriteToStandardOutputKeepsTheLots) {
  batch_test::WriteBytes(in_, SimaData("lots_cp932.sim"));
  const std::u16string out = folder_.File(u"out.sim");
  const BatchResult file = Batch({u"sima-write", in_, u"-o", out});
  ASSERT_EQ(file.status, kBatchOk) << file.err;
  const BatchResult piped = Batch({u"sima-write", in_, u"-o", u"-"});
  ASSERT_EQ(piped.status, kBatchOk) << piped.err;
  EXPECT_EQ(piped.out, batch_test::ReadBytes(out));
  // Two outputs that had both lost their lots would be equal as well, so a lot's opening record is
  // looked for.
  EXPECT_NE(piped.out.find("D00,"), std::string::npos);
  EXPECT_EQ(piped.err, file.err);
}

TEST_F(BatchSimaLots, SimaWriteNamesTheCornersItCannotKeep) {
  // P3 has no coordinates, so SIMA/W writes no point for it: the lot keeps its reference as read.
  batch_test::WriteBytes(in_,
                         "A01,1,P1,0,0,0,\r\nA01,2,P2,10,0,0,\r\nA01,3,P3,,,,\r\nA01,4,P4,10,10,0,\r\n"
                         "D00,1,45,\r\nB01,1,P1,\r\nB01,2,P2,\r\nB01,3,P3,\r\nB01,4,P4,\r\nD99,\r\n");
  const std::u16string out = folder_.File(u"out.sim");
  const BatchResult result = Batch({u"sima-write", in_, u"-o", out});
  EXPECT_EQ(result.status, kBatchOk);
  EXPECT_EQ(result.err, "kelvo-batch: warning: lot 1 45: the point(s) P3 are not among the points written\n");
  // The corners that were written take the padded number and new name of their point, while P3
  // keeps its unpadded record between them. P4 stays number 4 although P3 gets no point, so the
  // numbers are not closed up over the gap.
  EXPECT_NE(batch_test::ReadBytes(out).find("B01,    2,A2,\r\nB01,3,P3,\r\nB01,    4,A4,"),
            std::string::npos);
  // In Japanese, in the words of the window's question.
  EXPECT_EQ(Batch({u"sima-write", in_, u"-o", out}, BatchLanguage::Japanese).err,
            "kelvo-batch: 警告: 画地 1 45: 点 P3 は書き出す点にありません。\n");
}

// Puts the eight-lot file in place before each test, so a test that needs other input writes it
// under another name.
class BatchLotAreas : public BatchSimaLots {
 protected:
  void SetUp() override { batch_test::WriteBytes(in_, SimaData("lots_cp932.sim")); }
  // The file's metres as they stand, so that the areas are those worked out by hand.
  std::vector<std::u16string> Metres(std::vector<std::u16string> args) const {
    // Together the two settings match the swapXY = false and times1000 = false with which the
    // drawing test computes its lot directly. The list is taken by value, so the caller's
    // arguments are not changed.
    args.insert(args.end(), {u"--set", u"AutoCAD.StrPSC=0", u"--set", u"AutoCAD.StrPYX=0"});
    return args;
  }
};

TEST_F(BatchLotAreas, PrintsEveryLotsAreaAndWarnsOfTheIncompleteOne) {
  const BatchResult result = Batch(Metres({u"area", in_, u"--lots", u"--category", u"その他"}));
  EXPECT_EQ(result.status, kBatchOk);
  // The second figure is half the size of the first, and the third drops its decimals: 283.968750
  // gives 141.984375, then 141 and not 142. A negative double area, as -816 for lot 6, still gives
  // a positive area, 408. Lot 7 lacks a corner, so its cells stay empty and the other lots are
  // printed all the same.
  EXPECT_EQ(result.out,
            "画地番号\t画地名\t倍面積\t面積\t地積\n"
            "1\t45-1\t283.968750\t141.9843750\t141\n"
            "2\t45-2\t305.906250\t152.9531250\t152\n"
            "3\t45-3\t337.281250\t168.6406250\t168\n"
            "4\t45-4\t313.093750\t156.5468750\t156\n"
            "5\t45\t-1240.250000\t620.1250000\t620\n"
            "6\t46-1\t-816.000000\t408.0000000\t408\n"
            "7\t46-2\t\t\t\n"
            "8\tﾔﾏﾀﾞ\t145.000000\t72.5000000\t72\n");
  EXPECT_EQ(result.err, "kelvo-batch: warning: lot 7 46-2: the corner(s) P99 name no point of the file\n");
  const BatchResult japanese =
      Batch(Metres({u"area", in_, u"--lots", u"--category", u"その他"}), BatchLanguage::Japanese);
  // The language changes the warning, not the rows, so a program that reads standard output gets
  // the same text in both.
  EXPECT_EQ(japanese.out, result.out);
  EXPECT_EQ(japanese.err, "kelvo-batch: 警告: 画地 7 46-2 の点 P99 がありません\n");
}

TEST_F(BatchLotAreas, DrawsTheTableOfTheLotChosen) {
  const std::u16string out = folder_.File(u"45-3.dxf");
  const BatchResult result = Batch(Metres({u"area", in_, u"--lot", u"45-3", u"-o", out}));
  ASSERT_EQ(result.status, kBatchOk) << result.err;
  // No category is given here, and the last figure keeps two decimals, cut from 168.6406250 to
  // 168.64; the listing above, with its category, prints 168 for this same lot.
  EXPECT_EQ(result.out, "倍面積\t337.281250\n面積\t168.6406250\n地積\t168.64\n");
  const SimaLots lots = ReadSimaLots(DecodeTextFile(SimaData("lots_cp932.sim")));
  AreaTableOptions options;
  options.table.decimals = u"3";
  // The drawing must equal, byte for byte, the one composed directly from the third lot, index 2.
  // This ties the command to the library's own result with three decimals and a scale of 1.
  EXPECT_EQ(batch_test::ReadBytes(out),
            ComposeAreaTableDxf(ComputeLotArea(lots.lots[2], {.swapXY = false, .times1000 = false}), options,
                                1.0, 3));
  // By its number as well.
  EXPECT_EQ(Batch(Metres({u"area", in_, u"--lot", u"3"})).out, result.out);
}

TEST_F(BatchLotAreas, RefusesWhatItCannotMeasureInOneLine) {
  const std::u16string list = folder_.File(u"list.txt");
  batch_test::WriteBytes(list, "P1\t0\t0\t0\t1\r\n");
  // The two lots share the name 45 but have the numbers 1 and 2, so the name alone cannot choose
  // between them.
  batch_test::WriteBytes(folder_.File(u"twice.sim"),
                         "A01,1,P1,0,0,0,\r\nD00,1,45,\r\nD99,\r\nD00,2,45,\r\nD99,\r\n");
  // A lot with a missing corner is an error here, although --lots merely warns of it: with one lot
  // chosen there is no other result to give. A list without lots has a status of its own,
  // kBatchNothing, apart from kBatchError.
  const struct {
    std::vector<std::u16string> args;
    int status;
    std::string err;
  } cases[] = {
      {{u"area", in_, u"--lot", u"46-2"},
       kBatchError,
       "kelvo-batch area: lot 7 46-2: the corner(s) P99 name no point of the file\n"},
      {{u"area", in_, u"--lot", u"99-9"}, kBatchError, "kelvo-batch area: no lot named or numbered 99-9\n"},
      {{u"area", folder_.File(u"twice.sim"), u"--lot", u"45"},
       kBatchError,
       "kelvo-batch area: 2 lots are named 45: --lot cannot choose one\n"},
      {{u"area", list, u"--lots"},
       kBatchNothing,
       "kelvo-batch area: " + ToUtf8(list) + ": no lots (D00 to D99)\n"},
      {{u"area", in_, u"--lots", u"-o", u"x.dxf"},
       kBatchError,
       "kelvo-batch area: -o draws one lot's table: choose it with --lot (see: kelvo-batch area --help)\n"},
      {{u"area", in_, u"--lot", u"45", u"--range", u"1-3"},
       kBatchError,
       "kelvo-batch area: --range chooses rows of a list; a lot's corners are its own (see: kelvo-batch area "
       "--help)\n"},
  };
  for (const auto& c : cases) {
    const BatchResult result = Batch(c.args);
    EXPECT_EQ(result.status, c.status) << ToUtf8(c.args[3]);
    // The whole text is compared, not a part of it, so a second line or a stray warning fails the
    // case.
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(BatchLotAreas, SimaReadListsTheLotsCornerByCorner) {
  const BatchResult result = Batch(Metres({u"sima-read", in_, u"--lots"}));
  EXPECT_EQ(result.status, kBatchOk);
  const std::vector<std::u16string> rows = SplitLines(FromUtf8(result.out));
  // The terms are the corners of lots 1 to 8 in order, 61 in all. Lots 1 to 6 fill the rows 0 to
  // 53, lot 7 the rows 54 to 56 and lot 8 the rows 57 to 60, which is where the indexes below come
  // from.
  ASSERT_EQ(rows.size(), 4u + 4 + 4 + 4 + 4 + 34 + 3 + 4);
  EXPECT_EQ(ToUtf8(rows[1]), "1\t45-1\t7\tM3\t9.750\t0.000\t0.000");
  // The missing corner keeps its row, number and name, with empty coordinates rather than zeros
  // that could pass for a real place.
  EXPECT_EQ(ToUtf8(rows[55]), "7\t46-2\t99\tP99\t\t\t");
  EXPECT_EQ(ToUtf8(rows[60]), "8\tﾔﾏﾀﾞ\t12\tｶﾄﾞ3\t25.000\t10.000\t0.000");
  EXPECT_EQ(result.err, "kelvo-batch: warning: lot 7 46-2: the corner(s) P99 name no point of the file\n");
}

}  // namespace
}  // namespace kelvo
