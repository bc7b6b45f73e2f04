// What a change to the importers does to what they keep: reads every fixture, corpus
// file and hunt input, every input of the checks written outside the importer
// (bench/import/checks: the reviews', generated; the hunts'; the two corpora), and the
// texts the rule's property test draws, with the importers of a commit and with the
// work tree's, and lists every difference that matters to a person moving their vault:
//
//   lost     a line of a value the commit kept (shown or hidden) that the work tree
//            keeps nowhere (the labels and warnings a reader writes are no values);
//   shown    a line the commit kept only out of sight that the work tree shows (in a
//            title, user name, address, group, notes, a shown field or a warning);
//   password an entry's password, or its TOTP seed, that differs.
//
// Entries are paired by their place in the file when both read the same number of
// them, else by title and user name. Informational lines say where the number of
// entries or the format's name changed. Plain Node; the property's texts need the
// front end's packages (`npm ci` in frontend/), the review's generator python3.
//
//   node bench/import_diff.mjs <commit> [--runs N] [--only lost|shown|password] [--quiet]
//
// Exits 0 whatever it finds: it lists, it does not judge.

import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..');
const IMPORTERS = 'frontend/src/transfer/importers';
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  if (at < 0) return fallback;
  const [, value] = args.splice(at, 2);
  return value;
};
const runs = Number(option('--runs', '60'));
const only = option('--only', null);
const quiet = args.includes('--quiet');
if (quiet) args.splice(args.indexOf('--quiet'), 1);
const commit = args[0];
if (!commit) {
  console.error('usage: node bench/import_diff.mjs <commit> [--runs N] [--only lost|shown|password] [--quiet]');
  process.exit(2);
}

// The commit's importers, unpacked into a folder of their own.
function importersOf(rev) {
  const dir = mkdtempSync(join(tmpdir(), 'import-diff-'));
  const archive = execFileSync('git', ['-C', root, 'archive', rev, IMPORTERS], { maxBuffer: 1 << 28 });
  execFileSync('tar', ['-x', '-C', dir], { input: archive });
  return dir;
}

// Every file below `dir`, as paths relative to the repository.
function filesBelow(dir) {
  const out = [];
  const walk = (at) => {
    for (const name of readdirSync(at).sort()) {
      const path = join(at, name);
      if (statSync(path).isDirectory()) walk(path);
      else out.push(path);
    }
  };
  walk(dir);
  return out;
}

const CHECKS = join(root, 'bench/import/checks');

// A review's inputs (bench/import/checks/<set>), generated (the same each time) into
// `dir`: { name, fileName, bytes } each, under the file name its expectations read it
// by.
function reviewInputs(set, dir) {
  cpSync(join(CHECKS, set), dir, { recursive: true });
  execFileSync(process.execPath, [join(dir, 'gen/main.mjs')], { stdio: ['ignore', 'ignore', 'inherit'] });
  const expected = JSON.parse(readFileSync(join(dir, 'inputs/expect.json'), 'utf8'));
  // the first review lists its inputs; the second keys them by file, each under the
  // file name it stands for
  const entries = Array.isArray(expected)
    ? expected.map(({ file, name }) => ({ file, name: name ?? file.split('/').pop() }))
    : Object.entries(expected).map(([file, x]) => ({ file, name: x.file ?? file }));
  return entries.map(({ file, name }) => ({
    name: `bench/import/checks/${set}/inputs/${file}`,
    fileName: name,
    bytes: new Uint8Array(readFileSync(join(dir, 'inputs', file))),
  }));
}

// A hunt's inputs (bench/import/checks/<set>/cases.mjs), each under its file name.
async function huntInputs(set) {
  const { CASES } = await import(pathToFileURL(join(CHECKS, set, 'cases.mjs')).href);
  return CASES.map((c) => ({
    name: `bench/import/checks/${set}: ${c.id} ${c.file}`,
    fileName: c.file,
    bytes: c.hex !== undefined ? Uint8Array.from(Buffer.from(c.hex.replace(/\s+/g, ''), 'hex')) : new TextEncoder().encode(c.text),
  }));
}

