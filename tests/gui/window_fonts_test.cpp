// Where the system's fonts are missing, the window's stand-ins draw a decimal point that does not
// read as a comma at the window's 12 pixels. These run on every platform the window tests run on,
// under wine too, where the fonts and their rendering are Windows'.

#include "gui/window_fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "form_fixture.h"

namespace kelvo {
namespace {

TEST(WindowFonts, TheDecimalPointDoesNotReadAsAComma) {
  for (const QFont& font : {GridFont(), WindowFont()}) {
    SCOPED_TRACE(QFontInfo(font).family().toStdString());
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_TRUE(DotAndCommaDiffer(font));
  }
}

TEST(WindowFonts, ASubstituteThatDrawsThemAlikeIsPassedOver) {
  // A font without the two characters' glyphs would draw both as the same box.
  const QFont chosen = ChooseFont(
      {QStringLiteral("No Such Font Anywhere")},
      {QStringLiteral("No Such Font Either"), QStringLiteral("IPAGothic"), QStringLiteral("M PLUS 1 Code")},
      {QStringLiteral("IPAGothic")});
  EXPECT_TRUE(DotAndCommaDiffer(chosen));
  EXPECT_NE(chosen.families().front(), QStringLiteral("No Such Font Either"));
  EXPECT_EQ(chosen.families().back(), QStringLiteral("IPAGothic"));  // behind it, for Japanese
}

TEST(WindowFonts, TheNamedFontIsKeptWhereItIsInstalled) {
  const QFont chosen = ChooseFont({QStringLiteral("IPAGothic")}, {QStringLiteral("M PLUS 1 Code")},
                                  {QStringLiteral("IPAGothic")});
  EXPECT_EQ(chosen.families().front(), QStringLiteral("IPAGothic"));
}

TEST_F(FormTest, TheGridsDrawInTheChosenFont) {
  TForm1& f = Start();
  for (StringGrid* grid : {f.StringGrid1, f.StringGrid2, f.StringGrid3, f.StringGrid4})
    EXPECT_EQ(grid->font().families(), GridFont().families()) << grid->objectName().toStdString();
}

}  // namespace
}  // namespace kelvo
