#!/usr/bin/env bash
# Sets up what is missing, builds Kelvo and runs every test: the core, the window (under the
# C locale and a Japanese one), Calc, and the Windows programs under wine.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j2
# The window once more as on the users' machines, which are Japanese.
(
  # shellcheck source=scripts/japanese-locale.sh
  source scripts/japanese-locale.sh
  kelvo_japanese_locale build
  ctest --test-dir build -L gui --output-on-failure -j2
)
bash scripts/test-win32.sh
