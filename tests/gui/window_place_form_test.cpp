// A window stored off the screen, or mostly off it, starts on the screen at its fixed size.

#include <QGuiApplication>
#include <QScreen>

#include "form_fixture.h"
#include "settings/window_place.h"

namespace kelvo {
namespace {

TEST_F(FormTest, AWindowStoredOffTheScreenStartsOnItAtItsFixedSize) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* what;
    QPoint stored;
  };
  for (const Case& c : {Case{"beyond the right edge", {screen.right() + 5000, screen.top() + 20}},
                        Case{"all but 120 pixels off", {screen.right() - 120, screen.top() + 20}},
                        Case{"above the top", {screen.left() + 10, screen.top() - 300}}}) {
    SCOPED_TRACE(c.what);
    WriteSettings("[Form]\r\nLeft=" + std::to_string(c.stored.x()) +
                  "\r\nTop=" + std::to_string(c.stored.y()) + "\r\n");
    TForm1& f = Start();
    EXPECT_EQ(f.size(), QSize(391, 464));
    const QRect placed(f.pos(), QSize(f.width() + kFrameWidthAllowance, f.height() + kFrameHeightAllowance));
    EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
    Stop();
  }

  // A place half on the screen is the person's choice and stays.
  const QPoint partly(screen.right() - 300, screen.top() + 20);
  WriteSettings("[Form]\r\nLeft=" + std::to_string(partly.x()) + "\r\nTop=" + std::to_string(partly.y()) +
                "\r\n");
  EXPECT_EQ(Start().pos(), partly);
}

}  // namespace
}  // namespace kelvo
