#!/usr/bin/env bash
# Cross-builds the core, the Windows backends and their tests with mingw-w64 (no Qt) into
# build-win32 and runs the tests under wine: real windows on a virtual display, a real automation
# object, the profile functions, and the ANSI code page 932 of a Japanese locale.
# Installs what it needs once; runs as root or through sudo, without a display and without input.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-win32

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install cmake ninja-build libgtest-dev g++-mingw-w64-x86-64-posix wine xvfb xauth locales

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DKELVO_WITH_QT=OFF -DKELVO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target kelvo_win32_tests kelvo_batch_tests kelvo-batch
tests_exe=$build/tests/win32/kelvo_win32_tests.exe

# A Japanese locale of our own, so that wine's ANSI code page is 932.
locales=$build/locale
if [ ! -d "$locales/ja_JP.UTF-8" ]; then
  mkdir -p "$locales"
  localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || [ -d "$locales/ja_JP.UTF-8" ]
fi
while read -r name; do unset "$name"; done < <(env | grep -o '^LC_[A-Z_]*' || true)
export LOCPATH=$locales LANG=ja_JP.UTF-8

# A fresh wine prefix for every run; quiet, and without the .NET and HTML engine installers.
export WINEPREFIX=$build/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
rm -rf "$WINEPREFIX"
timeout 180 wineboot -i >/dev/null 2>&1 || { echo "wineboot did not finish" >&2; exit 1; }
timeout 60 wineserver -w

# The test automation server's ProgIDs under HKCR (saved when the wine server ends).
timeout 60 wine "$tests_exe" --register-test-progids
timeout 60 wineserver -w

# One test at a time: the window tests read the order of the desktop's top-level windows.
set +e
# The wine server and the desktop's processes stay up between the test programs, so that each
# starts in a second; started first, apart from ctest, they do not hold its pipes open.
timeout 600 xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  wineserver -p
  timeout 120 wine "$2" --start-desktop >/dev/null 2>&1
  ctest --test-dir "$1" -L "^win32\$" --output-on-failure --timeout 120
  rc=$?
  wineserver -k
  exit $rc' _ "$build" "$tests_exe" </dev/null
rc=$?
set -e
[ $rc -eq 124 ] && echo "the Windows tests did not finish within 10 minutes" >&2
[ $rc -eq 0 ] || exit $rc

# kelvo-batch.exe: its own tests, and the same bytes as the Linux program of build/ (built by
# ./test.sh before this script). Neither needs a display.
ctest --test-dir "$build" -L batch-win32 --output-on-failure --timeout 120 -j4
cmake --build build --target kelvo-batch
scripts/compare-batch-windows.sh build "$build"
