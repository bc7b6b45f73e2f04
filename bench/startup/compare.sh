#!/usr/bin/env bash
# Start-up and idle cost of the window, measured against a bare WebKitGTK page:
#   bench/startup/compare.sh [<tarnwell binary>] [<tarnwell-test-server binary>] [runs]
# Defaults: the optimised program of ./run (build-run/) and its stand-in server, 5 runs.
#
# The bare page (bare_page.c, built here) is one GTK window of 1000 × 700 with one web
# view that loads a trivial page from a custom scheme, which posts one message to a
# script message handler. Both programs start the same way under one Xvfb (no window
# manager, no session bus, fresh XDG folders per run) and alternate, round by round:
#   bare page → Tarnwell on an empty vault (sign-in screen) → Tarnwell on a locked vault
#   (lock screen), which is then unlocked by typing the password (unlocked window).
# Each start, on a 1280 × 800 screen with the window at its default size: exec → first
# message (first command), noted by first_command_probe.c; the window gets the input
# focus (xdotool windowfocus --sync, checked before and after the idle span); 3 s after
# the first message the PSS of the whole process tree (the program, WebKit's web and
# network processes, sandbox helpers); then, after 12 s without input, the CPU time
# (utime + stime) of the tree over 10 s, in % of one core. The rest counts from the last
# input: the focus, or on the unlocked window the Return after the typed password.
# (GTK's own text fields stop blinking their caret 10 s after the last key; WebKitGTK
# 2.50 ignores that setting, so the caret of a focused field, as on the lock screen,
# blinks on and is part of the figure.) The X server's own CPU over the same span is
# shown beside it (it puts the window's pixels on the screen, outside the tree).
# Prints every run, then medians and the ratios Tarnwell / bare.
#
# BENCH_SHOTS=<folder>: also keeps a picture of each measured screen (first round).
# BENCH_IDLE=<seconds>: length of the idle span (10).
# BENCH_REST=<seconds>: rest between the last input and the idle span (12).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../.." && pwd)"
app="${1:-$top/build-run/app/tarnwell}"
server_bin="${2:-$(dirname "$app")/../tests/server/tarnwell-test-server}"
runs="${3:-5}"
idle="${BENCH_IDLE:-10}"
rest="${BENCH_REST:-12}"
shots="${BENCH_SHOTS:-}"
password="bench password 1"

