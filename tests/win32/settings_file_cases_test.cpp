// The settings files of the shared table, read through the Windows backend: the profile functions,
// and Kelvo's INI file for the files that they would misread.

#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "platform/profile_file_cases.h"
#include "settings/settings_file_cases.h"

namespace kelvo {
namespace {

using settings_cases::SettingsFileCase;

class Win32SettingsFileCasesTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(Win32SettingsFileCasesTest, ReadAsOnLinux) {
  profile_cases::TempFolder folder;
  settings_cases::ExpectSettingsFileReads(GetParam(), folder.path(), OpenProfileFile);
}

INSTANTIATE_TEST_SUITE_P(Shared, Win32SettingsFileCasesTest,
                         testing::ValuesIn(settings_cases::SettingsFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
