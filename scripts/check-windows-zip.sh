#!/usr/bin/env bash
# Checks the zip of scripts/package-windows.sh as a user on a Japanese Windows meets it, under wine
# (code page 932, a virtual display): unpacked into a folder whose path holds a blank and Japanese
# characters, kelvo.exe opens its window with its Japanese title, and closing it writes kelvo.ini
# beside the program; kelvo-batch.exe reads SIMA files with Japanese names into the same bytes as
# the Linux kelvo-batch. First it checks the contents: the files, the text files' form, and that
# the programs need no DLL but Windows' own.
#   scripts/check-windows-zip.sh ZIP
# KELVO_LINUX_BUILD: the Linux build folder whose kelvo-batch is compared (default: build; the
# program is built there when missing). KELVO_CHECK_FOLDER: where to unpack (default: a new
# temporary folder, removed afterwards).
set -euo pipefail
# shellcheck source=wine-env.sh
source "$(dirname "$0")/wine-env.sh"
kelvo_wine_fixed_layout "$0" "$@"
[ $# -eq 1 ] || { echo "usage: scripts/check-windows-zip.sh ZIP" >&2; exit 2; }
zip_file=$(realpath "$1")
cd "$(dirname "$0")/.."
root=$PWD

# shellcheck source=setup.sh
source scripts/setup.sh
kelvo_install unzip binutils-mingw-w64-x86-64 wine fonts-wine fonts-ipafont-gothic xvfb xauth xdotool \
  x11-utils locales cmake ninja-build

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "ok: $*"; }

linux_build=${KELVO_LINUX_BUILD:-$root/build}
if [ ! -x "$linux_build/kelvo-batch" ]; then
  cmake -S . -B "$linux_build" -G Ninja >/dev/null
  cmake --build "$linux_build" --target kelvo-batch
fi
linux_batch=$linux_build/kelvo-batch

work=${KELVO_CHECK_FOLDER:-}
remove_work=
if [ -z "$work" ]; then
  work=$(mktemp -d)
  remove_work=yes
fi
# The wine server of this check's prefix ends with the check.
finish() {
  if [ -n "${WINEPREFIX:-}" ]; then wineserver -k 2>/dev/null || true; fi
  if [ -n "$remove_work" ]; then rm -rf "$work"; fi
}
trap finish EXIT
mkdir -p "$work"
work=$(realpath "$work")
folder="$work/試験 フォルダ"
rm -rf "$folder"
mkdir -p "$folder"
unzip -q "$zip_file" -d "$folder"
tops=$(unzip -Z1 "$zip_file" | cut -d/ -f1 | sort -u)
[ "$(echo "$tops" | wc -l)" -eq 1 ] || fail "the zip holds more than one top folder: $tops"
program_folder="$folder/$tops"

# The contents.
for f in kelvo.exe kelvo-batch.exe translations/qt_ja.qm translations/qtbase_ja.qm README.txt LICENSE.txt \
  THIRD-PARTY-NOTICES.txt licenses/LGPL-3.0.txt licenses/GPL-3.0.txt licenses/qt-third-party.txt \
  licenses/geographiclib.txt; do
  [ -s "$program_folder/$f" ] || fail "$tops/$f is missing"
