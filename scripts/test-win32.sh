#!/usr/bin/env bash
# Kelvo for Windows, built and tried here: cross-builds kelvo.exe, kelvo-batch.exe and their tests
# with mingw-w64 against the static Qt of scripts/qt-win64.sh (built first where this machine has
# none), runs the tests under wine as on a Japanese Windows (code page 932), compares
# kelvo-batch.exe's bytes with the Linux kelvo-batch's, makes the zip and tries it as a user would.
# Installs what it needs once; runs as root or through sudo, without a display and without input.
#   scripts/test-win32.sh [LINUX_BUILD_FOLDER]   (default: build, configured by ./test.sh)
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
kelvo_wine_fixed_layout "$0" "$@"
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build-win32
linux_build=${1:-build}

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install wine xvfb xauth locales fonts-wine fonts-ipafont-gothic fonts-dejavu-core zip unzip

stage() {
  local name=$1 start=$SECONDS status=0
  shift
  echo "--- windows: $name"
  "$@" || status=$?
  echo "--- windows: $name took $((SECONDS - start)) s$([ $status -eq 0 ] || echo ", FAILED ($status)")"
  return $status
}

stage "build" bash scripts/build-windows.sh "$build"

kelvo_wine_env "$build"
unset DISPLAY WAYLAND_DISPLAY
stage "fresh wine prefix" kelvo_wine_fresh_prefix
tests_exe=$build/tests/win32/kelvo_win32_tests.exe
# The test automation server's ProgIDs under HKCR (saved when the wine server ends).
timeout 60 wine "$tests_exe" --register-test-progids
timeout 60 wineserver -w

# On one virtual display, one test program at a time: the backends' tests read the order of the
# desktop's top-level windows. The wine server and the desktop's processes stay up between the
# programs, so that each starts in a second; started apart from ctest, they do not hold its pipes
# open. "-L" is a pattern: "^win32$" leaves out the other labels that hold "win32".
# shellcheck disable=SC2016
tests_under_wine='
  build=$1 tests_exe=$2
  wineserver -p
  timeout 120 wine "$tests_exe" --start-desktop >/dev/null 2>&1
  rc=0
  ctest --test-dir "$build" -L "^win32\$" --output-on-failure --timeout 120 || rc=1
  ctest --test-dir "$build" -L batch-win32 --output-on-failure --timeout 120 -j4 || rc=1
  ctest --test-dir "$build" -L desktop-wine --output-on-failure --timeout 600 || rc=1
  KELVO_WINE_READY=1 bash scripts/test-windows-window.sh "$build" || rc=1
  wineserver -k
  exit $rc'
run_tests_under_wine() {
  local rc=0
  timeout 1800 xvfb-run -a -s "-screen 0 1280x900x24" \
    bash -c "$tests_under_wine" _ "$build" "$tests_exe" </dev/null || rc=$?
  [ $rc -eq 124 ] && echo "the Windows tests did not finish within 30 minutes" >&2
  return $rc
}
stage "tests under wine" run_tests_under_wine

# kelvo-batch.exe writes what the Linux program writes, byte for byte.
cmake --build "$linux_build" --target kelvo-batch >/dev/null
stage "kelvo-batch.exe against kelvo-batch" bash scripts/compare-batch-windows.sh "$linux_build" "$build"

stage "zip" bash scripts/package-windows.sh "$build"
KELVO_LINUX_BUILD=$linux_build stage "the zip as a user meets it" \
  bash scripts/check-windows-zip.sh "$root"/dist/Kelvo-*-windows-x64.zip
