#!/usr/bin/env bash
# The import benchmark inside WebKitGTK's JavaScript engine (the window's engine), not
# Node's: bundles bench/import_bench_core.mjs into one page, opens it in MiniBrowser
# through WebKitWebDriver on a private Xvfb display, and prints the page's figures.
#
#   bench/import_bench_webkit.sh [rows]
#
# Needs Xvfb, WebKitWebDriver, MiniBrowser (webkit2gtk) and frontend/node_modules
# (for esbuild). Starts nothing it does not stop.
set -euo pipefail

ROWS="${1:-10000}"
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
MINIBROWSER="${MINIBROWSER:-/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser}"
WORK="$(mktemp -d)"
PIDS=()
cleanup() {
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT

cat >"$WORK/entry.mjs" <<EOF
import { runAll, runHostile } from '$ROOT/bench/import_bench_core.mjs';
window.__benchLines = null;
setTimeout(() => {
  const now = () => performance.now();
  window.__benchLines = [...runAll($ROWS, now), ...runHostile(now)];
}, 0);
EOF
"$ROOT/frontend/node_modules/.bin/esbuild" "$WORK/entry.mjs" --bundle --format=iife --log-level=warning \
  --outfile="$WORK/bench.js"
printf '<!doctype html><meta charset="utf-8"><title>bench</title><script src="bench.js"></script>\n' >"$WORK/index.html"

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -nolisten tcp -screen 0 1024x768x24 >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
read -r -t 10 display <&"$displayfd"
export DISPLAY=":$display"

PORT="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
DBUS_SESSION_BUS_ADDRESS=disabled: WebKitWebDriver --port="$PORT" >"$WORK/driver.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do curl -fs "http://127.0.0.1:$PORT/status" >/dev/null && break; sleep 0.1; done

wd() { curl -fsS -X "$1" -H 'Content-Type: application/json' "http://127.0.0.1:$PORT$2" ${3:+-d "$3"}; }
caps="{\"capabilities\":{\"alwaysMatch\":{\"webkitgtk:browserOptions\":{\"binary\":\"$MINIBROWSER\",\"args\":[\"--automation\"]}}}}"
session="$(wd POST /session "$caps" | python3 -c 'import json,sys; print(json.load(sys.stdin)["value"]["sessionId"])')"
wd POST "/session/$session/url" "{\"url\":\"file://$WORK/index.html\"}" >/dev/null
wd POST "/session/$session/timeouts" '{"script":240000}' >/dev/null
echo "WebKitGTK $(dpkg-query -W -f='${Version}' libwebkit2gtk-4.1-0 2>/dev/null || echo '?'), $(nproc) CPUs"
wd POST "/session/$session/execute/async" \
  '{"script":"const done = arguments[0]; (function poll(){ if (window.__benchLines) done(window.__benchLines); else setTimeout(poll, 50); })();","args":[]}' |
  python3 -c 'import json,sys; print("\n".join(json.load(sys.stdin)["value"]))'
wd DELETE "/session/$session" >/dev/null || true
