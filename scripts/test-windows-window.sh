#!/usr/bin/env bash
# Runs the window tests of a cross build (scripts/build-windows.sh BUILD_FOLDER) under wine, as on
# a Japanese Windows (code page 932): every test on Qt's offscreen platform (ctest label
# gui-wine-offscreen), and those whose subject the Windows platform and style change once more on
# the windows platform, on a virtual display (label gui-wine-windows).
#   scripts/test-windows-window.sh BUILD_FOLDER
# The wine prefix is $WINEPREFIX when that names a prepared one, or else a fresh one in
# BUILD_FOLDER. With KELVO_WINE_READY=1 the caller has prepared the prefix, the Japanese locale and
# an X display (WINEPREFIX, LOCPATH, LANG, DISPLAY; see scripts/wine-env.sh), which are used as
# they are. KELVO_TEST_JOBS sets how many offscreen tests run at once (default 4).
# Exits non-zero when a test fails or does not end within its time; installs what it needs once
# (as root or through sudo).
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
kelvo_wine_fixed_layout "$0" "$@"
cd "$(dirname "$0")/.."

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_FOLDER" >&2
  exit 2
fi
build=$(cd "$1" && pwd)
if [ ! -f "$build/tests/kelvo_gui_tests.exe" ]; then
  echo "$build has no tests/kelvo_gui_tests.exe: build it with scripts/build-windows.sh $1 kelvo_gui_tests" >&2
  exit 2
fi

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install wine xvfb xauth locales fonts-wine fonts-ipafont-gothic fonts-dejavu-core fonts-mplus
# ctest starts the tests through wine: a build configured before wine was there learns of it now.
if grep -q '^KELVO_WINE:FILEPATH=.*NOTFOUND' "$build/CMakeCache.txt"; then
  cmake "$build" >/dev/null
fi

# On Windows the offscreen platform reads no system font, only the font files of the folder the
# build names (KELVO_GUI_TEST_FONTS): IPA Gothic for the Japanese captions, DejaVu for the rest,
# and the M+ code font that the grids take where IPA Gothic's decimal point reads as a comma.
fonts=$(sed -n 's/^KELVO_GUI_TEST_FONTS:PATH=//p' "$build/CMakeCache.txt")
fonts=${fonts:-$build/tests/gui-fonts}
mkdir -p "$fonts"
dpkg -L fonts-ipafont-gothic fonts-dejavu-core | grep '\.ttf$' | xargs cp -uL -t "$fonts"
dpkg -L fonts-mplus | grep '/Mplus1Code-Regular\.otf$' | xargs cp -uL -t "$fonts"

if [ "${KELVO_WINE_READY:-}" = 1 ]; then
  : "${WINEPREFIX:?KELVO_WINE_READY=1 needs WINEPREFIX}" "${DISPLAY:?KELVO_WINE_READY=1 needs DISPLAY}"
else
  given_prefix=${WINEPREFIX:-}
  kelvo_wine_env "$build"
  if [ -n "$given_prefix" ] && [ -d "$given_prefix" ]; then
    export WINEPREFIX=$given_prefix
  else
    kelvo_wine_fresh_prefix
  fi
fi

# Both runs in one shell. The wine server stays up between the test programs, and so do the
# desktop's processes, so that each program starts in a fraction of a second; the desktop is
# started apart from ctest, as processes started by a test would keep its output open. A server
# that this shell starts ends with it. The offscreen tests run side by side; those on the windows
# platform one at a time, as they share the desktop, its focus and its clipboard.
# shellcheck disable=SC2016
run_tests='
  build=$1 jobs=$2
  if wineserver -p 2>/dev/null; then
    trap "wineserver -k" EXIT
    trap "exit 143" TERM INT
  fi
  timeout -k 10 120 wine "$build/tests/kelvo_gui_tests.exe" -platform windows --gtest_list_tests \
    >/dev/null 2>&1 </dev/null || echo "the windows platform did not start under wine" >&2
  rc=0
  timeout -k 10 600 ctest --test-dir "$build" -L gui-wine-offscreen -j "$jobs" --timeout 120 \
    --no-tests=error --output-on-failure || rc=$?
  timeout -k 10 300 ctest --test-dir "$build" -L gui-wine-windows --timeout 120 \
    --no-tests=error --output-on-failure || rc=$?
  exit $rc'
jobs=${KELVO_TEST_JOBS:-4}
set +e
if [ "${KELVO_WINE_READY:-}" = 1 ]; then
  bash -c "$run_tests" _ "$build" "$jobs" </dev/null
else
  timeout -k 10 1100 xvfb-run -a -s "-screen 0 1280x900x24" bash -c "$run_tests" _ "$build" "$jobs" </dev/null
fi
rc=$?
set -e
[ $rc -eq 124 ] && echo "the window tests under wine did not finish in time" >&2
exit $rc
