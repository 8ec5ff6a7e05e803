# Sourced: the environment in which Kelvo's Windows programs run under wine, as on a Japanese
# Windows (ANSI code page 932), in a prefix of their own.
#   kelvo_wine_env FOLDER     sets LOCPATH, LANG, WINEPREFIX (FOLDER/wine-prefix) and wine's quiet flags
#   kelvo_wine_fresh_prefix   makes that prefix anew (about 8 s)
#   kelvo_wine_fixed_layout SCRIPT ARGS...   runs the script again, once, with a fixed address layout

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

# Debian's wine starts without its preloader, so the address at which every Windows process keeps
# its shared user data is claimed only after start-up. With the address space laid out at random,
# about one start in 3,000 finds that address taken: the program ends with status 1 before its
# first line, and says why ("failed to map the shared user data") only when wine's error channel is
# on. A script that starts wine programs runs itself again with randomisation off; every process it
# starts, wine's included, inherits that.
kelvo_wine_fixed_layout() {
  local personality
  personality=$(cat /proc/self/personality 2>/dev/null) || return 0
  # ADDR_NO_RANDOMIZE
  if (((0x$personality & 0x0040000) == 0)) && setarch -R true 2>/dev/null; then
    exec setarch -R bash "$@"
  fi
}
