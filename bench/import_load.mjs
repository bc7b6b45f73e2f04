// What loading the importers costs before a file is read, and what the first read
// costs on top (the word tables are built then), each run in a fresh Node process:
//
//   node bench/import_load.mjs [--runs N] [--importers <index.js>]
//
// Per process: the time to parse the importers' modules, to evaluate them (their top
// levels), to read a small Bitwarden CSV the first time and a second time, and to
// read a small text file after it. Prints the median of N processes (10). With
// --importers, another checkout's importers (an older commit's
// frontend/src/transfer/importers/index.js, unpacked with `git archive`).

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 && at + 1 < args.length ? args[at + 1] : fallback;
};
const here = path.dirname(fileURLToPath(import.meta.url));
const index = path.resolve(option('--importers', path.join(here, '../frontend/src/transfer/importers/index.js')));

const TEXT_FILE = 'Gmail\nuser: bob\npassword: Pw!one1\nPIN: 1234\n\nBank\nLogin: ada\nPasswort: x\nNotizen: hallo\n';

// One process: the modules parsed and linked by hand, so that parsing and evaluation
// are timed apart.
async function measureOnce() {
  const vm = await import('node:vm');
  const modules = new Map();
  let parseMs = 0;
  const load = (file) => {
    if (!modules.has(file)) {
      const source = fs.readFileSync(file, 'utf8');
      const t0 = performance.now();
      modules.set(file, new vm.SourceTextModule(source, { identifier: file }));
      parseMs += performance.now() - t0;
    }
    return modules.get(file);
  };
  const entry = load(index);
  await entry.link((specifier, from) => load(path.resolve(path.dirname(from.identifier), specifier)));
  const timed = (fn) => {
    const t0 = performance.now();
    fn();
    return performance.now() - t0;
  };
  const t0 = performance.now();
  await entry.evaluate();
  const evaluateMs = performance.now() - t0;
  const { parseImportText } = entry.namespace;
  const csv = fs.readFileSync(path.join(path.dirname(index), 'fixtures/bitwarden.csv'), 'utf8');
  const firstMs = timed(() => parseImportText(csv, 'bitwarden.csv'));
  const secondMs = timed(() => parseImportText(csv, 'bitwarden.csv'));
  const textMs = timed(() => parseImportText(TEXT_FILE, 'notes.txt'));
  process.stdout.write(JSON.stringify({ parseMs, evaluateMs, firstMs, secondMs, textMs }));
}

if (args[0] === '--once') {
  await measureOnce();
} else {
  const runs = Number(option('--runs', 10));
  const rows = [];
  for (let i = 0; i < runs; i += 1) {
    const child = spawnSync(
      process.execPath,
      ['--experimental-vm-modules', '--no-warnings', fileURLToPath(import.meta.url), '--once', '--importers', index],
      { encoding: 'utf8' },
    );
    if (child.status !== 0) throw new Error(child.stderr);
    rows.push(JSON.parse(child.stdout));
  }
  const median = (key) => {
    const values = rows.map((row) => row[key]).sort((a, b) => a - b);
    return values[Math.floor(values.length / 2)].toFixed(1).padStart(7);
  };
  console.log(`node ${process.version}, importers: ${index}, median of ${runs} processes`);
  console.log(`parse ${median('parseMs')} ms   evaluate ${median('evaluateMs')} ms`);
  console.log(`first CSV read ${median('firstMs')} ms   second ${median('secondMs')} ms   then a text file ${median('textMs')} ms`);
}
