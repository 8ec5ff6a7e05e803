// Lists as other programs write them: the sample the project ships (CSV in UTF-8 with a byte-order
// mark), and a file that is no text at all.

#include <gtest/gtest.h>

#include <filesystem>

#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

std::u16string ShippedSample() {
  return (std::filesystem::path(KELVO_SOURCE_DIR) / "data" / "samples" / "points.csv").u16string();
}

TEST(BatchListFiles, TheShippedSampleIsAListOfEightPoints) {
  // The byte-order mark must be gone before the first name is read, and an empty err means that no
  // line was taken as a header.
  const BatchResult sorted = Batch({u"sort-name", ShippedSample()});
  EXPECT_EQ(sorted.status, kBatchOk) << sorted.err;
  EXPECT_EQ(sorted.err, "");
  // The + 1 keeps the newline in the comparison. If there were none, npos + 1 wraps to 0 and the
  // empty string fails the test.
  EXPECT_EQ(sorted.out.substr(0, sorted.out.find('\n') + 1), "KBM-1\t-34580.000\t12330.000\t20.500\t1\r\n");
  EXPECT_EQ(std::count(sorted.out.begin(), sorted.out.end(), '\n'), 8);

  const BatchResult area = Batch({u"area", ShippedSample(), u"--range", u"4-8"});
  EXPECT_EQ(area.status, kBatchOk) << area.err;
  EXPECT_NE(area.out.find("地積\t720.74\n"), std::string::npos) << area.out;

  batch_test::TemporaryFolder folder;
  const BatchResult plot =
      Batch({u"plot", ShippedSample(), u"-o", folder.File(u"p.dxf"), u"--set", u"Draw.CheckBox22=1"});
  EXPECT_EQ(plot.status, kBatchOk) << plot.err;
  EXPECT_EQ(plot.out, "16\n");  // eight points and their eight coordinate labels
}

TEST(BatchListFiles, ABinaryFileIsRefusedWithNoOutput) {
  batch_test::TemporaryFolder folder;
  // The file opens with a good list row, so looking at the first line alone would not be enough to
  // refuse it.
  std::string noise = "P1\t1\t2\r\n";
  // As 37 is odd, each run of 256 steps gives every byte value once, starting with NUL; 4096 steps
  // make 16 such runs.
  for (int i = 0; i < 4096; ++i) noise += static_cast<char>(i * 37 % 256);
  const std::u16string path = folder.File(u"image.png"), out = folder.File(u"o.dxf");
  batch_test::WriteBytes(path, noise);
  for (const std::vector<std::u16string>& args : std::vector<std::vector<std::u16string>>{
           {u"plot", path, u"-o", out}, {u"sort-name", path}, {u"sima-read", path}}) {
    SCOPED_TRACE(ToUtf8(args[0]));
    const BatchResult result = Batch(args);
    EXPECT_EQ(result.status, kBatchError);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("image.png"), std::string::npos) << result.err;
    // Only plot is given this path, and its refusal must leave no file there.
    EXPECT_FALSE(batch_test::Exists(out));
  }
}

}  // namespace
}  // namespace kelvo
