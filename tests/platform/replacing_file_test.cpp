// Replacing a file through a temporary one beside it. The Windows test program runs these cases
// too (a rename over an existing file is a call of its own there).

#include "platform/replacing_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "base/file_size_limit.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using Step = ReplacingFile::Step;

using test::FileSizeLimit;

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
    EXPECT_EQ(file.temporary().parent_path(), folder_);
    EXPECT_TRUE(fs::is_regular_file(file.temporary()));
  }
  EXPECT_EQ(Read(target_), "previous");
  EXPECT_EQ(Entries(), std::vector<fs::path>{"points.sim"});
}

// A file of the user's that happens to bear a name like a temporary file's is never touched.
TEST_F(ReplacingFileTest, LeavesAFileOfTheUsersThatBearsATemporaryName) {
  Put(target_, "previous");
  Put(folder_ / "points.sim.tmp", "the user's own");
  ReplacingFile file(target_, u".tmp");
  ASSERT_TRUE(file.Write("next") && file.Commit());
  EXPECT_EQ(Read(target_), "next");
  EXPECT_EQ(Read(folder_ / "points.sim.tmp"), "the user's own");
  EXPECT_EQ(Entries(), (std::vector<fs::path>{"points.sim", "points.sim.tmp"}));
}

// A writer that was killed left its temporary file; the next writer of the target removes it. It
// leaves one that a writer still holds, whatever process number the name carries (another
// machine's, another container's), one written a moment ago (its writer may be about to rename
// it), and those of another target or kind.
TEST_F(ReplacingFileTest, RemovesOnlyWhatNoWriterHoldsAndWasLeftLongAgo) {
  const auto longAgo = fs::file_time_type::clock::now() - kLeftoverAge - std::chrono::minutes(1);
  const std::string own = "points.sim." + std::to_string(CurrentProcessId()) + "-999.tmp";
  struct Case {
    std::string name;
    bool held, old, stays;
  };
  const Case cases[] = {
      {"points.sim.999999999-1.tmp", false, true, false}, {"points.sim.999999999-2.tmp", true, true, true},
      {"points.sim.999999999-3.tmp", false, false, true}, {own, false, true, true},
      {"other.sim.999999999-1.tmp", false, true, true},   {"points.sim.999999999-1.bak", false, true, true},
  };
  std::vector<std::unique_ptr<NewFile>> writers;
  std::vector<fs::path> expected = {"points.sim"};
  for (const Case& c : cases) {
    const fs::path path = folder_ / c.name;
    if (c.held) {
      writers.push_back(std::make_unique<NewFile>());
      ASSERT_FALSE(writers.back()->Create(path, {}));
      ASSERT_FALSE(writers.back()->Write("a writer that runs"));
    } else {
      Put(path, "left behind");
    }
    std::error_code shared;  // Windows lets nobody touch a held file, its time included
    if (c.old) fs::last_write_time(path, longAgo, shared);
    if (c.stays) expected.push_back(c.name);
  }
  ReplacingFile file(target_, u".tmp");
  ASSERT_TRUE(file.Write("next") && file.Commit());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Entries(), expected);
}

#ifndef _WIN32
// A FIFO (and so a pipe named /dev/stdout) is written into, never replaced by a plain file: its
// reader gets the bytes. The test's end of it is open for reading and writing, so that neither
// side waits for the other.
TEST_F(ReplacingFileTest, WritesIntoAFifoInPlace) {
  const fs::path fifo = folder_ / "points.fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const fs::path link = folder_ / "link";
  fs::create_symlink(fifo.filename(), link);
  for (const fs::path& target : {fifo, link}) {
    ReplacingFile file(target, u".tmp");
    EXPECT_TRUE(file.Write("A01,") && file.Write("1\r\n") && file.Commit());
    char bytes[64] = {};
    const ssize_t got = ::read(reader, bytes, sizeof bytes);
    EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<size_t>(got) : 0), "A01,1\r\n") << target;
    EXPECT_TRUE(fs::is_fifo(fifo)) << target;
    EXPECT_EQ(Entries(), (std::vector<fs::path>{"link", "points.fifo"})) << target;
  }
  ::close(reader);
}
#endif

// A target given as a symbolic link is replaced where the link points; the link stays a link.
TEST_F(ReplacingFileTest, WritesThroughASymbolicLink) {
  fs::create_directory(folder_ / "real");
  Put(folder_ / "real" / "points.sim", "previous");
  try {
    fs::create_symlink(fs::path("real") / "points.sim", target_);
  } catch (const fs::filesystem_error&) {
    GTEST_SKIP() << "no symbolic links here";
  }
  ReplacingFile file(target_, u".tmp");
  ASSERT_TRUE(file.Write("next") && file.Commit());
  EXPECT_TRUE(fs::is_symlink(target_));
  EXPECT_EQ(Read(folder_ / "real" / "points.sim"), "next");
  EXPECT_EQ(Entries(), (std::vector<fs::path>{"points.sim", "real"}));
}

struct FailureCase {
  const char* name;
  // Makes one step fail: changes the target (at first "points.sim", which holds "previous") or
  // puts something in the way.
  std::function<void(fs::path& target)> arrange;
  std::string bytes;
  Step step;
  long fileSizeLimit = 0;  // bytes a file may grow to while the writer runs; 0 for no limit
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
  const std::vector<fs::path> before = Entries();

  bool written;
  std::optional<ReplacingFile::Failure> failure;
  {
    FileSizeLimit limit(c.fileSizeLimit);
    ReplacingFile file(target, u".tmp");
    written = file.Write(c.bytes) && file.Commit();
    failure = file.failure();
    EXPECT_FALSE(file.Write("more"));
    EXPECT_FALSE(file.Commit());
  }

  EXPECT_FALSE(written);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->step, c.step);
  EXPECT_TRUE(failure->error) << "the system's reason belongs in the message";
  EXPECT_EQ(Entries(), before);
  EXPECT_EQ(Read(target_), "previous");
}

std::vector<FailureCase> FailureCases() {
  std::vector<FailureCase> cases = {
      // Without a name the temporary file would be the bare suffix in the working folder.
      {"NoName", [](fs::path& target) { target.clear(); }, "x", Step::Create},
      {"MissingFolder", [](fs::path& target) { target = target.parent_path() / "no" / "x.sim"; }, "x",
       Step::Create},
      {"FolderIsAFile", [](fs::path& target) { target = target / "x.sim"; }, "x", Step::Create},
      {"TargetIsAFolder",
       [](fs::path& target) {
         target.replace_filename("folder.sim");
         fs::create_directories(target / "inside");
       },
       "x", Step::Replace},
  };
  // A disk that fills up while the file is written, as a limit on the size of files.
  if (FileSizeLimit::Works())
    cases.push_back({"DiskFullWhileWriting", [](fs::path&) {}, std::string(1 << 20, 'x'), Step::Write, 4096});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EachStep, ReplacingFileFailure, testing::ValuesIn(FailureCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
