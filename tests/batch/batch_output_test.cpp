// Where -o sends a command's file: "-" is standard output, a FIFO is written into as it stands.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "batch/batch_error.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kelvo {
namespace {

using batch_test::Batch;
using batch_test::BatchResult;

// "-o -" puts on standard output the very bytes "-o FILE" writes, and nothing else; what the
// command says beside its file (the plot's count, the area) goes to standard error instead.
TEST(BatchOutput, DashIsStandardOutputWithTheBytesOfTheFile) {
  batch_test::TemporaryFolder folder;
  const std::u16string list = batch_test::TestData("points.txt");
  const std::u16string survey = batch_test::TestData("survey.sim");
  const std::u16string file = folder.File(u"out");
  const std::vector<std::u16string> cases[] = {
      {u"plot", list, u"--set", u"Draw.CheckBox22=1"},
      {u"table", list},
      {u"area", list},
      {u"sima-write", list},
      {u"sort-name", list},
      {u"sima-read", survey},
  };
  for (const std::vector<std::u16string>& args : cases) {
    const bool sima = args.front() == u"sima-write";
    SCOPED_TRACE(ToUtf8(args.front()));
    std::vector<std::u16string> toFile = args, toOut = args;
    toFile.insert(toFile.end(), {u"-o", file});
    toOut.insert(toOut.end(), {u"-o", u"-"});
    const BatchResult written = Batch(toFile);
    ASSERT_EQ(written.status, kBatchOk) << written.err;
    const std::string bytes = batch_test::ReadBytes(sima ? file + u".sim" : file);
    const BatchResult printed = Batch(toOut);
    EXPECT_EQ(printed.status, kBatchOk) << printed.err;
    EXPECT_EQ(printed.out, bytes);
    EXPECT_EQ(printed.err, written.err + (sima ? "" : written.out));  // sima-write's file name: none
    EXPECT_FALSE(batch_test::Exists(folder.File(u"-"))) << "a file named -";
    EXPECT_FALSE(batch_test::Exists(folder.File(u"-.sim"))) << "a file named -.sim";
  }
}

#ifndef _WIN32
// A FIFO named by -o gets the file and stays a FIFO; sima-write writes it under its own name,
// not a new "<name>.sim" beside it.
TEST(BatchOutput, AFifoIsWrittenIntoAsItStands) {
  batch_test::TemporaryFolder folder;
  const std::u16string fifo = folder.File(u"points");
  ASSERT_EQ(::mkfifo(std::filesystem::path(fifo).c_str(), 0600), 0);
  std::string read;
  std::atomic<bool> done = false;
  std::thread reader([&] {
    const int fd = ::open(std::filesystem::path(fifo).c_str(), O_RDONLY);
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;) read.append(buffer, n);
    if (fd >= 0) ::close(fd);
    done = true;
  });
  const BatchResult result = Batch({u"sima-write", batch_test::TestData("points.txt"), u"-o", fifo});
  // A writer that passed the FIFO by would leave the reader waiting: an empty write lets it go.
  while (!done) {
    const int fd = ::open(std::filesystem::path(fifo).c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  reader.join();
  EXPECT_EQ(result.status, kBatchOk) << result.err;
  EXPECT_EQ(read.substr(0, 10), "G00,01,,\r\n");
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::path(fifo)));
  EXPECT_FALSE(batch_test::Exists(fifo + u".sim"));
}
#endif

}  // namespace
}  // namespace kelvo
