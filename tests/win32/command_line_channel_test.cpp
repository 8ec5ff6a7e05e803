// The command-line channel of the core over the real window calls: CAD windows with the CAD's
// titles, classes and child layout, another CAD process, a minimised and a hung CAD.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cadlink/command_line_channel.h"
#include "platform/quiet_ui_host.h"
#include "platform/win32/win32_window_system.h"
#include "test_windows.h"

namespace kelvo {
namespace {

using namespace std::chrono_literals;
using win32_test::CadLook;
using win32_test::CadWindows;
using win32_test::TypedInto;

WindowHandle H(HWND h) {
  return reinterpret_cast<WindowHandle>(h);
}

// Only waits matter here: each one is recorded with the state of the CAD's main window then.
class WaitRecordingUi : public QuietUiHost {
 public:
  struct Wait {
    int milliseconds;
    bool mainMinimised;
  };
  HWND watched = nullptr;
  std::vector<Wait> waits;

  // Returns at once, so the tests do not really wait. With watched unset the CAD counts as not
  // minimised.
  void Sleep(int milliseconds) override { waits.push_back({milliseconds, watched && IsIconic(watched)}); }
};

// CAD windows shown by another process: this test program started as a helper (see main.cpp).
class OtherCadProcess {
 public:
  // flag: "--host-cad" or "--host-cad-text-window"; title: the window to wait for.
  OtherCadProcess(const wchar_t* flag, const wchar_t* title) : title_(title) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // Quoted because the path may hold blanks. The text sits in a string of its own since
    // CreateProcessW may write into the buffer it gets.
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" " + flag;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (!CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process_))
      return;
    // Up to 300 tries 100 ms apart, about 30 seconds, because the helper needs time to show its
    // window. window_ stays null if it does not, which the tests assert on.
    for (int tries = 0; tries < 300 && !window_; ++tries) {
      EnumWindows(
          [](HWND h, LPARAM self) {
            auto* other = reinterpret_cast<OtherCadProcess*>(self);
            DWORD pid = 0;
            GetWindowThreadProcessId(h, &pid);
            wchar_t text[256];
            GetWindowTextW(h, text, 256);
            // Both the process and the title must match, as the test's own CAD windows may bear
            // the same title. FALSE ends the enumeration at the first match.
            if (pid != other->process_.dwProcessId || other->title_ != text) return TRUE;
            other->window_ = h;
            return FALSE;
          },
          reinterpret_cast<LPARAM>(this));
      if (!window_) Sleep(100);
    }
  }
  ~OtherCadProcess() {
    // No handle means the process was not started and there is nothing to close. Otherwise it is
    // asked to close, given 10 seconds and then ended by force, so a stuck helper does not outlive
    // the test.
    if (!process_.hProcess) return;
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0)
      TerminateProcess(process_.hProcess, 1);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  OtherCadProcess(const OtherCadProcess&) = delete;
  OtherCadProcess& operator=(const OtherCadProcess&) = delete;

  HWND window() const { return window_; }
  DWORD processId() const { return process_.dwProcessId; }

 private:
  std::wstring title_;
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
};

class CommandLineChannelOnWindowsTest : public testing::Test {
 protected:
  // Windows belong to the thread that creates them, so they are made on thread_ and not on the
  // test's own. cad is filled through a reference and returned at once, which relies on Run coming
  // back after the work is done.
  CadWindows Cad(const CadLook& look = {}) {
    CadWindows cad;
    thread_.Run([&] { cad = win32_test::CreateCadWindows(look); });
    return cad;
  }

  win32_test::WindowThread thread_;
  Win32WindowSystem windows_;
  WaitRecordingUi ui_;
  CommandLineChannel channel_{windows_, ui_};
};

