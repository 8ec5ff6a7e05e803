// Replacing a file on the Windows file system: the portable cases, and a target that another
// program holds open.

#include "platform/replacing_file_test.cpp"

namespace kelvo {
namespace {

// Windows refuses to rename over a file that is open without delete sharing (the CAD reading the
// scratch file, an editor showing a SIMA file): the old file stays, the new bytes go with the
// temporary file, and the caller is told that the replacement failed.
TEST_F(ReplacingFileTest, ATargetHeldOpenIsNotReplaced) {
  Put(target_, "previous");
  {
    std::ifstream held(target_, std::ios::binary);
    ASSERT_TRUE(held);
    ReplacingFile file(target_, u".tmp");
    ASSERT_TRUE(file.Write("next"));
    EXPECT_FALSE(file.Commit());
    ASSERT_TRUE(file.failure());
    EXPECT_EQ(file.failure()->step, ReplacingFile::Step::Replace);
  }
  EXPECT_EQ(Read(target_), "previous");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"points.sim"});
}

}  // namespace
}  // namespace kelvo
