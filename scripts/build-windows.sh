#!/usr/bin/env bash
# Cross-builds Kelvo for 64-bit Windows with mingw-w64 against the static Qt of
# scripts/qt-win64.sh (built first when this machine has none): kelvo.exe, kelvo-batch.exe and
# the tests of the window, the Windows backends and kelvo-batch.
#   scripts/build-windows.sh [BUILD_FOLDER] [TARGET...]     (default: build-win32, every target)
# KELVO_QT_WIN64 names the install folder of another static Qt for mingw-w64 to build against
# (a changed Qt, say); without it, the Qt of scripts/qt-win64.sh. KELVO_GEOGRAPHICLIB_WIN64 names
# the install folder of GeographicLib for Windows; without it, that of scripts/geographiclib-win64.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-win32}
shift || true

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install cmake ninja-build libgtest-dev g++-mingw-w64-x86-64-posix

qt=${KELVO_QT_WIN64:-$(bash scripts/qt-win64.sh | tail -n 1)}
geographiclib=${KELVO_GEOGRAPHICLIB_WIN64:-$(bash scripts/geographiclib-win64.sh | tail -n 1)}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DKELVO_GEOGRAPHICLIB_WIN64="$geographiclib" \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DKELVO_BUILD_BENCHMARKS=OFF >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build "$build" "${targets[@]}"
