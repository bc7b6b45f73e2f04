#!/usr/bin/env bash
# Runs every libFuzzer harness of a fuzz build for a while, several at a time, and
# prints per harness: executions, coverage (cov/ft from libFuzzer's final stats) and
# findings. Exits non-zero when any harness found something.
#
#   tests/fuzz/run-long.sh [SECONDS_EACH] [JOBS] [BUILD_DIR] [NAME…]
#     defaults: 600 seconds, 2 at a time, build-asan (./test's clang build), every
#     harness built there
#
# Build first (./test does):  cmake -S . -B build-asan -G Ninja -DCMAKE_C_COMPILER=clang \
#   -DCMAKE_CXX_COMPILER=clang++ -DTARNWELL_FUZZ=ON -DTARNWELL_BUILD_WINDOW=OFF \
#   -DTARNWELL_BUILD_BENCH=OFF && cmake --build build-asan --target fuzz_targets
# Corpora grow outside git, in BUILD_DIR/corpus/NAME (seeded from tests/fuzz/seeds/NAME);
# findings land in BUILD_DIR/findings/NAME/ and logs in BUILD_DIR/fuzz-logs/NAME.log.
# A finding is fixed in the product with a regression test, and its input is copied
# into tests/fuzz/seeds/NAME/ as crash-<what>.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-600}"
jobs="${2:-2}"
build="${3:-build-asan}"
case "$build" in /*) ;; *) build="$top/$build" ;; esac
[[ "$seconds" =~ ^[0-9]+$ && "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [SECONDS_EACH] [JOBS] [BUILD_DIR] [NAME…]" >&2; exit 2; }
shift $(($# < 3 ? $# : 3))

harnesses=()
if [ $# -gt 0 ]; then
  for name in "$@"; do
    [ -x "$build/fuzz/fuzz_$name" ] || { echo "no harness $name in $build/fuzz" >&2; exit 2; }
    harnesses+=("$name")
  done
else
  for exe in "$build"/fuzz/fuzz_*; do
    name="${exe##*/fuzz_}"
    [ -x "$exe" ] && [ "$name" != seed_writer ] && harnesses+=("$name")
  done
fi
[ "${#harnesses[@]}" -gt 0 ] || { echo "no harnesses in $build/fuzz (build the fuzz_targets target)" >&2; exit 2; }

mkdir -p "$build/fuzz-logs"
run_one() {
  local name="$1" seeds="$top/tests/fuzz/seeds/$1" dict=()
  local corpus="$build/corpus/$name" findings="$build/findings/$name"
  mkdir -p "$corpus" "$seeds"
  rm -rf "$findings" && mkdir -p "$findings"
  case "$name" in base64 | server_url | totp) ;; *) dict=(-dict="$top/tests/fuzz/json.dict") ;; esac
  # -timeout: one input running this long is a hang; rss: a leak or a bomb.
  local rc=0
  timeout -k 10 $((seconds + 120)) "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$findings/" "${dict[@]}" \
    "$corpus" "$seeds" >"$build/fuzz-logs/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$build/fuzz-logs/$name.rc"
}

running=0
for name in "${harnesses[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_one "$name" &
  running=$((running + 1))
done
wait

status=0
printf '%-18s %14s %7s %7s  %s\n' harness executions cov ft findings
for name in "${harnesses[@]}"; do
  log="$build/fuzz-logs/$name.log"
  execs="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)"
  # The last status line carries the final coverage: "#N  DONE  cov: C ft: F ...".
  line="$(grep -E '^#[0-9]+' "$log" | tail -1 || true)"
  cov="$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$line")"
  ft="$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$line")"
  found=("$build/findings/$name"/*)
  [ -e "${found[0]}" ] || found=()
  rc="$(cat "$build/fuzz-logs/$name.rc")"
  note="${#found[@]}"
  if [ "$rc" != 0 ] || [ "${#found[@]}" -gt 0 ]; then
    status=1
    note="${#found[@]} (exit $rc; see $log)"
  fi
  printf '%-18s %14s %7s %7s  %s\n' "$name" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$note"
done
exit "$status"
