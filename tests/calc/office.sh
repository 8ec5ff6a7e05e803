#!/usr/bin/env bash
# Starts and stops the headless LibreOffice that the Calc tests speak to: its own profile folder
# and its own pipe in the run folder, never the user's.
#   office.sh start RUN_DIR [PIPE]   writes RUN_DIR/pipe (the pipe's name, PIPE when given, as
#                                    for an office started again) and RUN_DIR/pgid
#   office.sh stop RUN_DIR    ends the office's whole process group and removes RUN_DIR
set -euo pipefail
what=$1
run_dir=$2

stop() {
  [ -f "$run_dir/pgid" ] || return 0
  local pgid
  pgid=$(cat "$run_dir/pgid")
  kill -TERM -- "-$pgid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 -- "-$pgid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL -- "-$pgid" 2>/dev/null || true
  rm -f "$run_dir/pgid"
}

case "$what" in
  start)
    stop
    rm -rf "$run_dir"
    mkdir -p "$run_dir/profile"
    pipe=${3:-"kelvo_test_$$_$RANDOM"}
    echo "$pipe" >"$run_dir/pipe"
    # A session of its own, so that stopping ends the launcher and the office together.
    setsid soffice --headless --invisible --norestore --nologo --nodefault --nolockcheck \
      "-env:UserInstallation=file://$run_dir/profile" "--accept=pipe,name=$pipe;urp;" \
      >"$run_dir/office.log" 2>&1 </dev/null &
    echo $! >"$run_dir/pgid"
    ;;
  stop)
    stop
    rm -rf "$run_dir"
    ;;
  *)
    echo "usage: office.sh start|stop RUN_DIR" >&2
    exit 2
    ;;
esac
