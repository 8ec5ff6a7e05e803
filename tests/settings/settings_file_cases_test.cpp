// The settings files of the shared table, read through this system's backend: the INI file that
// reads them as the profile functions do on Windows.

#include <gtest/gtest.h>

#include "platform/profile_file.h"
#include "platform/profile_file_cases.h"
#include "settings/settings_file_cases.h"

namespace kelvo {
namespace {

using settings_cases::SettingsFileCase;

class SettingsFileCasesTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(SettingsFileCasesTest, ReadsAsOnWindows) {
  profile_cases::TempFolder folder;
  settings_cases::ExpectSettingsFileReads(GetParam(), folder.path(), OpenProfileFile);
}

INSTANTIATE_TEST_SUITE_P(Shared, SettingsFileCasesTest,
                         testing::ValuesIn(settings_cases::SettingsFileCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
