# Sourced by the scripts that need a display of their own (bash).
#
# start_xvfb <folder> <log file> <who>: starts Xvfb on a display it picks itself (no
# TCP), waits (at most 10 s) for it to name the display, exports DISPLAY and sets
# `xvfb_pid`, which the caller ends. When Xvfb names no display, ends it and exits with
# a message naming <who>. <folder> receives the display number's file.
start_xvfb() {
  local folder="$1" log="$2" who="$3"
  exec 3>"$folder/display"
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x900x24 >"$log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do [ -s "$folder/display" ] && break; sleep 0.1; done
  if [ ! -s "$folder/display" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    echo "$who: Xvfb did not start" >&2
    cat "$log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$folder/display")"
}
