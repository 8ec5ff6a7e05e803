// The stand-in CAD and spreadsheet as Windows programs, seen from another process through the
// calls Kelvo makes of the real ones: their windows by title and class, the command line's edit
// window by its child path, typing by WM_CHAR, and their automation objects through the
// running-object table and IDispatch, with the variant types the real programs answer.

#include <windows.h>
// AutoObject has a GetObject of its own.
#undef GetObject

#include <gtest/gtest.h>
#include <oleauto.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/errors.h"
#include "cadlink/command_line_channel.h"
#include "platform/text_codec.h"
#include "platform/win32/com_automation.h"
#include "platform/win32/dispatch_object.h"
#include "platform/win32/win32_window_system.h"
#include "standin_processes.h"
#include "support/recording_ui_host.h"

namespace kelvo::desktop_test {
namespace {

// The type of the VARIANT that the server answers, as it arrived.
VARTYPE AnsweredType(const AutoObjectPtr& object, const std::wstring& name, std::vector<VARIANT> args = {}) {
  // Works on the raw IDispatch because the type has to be seen as the server sent it, before the
  // automation layer turns it into a Variant. The cast is to a reference, so an object of another
  // kind throws std::bad_cast instead of giving a null pointer.
  IDispatch* dispatch = dynamic_cast<DispatchObject&>(*object).dispatch();
  // GetIDsOfNames takes its names as non-const pointers but does not write to them.
  auto* member = const_cast<LPOLESTR>(name.c_str());
  DISPID id = DISPID_UNKNOWN;
  // VT_ILLEGAL stands for a failed call. No test expects it, so a failure shows up as a wrong type
  // in the caller's EXPECT_EQ.
  if (FAILED(dispatch->GetIDsOfNames(IID_NULL, &member, 1, LOCALE_USER_DEFAULT, &id))) return VT_ILLEGAL;
  // DISPPARAMS holds the arguments last first: for Cells(1, 2) the array is {2, 1}. The copies are
  // shallow, so their strings still belong to args.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  VARIANT result;
  VariantInit(&result);
  // Both flags are passed because the same helper reads properties such as HWND and calls methods
  // such as GetVariable.
  if (FAILED(dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                              &params, &result, nullptr, nullptr)))
    return VT_ILLEGAL;
  // Taken before VariantClear, which resets vt to VT_EMPTY.
  const VARTYPE type = result.vt;
  VariantClear(&result);
  // Clears args and not reversed: both hold the same BSTR pointers, and each may be freed only
  // once.
  for (auto& a : args) VariantClear(&a);
  return type;
}

// The BSTR belongs to whoever receives the VARIANT; AnsweredType clears it after the call.
VARIANT Text(const wchar_t* text) {
  VARIANT v;
  v.vt = VT_BSTR;
  v.bstrVal = SysAllocString(text);
  return v;
}

VARIANT Int(LONG value) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = value;
  return v;
}

// One CAD and one spreadsheet serve the whole suite, so what a test changes in them, such as
// LASTPOINT, is still there for the next. The window system, automation and UI host are made anew
// for each test. Tests that script or close a program start their own outside this fixture.
class StandinProgramsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    cad_ = new StandinProcess(StandinProcess::Program::Cad,
                              {L"--unattended", L"--drawing", SourcePath("data/samples/site.dxf")});
    sheet_ = new StandinProcess(StandinProcess::Program::Spreadsheet,
                                {L"--unattended", L"--sheet", SourcePath("data/samples/points.csv")});
  }
  // Runs before the next suite starts, so a test there that launches its own CAD does not meet
  // this one under the same ProgID.
  static void TearDownTestSuite() {
    delete cad_;
    delete sheet_;
  }
  // Checked here and not in SetUpTestSuite, so that a failed start stops each test before its body
  // uses the programs.
  void SetUp() override {
    ASSERT_TRUE(cad_->ok()) << "the stand-in CAD did not start";
    ASSERT_TRUE(sheet_->ok()) << "the stand-in spreadsheet did not start";
  }

  static StandinProcess* cad_;
  static StandinProcess* sheet_;
  Win32WindowSystem windows_;
  ComAutomation automation_;
  test_support::RecordingUiHost ui_;
};
StandinProcess* StandinProgramsTest::cad_ = nullptr;
StandinProcess* StandinProgramsTest::sheet_ = nullptr;

