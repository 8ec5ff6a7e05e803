// The README's workflows on Kelvo's window over the stand-ins in this process, their users
// answering from scripts: the drawing and the SIMA file they leave are the golden files that the
// same workflows under wine, with the stand-ins as Windows programs, must leave too.

#include "readme_workflows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "cadmodel/drawing_file.h"
#include "gui/form_fixture.h"
#include "platform/text_codec.h"
#include "standin/cad/drawing_save.h"
#include "standin/cad/standin_cad.h"
#include "standin/cad/user_script.h"
#include "standin/excel/sheet_csv.h"
#include "standin/excel/standin_excel.h"

namespace kelvo {
namespace {

namespace flows = readme_workflows;

std::string Bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::u16string SourceFile(const char* relative) {
  return FromUtf8(std::string(KELVO_SOURCE_DIR "/") + relative);
}

class ReadmeWorkflowsTest : public FormTest {
 protected:
  void StartCad(const char* drawing, const char16_t* script) {
    cad_.Start();
    if (drawing) {
      cadmodel::ShowDrawingContent(cad_.drawing(), cadmodel::ReadDrawingFile(SourceFile(drawing)));
      cad_.SetDrawingName(std::filesystem::path(drawing).filename().u16string());
    }
    user_ = std::make_unique<standin::ScriptPlayer>(standin::ParseUserScript(script), nullptr);
    cad_.SetUser(user_.get());
  }
  void StartSheet() {
    auto sheet = excel_.spreadsheet().AddWorkbook(u"points.csv")->ActiveSheet();
    standin::LoadCsv(*sheet, SourceFile(flows::kSampleSheet));
  }
  // The file must hold the golden file's bytes; a different one is kept beside the test's files.
  void ExpectGolden(const std::filesystem::path& written, const char* golden) {
    const std::string expected = Bytes(std::filesystem::path(SourceFile(golden)));
    ASSERT_FALSE(expected.empty()) << golden << " is missing";
    EXPECT_TRUE(Bytes(written) == expected) << "differs from " << golden << ": " << written.string();
  }

  standin::StandinCad cad_{windows_, automation_};
  standin::StandinExcel excel_{windows_, automation_};
  std::unique_ptr<standin::ScriptPlayer> user_;
};

TEST_F(ReadmeWorkflowsTest, SheetToDrawingWithBothTables) {
  StartSheet();
  StartCad(nullptr, flows::kTableCorners);
  TForm1& form = Start();
  flows::SheetToDrawingAndTables(form);
  EXPECT_EQ(user_->stepsLeft(), 0u);
  const std::filesystem::path drawing = dir_ / "drawing.dxf";
  standin::SaveDxfR12(cad_.drawing(), drawing.u16string());
  ExpectGolden(drawing, flows::kSheetToDrawingGolden);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ReadmeWorkflowsTest, DrawingToSima) {
  StartCad(flows::kSampleDrawing, flows::kWindowAroundTheStations);
  TForm1& form = Start();
  const std::filesystem::path sima = dir_ / "site.sim";
  flows::DrawingToSima(form, Host(), sima);
  ExpectGolden(sima, flows::kDrawingToSimaGolden);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(ReadmeWorkflowsTest, PickWithTheIntersectionSnap) {
  StartCad(flows::kCrossingLines, flows::kPickNearTheCrossing);
  TForm1& form = Start();
  flows::PickWithTheIntersectionSnap(form);
  EXPECT_EQ(form.StringGrid1->table().RowTexts(1), flows::kPickedRow);
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace kelvo
