// The settings file through the system's profile functions, against the table of cases that the
// portable implementation passes too.

#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "platform/profile_file_cases.h"

namespace kelvo {
namespace {

using profile_cases::ProfileFileCase;
using profile_cases::TempFolder;

class Win32ProfileFileTest : public testing::TestWithParam<ProfileFileCase> {};

TEST_P(Win32ProfileFileTest, KeepsTheSettingsFileSemantics) {
  TempFolder folder;
  profile_cases::RunProfileFileCase(GetParam(), folder.path(), OpenProfileFile);
}

INSTANTIATE_TEST_SUITE_P(Shared, Win32ProfileFileTest, testing::ValuesIn(profile_cases::ProfileFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Win32ProfileFile, WriteToAMissingFolderThrowsFileError) {
  TempFolder folder;
  profile_cases::ExpectWriteToMissingFolderThrows(folder.path(), OpenProfileFile);
}

}  // namespace
}  // namespace kelvo