for tool in Xvfb xdotool WebKitWebDriver node cc pkg-config; do
  command -v "$tool" >/dev/null || { echo "compare: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
[ -x "$app" ] || { echo "compare: $app is not built" >&2; exit 1; }
[ -x "$server_bin" ] || { echo "compare: $server_bin is not built (target tarnwell-test-server)" >&2; exit 1; }
[ -d "$top/tests/e2e/node_modules/selenium-webdriver" ] || {
  echo "compare: run 'npm ci' in tests/e2e (scripts/setup does it)" >&2; exit 1; }
[ -z "$shots" ] || mkdir -p "$shots"

work="$(mktemp -d /tmp/tarnwell-compare.XXXXXX)"
pids=()
run_pid=""
cleanup() {
  [ -z "$run_pid" ] || kill "$run_pid" 2>/dev/null || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

read -ra webkit_flags < <(pkg-config --cflags --libs webkit2gtk-4.1 gtk+-3.0)
read -ra x11_flags < <(pkg-config --cflags --libs gtk+-3.0 gdk-x11-3.0)
cc -shared -fPIC -O2 -o "$work/probe.so" "$here/first_command_probe.c" -ldl
cc -O2 -o "$work/bare" "$here/bare_page.c" "${webkit_flags[@]}"
cc -O2 -o "$work/grab" "$here/grab_screen.c" "${x11_flags[@]}"

free_port() { node -e 'const s=require("net").createServer();s.listen(0,"127.0.0.1",()=>{console.log(s.address().port);s.close()})'; }
wait_port() {
  local _
  for _ in $(seq 100); do
    node -e 'const c=require("net").connect(+process.argv[1],"127.0.0.1",()=>process.exit(0));c.on("error",()=>process.exit(1))' "$1" && return 0
    sleep 0.1
  done
  return 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x800x24 >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
pids+=("$xvfb_pid")
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "compare: Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export DBUS_SESSION_BUS_ADDRESS=disabled: NO_AT_BRIDGE=1 GTK_A11Y=none

port="$(free_port)"
"$server_bin" --port "$port" >"$work/server.log" 2>&1 &
pids+=($!)
wait_port "$port" || { echo "compare: the stand-in server did not start" >&2; cat "$work/server.log" >&2; exit 1; }
server_url="http://127.0.0.1:$port"

# One registered account, left locked: each lock-screen run starts on a copy of it.
mkdir -p "$work/account/data" "$work/account/runtime" "$work/account/cache"
chmod 700 "$work/account/runtime"
driver_port="$(free_port)"
XDG_DATA_HOME="$work/account/data" XDG_RUNTIME_DIR="$work/account/runtime" XDG_CACHE_HOME="$work/account/cache" \
  WebKitWebDriver --port="$driver_port" >"$work/webdriver.log" 2>&1 &
driver_pid=$!
pids+=("$driver_pid")
wait_port "$driver_port" || { echo "compare: WebKitWebDriver did not start" >&2; exit 1; }
timeout 120 node "$here/make_account.mjs" "http://127.0.0.1:$driver_port" "$app" "$server_url" "$password" ||
  { echo "compare: could not register the account" >&2; exit 1; }
kill "$driver_pid"
wait "$driver_pid" 2>/dev/null || true

tck=$(getconf CLK_TCK)
# Every process below $1, itself included.
tree() {
  local pid="$1" child
  echo "$pid"
  # shellcheck disable=SC2013  # the children files hold pids separated by spaces
  for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null); do tree "$child"; done
}
# "PSS USS" of the tree in MiB. PSS divides shared pages among every process mapping
# them, so it drops while other WebKit programs run on the machine; USS (the pages
# only this tree maps) does not, and is shown beside it.
memory_mib() {
  local pss=0 uss=0 pid kib priv
  for pid in $(tree "$1"); do
    read -r kib priv < <(awk '/^Pss:/ {p = $2} /^Private_(Clean|Dirty):/ {u += $2} END {print p + 0, u + 0}' \
      /proc/"$pid"/smaps_rollup 2>/dev/null || echo 0 0)
    pss=$((pss + ${kib:-0}))
    uss=$((uss + ${priv:-0}))
  done
  echo "$((pss / 1024)) $((uss / 1024))"
}
# CPU ticks (user + system) used so far by the processes of the tree.
ticks_of() { awk '{print $14 + $15}' /proc/"$1"/stat 2>/dev/null || echo 0; }
tree_ticks() {
  local total=0 pid
  for pid in $(tree "$1"); do total=$((total + $(ticks_of "$pid"))); done
  echo "$total"
}
percent() { awk -v t="$1" -v hz="$tck" -v s="$idle" 'BEGIN {printf "%.1f", t * 100 / hz / s}'; }
now_ns() { date +%s%N; }

# Starts "$@" with the probe, fresh XDG folders (data copied from $data_from when set).
# Sets run_pid, run_dir, started.
launch() {
  local name="$1"
  shift
  run_dir="$work/$name"
  rm -rf "$run_dir"
  mkdir -p "$run_dir/runtime" "$run_dir/cache"
  chmod 700 "$run_dir/runtime"
  if [ -n "${data_from:-}" ]; then cp -a "$data_from" "$run_dir/data"; else mkdir -p "$run_dir/data"; fi
  started=$(now_ns)
  XDG_DATA_HOME="$run_dir/data" XDG_RUNTIME_DIR="$run_dir/runtime" XDG_CACHE_HOME="$run_dir/cache" \
    XDG_CONFIG_HOME="$run_dir/config" TARNWELL_PROBE_FILE="$run_dir/first" TARNWELL_PROBE_LOG="$run_dir/commands" \
    LD_PRELOAD="$work/probe.so" "$@" >"$run_dir/log" 2>&1 &
  run_pid=$!
}
stop() {
  kill "$run_pid" 2>/dev/null || true
  wait "$run_pid" 2>/dev/null || true
  run_pid=""
}
# Milliseconds from exec to the first message; fails after 20 s.
first_message_ms() {
  local _
  for _ in $(seq 1000); do [ -s "$run_dir/first" ] && break; sleep 0.02; done
  [ -s "$run_dir/first" ] || { echo "compare: no message within 20 s from $run_dir" >&2; cat "$run_dir/log" >&2; exit 1; }
  echo $((($(cat "$run_dir/first") - started) / 1000000))
}
# Gives the program's window the input focus and checks it holds it. Sets window and
# last_input.
focus() {
  window=$(timeout 10 xdotool search --sync --onlyvisible --pid "$run_pid" | head -n1)
  [ -n "$window" ] || { echo "compare: no window of $run_pid" >&2; exit 1; }
  xdotool windowfocus --sync "$window"
  last_input=$(now_ns)
  has_focus
}
has_focus() {
  local focused
  focused=$(xdotool getwindowfocus)
  [ "$focused" = "$window" ] || { echo "compare: the window ($window) lost the focus to $focused" >&2; exit 1; }
}
# Sleeps until the time $1 (ns since the epoch).
sleep_until() {
  local left=$((($1 - $(now_ns)) / 1000000))
  [ "$left" -le 0 ] || sleep "$(awk -v ms="$left" 'BEGIN {print ms / 1000}')"
}
# Sleeps until $1 ms after the first message.
sleep_until_after_first() { sleep_until $(($(cat "$run_dir/first") + $1 * 1000000)); }
# After the rest since the last input, the CPU of the tree (and of the X server) over the
# idle span, focus checked at both ends. Sets idle_cpu and x_cpu (% of one core).
measure_idle() {
  sleep_until $((last_input + rest * 1000000000))
  has_focus
  local t0 x0 t1 x1
  t0=$(tree_ticks "$run_pid")
  x0=$(ticks_of "$xvfb_pid")
  sleep "$idle"
  t1=$(tree_ticks "$run_pid")
  x1=$(ticks_of "$xvfb_pid")
  has_focus
  idle_cpu=$(percent $((t1 - t0)))
  x_cpu=$(percent $((x1 - x0)))
}
shot() {
  [ -n "$shots" ] && [ "$round" -eq 1 ] || return 0
  "$work/grab" "$window" "$shots/$1.png" || true
}
# Waits (20 s at most) until the page has sent command $1 since the run began.
wait_command() {
  local _
  for _ in $(seq 200); do grep -q " $1\$" "$run_dir/commands" 2>/dev/null && return 0; sleep 0.1; done
  echo "compare: the page never sent $1" >&2
  exit 1
}

# CPU time (ms) the tree has used so far: read right after the first message, it shows
# the start-up work itself, which on a busy machine the wall time above mixes with
# waiting for a core.
cpu_ms() { echo $(($(tree_ticks "$1") * 1000 / tck)); }

declare -a bare_work tw_work bare_uss tw_uss lock_uss bare_first bare_pss bare_cpu tw_first tw_pss tw_cpu lock_first lock_pss lock_cpu open_cpu
for round in $(seq "$runs"); do
  data_from=""
  launch "bare-$round" "$work/bare"
  bare_first+=("$(first_message_ms)")
  bare_work+=("$(cpu_ms "$run_pid")")
  focus
  sleep_until_after_first 3000
  read -r pss uss < <(memory_mib "$run_pid")
  bare_pss+=("$pss")
  bare_uss+=("$uss")
  measure_idle
  bare_cpu+=("$idle_cpu")
  shot bare
  stop
  echo "round $round bare page:   first message ${bare_first[-1]} ms (CPU ${bare_work[-1]} ms); PSS ${bare_pss[-1]} MiB (USS ${uss} MiB); idle CPU ${idle_cpu} % (X server ${x_cpu} %); load average $(cut -d" " -f1 /proc/loadavg)"

  launch "signin-$round" "$app"
  tw_first+=("$(first_message_ms)")
  tw_work+=("$(cpu_ms "$run_pid")")
  focus
  sleep_until_after_first 3000
  read -r pss uss < <(memory_mib "$run_pid")
  tw_pss+=("$pss")
  tw_uss+=("$uss")
  measure_idle
  tw_cpu+=("$idle_cpu")
  shot sign-in
  stop
  echo "round $round sign-in:     first command ${tw_first[-1]} ms (CPU ${tw_work[-1]} ms); PSS ${tw_pss[-1]} MiB (USS ${uss} MiB); idle CPU ${idle_cpu} % (X server ${x_cpu} %)"

  data_from="$work/account/data"
  launch "lock-$round" "$app"
  lock_first+=("$(first_message_ms)")
  focus
  sleep_until_after_first 3000
  read -r pss uss < <(memory_mib "$run_pid")
  lock_pss+=("$pss")
  lock_uss+=("$uss")
  measure_idle
  lock_cpu+=("$idle_cpu")
  shot lock
  echo "round $round lock screen: first command ${lock_first[-1]} ms; PSS ${lock_pss[-1]} MiB (USS ${uss} MiB); idle CPU ${idle_cpu} % (X server ${x_cpu} %)"
  # The password field has the focus on the lock screen.
  xdotool type --window "$window" --delay 20 "$password"
  xdotool key --window "$window" Return
  last_input=$(now_ns)
  wait_command list_items
  wait_command sync_now
  measure_idle
  open_cpu+=("$idle_cpu")
  shot unlocked
  stop
  echo "round $round unlocked:    idle CPU ${idle_cpu} % (X server ${x_cpu} %)"
done

median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
bf=$(median "${bare_first[@]}"); tf=$(median "${tw_first[@]}")
bp=$(median "${bare_pss[@]}"); tp=$(median "${tw_pss[@]}")
bc=$(median "${bare_cpu[@]}")
bu=$(median "${bare_uss[@]}"); tu=$(median "${tw_uss[@]}")
echo
echo "medians of $runs runs ($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); idle CPU over ${idle} s"
echo "with the focus, ${rest} s after the last input, in % of one core)"
printf '%-38s %12s %12s %7s\n' "" "bare page" "Tarnwell" "ratio"
printf '%-38s %9s ms %9s ms %7s  (target <= 1.10)\n' "exec -> first message / first command" "$bf" "$tf" "$(ratio "$tf" "$bf")"
bw=$(median "${bare_work[@]}"); tw=$(median "${tw_work[@]}")
printf '%-38s %9s ms %9s ms %7s\n' "(CPU of the tree until then)" "$bw" "$tw" "$(ratio "$tw" "$bw")"
printf '%-38s %8s MiB %8s MiB %7s  (target <= 1.10)\n' "PSS of the tree, 3 s after load" "$bp" "$tp" "$(ratio "$tp" "$bp")"
printf '%-38s %8s MiB %8s MiB %7s\n' "(USS of the tree, 3 s after load)" "$bu" "$tu" "$(ratio "$tu" "$bu")"
printf '%-38s %10s %% %10s %%   (target < 2 %%)\n' "idle CPU, sign-in screen" "$bc" "$(median "${tw_cpu[@]}")"
printf '%-38s %10s %% %10s %%   (target < 2 %%)\n' "idle CPU, lock screen" "$bc" "$(median "${lock_cpu[@]}")"
printf '%-38s %10s %% %10s %%   (target < 2 %%)\n' "idle CPU, unlocked window" "$bc" "$(median "${open_cpu[@]}")"
printf '%-38s %12s %9s ms\n' "(lock screen: first command)" "" "$(median "${lock_first[@]}")"
printf '%-38s %12s %8s MiB\n' "(lock screen: PSS)" "" "$(median "${lock_pss[@]}")"
