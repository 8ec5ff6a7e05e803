// Replacing a file through a temporary one beside it. The Windows test program runs these cases
// too (a rename over an existing file is a call of its own there).

#include "base/replacing_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using Step = ReplacingFile::Step;

class ReplacingFileTest : public testing::Test {
 protected:
  ReplacingFileTest() {
    std::random_device random;
    do folder_ = fs::temp_directory_path() / ("kelvo_replacing_" + std::to_string(random()));
    while (!fs::create_directory(folder_));
    target_ = folder_ / "points.sim";
  }
  ~ReplacingFileTest() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  static void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
  }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<fs::path> Entries() const {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
  fs::path target_;
};

TEST_F(ReplacingFileTest, ReplacesTheWholeTargetAndLeavesNothingBeside) {
  Put(target_, "a much longer previous text\r\n");
  ReplacingFile file(target_, u".kelvo-tmp");
  EXPECT_TRUE(file.Write("first, "));
  EXPECT_TRUE(file.Write("second"));
  EXPECT_EQ(Read(target_), "a much longer previous text\r\n");
  EXPECT_TRUE(file.Commit());
  EXPECT_FALSE(file.failure());
  EXPECT_EQ(Read(target_), "first, second");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"points.sim"});
}

TEST_F(ReplacingFileTest, CreatesAMissingTargetWithAJapaneseName) {
  const fs::path target = folder_ / u"測量 座標.sim";
  ReplacingFile file(target, u".tmp");
  EXPECT_TRUE(file.Write("x"));
  EXPECT_TRUE(file.Commit());
  EXPECT_EQ(Read(target), "x");
  EXPECT_EQ(Entries(), std::vector<fs::path>{u"測量 座標.sim"});
}

// Dropped before Commit (an exception in the middle of a long file, say), the writer takes its
// temporary file with it and the previous file stays as it was.
TEST_F(ReplacingFileTest, AnAbandonedWriterRemovesItsTemporaryFile) {
  Put(target_, "previous");
  {
    ReplacingFile file(target_, u".tmp");
    for (int k = 0; k < 10000; ++k) ASSERT_TRUE(file.Write("abandoned text\r\n"));
    EXPECT_TRUE(fs::is_regular_file(folder_ / "points.sim.tmp"));
  }
  EXPECT_EQ(Read(target_), "previous");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"points.sim"});
}

struct FailureCase {
  const char* name;
  // Makes one step fail: changes the target (at first "points.sim", which holds "previous") or
  // puts something in the way.
  std::function<void(fs::path& target)> arrange;
  std::string bytes;
  Step step;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
  *os << c.name;
}

class ReplacingFileFailure : public ReplacingFileTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(ReplacingFileFailure, NamesTheStepAndLeavesTheOldTargetWhole) {
  const FailureCase& c = GetParam();
  Put(target_, "previous");
  fs::path target = target_;
  c.arrange(target);
  fs::path temporary = target;
  temporary += ".tmp";
  // What stood in the temporary file's way when it could not be created is not ours to remove.
  std::vector<fs::path> left = Entries();
  if (c.step != Step::Create) std::erase(left, temporary.filename());

  ReplacingFile file(target, u".tmp");
  const bool written = file.Write(c.bytes) && file.Commit();

  EXPECT_FALSE(written);
  ASSERT_TRUE(file.failure());
  EXPECT_EQ(file.failure()->step, c.step);
  EXPECT_TRUE(file.failure()->error) << "the system's reason belongs in the message";
  EXPECT_FALSE(file.Write("more"));
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(Entries(), left);
  EXPECT_EQ(Read(target_), "previous");
}

std::vector<FailureCase> FailureCases() {
  std::vector<FailureCase> cases = {
      // Without a name the temporary file would be the bare suffix in the working folder.
      {"NoName", [](fs::path& target) { target.clear(); }, "x", Step::Create},
      {"MissingFolder", [](fs::path& target) { target = target.parent_path() / "no" / "x.sim"; }, "x",
       Step::Create},
      {"TemporaryNameTakenByAFolder",
       [](fs::path& target) { fs::create_directory(target.string() + ".tmp"); }, "x", Step::Create},
      {"TargetIsAFolder",
       [](fs::path& target) {
         target.replace_filename("folder.sim");
         fs::create_directories(target / "inside");
       },
       "x", Step::Replace},
  };
  // A full disk, as a temporary file that is a link to the device that is always full: a short
  // text fails when it is flushed at Commit, a long one already while it is written.
  if (fs::exists("/dev/full")) {
    for (const auto& [name, bytes] : {std::pair{"DiskFullAtCommit", std::string("x")},
                                      std::pair{"DiskFullWhileWriting", std::string(1 << 20, 'x')}}) {
      cases.push_back({name,
                       [](fs::path& target) { fs::create_symlink("/dev/full", target.string() + ".tmp"); },
                       bytes, Step::Write});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStep, ReplacingFileFailure, testing::ValuesIn(FailureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
