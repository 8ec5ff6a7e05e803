#pragma once
// The stand-in desktop's windows as real windows of this program: each window the stand-in CAD or
// spreadsheet registers is made with its title and class (the edit windows are the system's edit
// control, whose typed characters go to the stand-in's command line), children in the order they
// were registered, as the real programs lay theirs out. A top-level window docks its command line
// at the bottom; its other children, and a viewer window hosted in one of them, fill the rest.

#include <windows.h>
// The stand-in desktop has a CreateWindow of its own.
#undef CreateWindow

#include <functional>
#include <set>
#include <string>

#include "standin/standin_window_system.h"

namespace kelvo::standin::windows {

class NativeDesktop : public DesktopBacking {
 public:
  // Becomes the backing of the stand-in desktop; one per program.
  explicit NativeDesktop(StandinWindowSystem& windows);
  ~NativeDesktop() override;
  NativeDesktop(const NativeDesktop&) = delete;
  NativeDesktop& operator=(const NativeDesktop&) = delete;

  WindowHandle Create(const std::u16string& title, const std::u16string& className,
                      WindowHandle parent) override;
  void Destroy(WindowHandle w) override;
  void SetTitle(WindowHandle w, const std::u16string& title) override;

  // Puts a window of another framework (the viewer) into `host`, filling it.
  void Host(HWND host, HWND content);
  // The person pressed a top-level window's close button; the window stays until the program
  // ends the stand-in. Without a handler the button does nothing.
  std::function<void(HWND window)> onClose;

 private:
  static LRESULT CALLBACK FrameProc(HWND h, UINT message, WPARAM w, LPARAM l);
  static LRESULT CALLBACK EditProc(HWND h, UINT message, WPARAM w, LPARAM l);
  void EnsureClass(const std::u16string& className);
  void LayOut(HWND w);

  StandinWindowSystem& windows_;
  std::set<HWND> made_;
  std::set<std::u16string> classes_;
  WNDPROC editProc_ = nullptr;
};

}  // namespace kelvo::standin::windows
