// The test program of the Windows backends. Besides running the tests it plays two helpers:
//   --register-test-progids   registers the test automation server's ProgIDs under HKCR
//   --host-cad                another CAD process: shows the CAD's windows until its main window
//                             is closed
//   --host-cad-text-window    another CAD process with only a text window, until that is closed
//   --start-desktop           makes one window and ends: under wine this starts the desktop's own
//                             processes, which outlive it (started by a test, they would keep the
//                             test's output open)

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "test_server.h"
#include "test_windows.h"

namespace {

int HostCad(bool mainWindow) {
  kelvo::win32_test::CadLook look;
  look.mainWindow = mainWindow;
  const kelvo::win32_test::CadWindows cad = kelvo::win32_test::CreateCadWindows(look);
  const HWND closing = mainWindow ? cad.main : cad.text;
  // Never outlive a test run that forgot to close the window.
  SetTimer(nullptr, 0, 60000, nullptr);
  MSG msg;
  while (IsWindow(closing) && GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (msg.message == WM_TIMER && msg.hwnd == nullptr) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--host-cad") == 0) return HostCad(true);
  if (argc == 2 && std::strcmp(argv[1], "--host-cad-text-window") == 0) return HostCad(false);
  if (argc == 2 && std::strcmp(argv[1], "--start-desktop") == 0)
    return DestroyWindow(kelvo::win32_test::CreateTopLevel(L"KelvoTestDesktop", L"Kelvo")) ? 0 : 1;
  if (argc == 2 && std::strcmp(argv[1], "--register-test-progids") == 0)
    return kelvo::win32_test::RegisterTestProgIds() ? 0 : 1;
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
