#pragma once
// The window calls the system makes on other programs' windows (top-level enumeration, titles,
// classes, the child path to the CAD's command line, typing by WM_CHAR).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

using WindowHandle = std::uintptr_t;  // 0 is no window
constexpr WindowHandle kNoWindow = 0;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // All top-level windows in the system's order, front to back.
  virtual std::vector<WindowHandle> TopLevelWindows() = 0;
  // Title and class name read into a buffer of maxCount characters: at most maxCount - 1 come back.
  virtual std::u16string WindowText(WindowHandle w, int maxCount) = 0;
  virtual std::u16string ClassName(WindowHandle w, int maxCount) = 0;
  virtual WindowHandle FirstChild(WindowHandle w) = 0;   // GW_CHILD
  virtual WindowHandle NextSibling(WindowHandle w) = 0;  // GW_HWNDNEXT
  // The first child of parent whose title is exactly title, of any class; parent 0 searches the
  // top-level windows.
  virtual WindowHandle FindChildByTitle(WindowHandle parent, std::u16string_view title) = 0;
  // The first top-level window of the class, of any title.
  virtual WindowHandle FindTopLevelByClass(std::u16string_view className) = 0;
  virtual bool IsWindow(WindowHandle w) = 0;
  virtual bool IsMinimised(WindowHandle w) = 0;
  virtual void Restore(WindowHandle w) = 0;  // OpenIcon
  virtual bool SetForeground(WindowHandle w) = 0;
  virtual uint32_t ProcessId(WindowHandle w) = 0;
  // One WM_CHAR, delivered synchronously: returns when the window has handled it. False when the
  // window is gone, or did not handle the character within the backend's bound (a hung program
  // must not hang Kelvo with it).
  virtual bool SendChar(WindowHandle w, char16_t c) = 0;
};

}  // namespace kelvo
