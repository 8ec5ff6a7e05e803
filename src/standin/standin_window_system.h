#pragma once
// The desktop of this machine as the stand-ins see it: top-level windows with titles, classes,
// process ids and children, in front-to-back order. The stand-in CAD and spreadsheet register
// their windows here with the titles, classes and child layout of the real programs.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/window_system.h"

namespace kelvo::standin {

// Where the stand-ins run as programs of a real desktop, every window they register exists there
// too: the backing makes it, and its handle is the real window's, so that what the stand-ins
// report (the CAD's HWND, the spreadsheet's Hwnd) names the window another program finds.
class DesktopBacking {
 public:
  virtual ~DesktopBacking() = default;
  virtual WindowHandle Create(const std::u16string& title, const std::u16string& className,
                              WindowHandle parent) = 0;
  virtual void Destroy(WindowHandle w) = 0;
  virtual void SetTitle(WindowHandle w, const std::u16string& title) = 0;
};

class StandinWindowSystem : public WindowSystem {
 public:
  using CharHandler = std::function<void(char16_t)>;

  // A new top-level window goes to the front; a child goes after its parent's other children.
  WindowHandle CreateWindow(std::u16string title, std::u16string className, uint32_t processId,
                            WindowHandle parent = kNoWindow, CharHandler onChar = {});
  void DestroyWindow(WindowHandle w);  // and its children
  void SetTitle(WindowHandle w, std::u16string title);
  void SetMinimised(WindowHandle w, bool minimised);
  // Set before the first window is created; nullptr: the windows exist here only.
  void SetBacking(DesktopBacking* backing) { backing_ = backing; }
  WindowHandle foreground() const { return foreground_; }

  // What happened, in order: "restore", "foreground", "char" with the window and the character.
  struct Event {
    std::u16string what;
    WindowHandle window;
    char16_t character = 0;
  };
  const std::vector<Event>& events() const { return events_; }
  void ClearEvents() { events_.clear(); }
  // Called for every event as it happens (tests interleave it with the UI host's record).
  std::function<void(const Event&)> onEvent;

  std::vector<WindowHandle> TopLevelWindows() override;
  std::u16string WindowText(WindowHandle w, int maxCount) override;
  std::u16string ClassName(WindowHandle w, int maxCount) override;
  WindowHandle FirstChild(WindowHandle w) override;
  WindowHandle NextSibling(WindowHandle w) override;
  WindowHandle FindChildByTitle(WindowHandle parent, std::u16string_view title) override;
  WindowHandle FindTopLevelByClass(std::u16string_view className) override;
  bool IsWindow(WindowHandle w) override;
  bool IsMinimised(WindowHandle w) override;
  void Restore(WindowHandle w) override;
  bool SetForeground(WindowHandle w) override;
  uint32_t ProcessId(WindowHandle w) override;
  bool SendChar(WindowHandle w, char16_t c) override;

 private:
  struct Window {
    std::u16string title;
    std::u16string className;
    uint32_t processId = 0;
    WindowHandle parent = kNoWindow;
    bool minimised = false;
    CharHandler onChar;
    std::vector<WindowHandle> children;
  };
  const std::vector<WindowHandle>& SiblingsOf(WindowHandle w) const;
  void Record(Event e);

  std::map<WindowHandle, Window> windows_;
  std::vector<WindowHandle> topLevel_;  // front to back
  WindowHandle next_ = 0x1000;
  DesktopBacking* backing_ = nullptr;
  WindowHandle foreground_ = kNoWindow;
  std::vector<Event> events_;
};

}  // namespace kelvo::standin
