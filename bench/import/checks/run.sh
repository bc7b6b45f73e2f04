#!/usr/bin/env bash
# The import checks written outside the importer (README.md here), against the
# importers of one or more commits:
#   bench/import/checks/run.sh <commit> [<commit> …]
# For each commit: the review's inputs (review/check.mjs), the hunt's (hunt/replay.mjs),
# the third hunt's (../hunts/three/run.mjs), the second review's (review2/check.mjs),
# the second hunt's (hunt2/replay.mjs) and the two corpora (checkdir.mjs) read by
# the commit's importers and by the work tree's. Prints each set's tally, and every
# input that reads worse in the work tree than on the commit: the review's REGRESSION,
# the hunt's [new], a fault of the third hunt, the second review's WORSE, the second
# hunt's [new] or a corpus shortfall the commit did not have. Exits 1 when there is
# one, 0 otherwise. Each commit's importers (git archive) and the reviews' inputs
# (generated, the same each time) go to a temporary folder, removed on exit. Needs node
# and python3.
set -uo pipefail

[ "$#" -ge 1 ] || { echo "usage: bench/import/checks/run.sh <commit> [<commit> …]" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
top="$(cd "$here/../../.." && pwd)"
work="$(mktemp -d /tmp/tarnwell-import-checks.XXXXXX)"
trap 'rm -rf "$work"' EXIT

# The reviews' inputs are generated beside copies of their scripts, which read them
# from their own folder.
mkdir -p "$work/review" "$work/review2"
cp -r "$here/review/gen" "$here/review/check.mjs" "$here/review/lib.mjs" "$work/review/"
node "$work/review/gen/main.mjs" >/dev/null || { echo "checks: could not generate the review's inputs" >&2; exit 2; }
cp -r "$here/review2/gen" "$here/review2/check.mjs" "$here/review2/lib.mjs" "$here/review2/slots.mjs" "$work/review2/"
node "$work/review2/gen/main.mjs" >/dev/null || { echo "checks: could not generate the second review's inputs" >&2; exit 2; }

# The work tree's shortfalls on each corpus, once.
for corpus in corpus-4 corpus-5; do
  node "$here/checkdir.mjs" "$top" "$here/$corpus" >"$work/$corpus-tree.txt" 2>&1
done

worse=0
for commit in "$@"; do
  root="$work/root-$(printf '%s' "$commit" | tr -c 'A-Za-z0-9._-' '_')"
  mkdir -p "$root"
  if ! git -C "$top" archive "$commit" frontend/src/transfer/importers | tar -x -C "$root"; then
    echo "checks: no importers at $commit" >&2
    exit 2
  fi
  echo "=== against $commit"

  (cd "$work/review" && OLD_ROOT="$root" NEW_ROOT="$top" node check.mjs) >"$work/review.txt" 2>&1
  # each REGRESSION under the input it belongs to
  awk '/^== /{input = $0; said = 0} /REGRESSION/{if (!said) print "  " input; said = 1; print "  " $0}' \
    "$work/review.txt" >"$work/review-worse.txt"
  found=$(grep -c '^  == ' "$work/review-worse.txt")
  echo "review: $(tail -n 1 "$work/review.txt"); inputs that read worse: $found"
  cat "$work/review-worse.txt"
  worse=$((worse + found))

  node "$here/hunt/replay.mjs" "$top" "$root" >"$work/hunt.txt" 2>&1
  found=$(grep -c '\[new\]' "$work/hunt.txt")
  echo "hunt: $(tail -n 1 "$work/hunt.txt"); [new]: $found"
  # each [new] fault with its lines (what failed, what was expected, what came out)
  awk '/^(FAULT|ok   ) /{keep = /\[new\]/} /^(tried |$)/{keep = 0} keep {print "  " $0}' "$work/hunt.txt"
  worse=$((worse + found))

  # the third hunt (bench/import/hunts/three): its faults the commit did not have
  three="$here/../hunts/three/run.mjs"
  node "$three" "$top/frontend/src/transfer/importers/index.js" --json >"$work/three-tree.json" 2>&1
  node "$three" "$root/frontend/src/transfer/importers/index.js" --json >"$work/three-commit.json" 2>&1
  found=$(node -e '
    const fs = require("fs");
    const read = (p) => new Map(JSON.parse(fs.readFileSync(p)).results.map((r) => [r.file, r.keys]));
    const tree = read(process.argv[1]);
    const commit = read(process.argv[2]);
    let n = 0;
    for (const [file, keys] of tree) {
      const had = new Set(commit.get(file) ?? []);
      const worse = keys.filter((k) => !had.has(k));
      if (worse.length > 0) { n += 1; console.error(`  ${file}: ${worse.join(" ; ")}`); }
    }
    console.log(n);' "$work/three-tree.json" "$work/three-commit.json" 2>"$work/three-worse.txt")
  echo "hunt three: $(node -e 'const t = JSON.parse(require("fs").readFileSync(process.argv[1])).tally; console.log(`${t.passed} of ${t.inputs} pass`)' "$work/three-tree.json"); inputs that read worse: $found"
  cat "$work/three-worse.txt"
  worse=$((worse + found))

  # the second review: each input that reads worse than on the commit, with its faults
  (cd "$work/review2" && OLD_ROOTS="$root" NEW_ROOT="$top" node check.mjs --worse) >"$work/review2.txt" 2>&1
  found=$(grep -c '^== ' "$work/review2.txt")
  echo "review two: $(grep '^vs ' "$work/review2.txt"); inputs that read worse: $found"
  awk '/^== /{print "  " $0} /WORSE/{print "  " $0}' "$work/review2.txt"
  worse=$((worse + found))

  # the second hunt, its timed inputs too (each size in a process of its own)
  node "$here/hunt2/replay.mjs" "$top" "$root" >"$work/hunt2.txt" 2>&1
  found=$(grep -c '\[new\]' "$work/hunt2.txt")
  echo "hunt two: $(grep -c '^FAULT' "$work/hunt2.txt") faults; [new]: $found"
  grep '\[new\]' "$work/hunt2.txt" | sed 's/^/  /'
  worse=$((worse + found))

  for corpus in corpus-4 corpus-5; do
    node "$here/checkdir.mjs" "$root" "$here/$corpus" >"$work/$corpus-commit.txt" 2>&1
    grep -v '^SUMMARY' "$work/$corpus-tree.txt" | sort >"$work/tree-lines"
    grep -v '^SUMMARY' "$work/$corpus-commit.txt" | sort >"$work/commit-lines"
    comm -23 "$work/tree-lines" "$work/commit-lines" >"$work/worse-lines"
    found=$(wc -l <"$work/worse-lines")
    echo "$corpus: the commit's $(grep '^SUMMARY' "$work/$corpus-commit.txt"); shortfalls it did not have: $found"
    sed 's/^/  WORSE /' "$work/worse-lines"
    worse=$((worse + found))
  done
done
for corpus in corpus-4 corpus-5; do
  echo "$corpus in the work tree: $(grep '^SUMMARY' "$work/$corpus-tree.txt")"
done
if [ "$worse" -gt 0 ]; then
  echo "$worse input(s) or corpus shortfall(s) read worse in the work tree than on a commit"
  exit 1
fi
echo "nothing reads worse in the work tree than on $*"
