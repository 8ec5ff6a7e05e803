// The test program of the Windows backends. Besides running the tests it plays two helpers:
//   --register-test-progids   registers the test automation server's ProgIDs under HKCR
//   --host-cad-text-window    a second CAD process: shows a CAD text window until closed

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "test_server.h"
#include "test_windows.h"

namespace {

int HostCadTextWindow() {
  kelvo::win32_test::CadLook look;
  look.mainWindow = false;
  const kelvo::win32_test::CadWindows cad = kelvo::win32_test::CreateCadWindows(look);
  // Never outlive a test run that forgot to close the window.
  SetTimer(nullptr, 0, 60000, nullptr);
  MSG msg;
  while (IsWindow(cad.text) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--host-cad-text-window") == 0) return HostCadTextWindow();
  if (argc == 2 && std::strcmp(argv[1], "--register-test-progids") == 0)
    return kelvo::win32_test::RegisterTestProgIds() ? 0 : 1;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
