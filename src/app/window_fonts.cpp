/*
 * Builds both window fonts through one helper, so that they share a pixel size and differ only in
 * their family lists, which Qt takes in order of preference.
 */
#include "app/window_fonts.h"

#include <QStringList>

namespace kelvo {
namespace {

QFont Font(const QStringList& families) {
  QFont font;
  font.setFamilies(families);
  font.setPixelSize(12);
  return font;
}

}  // namespace

QFont WindowFont() {
  return Font({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
               QStringLiteral("IPAGothic")});
}

QFont GridFont() {
  return Font({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic")});
}

}  // namespace kelvo
