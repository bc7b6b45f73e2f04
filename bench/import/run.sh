#!/usr/bin/env bash
# The import loop's benchmark (not a test): N generated entries imported through the
# import dialog of a real window under Xvfb, against the stand-in server.
#   bench/import/run.sh [<build folder>]        (default: build)
# Needs the built `tarnwell` and stand-in server of that build, and tests/e2e's npm
# packages. Prints lines starting with "BENCH". BENCH_ITEMS (1000) and BENCH_GROUPS (10)
# change the entry and folder counts; BENCH_ARTIFACTS keeps the screenshots there (one
# taken during the loop, which the figure then includes);
# BENCH_HIDE_MESH=1 hides the animated background (see import.bench.mjs).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
if [ -n "${BENCH_ARTIFACTS:-}" ]; then
  artifacts="$BENCH_ARTIFACTS"
else
  artifacts="$(mktemp -d /tmp/tarnwell-import-bench.XXXXXX)"
  trap 'rm -rf "$artifacts"' EXIT
fi
E2E_ONLY="$here/import.bench.mjs" E2E_TIMEOUT="${E2E_TIMEOUT:-1500}" E2E_TEST_TIMEOUT=1400000 \
  "$root/tests/e2e/run-e2e.sh" "$build/app/tarnwell" "$artifacts" "$build/tests/server/tarnwell-test-server" \
  | sed -n 's/^# BENCH /BENCH /p; /^# \(pass\|fail\)/p; /not ok/,/stack/p'
