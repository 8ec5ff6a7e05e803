#!/usr/bin/env bash
# Runs every case of tests/data/batch/windows_compare.txt with the Linux kelvo-batch and with
# kelvo-batch.exe under wine in a Japanese locale (ANSI code page 932), and compares what the two
# write: standard output, standard error, the exit status and every file. One line per case; the
# exit status is 1 when any case differs.
#
#   scripts/compare-batch-windows.sh LINUX_KELVO_BATCH KELVO_BATCH_EXE
#   scripts/compare-batch-windows.sh build build-win32        (the two build folders)
#
# WINEPREFIX, when set, names a prepared prefix, used as it is; otherwise a fresh one is made in
# the work folder and its wine server ended afterwards (scripts/wine-env.sh). The work folder
# (KELVO_COMPARE_WORK, else a new
# temporary folder) is removed when every case agrees and kept for a look when one differs.
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
kelvo_wine_fixed_layout "$0" "$@"

if [ $# -ne 2 ]; then
  echo "usage: $0 LINUX_KELVO_BATCH KELVO_BATCH_EXE (or the two build folders)" >&2
  exit 2
fi
linux=$1 windows=$2
[ -d "$linux" ] && linux=$linux/kelvo-batch
[ -d "$windows" ] && windows=$windows/kelvo-batch.exe
for program in "$linux" "$windows"; do
  [ -f "$program" ] || { echo "$0: no program $program" >&2; exit 2; }
done
linux=$(realpath "$linux") windows=$(realpath "$windows")
root=$(cd "$(dirname "$0")/.." && pwd)
cases=$root/tests/data/batch/windows_compare.txt

work=${KELVO_COMPARE_WORK:-$(mktemp -d "${TMPDIR:-/tmp}/kelvo-compare.XXXXXX")}
rm -rf "$work/data" "$work/linux" "$work/windows"
mkdir -p "$work/linux" "$work/windows"
cp -r "$root/tests/data" "$work/data"
cp "$work/data/batch/points.txt" "$work/data/batch/points_한𠮷.txt"

# Code page 932 is the ANSI code page of wine in a Japanese locale.
given_prefix=${WINEPREFIX:-}
kelvo_wine_env "$work"
unset DISPLAY WAYLAND_DISPLAY
if [ -n "$given_prefix" ]; then
  export WINEPREFIX=$given_prefix
else
  kelvo_wine_fresh_prefix
  # One wine server for every run, so that each program starts at once.
  wineserver -p
  trap 'wineserver -k 2>/dev/null || true' EXIT
fi

# run FOLDER PROGRAM ARGS...: in the folder, which is empty; what it prints goes beside it.
run() {
  local folder=$1
  shift
  mkdir -p "$folder"
  set +e
  (cd "$folder" && timeout 120 "$@" >"$folder.stdout" 2>"$folder.stderr" </dev/null)
  echo $? >"$folder.status"
  set -e
}

# compare NAME ARGS...
failed=0 count=0
compare() {
  local name=$1
  shift
  local args=() a
  for a in "$@"; do
    a=${a/#D\//../../data/}
    [ "$a" = S ] && a=$settings
    args+=("$a")
  done
  run "$work/linux/$name" "$linux" "${args[@]}"
  run "$work/windows/$name" wine "$windows" "${args[@]}"
  local differs=()
  for part in stdout stderr status; do
    cmp -s "$work/linux/$name.$part" "$work/windows/$name.$part" || differs+=("$part")
  done
  diff -rq "$work/linux/$name" "$work/windows/$name" >/dev/null || differs+=(files)
  count=$((count + 1))
  if [ ${#differs[@]} -eq 0 ]; then
    printf 'same  %s (status %s)\n' "$name" "$(cat "$work/linux/$name.status")"
  else
    printf 'DIFF  %s: %s\n' "$name" "${differs[*]}"
    failed=$((failed + 1))
  fi
}

start=$SECONDS
while read -r name rest; do
  case $name in '' | '#'*) continue ;; esac
  read -ra words <<<"$rest"
  if [[ $name == *'*'* ]]; then
    for file in "$work"/data/settings/cases/*.ini; do
      case_name=$(basename "$file" .ini)
      settings=../../data/settings/cases/$case_name.ini
      compare "${name//\*/$case_name}" "${words[@]}"
    done
  else
    settings=
    compare "$name" "${words[@]}"
  fi
done <"$cases"

echo "$count cases in $((SECONDS - start)) s, $failed differ"
if [ $failed -ne 0 ]; then
  echo "what each program wrote: $work/linux and $work/windows" >&2
  exit 1
fi
if [ -z "$given_prefix" ]; then
  wineserver -k 2>/dev/null || true
  timeout 60 wineserver -w || true
fi
rm -rf "$work/data" "$work/linux" "$work/windows" "$work/wine-prefix"
[ -n "${KELVO_COMPARE_WORK:-}" ] || rm -rf "$work"
