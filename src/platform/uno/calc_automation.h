#pragma once
// LibreOffice Calc in the place of the spreadsheet: the running-object table and the desktop as
// the spreadsheet operations see them, with the spreadsheet's ProgID and main window answered by
// an office listening on Kelvo's pipe, and every other program left to the backend underneath
// (the stand-in CAD).
//
//   auto office = std::make_shared<uno::CalcOffice>("kelvo_calc_1000");
//   uno::CalcAutomation automation(office, standinAutomation);
//   uno::CalcWindowSystem windows(office, standinWindows);

#include <memory>

#include "platform/automation.h"
#include "platform/window_system.h"

namespace kelvo::uno {

class CalcOffice;

// The handle the office's spreadsheet window goes by; the office's own frame brings it forward.
inline constexpr WindowHandle kCalcWindow = 0xCA1C0001;

class CalcAutomation : public Automation {
 public:
  CalcAutomation(std::shared_ptr<CalcOffice> office, Automation& others);
  // The spreadsheet's ProgID is running while an office answers on the pipe.
  bool IsRunning(std::u16string_view progId) override;
  AutoObjectPtr GetActiveObject(std::u16string_view progId) override;

 private:
  std::shared_ptr<CalcOffice> office_;
  Automation& others_;
};

class CalcWindowSystem : public WindowSystem {
 public:
  CalcWindowSystem(std::shared_ptr<CalcOffice> office, WindowSystem& others);

  // The spreadsheet's window class finds kCalcWindow while an office answers on the pipe.
  WindowHandle FindTopLevelByClass(std::u16string_view className) override;
  bool IsWindow(WindowHandle w) override;
  bool IsMinimised(WindowHandle w) override;
  void Restore(WindowHandle w) override;
  bool SetForeground(WindowHandle w) override;
  std::u16string WindowText(WindowHandle w, int maxCount) override;
  std::u16string ClassName(WindowHandle w, int maxCount) override;

  std::vector<WindowHandle> TopLevelWindows() override { return others_.TopLevelWindows(); }
  WindowHandle FirstChild(WindowHandle w) override {
    return w == kCalcWindow ? kNoWindow : others_.FirstChild(w);
  }
  WindowHandle NextSibling(WindowHandle w) override {
    return w == kCalcWindow ? kNoWindow : others_.NextSibling(w);
  }
  WindowHandle FindChildByTitle(WindowHandle parent, std::u16string_view title) override {
    return parent == kCalcWindow ? kNoWindow : others_.FindChildByTitle(parent, title);
  }
  uint32_t ProcessId(WindowHandle w) override { return w == kCalcWindow ? 0 : others_.ProcessId(w); }
  bool SendChar(WindowHandle w, char16_t c) override {
    return w == kCalcWindow ? false : others_.SendChar(w, c);
  }

 private:
  std::shared_ptr<CalcOffice> office_;
  WindowSystem& others_;
};

}  // namespace kelvo::uno
