#include "gui/window_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace kelvo {
namespace {

constexpr int kPixelSize = 12;

QFont Font(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(kPixelSize);
  return font;
}

// A family that the font database does not have is matched to another one: only the one asked
// for, by any of its names (Windows names a font in the system's language too), is installed.
// The database learns a family's other names (under a Japanese locale IPAGothic is listed as
// IPAゴシック) when a font of the family is first looked up.
bool Installed(const QString& family) {
  QFontInfo(Font({family})).family();
  return QFontDatabase::hasFamily(family);
}

// The lowest pixel row that the character, drawn on its baseline in black on white, darkens by at
// least half a black pixel in all; -1 when it darkens none so much. Counting a row's ink, not
// single dark pixels, finds a small dot that smoothing has spread over light grey pixels.
int LowestInkRow(const QFont& font, QChar c) {
  const QFontMetrics metrics(font);
  QImage image(metrics.maxWidth() + 8, metrics.height() + 8, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPoint(4, 4 + metrics.ascent()), QString(c));
  painter.end();
  for (int y = image.height() - 1; y >= 0; --y) {
    int ink = 0;
    for (int x = 0; x < image.width(); ++x) ink += 255 - qGray(image.pixel(x, y));
    if (ink >= 128) return y;
  }
  return -1;
}

}  // namespace

bool DotAndCommaDiffer(const QFont& font) {
  const int dot = LowestInkRow(font, u'.');
  return dot >= 0 && LowestInkRow(font, u',') >= dot + 2;
}

QFont ChooseFont(const QStringList& named, const QStringList& substitutes, const QStringList& fallbacks) {
  for (const QString& family : named)
    if (Installed(family)) return Font(named + fallbacks);
  for (const QString& family : substitutes)
    if (Installed(family) && DotAndCommaDiffer(Font({family}))) return Font(QStringList{family} + fallbacks);
  return Font(fallbacks);
}

// Chosen once: every window and grid takes the same.
QFont WindowFont() {
  static const QFont font = ChooseFont({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic")},
                                       {QStringLiteral("IPAPGothic"), QStringLiteral("DejaVu Sans")},
                                       {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
  return font;
}

// Fixed pitch and half a character 6 pixels wide, as the system's font: the digits of a column line
// up and a coordinate such as -34560.125 fits the column's 71 pixels (DejaVu Sans Mono's 7 do not).
QFont GridFont() {
  static const QFont font = ChooseFont({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic")},
                                       {QStringLiteral("IPAGothic"), QStringLiteral("M PLUS 1 Code")},
                                       {QStringLiteral("IPAGothic")});
  return font;
}

}  // namespace kelvo
