// The cases every CAD must pass, on the stand-in CAD as a Windows program: its windows found and
// typed into through the system, its objects called through the running-object table and IDispatch.

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/text_codec.h"
#include "platform/win32/com_automation.h"
#include "platform/win32/win32_window_system.h"
#include "standin/cad_cases.h"
#include "standin_processes.h"

namespace kelvo::desktop_test {
namespace {

class WindowsCad : public cad_cases::CadUnderTest, public ::testing::Test {
 public:
  void Start(const std::string& drawing, const std::u16string& script) override {
    const std::wstring scriptPath = FreshFolder(L"cad-cases") + L"\\answers.txt";
    std::ofstream(std::filesystem::path(scriptPath), std::ios::binary) << ToUtf8(script);
    process_ = std::make_unique<StandinProcess>(
        StandinProcess::Program::Cad,
        std::vector<std::wstring>{L"--drawing", SourcePath(drawing), L"--script", scriptPath});
    ASSERT_TRUE(process_->ok()) << "the stand-in CAD did not start";
  }
  WindowSystem& windows() override { return windows_; }
  Automation& automation() override { return automation_; }

 private:
  std::unique_ptr<StandinProcess> process_;
  Win32WindowSystem windows_;
  ComAutomation automation_;
};

TEST_F(WindowsCad, WindowSelectionHarvestsEveryStation) {
  cad_cases::WindowSelectionHarvestsEveryStation(*this);
}
TEST_F(WindowsCad, CancelledSelectionHarvestsNothing) {
  cad_cases::CancelledSelectionHarvestsNothing(*this);
}
TEST_F(WindowsCad, PickedPointSnapsToTheIntersection) {
  cad_cases::PickedPointSnapsToTheIntersection(*this);
}

}  // namespace
}  // namespace kelvo::desktop_test
