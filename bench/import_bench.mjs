// How long the page takes to read an import file: parseImportText on a 10,000-row
// CSV (Bitwarden layout, as our own CSV export writes it) and on a 10,000-entry JSON
// (our own format, and a generic list). Plain Node, no packages:
//
//   node bench/import_bench.mjs [rows]
//
// Prints the median and the slowest of the measured runs after a few warm-up runs.

import { availableParallelism } from 'node:os';
import { performance } from 'node:perf_hooks';
import { buildCsvExport, buildJsonExport } from '../frontend/src/exporters/index.js';
import { parseImportText } from '../frontend/src/importers/index.js';

const ROWS = Number(process.argv[2] ?? 10_000);
const WARMUP = 3;
const RUNS = 15;

function entries(n) {
  const list = [];
  for (let i = 0; i < n; i += 1) {
    list.push({
      name: `Site ${i}`,
      username: `user${i}@example.com`,
      password: `p@ss"w,rd-${i}`,
      url: `https://www.site${i}.example.com/login`,
      notes: i % 3 === 0 ? `First line ${i}\nSecond, with a comma` : '',
      totp: i % 4 === 0 ? 'JBSWY3DPEHPK3PXP' : '',
      favorite: i % 10 === 0,
      folder: `Group ${i % 25}`,
      fields: i % 2 === 0 ? [{ label: 'PIN', value: String(i), hidden: true }, { label: 'Colour', value: 'blue', hidden: false }] : [],
      type: 'login',
      data: {},
    });
  }
  return list;
}

function generic(list) {
  return JSON.stringify({
    exported: 'elsewhere',
    accounts: list.map((e) => ({ title: e.name, login: e.username, pass: e.password, site: e.url, memo: e.notes, otp: e.totp, tags: e.folder })),
  });
}

function measure(label, text, expected) {
  const times = [];
  for (let i = 0; i < WARMUP + RUNS; i += 1) {
    const t0 = performance.now();
    const result = parseImportText(text);
    const ms = performance.now() - t0;
    if (result.items.length !== expected) throw new Error(`${label}: ${result.items.length} items, expected ${expected}`);
    if (i >= WARMUP) times.push(ms);
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const mb = (text.length / 1024 / 1024).toFixed(1);
  console.log(`${label.padEnd(28)} ${String(ROWS).padStart(6)} entries  ${mb.padStart(5)} MB  median ${median.toFixed(1)} ms  max ${times.at(-1).toFixed(1)} ms`);
}

const list = entries(ROWS);
console.log(`node ${process.version}, ${availableParallelism()} CPUs`);
measure('CSV (Bitwarden layout)', buildCsvExport(list), ROWS);
measure('JSON (our own format)', buildJsonExport(list), ROWS);
measure('JSON (generic list)', generic(list), ROWS);
