#pragma once
// The window's Japanese fonts, by the names Windows knows them, with the IPA fonts as the
// stand-ins where those are missing (Debian: fonts-ipafont-gothic), so that no caption is drawn
// as boxes.

#include <QFont>

namespace kelvo {

QFont WindowFont();  // ＭＳ Ｐゴシック, 12 pixels: captions and edits
QFont GridFont();    // ＭＳ ゴシック, 12 pixels: the grids (fixed pitch)

}  // namespace kelvo
