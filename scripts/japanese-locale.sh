# Sourced: kelvo_japanese_locale FOLDER makes a Japanese UTF-8 locale in FOLDER/locale (once) and
# runs what follows under it (LOCPATH, LANG), whatever locales the machine has: the users'
# machines are Japanese. Needs localedef (Debian's locales package).
kelvo_japanese_locale() {
  local locales=$1/locale
  if [ ! -d "$locales/ja_JP.UTF-8" ]; then
    mkdir -p "$locales"
    localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" || [ -d "$locales/ja_JP.UTF-8" ]
  fi
  local name
  while read -r name; do unset "$name"; done < <(env | grep -o '^LC_[A-Z_]*' || true)
  export LOCPATH=$locales LANG=ja_JP.UTF-8
}
