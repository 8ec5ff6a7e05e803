#!/usr/bin/env bash
# Draws Kelvo's program icon from its SVG sources in src/app/icon: the PNG files the window
# takes its icon from (a Qt resource) and kelvo.ico, which the Windows programs carry. The
# results are committed; run this again only after editing an SVG file.
#   kelvo.svg        the icon at 32 pixels and more
#   kelvo-small.svg  the same marks on whole pixels, for 16 and 24 pixels
set -euo pipefail
cd "$(dirname "$0")/../src/app/icon"

# shellcheck source=setup.sh
source ../../../scripts/setup.sh
kelvo_install librsvg2-bin icoutils optipng

pngs=()
for size in 16 24 32 48 64 256; do
  source_svg=kelvo.svg
  [ "$size" -le 24 ] && source_svg=kelvo-small.svg
  rsvg-convert -w "$size" -h "$size" "$source_svg" -o "kelvo-$size.png"
  optipng -quiet -o7 -strip all "kelvo-$size.png"
  pngs+=("kelvo-$size.png")
done
# Every size as a bitmap but 256 pixels, which Windows reads as PNG.
icotool -c -o kelvo.ico "${pngs[@]:0:5}" -r kelvo-256.png
ls -l kelvo.ico "${pngs[@]}"