TEST_F(StandinProgramsTest, TheCadsWindowsAreFoundAsTheRealOnesAre) {
  CommandLineChannel channel(windows_, ui_);
  const WindowHandle main = channel.FindCadMainWindow();
  ASSERT_NE(main, kNoWindow);
  EXPECT_EQ(windows_.WindowText(main, 255), u"IJCAD 2023 - [site.dxf]");
  EXPECT_EQ(windows_.ClassName(main, 255), u"Afx:00400000:8:00010003:00000000:00000000");
  EXPECT_EQ(channel.processId(), cad_->processId());
  EXPECT_NE(channel.FindCadTextWindow(), kNoWindow);
  EXPECT_EQ(windows_.WindowText(channel.textWindow(), 255), u"IJCAD テキスト ウィンドウ - site.dxf");
  EXPECT_EQ(windows_.ClassName(channel.textEditWindow(), 255), u"Edit");
  // The application names its main window.
  EXPECT_EQ(static_cast<WindowHandle>(static_cast<uint32_t>(
                automation_.GetActiveObject(u"Gcad.Application")->Get(u"HWND").AsInt())),
            main);
}

TEST_F(StandinProgramsTest, WhatIsTypedIntoTheCommandLineReachesTheInterpreter) {
  CommandLineChannel channel(windows_, ui_);
  // ESC comes first to drop any command still pending, and each \r acts as Enter. The hex escape
  // ends at "I" only because that is no hex digit; a command starting with A to F would be
  // swallowed into it.
  ASSERT_TRUE(channel.SendToCommandLine(u"\x1bID\r-34560.125,12350.25,20.5\r"));
  const auto document = automation_.GetActiveObject(u"Gcad.Application")->GetObject(u"ActiveDocument");
  const Variant last = document->Call(u"GetVariable", {Variant::Text(u"LASTPOINT")});
  // The three numbers are exact in binary, so they can be compared without a tolerance.
  EXPECT_EQ(last, Variant::RealArray({-34560.125, 12350.25, 20.5}));
  EXPECT_TRUE(automation_.GetActiveObject(u"Gcad.Application")
                  ->Call(u"GetAcadState")
                  .AsObject()
                  ->Get(u"IsQuiescent")
                  .AsBool());
}

TEST_F(StandinProgramsTest, AnswersCarryTheRealProgramsVariantTypes) {
  const auto cad = automation_.GetActiveObject(u"Gcad.Application");
  const auto document = cad->GetObject(u"ActiveDocument");
  EXPECT_EQ(AnsweredType(cad, L"HWND"), VT_I4);
  EXPECT_EQ(AnsweredType(cad, L"ActiveDocument"), VT_DISPATCH);
  EXPECT_EQ(AnsweredType(document, L"GetVariable", {Text(L"DIMSCALE")}), VT_R8);
  EXPECT_EQ(AnsweredType(document, L"GetVariable", {Text(L"SNAPMODE")}), VT_I2);
  EXPECT_EQ(AnsweredType(document, L"GetVariable", {Text(L"UCSORG")}), VT_ARRAY | VT_R8);
  EXPECT_EQ(AnsweredType(document->GetObject(u"ModelSpace"), L"Count"), VT_I4);
  // Item counts from 0 here, while the sheet's Cells below count from 1.
  EXPECT_EQ(AnsweredType(document->GetObject(u"ModelSpace")->Call(u"Item", {Variant::Int(0)}).AsObject(),
                         L"Handle"),
            VT_BSTR);
  EXPECT_EQ(AnsweredType(cad->Call(u"GetAcadState").AsObject(), L"IsQuiescent"), VT_BOOL);

  const auto excel = automation_.GetActiveObject(u"Excel.Application");
  const auto sheet = excel->GetObject(u"ActiveWorkBook")->GetObject(u"ActiveSheet");
  EXPECT_EQ(AnsweredType(excel, L"Hwnd"), VT_I4);
  const auto cell = [&](int row, int col) {
    return sheet->Get(u"Cells", {Variant::Int(row), Variant::Int(col)}).AsObject();
  };
  EXPECT_EQ(AnsweredType(cell(1, 1), L"Value"), VT_BSTR);
  EXPECT_EQ(AnsweredType(cell(1, 2), L"Value"), VT_R8);
  // A cell that holds nothing answers VT_EMPTY, not an empty string.
  EXPECT_EQ(AnsweredType(cell(20, 2), L"Value"), VT_EMPTY);
  EXPECT_EQ(AnsweredType(sheet, L"Cells", {Int(1), Int(2)}), VT_DISPATCH);
}

