// kelvo-batch area: the sums of the area tab on standard output and the table file of its button.

#include <gtest/gtest.h>

#include "area/area_table.h"
#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

// 2A = 20.5 (7.25 - 6) + 25.25 (14 - 5) + 20 (6 - 7.25) + 12.125 (5 - 14) = 118.75
const std::vector<std::vector<std::u16string>> kParcel = {{u"A-1", u"20.5", u"5", u"0", u"1"},
                                                          {u"A-2", u"25.25", u"7.25", u"0", u"2"},
                                                          {u"A-3", u"20", u"14", u"0", u"3"},
                                                          {u"境界", u"12.125", u"6", u"0", u"4"}};

// Each test gets a fresh fixture, so SetUp writes the parcel again into a new folder and no test
// sees the output of another.
class BatchArea : public testing::Test {
 protected:
  void SetUp() override { batch_test::WriteBytes(list_, batch_test::ListFileBytes(kParcel)); }
  // Must stay above list_, whose initializer asks it for a path: members are built in the order of
  // their declaration.
  batch_test::TemporaryFolder folder_;
  std::u16string list_ = folder_.File(u"parcel.txt");
};

TEST_F(BatchArea, PrintsTheDoubleAreaTheAreaAndTheRegisteredAreaOfEachCategory) {
  // The registered area is cut, not rounded: 118.75 / 2 = 59.375 gives 59.37, and 59 for その他,
  // which keeps no decimals. With --range 1-3 the figure closes from A-3 back to A-1, and 43.875 /
  // 2 = 21.9375 gives 21.93. The cases also pass an option's value both as the next argument and
  // after "=".
  const struct {
    std::vector<std::u16string> extra;
    std::string out;
  } cases[] = {
      {{}, "倍面積\t118.75000\n面積\t59.375000\n地積\t59.37\n"},
      {{u"--category", u"鉱泉地"}, "倍面積\t118.75000\n面積\t59.375000\n地積\t59.37\n"},
      {{u"--category=その他"}, "倍面積\t118.75000\n面積\t59.375000\n地積\t59\n"},
      // 2A = 20.5 (7.25 - 14) + 25.25 (14 - 5) + 20 (5 - 7.25) = 43.875
      {{u"--range", u"1-3"}, "倍面積\t43.8750\n面積\t21.93750\n地積\t21.93\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::u16string> args = {u"area", list_};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const BatchResult result = Batch(args);
    EXPECT_EQ(result.status, kBatchOk);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
  }
}

TEST_F(BatchArea, WritesTheTableAsTheWindowComposesIt) {
  const std::u16string out = folder_.File(u"area.dxf");
  const BatchResult result =
      Batch({u"area", list_, u"-o", out, u"--dimscale", u"2", u"--set", u"TextSize.Ketasuu=2"});
  EXPECT_EQ(result.status, kBatchOk) << result.err;
  // The expected bytes come from the composing function itself, so this test proves that the
  // command hands over its options and points, not that the DXF content is right. The decimals are
  // a text, here the single character 2.
  AreaTableOptions options;
  options.table.decimals.assign(1, u'2');
  EXPECT_EQ(batch_test::ReadBytes(out),
            ComposeAreaTableDxf(ComputeParcelArea(batch_test::PointList(kParcel)), options, 2.0, 2));
}

TEST_F(BatchArea, WarnsOfCrossingSidesAndRefusesFewerThanThreePoints) {
  const std::u16string bowTie = folder_.File(u"bow.txt");
  // The sides 1 - 2 and 3 - 4 meet at (1, 1), and the two halves run in opposite directions, so
  // their areas cancel to 0. That is only a warning: the sums still go to standard output and the
  // status stays kBatchOk.
  batch_test::WriteBytes(bowTie, "1\t0\t0\r\n2\t2\t2\r\n3\t2\t0\r\n4\t0\t2\r\n");
  BatchResult result = Batch({u"area", bowTie});
  EXPECT_EQ(result.status, kBatchOk);
  EXPECT_EQ(result.out, "倍面積\t0\n面積\t0.0\n地積\t0.00\n");
  EXPECT_EQ(result.err,
            "kelvo-batch: warning: the sides cross (1 - 2 and 3 - 4): check the order of the points\n");
  EXPECT_EQ(Batch({u"area", bowTie}, BatchLanguage::Japanese).err,
            "kelvo-batch: 警告: 辺が交差しています (1 - 2 と 3 - 4)。測点の順序を確かめてください\n");

  const std::u16string two = folder_.File(u"two.txt");
  const std::u16string out = folder_.File(u"two.dxf");
  // The third row repeats the first point, so three rows hold only two different points and
  // enclose nothing.
  batch_test::WriteBytes(two, "1\t0\t0\r\n2\t2\t2\r\n1\t0\t0\r\n");
  result = Batch({u"area", two, u"-o", out});
  EXPECT_EQ(result.status, kBatchNothing);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "kelvo-batch area: fewer than 3 points: no area\n");
  EXPECT_EQ(Batch({u"area", two, u"-o", out}, BatchLanguage::Japanese).err,
            "kelvo-batch area: 測点が 3 点未満のため、面積を求められません\n");
  // Neither run may leave a table behind, not even an empty one.
  EXPECT_FALSE(batch_test::Exists(out));
}

TEST_F(BatchArea, RefusesWhatItCannotComputeInOneLine) {
  const std::u16string bad = folder_.File(u"bad.txt");
  batch_test::WriteBytes(bad, "1\t0\t0\r\n2\t2,5\t2\r\n3\t2\t0\r\n");
  // The whole of standard error is compared here, so each text includes its ending newline. A bad
  // coordinate is reported with its row and, in brackets, the point's name: both are 2 here.
  const struct {
    std::vector<std::u16string> args;
    std::string err;
  } cases[] = {
      {{u"area", bad}, "kelvo-batch area: row 2 (2): X '2,5' is no number\n"},
      {{u"area", list_, u"--category", u"田"},
       "kelvo-batch area: --category must be 宅地, 鉱泉地 or その他, not \"田\" (see: kelvo-batch area "
       "--help)\n"},
      {{u"area", list_, u"-o", folder_.File(u"x.dxf"), u"--set", u"TextSize.Ketasuu=x"},
       "kelvo-batch area: TextSize.Ketasuu (作表 少数桁数): 'x' is no whole number\n"},
  };
  for (const auto& c : cases) {
    const BatchResult result = Batch(c.args);
    // Only success is ruled out; which of the other statuses comes back is left open.
    EXPECT_NE(result.status, kBatchOk);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST(BatchAreaHelp, ExplainsTheCommandInEnglishAndJapanese) {
  // Both languages stand in the same output, whichever one the messages use.
  const BatchResult result = Batch({u"area", u"--help"});
  EXPECT_EQ(result.status, kBatchOk);
  EXPECT_NE(result.out.find("Usage: kelvo-batch area"), std::string::npos);
  EXPECT_NE(result.out.find("使い方: kelvo-batch area"), std::string::npos);
  EXPECT_NE(Batch({u"--help"}).out.find("area LIST [-o TABLE.dxf]"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
