// How long the page takes to read an import file: parseImportText on a 10,000-row
// CSV (Bitwarden layout, as our own CSV export writes it) and on a 10,000-entry JSON
// (our own format, and a generic list), then the hostile files. Plain Node, no packages:
//
//   node bench/import_bench.mjs [rows]
//
// Prints the median and the slowest of the measured runs after a few warm-up runs.
//
//   node bench/import_bench.mjs --growing [--importers <index.js>] [--cap <seconds>] [--heap <MB>] [--line <i>]
//
// reads only the hostile files that grow (GROWING_HOSTILE; --line: the i-th alone,
// from 0), each size in a process of
// its own stopped after --cap seconds (120) and given a heap of --heap MB (4096, about
// what a page may take), with the importers of another checkout when given (an older
// commit's frontend/src/transfer/importers/index.js), so that a reader that takes
// minutes, or runs out of memory, costs a bounded time.

import { spawnSync } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { performance } from 'node:perf_hooks';
import { pathToFileURL } from 'node:url';
import { GROWING_HOSTILE, growingLine, growingText, runAll, runHostile, timeRead } from './import_bench_core.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
const importers = option('--importers', null);
const now = () => performance.now();

// The reader: this checkout's, or the one --importers names.
async function reader() {
  const url = importers ? pathToFileURL(importers).href : '../frontend/src/transfer/importers/index.js';
  return (await import(url)).parseImportText;
}

// One size of one growing line, in a process of its own: { ms, items, chars }, or
// { failed } when it did not end within `cap` seconds or ended in an error.
function readApart(line, size, cap, heap) {
  const childArgs = [`--max-old-space-size=${heap}`, process.argv[1], '--read', String(line), size];
  if (importers) childArgs.push('--importers', importers);
  const run = spawnSync(process.execPath, childArgs, { encoding: 'utf8', timeout: cap * 1000, killSignal: 'SIGKILL' });
  const chars = () => growingText(line, size).length;
  if (run.error?.code === 'ETIMEDOUT') return { failed: `over ${cap} s`, chars: chars() };
  // A heap that runs out ends the process with an abort and says so.
  if (/heap out of memory/.test(run.stderr)) return { failed: `out of memory (${heap} MB)`, chars: chars() };
  if (run.signal) return { failed: `stopped by ${run.signal}`, chars: chars() };
  if (run.status !== 0) {
    const error = run.stderr.split('\n').find((l) => /Error/.test(l));
    return { failed: error ?? `exit ${run.status}`, chars: chars() };
  }
  return JSON.parse(run.stdout);
}

if (args[0] === '--read') {
  const text = growingText(Number(args[1]), args[2]);
  const parse = await reader();
  process.stdout.write(JSON.stringify({ ...timeRead(parse, text, now), chars: text.length }));
} else if (args[0] === '--growing') {
  const cap = Number(option('--cap', 120));
  const heap = Number(option('--heap', 4096));
  console.log(`node ${process.version}, ${availableParallelism()} CPUs, importers: ${importers ?? 'this checkout'}`);
  const only = option('--line', null);
  GROWING_HOSTILE.forEach(({ label }, line) => {
    if (only !== null && Number(only) !== line) return;
    const [quarter, whole, ordinary] = ['quarter', 'whole', 'ordinary'].map((size) => readApart(line, size, cap, heap));
    console.log(growingLine(label, quarter, whole, ordinary));
  });
} else {
  const ROWS = Number(args[0] ?? 10_000);
  console.log(`node ${process.version}, ${availableParallelism()} CPUs`);
  for (const line of runAll(ROWS, now)) console.log(line);
  for (const line of runHostile(now)) console.log(line);
}