TEST_F(CommandLineChannelOnWindowsTest, TypesIntoTheDockedCommandLineInOrder) {
  const CadWindows cad = Cad();
  EXPECT_EQ(channel_.FindCadMainWindow(), H(cad.main));
  EXPECT_EQ(channel_.processId(), GetCurrentProcessId());
  EXPECT_TRUE(channel_.SendToCommandLine(u"\x1bID\r"));
  EXPECT_TRUE(channel_.SendToCommandLine(u"_int\r"));
  EXPECT_TRUE(channel_.SendToCommandLine(u""));
  EXPECT_EQ(TypedInto(cad.commandEdit), u"\x1bID\r_int\r");
  EXPECT_EQ(TypedInto(cad.textEdit), u"");
}

TEST_F(CommandLineChannelOnWindowsTest, TakesTheFrontmostOfTwoCads) {
  const CadWindows back = Cad();
  const CadWindows front = Cad();
  EXPECT_EQ(channel_.FindCadMainWindow(), H(front.main));
  EXPECT_TRUE(channel_.SendToCommandLine(u"\x1b"));
  EXPECT_EQ(TypedInto(front.commandEdit), u"\x1b");
  EXPECT_EQ(TypedInto(back.commandEdit), u"");
}

TEST_F(CommandLineChannelOnWindowsTest, PassesOverAWindowWhoseClassLacksTheMainMark) {
  const CadWindows cad = Cad();
  HWND impostor = nullptr;
  thread_.Run(
      [&] { impostor = win32_test::CreateTopLevel(win32_test::kOtherAfxClass, win32_test::kCadMainTitle); });
  // Without this check the test could pass merely because the real CAD was in front.
  ASSERT_EQ(windows_.TopLevelWindows().front(), H(impostor)) << "the impostor should be in front";
  EXPECT_EQ(channel_.FindCadMainWindow(), H(cad.main));
}

TEST_F(CommandLineChannelOnWindowsTest, FallsBackToTheTextWindowWithoutADockedCommandLine) {
  CadLook look;
  look.commandLine = false;
  const CadWindows cad = Cad(look);
  EXPECT_TRUE(channel_.SendToCommandLine(u"\x1bID\r"));
  EXPECT_EQ(channel_.textWindow(), H(cad.text));
  EXPECT_EQ(channel_.textEditWindow(), H(cad.textEdit));
  EXPECT_EQ(TypedInto(cad.textEdit), u"\x1bID\r");
}

