// The window calls on real windows: titles, classes, the child path to the command line's edit
// window, typing, minimising, windows of another process.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "platform/win32/win32_window_system.h"
#include "test_windows.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;
using win32_test::CadWindows;

WindowHandle H(HWND h) {
  return reinterpret_cast<WindowHandle>(h);
}
// wchar_t holds one UTF-16 unit on Windows, so the characters can be read as char16_t unchanged.
std::u16string U(const wchar_t* text) {
  return std::u16string(reinterpret_cast<const char16_t*>(text));
}

class Win32WindowSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    // The windows must belong to thread_, which handles their messages while the test calls in
    // from outside. Run waits, so cad_ is filled when SetUp returns.
    thread_.Run([&] { cad_ = win32_test::CreateCadWindows(); });
  }

  // Declared first and so destroyed last; ending this thread also removes the windows named in
  // cad_.
  win32_test::WindowThread thread_;
  CadWindows cad_;
  Win32WindowSystem windows_;
};

TEST_F(Win32WindowSystemTest, ReadsTitlesClassesAndProcessOfTopLevelWindows) {
  const std::vector<WindowHandle> all = windows_.TopLevelWindows();
  // Both must be in the list before their positions are compared, as a missing window would stand
  // at end() and could pass for one further back.
  ASSERT_NE(std::find(all.begin(), all.end(), H(cad_.main)), all.end());
  ASSERT_NE(std::find(all.begin(), all.end(), H(cad_.text)), all.end());
  // The main window was made last: it is in front of the text window.
  EXPECT_LT(std::find(all.begin(), all.end(), H(cad_.main)), std::find(all.begin(), all.end(), H(cad_.text)));

  EXPECT_EQ(windows_.WindowText(H(cad_.main), 255), U(win32_test::kCadMainTitle));
  EXPECT_EQ(windows_.ClassName(H(cad_.main), 255), U(win32_test::kCadMainClass));
  EXPECT_EQ(windows_.WindowText(H(cad_.text), 255), U(win32_test::kCadTextTitle));
  EXPECT_EQ(windows_.ClassName(H(cad_.text), 255), U(win32_test::kCadTextClass));
  EXPECT_EQ(windows_.ProcessId(H(cad_.main)), GetCurrentProcessId());
  EXPECT_EQ(windows_.ProcessId(kNoWindow), 0u);
}

// The size counts the terminator: 7 leaves the six characters "IJCAD ", 1 leaves nothing, and 255
// leaves 254, here 6 of "IJCAD " and 248 of the 300 x.
TEST_F(Win32WindowSystemTest, CutsTextsToTheBufferSize) {
  EXPECT_EQ(windows_.WindowText(H(cad_.main), 7), u"IJCAD ");
  EXPECT_EQ(windows_.ClassName(H(cad_.main), 5), u"Afx:");
  EXPECT_EQ(windows_.WindowText(H(cad_.main), 1), u"");
  const std::wstring longTitle = L"IJCAD " + std::wstring(300, L'x');
  thread_.Run([&] { SetWindowTextW(cad_.main, longTitle.c_str()); });
  EXPECT_EQ(windows_.WindowText(H(cad_.main), 255), u"IJCAD " + std::u16string(248, u'x'));
}

TEST_F(Win32WindowSystemTest, FollowsTheChildPathToTheCommandLineEdit) {
  const WindowHandle bar = windows_.FindChildByTitle(H(cad_.main), u"コマンド ライン");
  ASSERT_EQ(bar, H(cad_.commandLine));
  // From the bar: its first child is the history pane, the next sibling is the prompt, and the
  // prompt's first child is the edit window.
  EXPECT_EQ(windows_.FirstChild(windows_.NextSibling(windows_.FirstChild(bar))), H(cad_.commandEdit));
  EXPECT_EQ(windows_.FirstChild(windows_.FirstChild(H(cad_.text))), H(cad_.textEdit));
  // Steps from no window give no window.
  EXPECT_EQ(windows_.FirstChild(kNoWindow), kNoWindow);
  EXPECT_EQ(windows_.NextSibling(kNoWindow), kNoWindow);
  EXPECT_EQ(windows_.FirstChild(H(cad_.commandEdit)), kNoWindow);
}

