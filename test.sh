#!/usr/bin/env bash
# Sets up what is missing, builds Kelvo and runs every test (core, window, Windows backends).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
if [ -x scripts/test-win32.sh ]; then
  bash scripts/test-win32.sh
fi
