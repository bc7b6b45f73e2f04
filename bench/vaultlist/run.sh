#!/usr/bin/env bash
# The item-list benchmark (not a test): 10,000 items in a real window under Xvfb.
#   bench/vaultlist/run.sh [<build folder>]        (default: build)
# Needs the built `tarnwell` and stand-in server of that build, and tests/e2e's npm
# packages. Prints lines starting with "BENCH". BENCH_ITEMS and BENCH_UNLOCK_ROUNDS
# change the item count (10000) and the lock/unlock rounds (7).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build}"
artifacts="$(mktemp -d /tmp/tarnwell-vaultlist.XXXXXX)"
trap 'rm -rf "$artifacts"' EXIT
E2E_ONLY="$here/vaultlist.bench.mjs" E2E_TIMEOUT="${E2E_TIMEOUT:-1500}" E2E_TEST_TIMEOUT=1400000 \
  "$root/tests/e2e/run-e2e.sh" "$build/app/tarnwell" "$artifacts" "$build/tests/server/tarnwell-test-server" \
  | sed -n 's/^# BENCH /BENCH /p; /^# \(pass\|fail\)/p; /not ok/,/stack/p'
