// The window tests run without a display: the offscreen platform is chosen before the
// application object exists, unless one was chosen from outside (QT_QPA_PLATFORM, or "-platform
// windows" on the command line, which Qt reads first), and every test shares that one application.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("IJKelvo 2023.1.25 for IJCAD 2022 STD"));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
