# Sourced: kelvo_deb_sources adds Debian's source entries beside the binary ones this machine
# already has (once; apt-get update after), so that "apt-get source" finds Debian's sources.
kelvo_deb_sources() {
  apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$' && return 0
  local sudo=() entry=/etc/apt/sources.list.d/kelvo-deb-src.sources
  if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n 's/^Types: deb$/Types: deb-src/; /^#/d; p' /etc/apt/sources.list.d/debian.sources |
      "${sudo[@]}" tee "$entry" >/dev/null
  else
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list | "${sudo[@]}" tee "${entry%.sources}.list" >/dev/null
  fi
  "${sudo[@]}" apt-get update -qq
}
