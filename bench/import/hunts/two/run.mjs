// Usage: node run.mjs [path/to/importers/index.js]
import fs from 'fs'; import path from 'path'; import { pathToFileURL, fileURLToPath } from 'url';
const here = path.dirname(fileURLToPath(import.meta.url));
const imp = path.resolve(process.argv[2] || fileURLToPath(new URL('../../../../frontend/src/transfer/importers/index.js', import.meta.url)));
let m;
try { m = await import(pathToFileURL(imp).href); } catch (err) { console.log(`cannot load ${imp}: ${String(err.message).split('\n')[0]}`); process.exit(0); }
const exps = JSON.parse(fs.readFileSync(path.join(here, 'expect.json'), 'utf8'));
const tally = {}; let broken = 0; const out = [];
const norm = s => String(s || '').replace(/[\s-]/g, '').toUpperCase().replace(/=+$/, '');
const esc = s => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
function shownIn(sec, txt) {
  if (!txt) return false;
  if ([...sec].length > 5) return txt.includes(sec);
  return new RegExp('(?<![\\p{L}\\p{N}])' + esc(sec) + '(?![\\p{L}\\p{N}])', 'u').test(txt);
}
for (const e of exps) {
  const fails = [];
  const fail = (kind, msg) => { fails.push([kind, msg]); };
  let r;
  try { r = m.parseImportBytes(new Uint8Array(fs.readFileSync(path.join(here, 'inputs', e.file))), e.file.replace(/^\d+-/, '')); }
  catch (err) { fail('crash', String(err && err.message || err).slice(0, 100)); }
  if (r) {
    const items = r.items || [];
    const seen = [...(r.warnings || []).map(String)], hidden = [], totps = [], all = [];
    for (const it of items) {
      for (const k of ['name', 'username', 'url', 'notes', 'group']) if (it[k]) seen.push(String(it[k]));
      if (it.password) hidden.push(String(it.password));
      if (it.totp) { totps.push(String(it.totp)); hidden.push(String(it.totp)); }
      for (const f of it.fields || []) { seen.push(String(f.label ?? '')); (f.hidden ? hidden : seen).push(String(f.value ?? '')); }
      for (const h of it.passwordHistory || []) hidden.push(String(typeof h === 'string' ? h : h.password ?? ''));
      for (const [k, v] of Object.entries(it.data || {})) (typeof v === 'string') && seen.push(v); // data values count as seen
    }
    all.push(...seen, ...hidden);
    if (e.none) { if (items.length || !(r.warnings || []).length) fail('wrong count', `expected nothing imported with a warning, got ${items.length} items, ${(r.warnings || []).length} warnings`); }
    else if (e.count != null && items.length !== e.count) fail('wrong count', `expected ${e.count} entries, got ${items.length}`);
    for (const s of e.secrets) {
      if (seen.some(t => shownIn(s, t))) fail('shown', JSON.stringify(s));
      else if (!hidden.some(h => h === s)) {
        if (hidden.some(h => h.includes(s))) fail('changed', `${JSON.stringify(s)} only inside a longer hidden value`);
        else if (hidden.some(h => h.replace(/\s+/g, ' ').trim() === s.replace(/\s+/g, ' ').trim() || h.includes(s.trim()))) fail('changed', `${JSON.stringify(s)} kept altered: ${JSON.stringify(hidden.find(h => h.includes(s.trim())) || '')}`);
        else fail('lost', JSON.stringify(s));
      }
    }
    for (const s of e.loose) {
      if (seen.some(t => shownIn(s, t))) fail('shown', JSON.stringify(s));
      else if (!hidden.some(h => h.includes(s))) fail('lost', JSON.stringify(s));
    }
    for (const s of e.keep) if (!all.some(t => t.includes(s))) fail('lost', `value ${JSON.stringify(s)}`);
    for (const s of e.notes) if (!items.some(it => String(it.notes || '').split(/\r?\n/).includes(s))) fail(all.some(t => t.includes(s)) ? 'changed' : 'lost', `note line ${JSON.stringify(s)} not in notes as written`);
    for (const s of e.totp) if (!totps.some(t => norm(t) === s || norm(t).includes('SECRET=' + s))) fail('seed misplaced', `seed ${s} not in TOTP slot (slots: ${JSON.stringify(totps)})`);
    for (const [s, uri] of e.badotp) {
      if (totps.some(t => norm(t).includes(s))) fail('seed misplaced', `unusual-settings seed ${s} put in the TOTP slot`);
      else if (seen.some(t => t.toUpperCase().replace(/\s/g, '').includes(s))) fail('shown', `seed ${s}`);
      else if (uri && !hidden.some(h => h.includes(uri))) fail(hidden.some(h => norm(h).includes(s)) ? 'changed' : 'lost', `otpauth address ${uri.slice(0, 60)} not kept whole`);
      else if (!hidden.some(h => norm(h).includes(s))) fail('lost', `seed ${s}`);
    }
  }
  if (fails.length) broken++;
  for (const [k, msg] of fails) { tally[k] = (tally[k] || 0) + 1; out.push(`${e.file} [${k}] ${msg}`); }
}
console.log(out.join('\n'));
console.log('\ntally:', Object.entries(tally).map(([k, v]) => `${k}=${v}`).join(' ') || 'none');
console.log(`${broken} of ${exps.length} inputs break the rule`);
process.exit(0);
