// The README's kelvo-batch examples, run as written on the samples the project ships.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "batch/batch.h"
#include "batch_test_support.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// Every command line of the README's shell examples that runs kelvo-batch, its words split at
// blanks (the examples quote nothing), lines joined at a trailing "\" and cut at "&&".
std::vector<std::vector<std::u16string>> ReadmeCommands() {
  // Read in binary, so a CR before the line feed survives and is dropped below; left in, it would
  // keep a fence from equaling "```sh" and hide a trailing backslash.
  std::ifstream in(fs::path(KELVO_SOURCE_DIR) / "README.md", std::ios::binary);
  std::vector<std::vector<std::u16string>> commands;
  bool shell = false;
  std::string line, joined;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("```")) {
      // The closing fence, or one for another language, clears the flag by the same comparison.
      shell = line == "```sh";
      continue;
    }
    if (!shell) continue;
    if (!line.empty() && line.back() == '\\') {
      // The blank before the backslash stays, so the last word here and the first of the next line
      // are not run together.
      joined += line.substr(0, line.size() - 1);
      continue;
    }
    joined += line;
    std::istringstream words(joined);
    joined.clear();
    std::vector<std::u16string> command;
    for (std::string word; words >> word;) {
      if (word == "#") break;
      if (word == "&&") {
        commands.push_back(std::move(command));
        // A vector that was moved from has no specified contents, so it is emptied before the
        // words after "&&" go in.
        command.clear();
        continue;
      }
      command.push_back(FromUtf8(word));
    }
    if (!command.empty()) commands.push_back(std::move(command));
  }
  // A line that starts with "&&" leaves an empty command, so emptiness is tested before front().
  std::erase_if(commands, [](const auto& c) { return c.empty() || c.front() != u"kelvo-batch"; });
  return commands;
}

TEST(ReadmeExamples, RunOnTheShippedSamples) {
  const std::vector<std::vector<std::u16string>> commands = ReadmeCommands();
  // Without a lower bound, a README in which no command was found would pass, as the loop would
  // run nothing.
  ASSERT_GE(commands.size(), 7u);
  batch_test::TemporaryFolder folder;
  fs::create_directories(folder.path() / "data");
  fs::copy(fs::path(KELVO_SOURCE_DIR) / "data" / "samples", folder.path() / "data" / "samples");
  const fs::path before = fs::current_path();
  // The working directory belongs to the whole process. The loop below uses EXPECT, not ASSERT, so
  // a failed command still reaches the line that restores it.
  fs::current_path(folder.path());
  for (const auto& command : commands) {
    std::u16string line;
    for (const auto& word : command) line += word + u" ";
    SCOPED_TRACE(ToUtf8(line));
    const batch_test::BatchResult result = batch_test::Batch({command.begin() + 1, command.end()});
    EXPECT_EQ(result.status, kBatchOk) << result.err;
    EXPECT_EQ(result.err, "");
  }
  fs::current_path(before);
  for (const char* written : {"plot.dxf", "table.dxf", "sorted.sim", "area.dxf", "site.sim", "123-4.dxf"})
    EXPECT_TRUE(fs::exists(folder.path() / written)) << written;
}

}  // namespace
}  // namespace kelvo
