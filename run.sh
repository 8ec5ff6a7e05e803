#!/usr/bin/env bash
# Sets up what is missing, builds Kelvo and starts it. Where the real CAD and spreadsheet are
# missing (every machine but Windows), Kelvo starts with its stand-ins.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelvo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x900x24" ./build/kelvo "$@"
fi
exec ./build/kelvo "$@"
