#!/usr/bin/env bash
# Kelvo for Windows under wine for a person to play by hand: kelvo.exe beside the stand-in CAD (on
# the sample drawing) and the stand-in spreadsheet (on the sample sheet), each a program of its
# own, in a wine prefix of their own, as on a Japanese Windows (code page 932). Ends when Kelvo's
# window is closed; the stand-ins end with it. Builds what is missing first.
#   scripts/windows-desktop.sh [--drawing FILE.dxf] [--sheet FILE.csv] [BUILD_FOLDER]
# Needs an X display (DISPLAY); the folder defaults to build-win32, the prefix is FOLDER/desktop.
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
kelvo_wine_fixed_layout "$0" "$@"
cd "$(dirname "$0")/.."
drawing=data/samples/site.dxf
sheet=data/samples/points.csv
build=build-win32
while [ $# -gt 0 ]; do
  case $1 in
    --drawing) drawing=$2; shift 2 ;;
    --sheet) sheet=$2; shift 2 ;;
    -*) echo "usage: $0 [--drawing FILE.dxf] [--sheet FILE.csv] [BUILD_FOLDER]" >&2; exit 2 ;;
    *) build=$1; shift ;;
  esac
done
: "${DISPLAY:?the desktop needs an X display (DISPLAY)}"
for f in "$drawing" "$sheet"; do
  [ -f "$f" ] || { echo "no such file: $f" >&2; exit 2; }
done

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install wine locales fonts-wine fonts-ipafont-gothic fonts-mplus qt6-translations-l10n
bash scripts/build-windows.sh "$build" kelvo kelvo-standin-cad kelvo-standin-sheet

desk=$(realpath -m "$build/desktop")
kelvo_wine_env "$desk"
[ -d "$WINEPREFIX" ] || kelvo_wine_fresh_prefix
# The code font the grids take where the Japanese Windows fonts are missing (its comma differs
# from its decimal point at the grids' size), as a font of the system.
dpkg -L fonts-mplus | grep '/Mplus1Code-Regular\.otf$' | xargs cp -uL -t "$WINEPREFIX/drive_c/windows/Fonts"
# Kelvo where a user unpacks it (C:\Kelvo), with Qt's Japanese catalogues where the zip puts
# them; its settings file stays there between runs.
kelvo=$WINEPREFIX/drive_c/Kelvo
mkdir -p "$kelvo/translations"
cp -u "$build/kelvo.exe" "$kelvo/"
cp -u /usr/share/qt6/translations/qt_ja.qm /usr/share/qt6/translations/qtbase_ja.qm "$kelvo/translations/"

windows_path() { echo "Z:$(realpath "$1" | tr / '\\')"; }
programs=$build/src/standin/windows
wine "$programs/kelvo-standin-cad.exe" --register
wine "$programs/kelvo-standin-sheet.exe" --register
# The CAD top left, the spreadsheet below it, Kelvo on the right.
wine "$programs/kelvo-standin-cad.exe" --drawing "$(windows_path "$drawing")" --geometry 0,0,880,560 &
wine "$programs/kelvo-standin-sheet.exe" --sheet "$(windows_path "$sheet")" --geometry 0,580,880,300 &
# Kelvo looks for them when a button asks, as for the real programs: give them a moment to start.
sleep 3
rc=0
# From its own folder, where its file dialogs open first.
(cd "$kelvo" && wine kelvo.exe) || rc=$?
wineserver -k  # this prefix's programs only: the stand-ins end with Kelvo
exit $rc
