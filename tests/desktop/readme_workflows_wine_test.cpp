// The README's workflows on Kelvo's window with its Windows backends, the stand-ins running as
// programs of their own: the files they leave are the golden files of the same workflows on
// Linux, byte for byte. And when the CAD or the spreadsheet goes away in the middle, Kelvo goes on.

#include <windows.h>
// AutoObject has a GetObject of its own.
#undef GetObject

#include <gtest/gtest.h>

#include <QDialog>
#include <fstream>
#include <iostream>

#include "gui/qt_ui_host.h"
#include "gui/readme_workflows.h"
#include "platform/text_codec.h"
#include "platform/win32/com_automation.h"
#include "platform/win32/win32_window_system.h"
#include "standin_processes.h"

namespace kelvo::desktop_test {
namespace {

namespace flows = readme_workflows;

class ReadmeWorkflowsUnderWine : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = FreshFolder(L"readme-workflows"); }
  void TearDown() override {
    form_.reset();
    cad_.reset();
    sheet_.reset();
  }

  TForm1& Start() {
    form_ = std::make_unique<TForm1>(Backends{windows_, automation_, FromWide(dir_ + L"\\Kelvo"), {}, {}});
    Host().answerMessage = [this](const std::u16string& text, Buttons, const std::u16string&) {
      messages_.push_back(text);
      return Answer::Ok;
    };
    Host().runDialog = [](QDialog& dialog) {
      ADD_FAILURE() << "a dialog that no test answers: " << dialog.windowTitle().toStdString();
      return static_cast<int>(QDialog::Rejected);
    };
    form_->show();
    return *form_;
  }
  QtUiHost& Host() { return dynamic_cast<QtUiHost&>(form_->ui()); }

  void StartCad(const char* drawing, const char16_t* script) {
    const std::wstring answers = dir_ + L"\\answers.txt";
    std::ofstream(std::filesystem::path(answers), std::ios::binary) << ToUtf8(script);
    std::vector<std::wstring> arguments{L"--script", answers, L"--save-on-exit", Drawing()};
    if (drawing) arguments.insert(arguments.end(), {L"--drawing", SourcePath(drawing)});
    cad_ = std::make_unique<StandinProcess>(StandinProcess::Program::Cad, arguments);
    ASSERT_TRUE(cad_->ok()) << "the stand-in CAD did not start";
  }
  void StartSheet(std::vector<std::wstring> more = {}) {
    more.insert(more.end(), {L"--unattended", L"--sheet", SourcePath(flows::kSampleSheet)});
    sheet_ = std::make_unique<StandinProcess>(StandinProcess::Program::Spreadsheet, more);
    ASSERT_TRUE(sheet_->ok()) << "the stand-in spreadsheet did not start";
  }
  std::wstring Drawing() const { return dir_ + L"\\drawing.dxf"; }
  void ExpectGolden(const std::wstring& written, const char* golden) {
    const std::string expected = ReadBytes(SourcePath(golden));
    ASSERT_FALSE(expected.empty()) << golden << " is missing";
    const std::string bytes = ReadBytes(written);
    EXPECT_TRUE(bytes == expected) << "differs from " << golden << " (" << bytes.size() << " bytes, "
                                   << expected.size() << " expected)";
  }
  static std::u16string FromWide(const std::wstring& text) { return {text.begin(), text.end()}; }

  std::wstring dir_;
  Win32WindowSystem windows_;
  ComAutomation automation_;
  std::unique_ptr<StandinProcess> cad_;
  std::unique_ptr<StandinProcess> sheet_;
  std::unique_ptr<TForm1> form_;
  std::vector<std::u16string> messages_;
};

TEST_F(ReadmeWorkflowsUnderWine, SheetToDrawingWithBothTables) {
  StartSheet();
  StartCad(nullptr, flows::kTableCorners);
  TForm1& form = Start();
  flows::SheetToDrawingAndTables(form);
  EXPECT_TRUE(messages_.empty()) << ToUtf8(messages_.front());
  ASSERT_TRUE(cad_->Close());
  ExpectGolden(Drawing(), flows::kSheetToDrawingGolden);
}

TEST_F(ReadmeWorkflowsUnderWine, DrawingToSima) {
  StartCad(flows::kSampleDrawing, flows::kWindowAroundTheStations);
  TForm1& form = Start();
  const std::wstring sima = dir_ + L"\\site.sim";
  flows::DrawingToSima(form, Host(), std::filesystem::path(sima));
  EXPECT_TRUE(messages_.empty()) << ToUtf8(messages_.front());
  ExpectGolden(sima, flows::kDrawingToSimaGolden);
}

TEST_F(ReadmeWorkflowsUnderWine, PickWithTheIntersectionSnap) {
  StartCad(flows::kCrossingLines, flows::kPickNearTheCrossing);
  TForm1& form = Start();
  flows::PickWithTheIntersectionSnap(form);
  EXPECT_EQ(form.StringGrid1->table().RowTexts(1), flows::kPickedRow);
  EXPECT_TRUE(messages_.empty());
}

// The person closes the CAD while it asks for the selection: Kelvo comes back and says at most
// once that the CAD went away.
TEST_F(ReadmeWorkflowsUnderWine, TheCadClosedDuringASelection) {
  StartCad(flows::kSampleDrawing, u"close\n");
  TForm1& form = Start();
  QTest::mouseClick(form.Button4, Qt::LeftButton);  // CADから
  EXPECT_TRUE(cad_->Ended(20000));
  EXPECT_FALSE(form.isMinimized());
  EXPECT_LE(messages_.size(), 1u);
  for (const auto& m : messages_) std::cout << "Kelvo said: " << ToUtf8(m) << std::endl;
  QTest::mouseClick(form.Button4, Qt::LeftButton);  // with no CAD: nothing happens
  EXPECT_LE(messages_.size(), 1u);
}

// The person closes the spreadsheet while Kelvo reads it: the rows read stay, nothing is said.
TEST_F(ReadmeWorkflowsUnderWine, TheSpreadsheetClosedDuringAnImport) {
  StartSheet({L"--close-after", L"Value:7"});
  TForm1& form = Start();
  QTest::mouseClick(form.Button1, Qt::LeftButton);  // Excelから
  EXPECT_TRUE(sheet_->Ended(20000));
  const GridTable& list = form.StringGrid1->table();
  ASSERT_EQ(list.DataRowCount(), 2);
  EXPECT_EQ(list.RowTexts(2), (GridTable::Row{u"T-1", u"-34520", u"12322", u"", u""}));
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace kelvo::desktop_test
