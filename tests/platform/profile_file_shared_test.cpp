// The portable settings file against the table of cases that the system's profile functions pass
// too, so that a settings file moves between Windows and here unchanged.

#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "platform/profile_file_cases.h"

namespace kelvo {
namespace {

using profile_cases::ProfileFileCase;
using profile_cases::TempFolder;

class IniProfileFileSharedTest : public testing::TestWithParam<ProfileFileCase> {};

TEST_P(IniProfileFileSharedTest, KeepsTheSettingsFileSemantics) {
  TempFolder folder;
  profile_cases::RunProfileFileCase(GetParam(), folder.path(), OpenProfileFile);
}

INSTANTIATE_TEST_SUITE_P(Shared, IniProfileFileSharedTest,
                         testing::ValuesIn(profile_cases::ProfileFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniProfileFileShared, WriteToAMissingFolderThrowsFileError) {
  TempFolder folder;
  profile_cases::ExpectWriteToMissingFolderThrows(folder.path(), OpenProfileFile);
}

}  // namespace
}  // namespace kelvo
