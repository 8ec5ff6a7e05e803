// A large list file must not be held several times over while it is read: its bytes and the
// finished list are all that a reading needs. The reading runs in a child process, whose peak
// resident memory the system reports.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <string>

#include "batch/point_list_file.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

// AddressSanitizer's shadow memory and quarantine grow with every allocation and hide what the
// reading itself holds.
#if defined(__SANITIZE_ADDRESS__)
#define KELVO_MEMORY_IS_INSTRUMENTED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVO_MEMORY_IS_INSTRUMENTED 1
#endif
#endif

namespace kelvo {
namespace {

#ifndef _WIN32
long ResidentKilobytes() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// How far the peak resident memory of a child that reads the file rises above the memory it
// starts with, in kilobytes; -1 when the reading failed.
long PeakGrowthOfReading(const std::u16string& path, int expectedRows) {
  const long before = ResidentKilobytes();
  const pid_t child = fork();
  if (child == 0) {
    std::vector<BatchText> warnings;
    const GridTable list = ReadPointListFile(path, SimaReadOptions{}, warnings);
    _exit(list.DataRowCount() == expectedRows ? 0 : 1);
  }
  int status = 0;
  rusage usage{};
  if (child < 0 || wait4(child, &status, 0, &usage) != child) return -1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss - before;
}
#endif

TEST(PointListMemory, ALargeListOrSimaFileIsReadWithoutCopiesOfItsWholeText) {
#ifdef KELVO_MEMORY_IS_INSTRUMENTED
  GTEST_SKIP() << "peak memory means nothing under AddressSanitizer";
#endif
#ifdef _WIN32
  GTEST_SKIP() << "the peak is measured in a child made by fork(), which Windows has not; the reading "
                  "is the same code on both systems";
#else
  constexpr int kRows = 300'000;
  std::string list, sima = "G00,01,,\r\nA00,\r\n";
  for (int k = 1; k <= kRows; ++k) {
    const std::string n = std::to_string(k);
    list +=
        "P" + n + "\t" + std::to_string(10000 + k) + ".125\t" + std::to_string(20000 + k) + ".5\t12.345\r\n";
    sima += "A01," + n + ",P" + n + "," + std::to_string(20000 + k) + ".5," + std::to_string(10000 + k) +
            ".125,12.345,\r\n";
  }
  sima += "A99,\r\n";
  batch_test::TemporaryFolder folder;
  struct Case {
    const char16_t* name;
    const std::string& bytes;
  };
  for (const Case& c : {Case{u"list.txt", list}, Case{u"list.sim", sima}}) {
    SCOPED_TRACE(ToUtf8(c.name));
    const std::u16string path = folder.File(c.name);
    batch_test::WriteBytes(path, c.bytes);
    const long growth = PeakGrowthOfReading(path, kRows);
    ASSERT_GE(growth, 0);
    // Two and a half times the file's bytes: room for a chunk of them and the list, whose cells the
    // grid keeps mostly in UTF-8 (about 1.6 and 1.4 times the file here), not for a copy of the
    // whole text, nor for cells kept two bytes a character.
    const long fileKilobytes = static_cast<long>(c.bytes.size()) / 1024;
    EXPECT_LT(growth, fileKilobytes * 5 / 2) << "file " << fileKilobytes << " kB";
  }
#endif
}

}  // namespace
}  // namespace kelvo