// The inputs: the importers' fixtures, the corpora and the black-box hunts' inputs
// (less their expectations, notes and generators), the checks' reviews' and hunts'
// inputs, and the property test's texts drawn from a fixed seed. `scratch`: a folder
// for the reviews' generated inputs.
async function inputs(scratch) {
  const list = [];
  const skip = /(?:manifest\.json|expect\.json|README\.md|\.mjs)$/;
  const hunts = ['one', 'two', 'three', 'four', 'five', 'six'].map((name) => join(root, 'bench/import/hunts', name, 'inputs'));
  const corpora = ['corpus-4', 'corpus-5'].map((name) => join(CHECKS, name));
  for (const dir of [join(root, IMPORTERS, 'fixtures'), join(root, 'bench/import/corpus'), ...hunts, ...corpora]) {
    for (const path of filesBelow(dir)) {
      if (!skip.test(path)) list.push({ name: relative(root, path), bytes: new Uint8Array(readFileSync(path)) });
    }
  }
  for (const set of ['review', 'review2']) list.push(...reviewInputs(set, join(scratch, set)));
  for (const set of ['hunt', 'hunt2']) list.push(...(await huntInputs(set)));
  const { RULE_FILES } = await import(pathToFileURL(join(root, 'frontend/src/test/ruleFiles.js')).href);
  const fc = (await import(pathToFileURL(join(root, 'frontend/node_modules/fast-check/lib/fast-check.js')).href)).default;
  for (const [label, arbitrary] of RULE_FILES) {
    fc.sample(arbitrary, { seed: 20261215, numRuns: runs }).forEach((f, i) => list.push({ name: `property: ${label} #${i}`, text: f.text }));
  }
  return list;
}

const read = (importers, input) => {
  try {
    if (input.text !== undefined) return importers.parseImportText(input.text, 'drawn.txt');
    return importers.parseImportBytes(input.bytes, input.fileName ?? input.name.split('/').pop());
  } catch (e) {
    return { format: `threw: ${e.message}`, items: [], warnings: [], skipped: 0 };
  }
};

const text = (v) => (v === undefined || v === null ? '' : typeof v === 'string' ? v : JSON.stringify(v));
// A value's lines, trimmed, blank ones left out.
const linesOf = (v) => text(v).split(/\r?\n/).map((l) => l.trim()).filter((l) => l !== '');

// Where each line of a result stands: { shown, hidden } sets, the lines of the
// values the file gave (not the labels and warnings the reader wrote), and all its
// text joined.
function placesOf(result) {
  const shown = new Set();
  const hidden = new Set();
  const values = new Set();
  const add = (set, v, isValue = true) =>
    linesOf(v).forEach((l) => {
      set.add(l);
      if (isValue) values.add(l);
    });
  for (const w of result.warnings ?? []) add(shown, w, false);
  for (const d of result.items ?? []) {
    for (const v of [d.name, d.username, d.url, d.notes, d.group]) add(shown, v);
    for (const v of [d.password, d.totp]) add(hidden, v);
    for (const f of d.fields ?? []) {
      add(shown, f.label, false);
      add(f.hidden ? hidden : shown, f.value);
    }
    for (const h of d.passwordHistory ?? []) add(hidden, typeof h === 'string' ? h : h?.password);
    for (const v of Object.values(d.data ?? {})) add(hidden, v);
  }
  const all = [...shown, ...hidden].join('\n');
  return { shown, hidden, values, all };
}

