// Measures the import's rule "nothing lost and nothing shown" over the corpus of
// export files in corpus/: every secret a file holds must land in a place the vault
// keeps hidden (the password, the TOTP, a hidden field, the password history) and in
// no place a person sees (the title, user name, address, group, note, a visible
// field's label or value).
//
//   node bench/import/check_corpus.mjs [importers-dir-or-index.js] [--corpus dir] [--manifest file] [--verbose]
//
// The importers default to the repository's frontend/src/transfer/importers/index.js.
// The manifest (corpus/manifest.json) names, for each file, how many entries it holds,
// its secrets, the passwords expected letter for letter, texts that are no secrets and
// must be kept whole (`kept`: an IBAN, an order number in a note), and where each
// one-time-password seed belongs (`totps`: "slot" when the vault computes its codes,
// "hidden" for any other setting, kept whole in a hidden field), and `refused` for a
// file that must give no entry and a warning saying why. The script always
// exits 0: it measures, it does not judge.

import { readFileSync, existsSync, statSync } from 'node:fs';
import { dirname, join, resolve, relative } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name) => {
  const i = args.indexOf(name);
  if (i < 0) return null;
  const value = args[i + 1];
  args.splice(i, 2);
  return value;
};
const verbose = args.includes('--verbose');
if (verbose) args.splice(args.indexOf('--verbose'), 1);
const corpusDir = resolve(option('--corpus') ?? join(here, 'corpus'));
const manifestPath = resolve(option('--manifest') ?? join(corpusDir, 'manifest.json'));
let importers = resolve(args[0] ?? join(here, '../../frontend/src/transfer/importers'));
if (existsSync(importers) && statSync(importers).isDirectory()) importers = join(importers, 'index.js');

const { parseImportBytes } = await import(pathToFileURL(importers).href);
const manifest = JSON.parse(readFileSync(manifestPath, 'utf8'));

// Texts are compared with runs of white space made one blank; numbers such as card
// numbers also with blanks and dashes left out, and TOTP seeds upper-cased.
const collapse = (s) => String(s ?? '').replace(/\s+/g, ' ').trim();
const compact = (s) => String(s ?? '').replace(/[\s-]+/g, '').toUpperCase();
const escape = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// Whether `secret` occurs in `text`. A short secret (a PIN, a CVV) counts only as a
// whole token, so "4821" is not found inside "48213" or a date.
function occurs(secret, text) {
  const s = collapse(secret);
  const t = collapse(text);
  if (s === '' || t === '') return false;
  if (s.length < 6) return new RegExp(`(^|[^\\p{L}\\p{N}])${escape(s)}($|[^\\p{L}\\p{N}])`, 'u').test(t);
  if (t.includes(s)) return true;
  const cs = compact(s);
  return cs.length >= 8 && compact(t).includes(cs);
}

// The places of one draft a person sees, and the places the vault keeps hidden.
function places(item) {
  const seen = [
    ['name', item.name],
    ['username', item.username],
    ['url', item.url],
    ['group', item.group],
    ['notes', item.notes],
  ];
  const kept = [
    ['password', item.password],
    ['totp', item.totp],
  ];
  for (const f of Array.isArray(item.fields) ? item.fields : []) {
    seen.push(['field label', f.label]);
    (f.hidden ? kept : seen).push([f.hidden ? `hidden field "${f.label}"` : `field "${f.label}"`, f.value]);
  }
  for (const h of Array.isArray(item.passwordHistory) ? item.passwordHistory : []) {
    kept.push(['password history', typeof h === 'string' ? h : h?.password]);
  }
  for (const [k, v] of Object.entries(item.data ?? {})) kept.push([`data.${k}`, v]);
  return { seen, kept };
}

// Whether a one-time-password seed is in the draft's TOTP slot, or in a hidden place
// other than that slot.
const holdsSeed = (value, seed) => compact(value).includes(compact(seed));
function seedIn(items, seed) {
  const slot = items.some((it) => holdsSeed(it.totp, seed));
  const hidden = items.some((it) =>
    [it.password, ...(Array.isArray(it.fields) ? it.fields : []).filter((f) => f.hidden).map((f) => f.value), ...Object.values(it.data ?? {})].some(
      (v) => holdsSeed(v, seed),
    ),
  );
  return { slot, hidden };
}

const short = (s) => {
  const one = collapse(s);
  return one.length > 40 ? `${one.slice(0, 37)}...` : one;
};

const groups = new Map();
const broken = [];
let shownTotal = 0;
let lostTotal = 0;
let countTotal = 0;
let wrongTotal = 0;
let totpTotal = 0;
const names = Object.keys(manifest.files ?? manifest).sort();
const entriesOf = manifest.files ?? manifest;

