#!/usr/bin/env bash
# Runs a command with a display of its own: Xvfb on a free display number (no TCP),
# no session bus and no accessibility bus, its runtime folder a fresh temporary one.
# The command runs in a process group of its own; what it started and left behind
# (WebKit's helper processes) is given a few seconds to end, then ended, before Xvfb.
#   run-with-display.sh <command> [args…]
set -euo pipefail
command -v Xvfb >/dev/null || { echo "display: Xvfb is missing (scripts/setup installs it)" >&2; exit 1; }
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d /tmp/tarnwell-display.XXXXXX)"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
xvfb_pid=""
group=""
cleanup() {
  if [ -n "$group" ]; then
    for _ in $(seq 50); do kill -0 -- "-$group" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$group" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
start_xvfb "$work" "$work/xvfb.log" display

export XDG_RUNTIME_DIR="$work/runtime"
export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 GTK_A11Y=none
# setsid runs the command in place (a background job is no group leader), so its id
# is its group's.
setsid "$@" &
group=$!
status=0
wait "$group" || status=$?
exit "$status"
