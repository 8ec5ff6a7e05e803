/*
 * Builds windows shaped like the CAD's and runs them on a thread that tests can command.
 * WindowThread owns a hidden controller window; Run sends it work and waits, while Hang posts it a
 * sleep and returns once that sleep is about to begin. CreateCadWindows is meant to run inside
 * such work, because a window's messages go to the thread that created it. Characters that reach
 * an edit window are gathered in a map shared between threads under a mutex, where TypedInto reads
 * them.
 */
#include "test_windows.h"

#include <exception>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>

namespace kelvo::win32_test {
namespace {

constexpr UINT kRunWork = WM_APP + 1;
constexpr UINT kHang = WM_APP + 2;
constexpr wchar_t kControllerClass[] = L"KelvoTestController";
constexpr wchar_t kPlainChildClass[] = L"KelvoTestChild";
constexpr wchar_t kRecordingEditClass[] = L"KelvoTestEdit";

std::mutex typedMutex;
std::map<HWND, std::u16string> typed;

LRESULT CALLBACK RecordingEditProc(HWND h, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_CHAR) {
    std::u16string text;
    {
      // The lock covers the update and the copy only. SetWindowTextW sends a message back into
      // this procedure, so it runs on the copy, after the lock is released.
      std::lock_guard lock(typedMutex);
      text = typed[h] += static_cast<char16_t>(w);
    }
    SetWindowTextW(h, reinterpret_cast<const wchar_t*>(text.c_str()));
    return 0;
  }
  return DefWindowProcW(h, message, w, l);
}

LRESULT CALLBACK TopLevelProc(HWND h, UINT message, WPARAM w, LPARAM l) {
  if (message == kHangMessage) {
    // The event exists only if someone is waiting for the hang; without it the window still
    // sleeps. It is set before the sleep, since afterwards the waiter would learn of the hang too
    // late.
    if (HANDLE hanging = OpenEventW(EVENT_MODIFY_STATE, FALSE, kHangingEvent)) {
      SetEvent(hanging);
      CloseHandle(hanging);
    }
    Sleep(static_cast<DWORD>(w));
    return 0;
  }
  // A close request ends up here too, and the default handling destroys the window.
  return DefWindowProcW(h, message, w, l);
}

struct Work {
  const std::function<void()>* work;
  std::exception_ptr error;
};

LRESULT CALLBACK ControllerProc(HWND h, UINT message, WPARAM w, LPARAM l) {
  if (message == kRunWork) {
    auto* work = reinterpret_cast<Work*>(l);
    try {
      (*work->work)();
    } catch (...) {
      // An exception must not travel through the system's message dispatch, so it is kept in the
      // request and Run throws it again on the caller's thread.
      work->error = std::current_exception();
    }
    return 0;
  }
  if (message == kHang) {
    SetEvent(reinterpret_cast<HANDLE>(l));
    Sleep(static_cast<DWORD>(w));
    return 0;
  }
  return DefWindowProcW(h, message, w, l);
}

void EnsureClass(const wchar_t* name, WNDPROC proc) {
  static std::mutex mutex;
  static std::set<std::wstring> registered;
  std::lock_guard lock(mutex);
  // A class name can be registered only once in the process, so later calls return here. The
  // procedure given with the first call for a name therefore stays in force.
  if (!registered.insert(name).second) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = name;
  if (!RegisterClassExW(&wc)) throw std::runtime_error("RegisterClassExW failed");
}

HWND CreateChild(HWND parent, const wchar_t* className, const wchar_t* title) {
  // Making one side a std::wstring compares the characters; two plain pointers would compare
  // addresses.
  EnsureClass(className, className == std::wstring(kRecordingEditClass) ? RecordingEditProc : DefWindowProcW);
  HWND h = CreateWindowExW(0, className, title, WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  if (!h) throw std::runtime_error("CreateWindowExW failed for a child");
  // Siblings in the order of creation: the first created is the first child.
  SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return h;
}

}  // namespace

WindowThread::WindowThread() {
  ready_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Started in the body rather than in an initialiser: thread_ is declared before controller_ and
  // ready_, whose initialisers would otherwise run after Loop had begun.
  thread_ = std::thread([this] { Loop(); });
  WaitForSingleObject(ready_, INFINITE);
}

WindowThread::~WindowThread() {
  // PostQuitMessage acts on the queue of the calling thread, so it has to run over there. If the
  // thread is in a Hang, this waits until the sleep is over.
  Run([] { PostQuitMessage(0); });
  thread_.join();
  CloseHandle(ready_);
}

void WindowThread::Loop() {
  EnsureClass(kControllerClass, ControllerProc);
  // A message-only window is not listed among the top-level windows, so tests that enumerate them
  // do not meet it.
  controller_ = CreateWindowExW(0, kControllerClass, nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  SetEvent(ready_);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void WindowThread::Run(const std::function<void()>& work) {
  Work request{&work, nullptr};
  // SendMessageW returns only after the work has run, which is why the request can live on this
  // stack.
  SendMessageW(controller_, kRunWork, 0, reinterpret_cast<LPARAM>(&request));
  if (request.error) std::rethrow_exception(request.error);
}

void WindowThread::Hang(std::chrono::milliseconds time) {
  // Returns once the thread has stopped answering.
  HANDLE hanging = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  // Posted, not sent: a sent message would return only when the sleep had ended.
  PostMessageW(controller_, kHang, static_cast<WPARAM>(time.count()), reinterpret_cast<LPARAM>(hanging));
  WaitForSingleObject(hanging, INFINITE);
  CloseHandle(hanging);
}

HWND CreateTopLevel(const std::wstring& className, const std::wstring& title) {
  EnsureClass(className.c_str(), TopLevelProc);
  HWND h = CreateWindowExW(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 10, 10, 300, 200,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!h) throw std::runtime_error("CreateWindowExW failed for a top-level window");
  ShowWindow(h, SW_SHOWNOACTIVATE);
  SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return h;
}

CadWindows CreateCadWindows(const CadLook& look) {
  CadWindows cad;
  if (look.textWindow) {
    // The text window is made first because CreateTopLevel puts each new window on top, which
    // leaves the main window in front.
    cad.text = CreateTopLevel(look.textClass, look.textTitle);
    HWND frame = CreateChild(cad.text, kPlainChildClass, L"");
    cad.textEdit = CreateChild(frame, kRecordingEditClass, L"");
  }
  if (!look.mainWindow) return cad;
  cad.main = CreateTopLevel(look.mainClass, look.mainTitle);
  CreateChild(cad.main, kPlainChildClass, L"");  // the drawing area, before the docked bar
  if (look.commandLine) {
    cad.commandLine = CreateChild(cad.main, kPlainChildClass, kCommandLineTitle);
    CreateChild(cad.commandLine, kPlainChildClass, L"");  // the history pane
    HWND prompt = CreateChild(cad.commandLine, kPlainChildClass, L"");
    cad.commandEdit = CreateChild(prompt, kRecordingEditClass, L"");
  }
  return cad;
}

std::u16string TypedInto(HWND edit) {
  std::lock_guard lock(typedMutex);
  // Looked up with find, so that asking about a window that got no characters adds no entry and
  // gives an empty text.
  auto it = typed.find(edit);
  return it == typed.end() ? std::u16string() : it->second;
}

}  // namespace kelvo::win32_test
