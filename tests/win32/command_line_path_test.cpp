// Paths typed into the CAD's command line: the short names of the file system, which hold no
// blank, and the system's separators.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/command_line_path.h"
#include "platform/profile_file_cases.h"
#include "plotting/scratch_file.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;
using profile_cases::TempFolder;

std::string ReadThrough(const std::u16string& path) {
  std::ifstream in(fs::path(path), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CommandLinePath, AFolderWithABlankIsTypedInItsShortFormWithBackslashes) {
  TempFolder folder;
  fs::create_directories(folder.path() / "Program Files" / "Kelvo Tools");
  const fs::path file = folder.path() / "Program Files" / "Kelvo Tools" / "kelvo.dxf";
  std::ofstream(file, std::ios::binary) << "0\r\nEOF\r\n";
  std::u16string given = file.u16string();
  std::replace(given.begin(), given.end(), u'\\', u'/');  // as the window toolkit hands it over

  const std::u16string typed = CommandLinePath(given);
  EXPECT_EQ(typed.find(u' '), std::u16string::npos) << fs::path(typed).string();
  EXPECT_EQ(typed.find(u'/'), std::u16string::npos) << fs::path(typed).string();
  EXPECT_EQ(ReadThrough(typed), "0\r\nEOF\r\n");
  EXPECT_EQ(ScratchDxfCommandPath(given), typed);

  // A file not written yet: the folder's short form and the name.
  const std::u16string later = CommandLinePath(given.substr(0, given.rfind(u'/')) + u"/later.dxf");
  EXPECT_EQ(later.find(u' '), std::u16string::npos) << fs::path(later).string();
  EXPECT_TRUE(later.ends_with(u"\\later.dxf")) << fs::path(later).string();
}

}  // namespace
}  // namespace kelvo
