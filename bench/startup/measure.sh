#!/usr/bin/env bash
# Start-up benchmark of the window:
#   bench/startup/measure.sh [<tarnwell binary>] [runs]
# For each run: starts the program under Xvfb on an empty vault (fresh XDG_DATA_HOME),
# reports the time from exec to the page's first command reaching the native side, and
# once loaded (first command + 3 s) the proportional set size (PSS) summed over the
# program and every process it started (WebKit's web and network processes, and any
# sandbox helpers). Prints each run and the median.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
app="${1:-$here/../../build/app/tarnwell}"
runs="${2:-5}"
[ -x "$app" ] || { echo "measure: $app is not built" >&2; exit 1; }

work="$(mktemp -d /tmp/tarnwell-bench.XXXXXX)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -z "$app_pid" ] || kill "$app_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -shared -fPIC -O2 -o "$work/probe.so" "$here/first_command_probe.c" -ldl

# shellcheck source=../../scripts/xvfb.sh
. "$here/../../scripts/xvfb.sh"
start_xvfb "$work" "$work/xvfb.log" measure
export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 GTK_A11Y=none

# Every process below $1, itself included.
tree() {
  local pid="$1"
  echo "$pid"
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do tree "$child"; done
}
pss_kib() { awk '/^Pss:/ {print $2}' /proc/"$1"/smaps_rollup 2>/dev/null || echo 0; }

firsts=()
cpus=()
totals=()
for run in $(seq "$runs"); do
  data="$work/data-$run"
  mkdir -p "$data" "$work/runtime-$run"
  chmod 700 "$work/runtime-$run"
  probe="$work/first-$run"
  start=$(date +%s%N)
  XDG_DATA_HOME="$data" XDG_RUNTIME_DIR="$work/runtime-$run" TARNWELL_PROBE_FILE="$probe" \
    LD_PRELOAD="$work/probe.so" "$app" >"$work/app-$run.log" 2>&1 &
  app_pid=$!
  for _ in $(seq 300); do [ -s "$probe" ] && break; sleep 0.02; done
  if [ ! -s "$probe" ]; then
    echo "run $run: no command within 6 s" >&2
    cat "$work/app-$run.log" >&2
    exit 1
  fi
  first_ms=$(( ($(cat "$probe") - start) / 1000000 ))
  # CPU time the tree had used by then (user + system): on a busy machine the wall
  # time above mostly measures waiting for a core; this shows the work itself.
  ticks=0
  for pid in $(tree "$app_pid"); do
    t=$(awk '{print $14 + $15}' /proc/"$pid"/stat 2>/dev/null || echo 0)
    ticks=$((ticks + t))
    [ -z "${BENCH_VERBOSE:-}" ] || echo "  $(cat /proc/"$pid"/comm 2>/dev/null): $((t * 1000 / $(getconf CLK_TCK))) ms CPU" >&2
  done
  cpu_ms=$((ticks * 1000 / $(getconf CLK_TCK)))
  sleep 3
  total=0
  detail=""
  for pid in $(tree "$app_pid"); do
    kib=$(pss_kib "$pid")
    total=$((total + kib))
    detail+=" $(cat /proc/"$pid"/comm 2>/dev/null || echo "?")=$((kib / 1024))MiB"
  done
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  echo "run $run: first command after ${first_ms} ms (CPU ${cpu_ms} ms); PSS $((total / 1024)) MiB:${detail}"
  firsts+=("$first_ms")
  cpus+=("$cpu_ms")
  totals+=("$((total / 1024))")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
echo "median of $runs runs: first command after $(median "${firsts[@]}") ms (target < 1000 ms)," \
  "CPU $(median "${cpus[@]}") ms;" \
  "PSS $(median "${totals[@]}") MiB (target < 200 MiB)"
