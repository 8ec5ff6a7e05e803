#pragma once
// The window calls on the desktop of the running system, over user32.

#include <chrono>

#include "platform/window_system.h"

namespace kelvo {

class Win32WindowSystem : public WindowSystem {
 public:
  // How long one typed character may wait for a busy window: a hung CAD gives up the typing
  // instead of freezing Kelvo with it.
  static constexpr std::chrono::milliseconds kCharDeliveryBound{5000};

  explicit Win32WindowSystem(std::chrono::milliseconds charDeliveryBound = kCharDeliveryBound)
      : charDeliveryBound_(charDeliveryBound) {}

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
  std::chrono::milliseconds charDeliveryBound_;
};

}  // namespace kelvo
