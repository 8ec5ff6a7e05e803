#pragma once
// The window's connection to the running spreadsheet. EXcelHandle 0 means not attached.

#include "platform/automation.h"
#include "platform/window_system.h"

namespace kelvo {

struct ExcelConnection {
  WindowHandle EXcelHandle = kNoWindow;
  AutoObjectPtr MSExcel;
  AutoObjectPtr WorkBook;
  AutoObjectPtr WorkSheet;

  // Released in this order when the window is destroyed.
  void Release() {
    WorkSheet.reset();
    WorkBook.reset();
    MSExcel.reset();
  }
};

}  // namespace kelvo
