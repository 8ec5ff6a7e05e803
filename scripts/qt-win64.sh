#!/usr/bin/env bash
# Builds Qt 6 (qtbase: Core, Gui, Widgets, Test, the windows and offscreen platforms) for 64-bit
# Windows from Debian's own source, statically, with mingw-w64, once per machine. The result is
# cached outside the clone, in a folder named after Qt's version and a digest of this recipe, and
# every later build reuses it. Prints the folder of the install on its last line.
#   scripts/qt-win64.sh            build if the cache is missing, then print its folder
#   scripts/qt-win64.sh --print    print the folder only (it may not exist yet)
# KELVO_QT_CACHE sets the cache's parent folder (default: ~/.cache/kelvo).
# Runs as root or through sudo (for the packages and the source entry); about 2,550 CPU-seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# shellcheck source=setup.sh
source scripts/setup.sh

cache_parent=${KELVO_QT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvo}
# The host tools (moc, rcc, uic) are Debian's: the source must be of their very version.
host_packages=(qt6-base-dev qt6-base-dev-tools qt6-translations-l10n)
# What the build depends on names the cache: the options below and the toolchain file. Editing
# the rest of this script (its messages, say) keeps the cache.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=OFF -DQT_QMAKE_TARGET_MKSPEC=win32-g++
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
)
recipe_digest=$( (printf '%s\n' "${qt_options[@]}" && cat cmake/mingw-w64-x86_64.cmake) | sha256sum | cut -c1-12)

qt_version() { dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null; }
cache_dir() { echo "$cache_parent/qt6-win64-$(qt_version | tr -c 'A-Za-z0-9.\n' _)-$recipe_digest"; }

if [ "${1:-}" = "--print" ]; then
  cache_dir
  exit 0
fi

kelvo_install "${host_packages[@]}" cmake ninja-build dpkg-dev xz-utils g++-mingw-w64-x86-64-posix
dir=$(cache_dir)
prefix=$dir/install
# shellcheck source=build-cache.sh
source scripts/build-cache.sh
if ! kelvo_cache_claim Qt "$cache_parent/.qt-win64.lock" "$dir"; then
  echo "$prefix"
  exit 0
fi

version=$(qt_version)
echo "Building Qt $version for Windows (static, mingw-w64) into $dir, once for this machine." >&2
rm -rf "$dir"
mkdir -p "$dir/src"

# shellcheck source=deb-sources.sh
source "$root/scripts/deb-sources.sh"
kelvo_deb_sources
(cd "$dir/src" && apt-get source -qq --download-only "qt6-base=$version" 2>&1 | grep -v '^W: Download is performed unsandboxed' >&2 || true)
dsc=$(ls "$dir"/src/qt6-base_*.dsc)
(cd "$dir/src" && dpkg-source --no-check -x "$dsc" qtbase >/dev/null)

build=$dir/build
cmake -S "$dir/src/qtbase" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${qt_options[@]}" >"$dir/configure.log" 2>&1 ||
  { tail -n 40 "$dir/configure.log" >&2; exit 1; }

# Ninja's progress, one line in every twentieth of the build.
set +e
NINJA_STATUS='[%f/%t] ' cmake --build "$build" 2>&1 | tee "$dir/build.log" |
  awk -F'[][/]' '/^\[[0-9]+\/[0-9]+\]/ { pct = int(100 * $2 / $3); if (pct >= next_pct) { printf "Qt for Windows: %d %% (%d of %d)\n", pct, $2, $3; next_pct = pct + 5; fflush() } }' >&2
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  grep -B2 -A20 -m1 'FAILED:' "$dir/build.log" >&2 || tail -n 40 "$dir/build.log" >&2
  exit "$status"
fi
cmake --install "$build" >/dev/null
rm -rf "$build" "$dir/src"
touch "$dir/complete"
echo "Qt $version for Windows is in $prefix ($(du -sh "$prefix" | cut -f1))." >&2
echo "$prefix"
