#pragma once
// Real top-level windows for the tests, laid out as the CAD lays out its own: the main window with
// the docked command line, the text window, each with the edit window that takes the typed
// characters. The windows belong to a thread of their own that handles their messages, as the
// CAD's windows belong to the CAD.

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace kelvo::win32_test {

inline constexpr wchar_t kCadMainClass[] = L"Afx:00400000:8:00010003:00000000:00000000";
inline constexpr wchar_t kCadTextClass[] = L"Afx:00400000:b:00010003:00000006:00000000";
inline constexpr wchar_t kOtherAfxClass[] = L"Afx:00400000:0:00010003:00000000:00000000";
inline constexpr wchar_t kCadMainTitle[] = L"IJCAD 2023 - [Drawing1.dwg]";
inline constexpr wchar_t kCadTextTitle[] = L"IJCAD テキスト ウィンドウ - Drawing1.dwg";
inline constexpr wchar_t kCommandLineTitle[] = L"コマンド ライン";

class WindowThread {
 public:
  WindowThread();
  ~WindowThread();  // ends the thread; its windows go with it
  WindowThread(const WindowThread&) = delete;
  WindowThread& operator=(const WindowThread&) = delete;

  // Runs the work on the window thread and waits for it (windows are created and destroyed there).
  void Run(const std::function<void()>& work);
  // The thread stops handling messages for a while, as a hung program does; returns when it has.
  void Hang(std::chrono::milliseconds time);

 private:
  void Loop();
  std::thread thread_;
  HWND controller_ = nullptr;
  HANDLE ready_ = nullptr;
};

// Posted to a CAD main window made here: its thread stops answering for wParam milliseconds, after
// setting the event named kHangingEvent.
inline constexpr UINT kHangMessage = WM_APP + 7;
inline constexpr wchar_t kHangingEvent[] = L"Local\\KelvoTestCadHanging";

struct CadLook {
  std::wstring mainTitle = kCadMainTitle;
  std::wstring mainClass = kCadMainClass;
  std::wstring textTitle = kCadTextTitle;
  std::wstring textClass = kCadTextClass;
  bool mainWindow = true;
  bool commandLine = true;  // the docked command line
  bool textWindow = true;
};

struct CadWindows {
  HWND main = nullptr;
  HWND commandLine = nullptr;  // child of main, titled "コマンド ライン"
  HWND commandEdit = nullptr;  // commandLine: first child, its next sibling, that one's first child
  HWND text = nullptr;         // the text window, top-level
  HWND textEdit = nullptr;     // text: first child's first child
};

// Call on a window thread. The main window comes to the front of the top-level windows.
CadWindows CreateCadWindows(const CadLook& look = {});
// A plain top-level window of the given class (registered on first use), shown without activation.
HWND CreateTopLevel(const std::wstring& className, const std::wstring& title);

// What the recording edit window has received through WM_CHAR, in order. The edit window also
// shows it as its title, so that a test can read it from another process.
std::u16string TypedInto(HWND edit);

}  // namespace kelvo::win32_test
