#!/usr/bin/env bash
# Sets up what is missing, builds Kelvo and starts it. Where the real CAD and spreadsheet are
# missing (every machine but Windows), Kelvo starts with its stand-ins.
#   ./run.sh --calc FILE.ods|xlsx|csv   works with LibreOffice Calc in the place of the spreadsheet:
#                                       Calc opens FILE with Kelvo's connection on a pipe of this user
set -euo pipefail
cd "$(dirname "$0")"
calc_file=
if [ "${1:-}" = "--calc" ]; then
  if [ $# -lt 2 ]; then
    echo "usage: ./run.sh --calc FILE.ods|xlsx|csv" >&2
    exit 2
  fi
  calc_file=$(realpath "$2")
  shift 2
  bash scripts/setup.sh --calc
else
  bash scripts/setup.sh
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target kelvo
kelvo_args=()
if [ -n "$calc_file" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "./run.sh --calc needs a display for the Calc window." >&2
    exit 2
  fi
  pipe="kelvo_calc_$(id -u)"
  # A CSV file opens as Kelvo's own samples are written (comma-separated UTF-8) without asking.
  csv_filter=()
  case "$calc_file" in *.csv | *.CSV) csv_filter=("--infilter=CSV:44,34,76,1") ;; esac
  # A Calc that already runs for this user takes the file and the connection over.
  soffice --calc --norestore "--accept=pipe,name=$pipe;urp;" "${csv_filter[@]}" "$calc_file" >/dev/null 2>&1 &
  kelvo_args=(--calc-pipe "$pipe")
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x900x24" ./build/kelvo "$@"
fi
exec ./build/kelvo "${kelvo_args[@]}" "$@"
