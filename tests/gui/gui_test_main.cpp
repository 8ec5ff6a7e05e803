// The window tests run without a display: the offscreen platform is chosen before the
// application object exists, and every test shares that one application.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("IJKelvo 2023.1.25 for IJCAD 2022 STD"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
