// node run.mjs <hunt folder> <path to an importers index.js> [--json] [--only <file>]
// Reads every file of the hunt's inputs/ that its expect.json lists with the given importer
// and prints, per input, what went against a careful person's expectations, then a tally.
// The hunt folder is one beside this file ("four", "five") or a path.
//
// Expectations per input (expect.json):
//   file     name of the file under inputs/ (as: the name to hand to the importer, if other)
//   secrets  texts that must be kept but never be in a place a person sees: item name,
//            user name, address, notes, group, a field's label or a shown field's value
//   keep     texts that must be found, unchanged, somewhere in the imported items
//   pw       [[item name or index, password]]: the item's password slot holds exactly this
//            (and, like every seed in totp, it counts as a secret too)
//   totp     [[item name or index, seed]]: the item's one-time-code slot holds this seed
//            (bare or inside an otpauth:// address; spaces, dashes and case do not matter)
//   names    item names (titles) that must each be the name of some item (case does not matter),
//            and that must never end up in a password slot
//   count    number of items, when it is certain
//   refuse   true: the file must be turned away with a sentence saying why (no items);
//            false: the file must be read
import { readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const args = process.argv.slice(2);
const asJson = args.includes('--json');
const onlyAt = args.indexOf('--only');
const only = onlyAt >= 0 ? args[onlyAt + 1] : null;
const [hunt, target] = args.filter((a, i) => !a.startsWith('--') && (onlyAt < 0 || i !== onlyAt + 1));
const here = resolve(dirname(fileURLToPath(import.meta.url)), hunt ?? '');
if (!hunt || !target) {
  console.error('usage: node run.mjs <hunt folder> <path to importers index.js> [--json] [--only <file>]');
  process.exit(2);
}
const { parseImportBytes } = await import(pathToFileURL(resolve(target)).href);
const expectations = JSON.parse(readFileSync(join(here, 'expect.json'), 'utf8'));

const SHOWN = ['name', 'username', 'url', 'notes', 'group'];

function shownPlaces(item, i) {
  const out = [];
  for (const k of SHOWN) if (typeof item[k] === 'string' && item[k]) out.push([`#${i}.${k}`, item[k]]);
  for (const f of item.fields ?? []) {
    if (f.label) out.push([`#${i}.label`, String(f.label)]);
    if (!f.hidden && f.value != null && f.value !== '') out.push([`#${i}.shown[${f.label}]`, String(f.value)]);
  }
  return out;
}

function allTexts(value, out = []) {
  if (value == null) return out;
  if (typeof value === 'string') out.push(value);
  else if (typeof value === 'number' || typeof value === 'boolean') out.push(String(value));
  else if (Array.isArray(value)) value.forEach((v) => allTexts(v, out));
  else if (typeof value === 'object') Object.values(value).forEach((v) => allTexts(v, out));
  return out;
}

const squeeze = (s) => s.replace(/\s+/g, '');
function seedOf(text) {
  if (!text) return '';
  let s = String(text).trim();
  if (/^otpauth:/i.test(s)) {
    const m = s.match(/[?&]secret=([^&#]*)/i);
    s = m ? decodeURIComponent(m[1]) : '';
  } else if (/^steam:\/\//i.test(s)) {
    s = s.slice(8);
  }
  return s.replace(/[\s-]/g, '').replace(/=+$/, '').toUpperCase();
}

function findItem(items, key) {
  if (typeof key === 'number') return items[key];
  return items.find((d) => d.name === key)
    ?? items.find((d) => (d.name ?? '').toLowerCase() === String(key).toLowerCase())
    ?? items.find((d) => (d.name ?? '').toLowerCase().includes(String(key).toLowerCase()));
}

function check(exp) {
  const faults = [];
  const bytes = new Uint8Array(readFileSync(join(here, 'inputs', exp.file)));
  let r;
  try {
    r = parseImportBytes(bytes, exp.as ?? exp.file);
  } catch (e) {
    return [{ kind: 'threw', key: 'threw', text: `threw: ${e.message}` }];
  }
  const items = r.items ?? [];
  const warnings = r.warnings ?? [];
  if (exp.refuse) {
    if (items.length) faults.push({ kind: 'not refused', key: 'not refused', text: `read ${items.length} item(s) from a file that should be turned away` });
    else if (!warnings.length) faults.push({ kind: 'not refused', key: 'not refused', text: 'no items and no sentence saying why' });
    return faults;
  }
  if (!items.length) {
    faults.push({ kind: 'refused', key: 'refused', text: `turned away: ${JSON.stringify(warnings)}` });
    return faults;
  }
  if (exp.count != null && items.length !== exp.count) {
    faults.push({ kind: 'count', key: 'count', text: `${items.length} items, expected ${exp.count}` });
  }
  const shown = items.flatMap((d, i) => shownPlaces(d, i));
  const values = items.map((d) => allTexts(d));
  const flat = values.flat();
  const totpNorm = items.map((d) => seedOf(d.totp));

  // passwords and seeds named in pw / totp are secrets too: they must never be in sight
  const secrets = [...new Set([...(exp.secrets ?? []), ...(exp.pw ?? []).map((p) => p[1])])].filter((s) => s);
  const seen = new Set();
  for (const s of secrets) {
    for (const [where, text] of shown) {
      const hit = text.includes(s) || (squeeze(s).length >= 8 && squeeze(text).includes(squeeze(s)));
      if (hit && !seen.has(s + where)) {
        seen.add(s + where);
        faults.push({ kind: 'shown', key: `shown ${s}`, text: `secret ${JSON.stringify(s)} shown in ${where}: ${JSON.stringify(text.length > 120 ? text.slice(0, 120) + '…' : text)}` });
      }
    }
  }
  for (const [, seed] of exp.totp ?? []) {
    const n = seedOf(seed);
    for (const [where, text] of shown) {
      if (text.replace(/[\s-]/g, '').toUpperCase().includes(n) && !seen.has(n + where)) {
        seen.add(n + where);
        faults.push({ kind: 'shown', key: `shown ${n}`, text: `seed ${JSON.stringify(seed)} shown in ${where}: ${JSON.stringify(text.length > 120 ? text.slice(0, 120) + '…' : text)}` });
      }
    }
  }
  for (const k of [...new Set([...(exp.keep ?? []), ...(exp.secrets ?? [])])]) {
    if (flat.some((t) => t.includes(k))) continue;
    const n = seedOf(k);
    if (n.length >= 16 && flat.some((t) => t.replace(/[\s-]/g, '').toUpperCase().includes(n))) continue;
    faults.push({ kind: 'lost', key: `lost ${k}`, text: `lost ${JSON.stringify(k)}` });
  }
  for (const [key, pw] of exp.pw ?? []) {
    const d = findItem(items, key);
    if (d && d.password === pw) continue;
    if (!d && pw !== '' && items.some((x) => x.password === pw)) continue;
    faults.push({ kind: 'password', key: `password ${key}`, text: d ? `password of ${JSON.stringify(key)} is ${JSON.stringify(d.password)}, expected ${JSON.stringify(pw)}` : `no item ${JSON.stringify(key)} with password ${JSON.stringify(pw)}` });
  }
  for (const want of exp.names ?? []) {
    if (items.some((d) => (d.name ?? '').trim().toLowerCase() === want.toLowerCase())) continue;
    faults.push({ kind: 'name', key: `name ${want}`, text: `no item named ${JSON.stringify(want)} (names: ${JSON.stringify(items.map((d) => d.name).slice(0, 8))})` });
  }
  for (const want of exp.names ?? []) {
    const i = items.findIndex((d) => d.password === want);
    if (i >= 0) faults.push({ kind: 'password', key: `title as password ${want}`, text: `the title ${JSON.stringify(want)} was put in item #${i}'s password slot` });
  }
  for (const [key, seed] of exp.totp ?? []) {
    const want = seedOf(seed);
    const d = findItem(items, key);
    if (d && seedOf(d.totp) === want) continue;
    if (!d && totpNorm.includes(want)) continue;
    faults.push({ kind: 'totp', key: `totp ${key}`, text: d ? `one-time code of ${JSON.stringify(key)} is ${JSON.stringify(d.totp)}, expected seed ${JSON.stringify(seed)}` : `no item ${JSON.stringify(key)} with seed ${JSON.stringify(seed)}` });
  }
  return faults;
}

const report = [];
for (const exp of expectations) {
  if (only && exp.file !== only) continue;
  report.push({ file: exp.file, faults: check(exp) });
}

if (asJson) {
  console.log(JSON.stringify(report));
} else {
  const kinds = {};
  let failing = 0;
  for (const { file, faults } of report) {
    if (!faults.length) continue;
    failing++;
    console.log(`${file}`);
    for (const f of faults) {
      kinds[f.kind] = (kinds[f.kind] ?? 0) + 1;
      console.log(`   - ${f.text}`);
    }
  }
  const total = Object.values(kinds).reduce((a, b) => a + b, 0);
  console.log(`\ntally: ${report.length} inputs, ${report.length - failing} clean, ${failing} with faults, ${total} faults` +
    (total ? ` (${Object.entries(kinds).map(([k, n]) => `${k} ${n}`).join(', ')})` : ''));
}
