// Kelvo's start on a machine without the real programs: both stand-ins run, registered where
// Kelvo looks for them, with their windows open on the files named on the command line.

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "gui/standins_startup.h"
#include "platform/automation.h"

namespace kelvo {
namespace {

QStringList VisibleTitles() {
  QStringList titles;
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) titles << w->windowTitle();
  return titles;
}

TEST(StandinStartup, BothProgramsRunWithTheirWindowsOnTheNamedFiles) {
#ifdef _WIN32
  // On Windows the real CAD and spreadsheet run: Kelvo starts no stand-ins there.
  GTEST_SKIP() << "Kelvo starts no stand-ins on Windows";
#endif
  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  {
    const auto standins =
        StartStandins(windows, automation,
                      {QStringLiteral("kelvo"), QStringLiteral("--drawing"),
                       QStringLiteral(KELVO_SOURCE_DIR "/data/samples/site.dxf"),
                       QStringLiteral("--sheet=" KELVO_SOURCE_DIR "/data/samples/points.csv")});
    ASSERT_NE(standins, nullptr);
    EXPECT_TRUE(automation.IsRunning(u"Gcad.Application"));
    EXPECT_TRUE(automation.IsRunning(u"Excel.Application"));
    const QStringList titles = VisibleTitles();
    EXPECT_TRUE(titles.contains(QStringLiteral("IJCAD 2023 - [site.dxf]")))
        << titles.join(u',').toStdString();
    EXPECT_TRUE(titles.contains(QStringLiteral("Microsoft Excel - points.csv")))
        << titles.join(u',').toStdString();

    // What Kelvo finds on the desktop: the CAD's main window under the drawing's name.
    bool found = false;
    for (WindowHandle w : windows.TopLevelWindows())
      found |= windows.WindowText(w, 255) == u"IJCAD 2023 - [site.dxf]";
    EXPECT_TRUE(found);
    AutoObjectPtr document = automation.GetActiveObject(u"Gcad.Application")->GetObject(u"ActiveDocument");
    EXPECT_EQ(document->Get(u"Name").AsText(), u"site.dxf");
  }
  // Closed with the program: nothing is left running.
  EXPECT_FALSE(automation.IsRunning(u"Gcad.Application"));
  EXPECT_FALSE(automation.IsRunning(u"Excel.Application"));
  EXPECT_TRUE(windows.TopLevelWindows().empty());
}

}  // namespace
}  // namespace kelvo
