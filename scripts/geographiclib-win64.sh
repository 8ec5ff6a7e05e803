#!/usr/bin/env bash
# Builds GeographicLib for 64-bit Windows from Debian's own source, statically, with mingw-w64,
# once per machine: the very version of the libgeographiclib-dev that the Linux build uses, so
# that both systems convert with the same code. The result is cached outside the clone, in a
# folder named after the version and a digest of this recipe, and every later build reuses it.
# Prints the folder of the install on its last line.
#   scripts/geographiclib-win64.sh            build if the cache is missing, then print its folder
#   scripts/geographiclib-win64.sh --print    print the folder only (it may not exist yet)
# KELVO_GEOGRAPHICLIB_CACHE sets the cache's parent folder (default: ~/.cache/kelvo). About 40
# CPU-seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# shellcheck source=setup.sh
source scripts/setup.sh
# shellcheck source=deb-sources.sh
source scripts/deb-sources.sh

cache_parent=${KELVO_GEOGRAPHICLIB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kelvo}
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF
  -DBUILD_DOCUMENTATION=OFF -DBUILD_MANPAGES=OFF -DCONVERT_WARNINGS_TO_ERRORS=OFF
)
recipe_digest=$( (printf '%s\n' "${options[@]}" && cat cmake/mingw-w64-x86_64.cmake) | sha256sum | cut -c1-12)

lib_version() { dpkg-query -W -f='${source:Version}' libgeographiclib-dev 2>/dev/null; }
cache_dir() { echo "$cache_parent/geographiclib-win64-$(lib_version | tr -c 'A-Za-z0-9.\n' _)-$recipe_digest"; }

if [ "${1:-}" = "--print" ]; then
  cache_dir
  exit 0
fi

kelvo_install libgeographiclib-dev cmake ninja-build dpkg-dev xz-utils g++-mingw-w64-x86-64-posix
dir=$(cache_dir)
prefix=$dir/install
# shellcheck source=build-cache.sh
source scripts/build-cache.sh
if ! kelvo_cache_claim GeographicLib "$cache_parent/.geographiclib-win64.lock" "$dir"; then
  echo "$prefix"
  exit 0
fi

version=$(lib_version)
echo "Building GeographicLib $version for Windows (static, mingw-w64) into $dir, once for this machine." >&2
rm -rf "$dir"
mkdir -p "$dir/src"
kelvo_deb_sources
(cd "$dir/src" && apt-get source -qq --download-only "geographiclib=$version" 2>&1 |
  grep -v '^W: Download is performed unsandboxed' >&2 || true)
dsc=$(ls "$dir"/src/geographiclib_*.dsc)
# Debian's patches are applied as the package's own build applies them.
(cd "$dir/src" && dpkg-source --no-check -x "$dsc" geographiclib >/dev/null)

build=$dir/build
cmake -S "$dir/src/geographiclib" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$prefix" \
  "${options[@]}" >"$dir/configure.log" 2>&1 ||
  { tail -n 40 "$dir/configure.log" >&2; exit 1; }
cmake --build "$build" >"$dir/build.log" 2>&1 || { grep -B2 -A20 -m1 'FAILED:' "$dir/build.log" >&2; exit 1; }
cmake --install "$build" >/dev/null
# The library's own command-line tools come with its build; Kelvo links the library alone.
rm -rf "$build" "$dir/src" "$prefix/bin"
touch "$dir/complete"
echo "GeographicLib $version for Windows is in $prefix ($(du -sh "$prefix" | cut -f1))." >&2
echo "$prefix"