TEST_F(CommandLineChannelOnWindowsTest, IgnoresTheTextWindowOfAnotherCadProcess) {
  CadLook look;
  look.commandLine = false;
  // This process has a main window alone, so the text window with the CAD's title that the helper
  // shows is a foreign one.
  look.textWindow = false;
  Cad(look);
  OtherCadProcess other(L"--host-cad-text-window", win32_test::kCadTextTitle);
  ASSERT_NE(other.window(), nullptr) << "the helper process did not show its text window";
  EXPECT_EQ(windows_.ProcessId(H(other.window())), other.processId());

  EXPECT_EQ(channel_.FindCadTextWindow(), kNoWindow);
  EXPECT_FALSE(channel_.SendToCommandLine(u"\x1b"));

  // Once this CAD shows its own text window, that one is taken, though the other is in front.
  HWND ownText = nullptr, ownEdit = nullptr;
  thread_.Run([&] {
    CadLook textOnly;
    textOnly.mainWindow = false;
    const CadWindows windows = win32_test::CreateCadWindows(textOnly);
    ownText = windows.text;
    ownEdit = windows.textEdit;
  });
  // Puts the foreign window in front, so taking the frontmost by title alone would pick the wrong
  // one. SWP_NOACTIVATE leaves the focus alone.
  SetWindowPos(other.window(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  EXPECT_EQ(channel_.FindCadTextWindow(), H(ownText));
  EXPECT_TRUE(channel_.SendToCommandLine(u"\x1b"));
  EXPECT_EQ(TypedInto(ownEdit), u"\x1b");
}

TEST_F(CommandLineChannelOnWindowsTest, RestoresAMinimisedCadBeforeBringingItToFront) {
  const CadWindows cad = Cad();
  thread_.Run([&] { ShowWindow(cad.main, SW_MINIMIZE); });
  ASSERT_TRUE(IsIconic(cad.main));
  // Set after minimising; the recorded wait then tells the order: minimised would mean that the
  // wait came before the restore.
  ui_.watched = cad.main;

  EXPECT_TRUE(channel_.BringCadToFront());
  ASSERT_EQ(ui_.waits.size(), 1u);
  EXPECT_EQ(ui_.waits[0].milliseconds, 100);
  EXPECT_FALSE(ui_.waits[0].mainMinimised) << "the wait comes after the restore";
  EXPECT_FALSE(IsIconic(cad.main));
  EXPECT_EQ(GetForegroundWindow(), cad.main);
}

TEST_F(CommandLineChannelOnWindowsTest, DoesNothingWithoutACad) {
  EXPECT_EQ(channel_.FindCadMainWindow(), kNoWindow);
  EXPECT_FALSE(channel_.SendToCommandLine(u"\x1b"));
  EXPECT_FALSE(channel_.BringCadToFront());

  // A CAD that closes leaves a stale handle behind, which fails the same way.
  const CadWindows cad = Cad();
  EXPECT_TRUE(channel_.BringCadToFront());
  thread_.Run([&] {
    // DestroyWindow works only from the thread that created the window, hence thread_.
    DestroyWindow(cad.main);
    DestroyWindow(cad.text);
  });
  // The channel still returns the handle it remembered, so the failures below come from using a
  // window that is gone, not from a missing handle.
  EXPECT_EQ(channel_.FindCadMainWindow(), H(cad.main));
  EXPECT_FALSE(channel_.SendToCommandLine(u"\x1b"));
  EXPECT_FALSE(channel_.BringCadToFront());
}

TEST_F(CommandLineChannelOnWindowsTest, StopsTypingIntoAHungCad) {
  // The CAD is another process, as the real one is: reading its windows' titles never waits for it.
  OtherCadProcess cad(L"--host-cad", win32_test::kCadMainTitle);
  ASSERT_NE(cad.window(), nullptr) << "the helper process did not show its main window";
  Win32WindowSystem impatient(200ms);
  CommandLineChannel channel(impatient, ui_);
  ASSERT_EQ(channel.FindCadMainWindow(), H(cad.window()));

  // Made before the message is posted, so the helper's signal cannot be missed; manual reset keeps
  // it set until it is waited for. PostMessageW returns without waiting for the CAD, and the wait
  // below makes sure that it hangs before anything is typed.
  HANDLE hanging = CreateEventW(nullptr, TRUE, FALSE, win32_test::kHangingEvent);
  PostMessageW(cad.window(), win32_test::kHangMessage, 1500, 0);
  ASSERT_EQ(WaitForSingleObject(hanging, 10000), WAIT_OBJECT_0);
  CloseHandle(hanging);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(channel.SendToCommandLine(u"\x1bID\r"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1200ms) << "waited for the hung CAD";

  // Once the CAD answers again: what was not taken in time may still arrive, nothing after it.
  DWORD_PTR ignored = 0;
  // WM_NULL does nothing, but its answer comes when the CAD handles messages again, so the edit is
  // read after the hang.
  SendMessageTimeoutW(cad.window(), WM_NULL, 0, 0, SMTO_BLOCK, 10000, &ignored);
  // Walks from the command line's window to its first child, on to that child's next sibling and
  // down to the sibling's first child, the edit.
  HWND edit = GetWindow(
      GetWindow(
          GetWindow(FindWindowExW(cad.window(), nullptr, nullptr, win32_test::kCommandLineTitle), GW_CHILD),
          GW_HWNDNEXT),
      GW_CHILD);
  ASSERT_NE(edit, nullptr);
  wchar_t typed[16] = L"";
  GetWindowTextW(edit, typed, 16);
  // Nothing or the lone Escape is accepted: I, D or CR would show that typing went on after the
  // first character timed out.
  EXPECT_TRUE(std::wstring(typed).empty() || std::wstring(typed) == L"\x1b")
      << wcslen(typed) << " characters arrived";
}

}  // namespace
}  // namespace kelvo
