#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kelvo need, once: packages that
# are already there are not touched. Works as root, and through sudo for other users.
set -euo pipefail

kelvo_packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic fonts-dejavu-core fonts-mplus
  python3 python3-ezdxf
  xvfb xauth locales
  clang libclang-rt-14-dev
  libgeographiclib-dev gdal-bin
)
# LibreOffice Calc: the SDK for the Calc backend, and Calc itself for the tests against it. The
# tests need no GUI; "setup.sh --calc" (for "./run.sh --calc") installs the full Calc, which takes
# the GUI-less one's place and serves the tests as well.
kelvo_calc_package=libreoffice-calc-nogui
if [ "${1:-}" = "--calc" ] ||
  dpkg-query -W -f='${Status}' libreoffice-calc 2>/dev/null | grep -q "install ok installed"; then
  kelvo_calc_package=libreoffice-calc
fi
kelvo_packages+=(libreoffice-dev "$kelvo_calc_package")

kelvo_missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]:-}"
}

kelvo_install() {
  local missing
  missing=$(kelvo_missing_packages "$@")
  [ -z "$missing" ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  echo "Installing: $missing"
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# Sourced by the other scripts for kelvo_install alone.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  kelvo_install "${kelvo_packages[@]}"
fi
