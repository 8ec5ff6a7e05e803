# Sourced: the environment in which Kelvo's Windows programs run under wine, as on a Japanese
# Windows (ANSI code page 932), in a prefix of their own.
#   kelvo_wine_env FOLDER     sets LOCPATH, LANG, WINEPREFIX (FOLDER/wine-prefix) and wine's quiet flags
#   kelvo_wine_fresh_prefix   makes that prefix anew (about 8 s)

# shellcheck source=japanese-locale.sh
source "$(dirname "${BASH_SOURCE[0]}")/japanese-locale.sh"

kelvo_wine_env() {
  local folder
  folder=$(realpath -m "$1")
  # Under a Japanese locale wine's ANSI code page is 932.
  kelvo_japanese_locale "$folder"
  # Quiet, and without the .NET and HTML engine installers.
  export WINEPREFIX=$folder/wine-prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

kelvo_wine_fresh_prefix() {
  rm -rf "$WINEPREFIX"
  (
    unset DISPLAY WAYLAND_DISPLAY
    timeout 180 wineboot -i >/dev/null 2>&1 || { echo "wineboot did not finish" >&2; exit 1; }
    timeout 60 wineserver -w
  )
}
