#pragma once
// The window's Japanese fonts, by the names Windows knows them. Where those are missing, the
// stand-ins are chosen by looking: the first candidate whose "." and "," differ as drawn at the
// window's size (a decimal point must not read as a comma in a coordinate), with the IPA fonts
// (Debian: fonts-ipafont-gothic) behind it for the Japanese characters, so that no caption is
// drawn as boxes. The grids' candidates are IPA Gothic and M+ 1 Code (fonts-mplus).

#include <QFont>
#include <QStringList>

namespace kelvo {

QFont WindowFont();  // ＭＳ Ｐゴシック, 12 pixels: captions and edits
QFont GridFont();    // ＭＳ ゴシック, 12 pixels: the grids (fixed pitch)

// True when the font draws "," reaching at least two pixel rows lower than "." (its tail below
// the baseline), as rendered at the font's own size.
bool DotAndCommaDiffer(const QFont& font);

// The named font when it is installed; else the first of `substitutes` that is installed and
// passes DotAndCommaDiffer, followed by `fallbacks` for the characters it lacks; else the
// fallbacks alone. 12 pixels high.
QFont ChooseFont(const QStringList& named, const QStringList& substitutes, const QStringList& fallbacks);

}  // namespace kelvo
