// The cases every CAD must pass, on the stand-in CAD in this process.

#include <memory>

#include "cad_cases.h"
#include "cadmodel/drawing_file.h"
#include "dxf/dxf_reader.h"
#include "platform/text_codec.h"
#include "standin/cad/standin_cad.h"
#include "standin/cad/user_script.h"

namespace kelvo {
namespace {

class StandinCadCases : public cad_cases::CadUnderTest, public ::testing::Test {
 public:
  void Start(const std::string& drawing, const std::u16string& script) override {
    cad_.Start();
    cadmodel::ShowDrawingContent(cad_.drawing(),
                                 cadmodel::ReadDrawingFile(FromUtf8(KELVO_SOURCE_DIR "/" + drawing)));
    user_ = std::make_unique<standin::ScriptPlayer>(standin::ParseUserScript(script), nullptr);
    // The CAD gets a bare pointer; the fixture keeps the player, so it is still there when prompts
    // come after Start.
    cad_.SetUser(user_.get());
  }
  WindowSystem& windows() override { return windows_; }
  Automation& automation() override { return automation_; }

 private:
  standin::StandinWindowSystem windows_;
  standin::StandinAutomation automation_;
  // Has to stay below windows_ and automation_: members are initialised in order of declaration.
  standin::StandinCad cad_{windows_, automation_};
  std::unique_ptr<standin::ScriptPlayer> user_;
};

TEST_F(StandinCadCases, WindowSelectionHarvestsEveryStation) {
  cad_cases::WindowSelectionHarvestsEveryStation(*this);
}
TEST_F(StandinCadCases, CancelledSelectionHarvestsNothing) {
  cad_cases::CancelledSelectionHarvestsNothing(*this);
}
TEST_F(StandinCadCases, PickedPointSnapsToTheIntersection) {
  cad_cases::PickedPointSnapsToTheIntersection(*this);
}

}  // namespace
}  // namespace kelvo
