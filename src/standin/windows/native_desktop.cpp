#include "standin/windows/native_desktop.h"

#include <stdexcept>
#include <vector>

#include "platform/win32/wide_text.h"

namespace kelvo::standin::windows {
namespace {

// The window procedures are static and reach the object through this pointer, so one NativeDesktop
// can be active at a time.
NativeDesktop* desktop = nullptr;

constexpr char16_t kCommandLineTitle[] = u"コマンド ライン";
constexpr int kCommandLineHeight = 64;
constexpr int kHistoryHeight = 38;

HWND ToHwnd(WindowHandle w) {
  return reinterpret_cast<HWND>(w);
}

std::u16string TitleOf(HWND w) {
  wchar_t buffer[256] = {};
  const int length = GetWindowTextW(w, buffer, 256);
  return win32::FromWide(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

std::vector<HWND> ChildrenOf(HWND w) {
  std::vector<HWND> children;
  for (HWND c = GetWindow(w, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  return children;
}

// Windows registers these classes itself, so EnsureClass must not register them with FrameProc.
bool IsSystemClass(const std::u16string& className) {
  return className == u"Edit" || className == u"Static";
}

}  // namespace

NativeDesktop::NativeDesktop(StandinWindowSystem& windows) : windows_(windows) {
  desktop = this;
  windows_.SetBacking(this);
}

NativeDesktop::~NativeDesktop() {
  windows_.SetBacking(nullptr);
  desktop = nullptr;
}

void NativeDesktop::EnsureClass(const std::u16string& className) {
  if (IsSystemClass(className) || !classes_.insert(className).second) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = win32::Wide(className);
  if (!RegisterClassExW(&wc)) throw std::runtime_error("RegisterClassExW failed");
}

WindowHandle NativeDesktop::Create(const std::u16string& title, const std::u16string& className,
                                   WindowHandle parent) {
  EnsureClass(className);
  const HWND parentHwnd = ToHwnd(parent);
  // Children are visible at once; a top-level window stays hidden until someone shows it.
  DWORD style = parent == kNoWindow ? WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN
                                    : WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  DWORD extended = 0;
  if (className == u"Edit") {
    style |= ES_AUTOHSCROLL;
    extended = WS_EX_CLIENTEDGE;
  }
  const HWND h =
      CreateWindowExW(extended, win32::Wide(className), win32::Wide(title), style, CW_USEDEFAULT,
                      CW_USEDEFAULT, parent == kNoWindow ? 900 : 100, parent == kNoWindow ? 700 : 20,
                      parentHwnd, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!h) throw std::runtime_error("CreateWindowExW failed");
  if (className == u"Edit") {
    // A new edit starts with the procedure of the system class, so one editProc_ serves all of
    // them.
    editProc_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NativeDesktop::EditProc)));
  }
  // Added after creation, so FrameProc ignores size messages sent while the window is being made.
  made_.insert(h);
  if (parent != kNoWindow) {
    // Children in the order of creation: the first made is the first child.
    SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    LayOut(parentHwnd);
  }
  return reinterpret_cast<WindowHandle>(h);
}

void NativeDesktop::Destroy(WindowHandle w) {
  const HWND h = ToHwnd(w);
  made_.erase(h);
  if (IsWindow(h)) DestroyWindow(h);
}

void NativeDesktop::SetTitle(WindowHandle w, const std::u16string& title) {
  SetWindowTextW(ToHwnd(w), win32::Wide(title));
}

void NativeDesktop::Host(HWND host, HWND content) {
  SetParent(content, host);
  LayOut(host);
}

// Docks the command line at the bottom and gives the other children the space above. For a client
// area of 800 by 600 the command line gets y 536 and height 64, the rest 0 to 536. Inside the
// command line the first child gets height 38 and the next one the remaining 26, both 796 wide at
// x 2.
void NativeDesktop::LayOut(HWND w) {
  RECT area{};
  GetClientRect(w, &area);
  const std::vector<HWND> children = ChildrenOf(w);
  const bool isCommandLine = TitleOf(w) == kCommandLineTitle;
  int bottom = area.bottom;
  int top = area.top;
  // Runs before the other children are placed, as they need the final bottom even when they come
  // first in order.
  for (HWND c : children) {
    if (!isCommandLine && TitleOf(c) == kCommandLineTitle) {
      bottom -= kCommandLineHeight;
      MoveWindow(c, 0, bottom, area.right, kCommandLineHeight, TRUE);
    }
  }
  for (size_t i = 0; i < children.size(); ++i) {
    HWND c = children[i];
    if (!isCommandLine && TitleOf(c) == kCommandLineTitle) continue;
    if (isCommandLine && i == 0) {
      MoveWindow(c, 2, 0, area.right - 4, kHistoryHeight, TRUE);
      top = kHistoryHeight;
      continue;
    }
    MoveWindow(c, isCommandLine ? 2 : 0, top, area.right - (isCommandLine ? 4 : 0), bottom - top, TRUE);
  }
  // Hosted windows made elsewhere are sized but keep their own inner layout.
  for (HWND c : children)
    if (made_.count(c)) LayOut(c);
}

LRESULT CALLBACK NativeDesktop::FrameProc(HWND h, UINT message, WPARAM w, LPARAM l) {
  switch (message) {
    case WM_SIZE:
      if (desktop && desktop->made_.count(h)) desktop->LayOut(h);
      return 0;
    case WM_CLOSE:
      // The default handling would destroy the window; here the callback decides what closing
      // does.
      if (desktop && desktop->onClose) desktop->onClose(h);
      return 0;
    default:
      return DefWindowProcW(h, message, w, l);
  }
}

LRESULT CALLBACK NativeDesktop::EditProc(HWND h, UINT message, WPARAM w, LPARAM l) {
  if (!desktop) return DefWindowProcW(h, message, w, l);
  const WNDPROC original = desktop->editProc_;
  if (message == WM_CHAR) {
    const auto c = static_cast<char16_t>(w);
    // The command line takes the character; the edit shows the input until it ends.
    desktop->windows_.SendChar(reinterpret_cast<WindowHandle>(h), c);
    // Handling the character may have destroyed this edit, and its handle must not be used then.
    if (!IsWindow(h)) return 0;
    if (c == u'\r' || c == u'\n' || c == u'\x1b' || c == u' ') {
      // Enter, line feed, Escape and space end the input: the edit is emptied and does not get the
      // character, while others fall through and appear in it.
      SetWindowTextW(h, L"");
      return 0;
    }
  }
  return CallWindowProcW(original, h, message, w, l);
}

}  // namespace kelvo::standin::windows
