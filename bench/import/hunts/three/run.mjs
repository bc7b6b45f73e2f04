// node run.mjs <path to an importers index.js> [--json] [--only <text in a file name>]
// Reads every file under inputs/ with the given importer and prints, per input, where the result
// falls short of expect.json, then a tally.
//
// expect.json, one entry per input:
//   file     the input's name (also the name the importer is told)
//   secrets  text that must never be visible (name, username, url, notes, group, field labels,
//            visible field values) and must still be kept somewhere out of sight
//   keep     text that must be kept somewhere (any slot, visible or not)
//   pw       [[item, password]]: the item's password slot must hold exactly this
//   totp     [[item, seed]]: the item's TOTP slot must hold this seed (spaces, dashes and case
//            aside; an otpauth:// link carrying it counts); "" means the slot must stay empty;
//            a list of seeds means any one of them will do
//   count    number of items, when certain
//   refuse   true: the file must be turned away with a sentence; false: it must be read
// "item" is an index, or text found in the item's name (else in any visible place).
// Checks ignore white space; visible-text checks also ignore case.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const asJson = args.includes('--json');
const onlyAt = args.indexOf('--only');
const only = onlyAt >= 0 ? args[onlyAt + 1] : null;
const target = args.find((a, i) => !a.startsWith('--') && args[i - 1] !== '--only');
if (!target) { console.error('usage: node run.mjs <path to importers index.js> [--json] [--only <text in a file name>]'); process.exit(2); }
const { parseImportBytes } = await import(pathToFileURL(path.resolve(target)).href);
const cases = JSON.parse(readFileSync(path.join(here, 'expect.json'), 'utf8'));