// The entries of two reads paired: by place when both hold as many, else by title and
// user name (the first unpaired one of each).
function pairs(before, after) {
  if (before.length === after.length) return before.map((b, i) => [b, after[i]]);
  const key = (d) => `${d.name}\u0000${d.username}`;
  const byKey = new Map();
  for (const a of after) {
    const k = key(a);
    if (!byKey.has(k)) byKey.set(k, []);
    byKey.get(k).push(a);
  }
  return before.flatMap((b) => {
    const a = byKey.get(key(b))?.shift();
    return a ? [[b, a]] : [];
  });
}

// The name a reader gives an entry that has none.
const UNTITLED = 'Untitled';
// The value of a "Label: value" line (after ":", "：" or "="), or null.
const valueOfLine = (line) => {
  const match = /^[^:：=]{1,60}[:：=](.+)$/u.exec(line);
  return match === null || match[1].trim() === '' ? null : match[1].trim();
};

const short = (s) => {
  const one = String(s).replace(/\s+/g, ' ');
  return one.length > 60 ? `${one.slice(0, 57)}...` : one;
};

function differences(before, after) {
  const found = [];
  const was = placesOf(before);
  const now = placesOf(after);
  const kept = (text) => now.shown.has(text) || now.hidden.has(text) || now.all.includes(text);
  for (const line of was.values) {
    // A line kept inside a longer one (a note's line in a field's value) is not lost,
    // nor a "Label: value" line whose value is kept (a field of that label now), nor a
    // name a reader made up.
    if (line === UNTITLED || kept(line)) continue;
    const value = valueOfLine(line);
    if (value === null || !kept(value)) found.push(['lost', `"${short(line)}"`]);
  }
  for (const line of was.hidden) {
    if (!was.shown.has(line) && now.shown.has(line)) found.push(['shown', `"${short(line)}"`]);
  }
  for (const [b, a] of pairs(before.items ?? [], after.items ?? [])) {
    if (text(b.password) !== text(a.password)) found.push(['password', `"${short(b.name)}": password "${short(b.password)}" → "${short(a.password)}"`]);
    if (text(b.totp) !== text(a.totp)) found.push(['password', `"${short(b.name)}": TOTP "${short(b.totp)}" → "${short(a.totp)}"`]);
  }
  return found.filter(([kind]) => only === null || kind === only);
}

const oldDir = importersOf(commit);
try {
  const before = await import(pathToFileURL(join(oldDir, IMPORTERS, 'index.js')).href);
  const after = await import(pathToFileURL(join(root, IMPORTERS, 'index.js')).href);
  const totals = { lost: 0, shown: 0, password: 0 };
  let changedFiles = 0;
  const list = await inputs(join(oldDir, 'reviews'));
  for (const input of list) {
    const b = read(before, input);
    const a = read(after, input);
    // a file the work tree refuses, with a word, loses every line by design
    const refused = (a.items ?? []).length === 0 && (b.items ?? []).length > 0 && (a.warnings ?? []).length > 0;
    const found = refused ? [] : differences(b, a);
    const info = [];
    if (b.format !== a.format) info.push(`format "${b.format}" → "${a.format}"`);
    if ((b.items ?? []).length !== (a.items ?? []).length) info.push(`entries ${(b.items ?? []).length} → ${(a.items ?? []).length}`);
    if (refused) info.push(`refused: "${short(a.warnings[a.warnings.length - 1])}"`);
    if (found.length === 0 && info.length === 0) continue;
    changedFiles += 1;
    if (!quiet || found.length > 0) {
      console.log(`${input.name}${info.length > 0 ? ` (${info.join(', ')})` : ''}`);
      for (const [kind, what] of found) console.log(`  ${kind.padEnd(8)} ${what}`);
    }
    for (const [kind] of found) totals[kind] += 1;
  }
  console.log('');
  console.log(`against ${commit}: ${list.length} inputs, ${changedFiles} read differently; ${totals.lost} lines lost, ${totals.shown} lines shown, ${totals.password} passwords or seeds changed`);
} finally {
  rmSync(oldDir, { recursive: true, force: true });
}