TEST_F(Win32WindowSystemTest, FindsByTitleAmongChildrenOrTopLevelWindows) {
  // Without a parent only top-level windows are searched: the docked bar is not among them.
  EXPECT_EQ(windows_.FindChildByTitle(kNoWindow, u"コマンド ライン"), kNoWindow);
  EXPECT_EQ(windows_.FindChildByTitle(kNoWindow, U(win32_test::kCadTextTitle)), H(cad_.text));
  EXPECT_EQ(windows_.FindChildByTitle(H(cad_.main), u"コマンド"), kNoWindow);  // exact titles only
}

TEST_F(Win32WindowSystemTest, FindsATopLevelWindowByClass) {
  HWND excel = nullptr;
  thread_.Run([&] { excel = win32_test::CreateTopLevel(L"XLMAIN", L"Microsoft Excel - Book1"); });
  EXPECT_EQ(windows_.FindTopLevelByClass(u"XLMAIN"), H(excel));
  EXPECT_EQ(windows_.FindTopLevelByClass(u"NoSuchClassHere"), kNoWindow);
}

TEST_F(Win32WindowSystemTest, TypesCharactersInOrder) {
  // Escape and carriage return go through as characters like the others. The record is read
  // straight after the loop, so the test relies on each character having been handled when
  // SendChar returns.
  for (char16_t c : std::u16string(u"\x1bID\r_int\r測点"))
    ASSERT_TRUE(windows_.SendChar(H(cad_.commandEdit), c));
  EXPECT_EQ(win32_test::TypedInto(cad_.commandEdit), u"\x1bID\r_int\r測点");
}

TEST_F(Win32WindowSystemTest, ClosedWindowsAreGone) {
  // Only the thread that created a window may destroy it. The command line's edit window goes with
  // its ancestor, while the text window is a separate top-level window and stays.
  thread_.Run([&] { DestroyWindow(cad_.main); });
  EXPECT_FALSE(windows_.IsWindow(H(cad_.main)));
  EXPECT_FALSE(windows_.IsWindow(H(cad_.commandEdit)));
  EXPECT_FALSE(windows_.IsWindow(kNoWindow));
  EXPECT_FALSE(windows_.SendChar(H(cad_.commandEdit), u'a'));
  EXPECT_TRUE(windows_.IsWindow(H(cad_.text)));
}

TEST_F(Win32WindowSystemTest, GivesUpOnAWindowThatDoesNotAnswer) {
  // Three times must stay in order: the 200 ms limit, the 2500 ms bound checked below and the 3 s
  // hang. A SendChar that waited for the window would take about 3 s and break the bound. The test
  // itself still lasts about as long as the hang, because ending the thread waits for it.
  Win32WindowSystem impatient(200ms);
  thread_.Hang(3s);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(impatient.SendChar(H(cad_.commandEdit), u'\x1b'));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 2500ms) << "waited for the hung window";
}

TEST_F(Win32WindowSystemTest, RestoresAMinimisedWindowAndBringsItToFront) {
  thread_.Run([&] { ShowWindow(cad_.main, SW_MINIMIZE); });
  EXPECT_TRUE(windows_.IsMinimised(H(cad_.main)));
  // Restoring comes before the foreground request, and the state is checked in between, so that
  // the window is known to be open again by Restore alone.
  windows_.Restore(H(cad_.main));
  EXPECT_FALSE(windows_.IsMinimised(H(cad_.main)));
  EXPECT_TRUE(windows_.SetForeground(H(cad_.main)));
  EXPECT_FALSE(windows_.IsMinimised(kNoWindow));
  EXPECT_FALSE(windows_.SetForeground(kNoWindow));
}

}  // namespace
}  // namespace kelvo
