# Sourced: the environment in which Kelvo's Windows programs run under wine, as on a Japanese
# Windows (ANSI code page 932), in a prefix of their own.
#   kelvo_wine_env FOLDER     sets LOCPATH, LANG, WINEPREFIX (FOLDER/wine-prefix) and wine's quiet flags
#   kelvo_wine_fresh_prefix   makes that prefix anew (about 8 s)

kelvo_wine_env() {
  local folder=$1
  # A Japanese locale of our own, so that wine's ANSI code page is 932 whatever the machine has.
  local locales=$folder/locale
  if [ ! -d "$locales/ja_JP.UTF-8" ]; then
    mkdir -p "$locales"
    localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || [ -d "$locales/ja_JP.UTF-8" ]
  fi
  local name
  while read -r name; do unset "$name"; done < <(env | grep -o '^LC_[A-Z_]*' || true)
  export LOCPATH=$locales LANG=ja_JP.UTF-8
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
