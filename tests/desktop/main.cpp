// The Windows programs together under wine: the stand-ins as processes of their own, spoken to
// through the system's windows and COM.

#include <windows.h>

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  // Kelvo's window, where a test drives it, runs in this process on the thread of its calls.
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
