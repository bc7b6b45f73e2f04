// How long the page takes to read an import file: parseImportText on a 10,000-row
// CSV (Bitwarden layout, as our own CSV export writes it) and on a 10,000-entry JSON
// (our own format, and a generic list). Plain Node, no packages:
//
//   node bench/import_bench.mjs [rows]
//
// Prints the median and the slowest of the measured runs after a few warm-up runs.

import { availableParallelism } from 'node:os';
import { performance } from 'node:perf_hooks';
import { runAll, runHostile } from './import_bench_core.mjs';

const ROWS = Number(process.argv[2] ?? 10_000);

console.log(`node ${process.version}, ${availableParallelism()} CPUs`);
for (const line of runAll(ROWS, () => performance.now())) console.log(line);
for (const line of runHostile(() => performance.now())) console.log(line);