TEST_F(StandinProgramsTest, TheSpreadsheetsWindowIsTheOneItsApplicationNames) {
  const WindowHandle window = windows_.FindTopLevelByClass(u"XLMAIN");
  ASSERT_NE(window, kNoWindow);
  EXPECT_EQ(windows_.WindowText(window, 255), u"Microsoft Excel - points.csv");
  EXPECT_EQ(windows_.ProcessId(window), sheet_->processId());
  const auto excel = automation_.GetActiveObject(u"Excel.Application");
  // The handle arrives as a signed 32-bit number. Going through uint32_t keeps one with the top
  // bit set, such as 0x80010002, from being sign-extended in a wider type.
  EXPECT_EQ(static_cast<WindowHandle>(static_cast<uint32_t>(excel->Get(u"Hwnd").AsInt())), window);
  EXPECT_EQ(excel->GetObject(u"ActiveWorkBook")->Get(u"Name").AsText(), u"points.csv");
}

TEST_F(StandinProgramsTest, AServersErrorArrivesWithItsMessage) {
  const auto document = automation_.GetActiveObject(u"Gcad.Application")->GetObject(u"ActiveDocument");
  try {
    document->Call(u"GetVariable", {Variant::Text(u"NOSUCHVAR")});
    ADD_FAILURE() << "an unknown system variable was read";
  } catch (const AutomationError& e) {
    // The message is the member's name followed by the server's own text.
    EXPECT_EQ(e.message(), u"GetVariable: システム変数名が無効です");
  }
  // A name the object does not have is refused when its DISPID is asked for, as by the real CAD.
  try {
    document->Call(u"NoSuchMethod");
    ADD_FAILURE() << "an unknown name was called";
  } catch (const AutomationError& e) {
    // Only the ending is compared, so the wording before the name is left open.
    EXPECT_TRUE(e.message().ends_with(u": NoSuchMethod")) << ToUtf8(e.message());
  }
}

// GetEntity answers in its arguments: the object picked and the point, written back into the
// caller's VARIANTs passed by reference.
TEST(StandinProgramAnswers, GetEntityWritesThePickedObjectAndPointBack) {
  const std::wstring answers = FreshFolder(L"get-entity") + L"\\answers.txt";
  // The temporary stream is closed at the end of this statement, so the script is complete on disk
  // before the CAD starts. Binary mode keeps "\n" as one byte.
  std::ofstream(std::filesystem::path(answers), std::ios::binary) << "point -34560.125,12350.25\n";
  StandinProcess cad(StandinProcess::Program::Cad,
                     {L"--drawing", SourcePath("data/samples/site.dxf"), L"--script", answers});
  ASSERT_TRUE(cad.ok());
  ComAutomation automation;
  const auto utility =
      automation.GetActiveObject(u"Gcad.Application")->GetObject(u"ActiveDocument")->GetObject(u"Utility");
  // The first two are empty places for the picked object and the point; only the prompt is input.
  std::vector<Variant> args{Variant(), Variant(), Variant::Text(u"オブジェクトを選択:")};
  // Invoke is given the vector itself, so that the answers can be read from args afterwards.
  utility->Invoke(InvokeKind::Call, u"GetEntity", args);
  ASSERT_TRUE(args[0].IsObject());
  EXPECT_FALSE(args[0].AsObject()->Get(u"ObjectName").AsText().empty());
  // The script's point has no z, and it comes back as 0.
  EXPECT_EQ(args[1], Variant::RealArray({-34560.125, 12350.25, 0}));
}

TEST(StandinProgramEnd, ClosingTheMainWindowEndsTheProgramAndItsRegistration) {
  const std::wstring folder = FreshFolder(L"standin-end");
  const std::wstring saved = folder + L"\\drawing.dxf";
  StandinProcess cad(StandinProcess::Program::Cad, {L"--unattended", L"--save-on-exit", saved});
  ASSERT_TRUE(cad.ok());
  ComAutomation automation;
  // Fetched while the program runs, to be used after its end.
  const auto application = automation.GetActiveObject(u"Gcad.Application");
  // Close returns true only once the process has ended, so the checks below do not race with its
  // shutdown or its saving.
  ASSERT_TRUE(cad.Close());
  EXPECT_FALSE(automation.IsRunning(u"Gcad.Application"));
  // An object held across the end fails as one of a closed program, with the system's message.
  EXPECT_THROW(application->Get(u"HWND"), AutomationError);
  EXPECT_FALSE(ReadBytes(saved).empty());
}

}  // namespace
}  // namespace kelvo::desktop_test