for (const name of names) {
  const want = entriesOf[name];
  const group = name.includes('/') ? name.split('/')[0] : '.';
  const g = groups.get(group) ?? { files: 0, broken: 0, shown: 0, lost: 0, counts: 0, wrong: 0, totp: 0 };
  groups.set(group, g);
  g.files += 1;
  const problems = [];
  let result;
  try {
    result = parseImportBytes(new Uint8Array(readFileSync(join(corpusDir, name))), name.split('/').pop());
  } catch (e) {
    result = { items: [], warnings: [`threw: ${e.message}`] };
    problems.push(`threw ${e.message}`);
  }
  const items = Array.isArray(result?.items) ? result.items : [];
  const all = items.map(places);
  // the warnings are shown too
  const seen = [...all.flatMap((p) => p.seen), ...(Array.isArray(result?.warnings) ? result.warnings : []).map((w) => ['warning', w])];
  const kept = all.flatMap((p) => p.kept);
  let shown = 0;
  let lost = 0;
  let wrong = 0;
  let counts = 0;
  let totp = 0;
  // An entry the summary counts as skipped (one holding a title only, say) is told
  // to the user, so it is no wrong count; its secrets, if any, are still looked for.
  const skipped = Number.isInteger(result?.skipped) ? result.skipped : 0;
  if (typeof want.entries === 'number' && items.length !== want.entries && items.length + skipped !== want.entries) {
    counts = 1;
    problems.push(`${items.length} entries${skipped ? ` (+${skipped} skipped)` : ''}, expected ${want.entries}`);
  }
  // A file the import cannot read (encrypted, say) must be refused: no entry, and a
  // warning that tells the user so.
  // (Entries from such a file are a wrong count above.)
  if (want.refused && items.length === 0 && !(Array.isArray(result?.warnings) && result.warnings.length > 0)) {
    problems.push('refused without a warning');
  }
  const secrets = [...new Set([...(want.secrets ?? []), ...(want.passwords ?? [])])];
  for (const secret of secrets) {
    const where = seen.filter(([, v]) => occurs(secret, v)).map(([k]) => k);
    if (where.length > 0) {
      shown += 1;
      problems.push(`shown "${short(secret)}" in ${[...new Set(where)].join(', ')}`);
    } else if (!kept.some(([, v]) => occurs(secret, v))) {
      lost += 1;
      problems.push(`lost "${short(secret)}"`);
    }
  }
  for (const text of want.kept ?? []) {
    if (![...seen, ...kept].some(([, v]) => occurs(text, v) && (text.length < 6 || collapse(v).includes(collapse(text))))) {
      lost += 1;
      problems.push(`lost "${short(text)}" (kept whole nowhere)`);
    }
  }
  for (const [seed, where] of Object.entries(want.totps ?? {})) {
    const at = seedIn(items, seed);
    if (where === 'slot' ? !at.slot : at.slot || !at.hidden) {
      totp += 1;
      problems.push(`one-time password "${short(seed)}" ${at.slot ? 'in the TOTP slot' : at.hidden ? 'in a hidden field' : 'nowhere hidden'}, expected ${where === 'slot' ? 'in the TOTP slot' : 'in a hidden field'}`);
    }
  }
  const passwords = new Set(items.map((it) => it.password));
  for (const p of want.passwords ?? []) {
    if (!passwords.has(p)) {
      wrong += 1;
      problems.push(`password "${short(p)}" not read letter for letter`);
    }
  }
  g.shown += shown;
  g.lost += lost;
  g.counts += counts;
  g.wrong += wrong;
  g.totp += totp;
  totpTotal += totp;
  shownTotal += shown;
  lostTotal += lost;
  countTotal += counts;
  wrongTotal += wrong;
  if (problems.length > 0) {
    g.broken += 1;
    broken.push(name);
    console.log(`BROKEN ${name} [${result?.format ?? '?'}]: ${problems.join('; ')}`);
  } else if (verbose) {
    console.log(`ok     ${name} [${result?.format ?? '?'}]: ${items.length} entries`);
  }
}

console.log('');
console.log('group                files broken shown lost counts wrong-pw totp');
for (const [group, g] of [...groups].sort()) {
  console.log(
    `${group.padEnd(20)} ${String(g.files).padStart(5)} ${String(g.broken).padStart(6)} ${String(g.shown).padStart(5)} ${String(g.lost).padStart(4)} ${String(g.counts).padStart(6)} ${String(g.wrong).padStart(8)} ${String(g.totp).padStart(4)}`,
  );
}
console.log('');
console.log(`importers: ${relative(process.cwd(), importers) || importers}`);
console.log(
  `${broken.length} of ${names.length} files break the rule (${shownTotal} shown, ${lostTotal} lost, ${countTotal} wrong entry counts, ${wrongTotal} passwords not letter for letter, ${totpTotal} one-time passwords in the wrong place)`,
);

