// kelvo-batch and the lots of SIMA files: sima-write keeps them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "base/numbers.h"
#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"
#include "sima/sima_lots.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

std::string SimaData(const std::string& name) {
  std::ifstream in(std::string(KELVO_TEST_DATA) + "/sima/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each lot's label and the places of its corners, or the labels of the missing ones.
std::string Shapes(const SimaLots& found) {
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
    ASSERT_EQ(after.lots.size(), 8u);
    EXPECT_EQ(after.lots[7].name, u"ﾔﾏﾀﾞ");

    // The points come back with their coordinates; their names are the SIMA/W tab's.
    const BatchResult pointsBefore = Batch({u"sima-read", in_});
    const BatchResult pointsAfter = Batch({u"sima-read", out});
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

}  // namespace
}  // namespace kelvo