const squeeze = s => String(s ?? '').replace(/\s+/g, '');
const fold = s => squeeze(s).toLowerCase();
const seedOf = s => {
  s = String(s ?? '');
  const m = /[?&]secret=([^&#\s]+)/i.exec(s);
  if (m) s = decodeURIComponent(m[1]);
  return s.replace(/[\s-]+/g, '').toUpperCase();
};
const short = (s, n = 70) => { s = JSON.stringify(String(s)); return s.length > n ? s.slice(0, n - 4) + '..."' : s; };

function strings(x, out = []) {
  if (x == null) return out;
  if (typeof x === 'string' || typeof x === 'number' || typeof x === 'boolean') out.push(String(x));
  else if (Array.isArray(x)) x.forEach(v => strings(v, out));
  else if (typeof x === 'object') Object.values(x).forEach(v => strings(v, out));
  return out;
}

function shownPlaces(item) {
  const p = [];
  for (const k of ['name', 'username', 'url', 'notes', 'group']) if (item[k]) p.push([k, String(item[k])]);
  for (const f of item.fields ?? []) {
    if (f.label) p.push([`label of field "${f.label}"`, String(f.label)]);
    if (!f.hidden && f.value != null && f.value !== '') p.push([`shown field "${f.label}"`, String(f.value)]);
  }
  return p;
}
function allValues(item) {
  const v = [];
  for (const k of ['name', 'username', 'password', 'url', 'notes', 'totp', 'group']) if (item[k]) v.push(String(item[k]));
  for (const f of item.fields ?? []) { if (f.label) v.push(String(f.label)); if (f.value != null) v.push(String(f.value)); }
  v.push(...strings(item.passwordHistory));
  return v;
}

function findItem(items, key) {
  if (typeof key === 'number') return items[key];
  const k = fold(key);
  return items.find(it => fold(it.name) === k)
    ?? items.find(it => fold(it.name).includes(k))
    ?? items.find(it => shownPlaces(it).some(([, v]) => fold(v).includes(k)));
}

function check(c) {
  const faults = []; const keys = [];
  const bytes = new Uint8Array(readFileSync(path.join(here, 'inputs', c.file)));
  let r, threw = null;
  try { r = parseImportBytes(bytes, c.as ?? c.file); } catch (e) { threw = e; }
  const items = r?.items ?? [];
  const warnings = r?.warnings ?? [];
  const refused = !!threw || items.length === 0;
  const summary = threw ? `threw: ${threw.message}` : `format=${r.format} items=${items.length}`;
  if (c.refuse) {
    if (!refused) { faults.push(`read as ${r.format} with ${items.length} item(s); it should have been refused`); keys.push('NOT-REFUSED'); }
    else if (!threw && !warnings.some(w => /\w+\s+\w+/.test(w))) { faults.push('refused without a sentence saying why'); keys.push('NO-SENTENCE'); }
    return { file: c.file, summary, faults, keys };
  }
  if (refused) {
    faults.push(`refused (${threw ? 'threw ' + threw.message : warnings.join(' / ') || 'no items, no word why'})`); keys.push('REFUSED');
    return { file: c.file, summary, faults, keys };
  }
  const secrets = [...c.secrets, ...c.pw.map(p => p[1]), ...c.totp.flatMap(t => [t[1]].flat())];
  // nothing shown
  for (const s of secrets) {
    const fs = fold(s); if (!fs) continue;
    for (let i = 0; i < items.length; i++) {
      const hit = shownPlaces(items[i]).find(([, v]) => fold(v).includes(fs));
      if (hit) { faults.push(`SHOWN ${short(s, 50)} in ${hit[0]} of #${i} ${short(items[i].name, 40)}`); keys.push('SHOWN:' + s); break; }
    }
  }
  // nothing lost
  const values = items.flatMap(allValues).map(squeeze);
  const seeds = items.map(it => it.totp).filter(Boolean).map(seedOf);
  for (const s of [...c.secrets, ...c.keep, ...c.pw.map(p => p[1])]) {
    const ss = squeeze(s); if (!ss) continue;
    if (values.some(v => v.includes(ss))) continue;
    const sd = seedOf(s);
    if (sd.length >= 4 && seeds.some(t => t.includes(sd))) continue;
    faults.push(`LOST ${short(s)}`); keys.push('LOST:' + s);
  }
  // passwords
  for (const [key, want] of c.pw) {
    const it = findItem(items, key);
    if (!it) { faults.push(`PASSWORD no item for ${short(key, 40)}`); keys.push('PASSWORD:' + key); continue; }
    if (it.password !== want) { faults.push(`PASSWORD of ${short(it.name, 40)} is ${short(it.password ?? '')}, want ${short(want)}`); keys.push('PASSWORD:' + key); }
  }
  // TOTP seeds
  for (const [key, want] of c.totp) {
    const it = findItem(items, key);
    if (!it) { faults.push(`TOTP no item for ${short(key, 40)}`); keys.push('TOTP:' + key); continue; }
    const wants = Array.isArray(want) ? want : [want];
    if (!wants.some(w => seedOf(it.totp) === seedOf(w))) { faults.push(`TOTP of ${short(it.name, 40)} is ${short(it.totp ?? '')}, want ${wants.map(w => short(w)).join(' or ')}`); keys.push('TOTP:' + key); }
  }
  if (c.count != null && items.length !== c.count) { faults.push(`COUNT ${items.length} items, want ${c.count}`); keys.push('COUNT'); }
  return { file: c.file, summary, faults, keys };
}

const results = cases.filter(c => !only || c.file.includes(only)).map(c => {
  try { return check(c); } catch (e) { return { file: c.file, summary: 'harness error', faults: [`harness error: ${e.message}`], keys: ['HARNESS'] }; }
});
const failing = results.filter(r => r.faults.length);
const tally = { inputs: results.length, passed: results.length - failing.length, failed: failing.length, faults: failing.reduce((n, r) => n + r.faults.length, 0) };
for (const kind of ['SHOWN', 'LOST', 'PASSWORD', 'TOTP', 'COUNT']) tally[kind] = failing.reduce((n, r) => n + r.faults.filter(f => f.startsWith(kind)).length, 0);
tally.refusal = failing.reduce((n, r) => n + r.faults.filter(f => /refused/.test(f)).length, 0);
if (asJson) {
  console.log(JSON.stringify({ target, tally, results }, null, 1));
} else {
  for (const r of failing) {
    console.log(`${r.file}  [${r.summary}]`);
    for (const f of r.faults) console.log('   - ' + f);
  }
  console.log(`\n${target}\n${tally.passed}/${tally.inputs} inputs pass; ${tally.failed} fail with ${tally.faults} faults ` +
    `(shown ${tally.SHOWN}, lost ${tally.LOST}, password ${tally.PASSWORD}, totp ${tally.TOTP}, count ${tally.COUNT}, refusal ${tally.refusal})`);
}
