#!/usr/bin/env bash
# Runs the end-to-end tests against the real window:
#   run-e2e.sh <tarnwell binary> <artifact folder> [<stand-in server binary> [<soft key binary>]]
#
# Starts, each on its own and torn down on exit: Xvfb on a free display (no D-Bus
# session bus: DBUS_SESSION_BUS_ADDRESS=disabled:) and the stand-in vault server on
# loopback (when its binary exists). Then runs every *.test.mjs here, in name order,
# each with its own WebKitWebDriver and its own fresh XDG folders, so every file starts
# from an empty vault in its own `tarnwell --automation` window. E2E_ONLY=<file> runs
# one file. The software security key listens on a Unix socket (when its binary
# exists), which the window reaches in --automation mode through
# TARNWELL_TEST_SECURITY_KEY_SOCKET. Screenshots and logs go to the artifact folder. Every wait is bounded; the
# whole run is bounded by E2E_TIMEOUT (seconds), by default E2E_FILE_SECONDS for each file run.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
app="${1:?usage: run-e2e.sh <tarnwell> <artifacts> [server]}"
artifacts="${2:?usage: run-e2e.sh <tarnwell> <artifacts> [server]}"
server_bin="${3:-}"
soft_key_bin="${4:-}"
# What one file may take when E2E_TIMEOUT is not set: what ctest gives each file
# (tests/e2e/CMakeLists.txt says why that much).
E2E_FILE_SECONDS=480

for tool in Xvfb WebKitWebDriver node; do
  command -v "$tool" >/dev/null || { echo "e2e: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
[ -x "$app" ] || { echo "e2e: $app is not built" >&2; exit 1; }
[ -d "$here/node_modules/selenium-webdriver" ] || {
  echo "e2e: run 'npm ci' in tests/e2e (scripts/setup does it)" >&2; exit 1; }

work="$(mktemp -d /tmp/tarnwell-e2e.XXXXXX)"
mkdir -p "$artifacts" "$work/runtime" "$work/bin"
chmod 700 "$work/runtime"
rm -f "$artifacts"/*.png "$artifacts"/*.log

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A free TCP port on loopback.
free_port() { node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'; }

# Waits (at most $2 seconds) until $1 accepts TCP connections on 127.0.0.1.
wait_port() {
  local port="$1" limit="$2" i=0
  until node -e 'const c=require("net").connect(+process.argv[1],"127.0.0.1",()=>process.exit(0));c.on("error",()=>process.exit(1))' "$port"; do
    i=$((i + 1))
    [ "$i" -lt $((limit * 10)) ] || return 1
    sleep 0.1
  done
}

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
start_xvfb "$work" "$artifacts/xvfb.log" e2e
pids+=("$xvfb_pid")

# The opener the window calls for clicked web links: record instead of browsing.
cat >"$work/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" >> "$work/opened-links"
OPENER
chmod 755 "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
export E2E_OPENED_LINKS="$work/opened-links"

# No session bus: the window needs none, and nothing of the host's session leaks in.
export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 GTK_A11Y=none
export E2E_APP="$(cd "$(dirname "$app")" && pwd)/$(basename "$app")"
export E2E_ARTIFACTS="$(cd "$artifacts" && pwd)"

if [ -n "$server_bin" ] && [ -x "$server_bin" ]; then
  port="$(free_port)"
  # --control: the tests set up accounts, organisations and devices through the
  # stand-in's control routes (tests/server/control.h).
  "$server_bin" --port "$port" --control >"$artifacts/server.log" 2>&1 &
  pids+=($!)
  wait_port "$port" 10 || { echo "e2e: the stand-in server did not start" >&2; cat "$artifacts/server.log" >&2; exit 1; }
  export E2E_SERVER_URL="http://127.0.0.1:$port"
fi

if [ -n "$soft_key_bin" ] && [ -x "$soft_key_bin" ]; then
  socket="$work/runtime/soft-key.sock"
  "$soft_key_bin" --socket "$socket" >"$artifacts/soft-key.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
  [ -S "$socket" ] || { echo "e2e: the software security key did not start" >&2; cat "$artifacts/soft-key.log" >&2; exit 1; }
  export TARNWELL_TEST_SECURITY_KEY_SOCKET="$socket"
fi

cd "$here"
status=0
files=()
if [ -n "${E2E_ONLY:-}" ]; then files=("$E2E_ONLY"); else
  while IFS= read -r f; do files+=("$f"); done < <(LC_ALL=C ls -1 -- *.test.mjs)
fi
overall="${E2E_TIMEOUT:-$((E2E_FILE_SECONDS * ${#files[@]}))}"
deadline=$((SECONDS + overall))
for file in "${files[@]}"; do
  name="$(basename "$file" .test.mjs)"
  left=$((deadline - SECONDS))
  if [ "$left" -le 10 ]; then echo "e2e: no time left for $file (E2E_TIMEOUT=$overall s)" >&2; status=124; break; fi
  # A fresh data, runtime, cache and config folder per file: an empty vault each time.
  session="$work/session-$name"
  mkdir -p "$session/runtime"
  chmod 700 "$session/runtime"
  export XDG_DATA_HOME="$session/data" XDG_RUNTIME_DIR="$session/runtime" XDG_CACHE_HOME="$session/cache"
  export XDG_CONFIG_HOME="$session/config"
  # A home folder of its own with an empty Downloads folder, where the window saves
  # files (the config folder above holds no user-dirs.dirs): tests read E2E_HOME.
  mkdir -p "$session/home/Downloads"
  export HOME="$session/home" E2E_HOME="$session/home"
  driver_port="$(free_port)"
  WebKitWebDriver --port="$driver_port" >"$artifacts/webdriver-$name.log" 2>&1 &
  driver_pid=$!
  pids+=("$driver_pid")
  if ! wait_port "$driver_port" 10; then
    echo "e2e: WebKitWebDriver did not start" >&2; cat "$artifacts/webdriver-$name.log" >&2; exit 1
  fi
  export E2E_WEBDRIVER_URL="http://127.0.0.1:$driver_port"
  echo "e2e: $file"
  file_status=0
  # No --test-timeout: node would bound the whole file (and each describe) by it, so a
  # loaded machine that slows every step would cut the file off. Each test has its own
  # budget instead (harness.mjs, E2E_TEST_TIMEOUT ms, 120 s unless set); the file is
  # bounded by the run's deadline.
  timeout --kill-after=10 "$left" node --test --test-concurrency=1 "$file" || file_status=$?
  kill "$driver_pid" 2>/dev/null || true
  wait "$driver_pid" 2>/dev/null || true
  if [ "$file_status" -eq 124 ]; then echo "e2e: the run took longer than $overall s (in $file)" >&2; status=124; break; fi
  [ "$file_status" -eq 0 ] || status=$file_status
done
exit "$status"
