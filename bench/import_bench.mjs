// How long the page takes to read an import file: parseImportText on ordinary files of
// 10,000 entries (a CSV in the Bitwarden layout, as our own CSV export writes it, also
// as bytes; JSON in our own format and a generic list; label/value pairs in a CSV and
// in text blocks; Bitwarden's JSON with notes of 2 KB), then the hostile files. Plain
// Node, no packages:
//
//   node bench/import_bench.mjs [rows]
//
// Prints the median and the slowest of the measured runs after a few warm-up runs,
// then one read of each hostile file, and the growing ones as --growing reads them.
//
//   node bench/import_bench.mjs [rows] --importers <index.js> [--importers <index.js> …]
//
// reads the ordinary files with this checkout's importers and with the others named
// (an older commit's frontend/src/transfer/importers/index.js, unpacked with
// `git archive`), in turn round after round in one process, the garbage collected
// before each read, and prints each one's median and the ratio of this checkout's to
// it.
//
//   node bench/import_bench.mjs --growing [--importers <index.js>] [--cap <seconds>] [--heap <MB>] [--line <i>]
//
// reads only the hostile files that grow (GROWING_HOSTILE; --line: the i-th alone,
// from 0), each size in a process of
// its own stopped after --cap seconds (120) and given a heap of --heap MB (4096, about
// what a page may take), with the importers of another checkout when given (an older
// commit's frontend/src/transfer/importers/index.js), so that a reader that takes
// minutes, or runs out of memory, costs a bounded time. Each read also gives its
// process's peak memory (resident, node's own included).
//
// What loading the importers costs is bench/import_load.mjs's to time.

import { spawnSync } from 'node:child_process';
import { availableParallelism } from 'node:os';
import { performance } from 'node:perf_hooks';
import { fileURLToPath, pathToFileURL } from 'node:url';
import v8 from 'node:v8';
import vm from 'node:vm';
import {
  GROWING_HOSTILE,
  compareOrdinary,
  growingLine,
  growingText,
  runAll,
  runHostile,
  timeRead,
} from './import_bench_core.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
// Every value of an option that may be given more than once.
const options = (name) => args.flatMap((arg, at) => (arg === name && at + 1 < args.length ? [args[at + 1]] : []));
const importersList = options('--importers');
const importers = importersList[0] ?? null;
const now = () => performance.now();
const OWN_INDEX = fileURLToPath(new URL('../frontend/src/transfer/importers/index.js', import.meta.url));

// The reader: this checkout's, or the one --importers names.
async function reader() {
  return (await import(pathToFileURL(importers ?? OWN_INDEX).href)).parseImportText;
}

// Peak resident memory of this process so far, in MB.
const peakMb = () => process.resourceUsage().maxRSS / 1024;

// One size of one growing line, in a process of its own: { ms, items, chars, mb }, or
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

// The growing hostile files' lines (the `only`-th alone when given), each size read
// apart (see readApart).
function growingLines(cap, heap, only = null) {
  GROWING_HOSTILE.forEach(({ label }, line) => {
    if (only !== null && Number(only) !== line) return;
    const [quarter, whole, ordinary] = ['quarter', 'whole', 'ordinary'].map((size) => readApart(line, size, cap, heap));
    console.log(growingLine(label, quarter, whole, ordinary));
  });
}

if (args[0] === '--read') {
  const text = growingText(Number(args[1]), args[2]);
  const parse = await reader();
  const measured = timeRead(parse, text, now);
  process.stdout.write(JSON.stringify({ ...measured, chars: text.length, mb: peakMb() }));
} else if (args[0] === '--growing') {
  console.log(`node ${process.version}, ${availableParallelism()} CPUs, importers: ${importers ?? 'this checkout'}`);
  growingLines(Number(option('--cap', 120)), Number(option('--heap', 4096)), option('--line', null));
} else {
  const ROWS = Number(/^\d+$/.test(args[0] ?? '') ? args[0] : 10_000);
  console.log(`node ${process.version}, ${availableParallelism()} CPUs`);
  if (importersList.length > 0) {
    const others = [];
    for (const path of importersList) {
      // a root's name (its folder above frontend/) says enough
      const name = path.replace(/\/frontend\/src\/transfer\/importers\/index\.js$/, '').split('/').pop() || path;
      others.push({ name, importers: await import(pathToFileURL(path).href) });
    }
    // a collection before each read, so that none pays for the garbage of the one before
    v8.setFlagsFromString('--expose-gc');
    const collect = vm.runInNewContext('gc');
    for (const line of compareOrdinary(ROWS, others, now, collect)) console.log(line);
  } else {
    for (const line of runAll(ROWS, now)) console.log(line);
    for (const line of runHostile(now, false)) console.log(line);
    growingLines(120, 4096);
  }
}