done
while IFS= read -r -d '' text; do
  name=${text#"$folder/"}
  [ "$(head -c 3 "$text" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "$name does not begin with a byte-order mark"
  if grep -qv $'\r$' <(tail -c +4 "$text") || [ -n "$(tail -c 1 "$text" | tr -d '\n')" ]; then
    fail "$name has a line that does not end in CR LF"
  fi
done < <(find "$program_folder" -name '*.txt' -print0)
pass "the files are there; the text files are UTF-8 with a byte-order mark and CR LF"

# Only DLLs that every Windows 10 has.
system_dlls='ADVAPI32 AUTHZ comdlg32 d3d11 d3d9 dwmapi DWrite dxgi GDI32 IMM32 KERNEL32 msvcrt NETAPI32
  ole32 OLEAUT32 api-ms-win-core-winrt-l1-1-0 api-ms-win-core-winrt-string-l1-1-0
  api-ms-win-core-synch-l1-2-0 SHCORE SHELL32 SHLWAPI USER32 USERENV UxTheme VERSION WINMM WS2_32 WTSAPI32'
for exe in kelvo.exe kelvo-batch.exe; do
  imports=$(x86_64-w64-mingw32-objdump -p "$program_folder/$exe" | sed -n 's/^\s*DLL Name: \(.*\)\.dll$/\1/Ip')
  for dll in $imports; do
    grep -qiw -- "$dll" <<<"$system_dlls" || fail "$exe imports $dll.dll, which Windows does not have"
  done
  pass "$exe imports only Windows' own DLLs: $(paste -sd ' ' <<<"$imports")"
done
subsystem() { x86_64-w64-mingw32-objdump -p "$program_folder/$1" | sed -n 's/^Subsystem\s*[0-9a-f]*\s*(\(.*\))$/\1/p'; }
[ "$(subsystem kelvo.exe)" = "Windows GUI" ] || fail "kelvo.exe is not a window program: $(subsystem kelvo.exe)"
[ "$(subsystem kelvo-batch.exe)" = "Windows CUI" ] || fail "kelvo-batch.exe is not a console program"

# Wine as a Japanese Windows, in a prefix of this check's own.
kelvo_wine_env "$work"
kelvo_wine_fresh_prefix

# kelvo-batch.exe against the Linux kelvo-batch, on SIMA files whose point names are Japanese, in a
# file and to a file named in Japanese.
for sima in tests/data/sima/*.sim; do
  base=$(basename "$sima" .sim)
  cp "$sima" "$program_folder/測点 $base.sim"
  "$linux_batch" sima-read "$sima" -o "$work/linux-$base.txt"
  (cd "$program_folder" && timeout 60 wine kelvo-batch.exe sima-read "測点 $base.sim" -o "リスト $base.txt") ||
    { fail "kelvo-batch.exe sima-read $base.sim ended with status $?"; continue; }
  if cmp -s "$work/linux-$base.txt" "$program_folder/リスト $base.txt"; then
    pass "kelvo-batch.exe sima-read $base.sim: the same $(stat -c %s "$work/linux-$base.txt") bytes as on Linux"
  else
    fail "kelvo-batch.exe sima-read $base.sim differs from the Linux kelvo-batch:"
    diff <(od -c "$work/linux-$base.txt") <(od -c "$program_folder/リスト $base.txt") | head -n 10 >&2
  fi
  rm -f "$program_folder/測点 $base.sim" "$program_folder/リスト $base.txt"
done
# The wine server of a display-less run would keep its desktop without a display for the window.
timeout 60 wineserver -w

# The window: started from another folder, as from a shortcut, so that kelvo.ini shows where the
# program puts it. Closed as a user closes it (Alt+F4), which saves the settings.
title='ZIvud23_Kelvo 2023.2.10  for IJCAD 2023 STD'
window_log=$work/window.log
set +e
(cd "$work" && timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" bash -c '
  program=$1 title=$2
  wine "$program" >/dev/null 2>&1 &
  pid=$!
  pattern="^$(sed "s/[.]/[.]/g" <<<"$title")\$"
  window=
  for _ in $(seq 1 60); do
    window=$(xdotool search --name "$pattern" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.5
  done
  if [ -z "$window" ]; then
    echo "no window"
    xwininfo -root -tree | grep "\"" | head -n 20
    kill $pid
    exit 1
  fi
  echo "window: $(xdotool getwindowname "$window")"
  xwininfo -id "$window" | sed -n "s/^ *\(Width\|Height\): */\1 /p" | paste -sd " "
  sleep 1
  xdotool windowfocus --sync "$window" && xdotool key --clearmodifiers alt+F4
  for _ in $(seq 1 40); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.5
  done
  if kill -0 $pid 2>/dev/null; then
    echo "still running after Alt+F4"
    kill $pid
    exit 1
  fi
  wineserver -w
' _ "$program_folder/kelvo.exe" "$title") >"$window_log" 2>&1
status=$?
set -e
if [ $status -eq 0 ]; then
  pass "kelvo.exe opened its window: $(sed -n 's/^window: //p' "$window_log"), $(sed -n 's/^\(Width.*\)/\1/p' "$window_log")"
  grep -q "^Width 391 Height 464$" "$window_log" || fail "the window's client area is not 391 x 464"
else
  fail "kelvo.exe: $(cat "$window_log")"
fi
ini=$program_folder/kelvo.ini
if [ -s "$ini" ] && grep -q $'^\\[Form\\]\r$' "$ini"; then
  pass "closing the window wrote kelvo.ini beside kelvo.exe ($(stat -c %s "$ini") bytes)"
else
  fail "no kelvo.ini with a [Form] section beside kelvo.exe after closing the window"
fi
[ ! -e "$work/kelvo.ini" ] || fail "kelvo.ini was written in the folder kelvo.exe was started from"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) of $(basename "$zip_file") failed" >&2
  exit 1
fi
echo "$(basename "$zip_file"): every check passed"
