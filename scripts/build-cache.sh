# Sourced: the once-per-machine builds of libraries for Windows (Qt, GeographicLib) keep their
# install in a cache folder marked complete by a stamp file, and a lock keeps two builds of one
# library from racing.
#   kelvo_cache_claim WHAT LOCK DIR   true when DIR must be built, with LOCK held (on descriptor 9)
#                                     until the caller ends; false when DIR is complete
kelvo_cache_claim() {
  local what=$1 lock=$2 dir=$3
  [ -f "$dir/complete" ] && return 1
  mkdir -p "$(dirname "$lock")"
  exec 9>"$lock"
  if ! flock -n 9; then
    echo "Another build of $what for Windows runs; waiting for it." >&2
    flock 9
  fi
  [ ! -f "$dir/complete" ]
}
