#!/usr/bin/env node
// Runs every input of inputs/ through the importer and checks the rule:
// nothing lost, nothing changed, nothing shown.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL, fileURLToPath } from 'node:url';
const here = path.dirname(fileURLToPath(import.meta.url));
const target = path.resolve(process.argv[2] || fileURLToPath(new URL('../../../../frontend/src/transfer/importers/index.js', import.meta.url)));
const imp = await import(pathToFileURL(target).href);
const dir = path.join(here, 'inputs');
const fold = (s) => String(s ?? '').normalize('NFC').replace(/\s+/g, ' ').trim();
const esc = (s) => s.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const strings = (v, out = []) => { if (v == null) return out; if (typeof v === 'string') out.push(v); else if (typeof v === 'number') out.push(String(v)); else if (typeof v === 'object') for (const x of Object.values(v)) strings(x, out); return out; };
const normSeed = (s) => String(s).replace(/[\s=-]/g, '').toUpperCase();
// contains, with white space folded; a short needle (<= 5 chars) only as a whole token
function has(hay, needle) {
  const h = fold(hay), n = fold(needle);
  if (!n) return false;
  if (n.length <= 5) return new RegExp('(^|[^\\p{L}\\p{N}])' + esc(n) + '($|[^\\p{L}\\p{N}])', 'u').test(h);
  return h.includes(n);
}
function places(item) {
  const seen = { name: [item.name], username: [item.username], url: [item.url], notes: [item.notes], group: [item.group], visible: [] };
  const hidden = { password: [item.password], totp: [item.totp], hiddenField: [], history: strings(item.passwordHistory), data: strings(item.data) };
  for (const f of item.fields || []) { seen.visible.push(f.label); if (f.hidden) hidden.hiddenField.push(f.value, `${f.label}: ${f.value}`); else seen.visible.push(f.value, `${f.label}: ${f.value}`); }
  return { seen, hidden };
}
const tally = { shown: 0, lost: 0, changed: 0, 'seed misplaced': 0, 'wrong count': 0 };
const files = fs.readdirSync(dir).filter((f) => !f.endsWith('.expect.json')).sort();
let broken = 0, total = 0;
for (const file of files) {
  const ef = path.join(dir, file + '.expect.json');
  if (!fs.existsSync(ef)) continue;
  total++;
  const ex = JSON.parse(fs.readFileSync(ef, 'utf8'));
  const fails = [];
  const fail = (kind, msg) => { tally[kind]++; fails.push(`${file}: ${msg}`); };
  let r;
  try { r = imp.parseImportBytes(new Uint8Array(fs.readFileSync(path.join(dir, file))), file); }
  catch (e) { r = null; fail('lost', `importer threw ${String(e && e.message || e).slice(0, 80)}`); }
  if (r) {
    const items = r.items || [];
    const P = items.map(places);
    const warnings = (r.warnings || []).join('\n');
    const seenOf = (p) => Object.entries(p.seen).flatMap(([k, vs]) => vs.map((v) => [k === 'visible' ? 'a shown field' : k, v]));
    const allSeen = P.flatMap(seenOf).concat([['warnings', warnings]]);
    const allHidden = P.flatMap((p) => Object.entries(p.hidden).flatMap(([k, vs]) => vs.map((v) => [k, v])));
    if (ex.refused) {
      if (items.length) fail('wrong count', `entries ${items.length}, expected refused`);
      else if (!warnings.trim()) fail('wrong count', 'refused silently (no warning)');
    } else {
      if (ex.count != null && items.length !== ex.count) fail('wrong count', `entries ${items.length}, expected ${ex.count}`);
      // passwords first: each must sit letter for letter in some entry's password slot
      const changedPw = new Set();
      const similar = (a, b) => { if (!a || !b || Math.abs(a.length - b.length) > 2) return 0; let n = 0; for (let i = 0; i < Math.min(a.length, b.length); i++) if (a[i] === b[i]) n++; return n / Math.max(a.length, b.length); };
      for (const [pwName, pw] of ex.passwords || []) {
        if (items.some((it) => it.password === pw)) continue;
        const byName = items.find((it) => pwName && fold(it.name) === fold(pwName))
          || items.find((it) => it.password && (has(it.password, pw) || (pw.trim() && it.password.trim() === pw.trim())))
          || items.map((it) => [similar(it.password, pw), it]).filter(([x]) => x >= 0.5).sort((a, b) => b[0] - a[0]).map(([, it]) => it)[0];
        if (byName) { changedPw.add(pw); fail('changed', `password "${pw}" read as "${byName.password}"`); }
        else if (allSeen.concat(allHidden).some(([, v]) => has(v, pw))) { changedPw.add(pw); fail('changed', `password "${pw}" not in any password slot`); }
      }
      const secrets = [...new Set([...(ex.secrets || []), ...(ex.passwords || []).map((p) => p[1]).filter((p) => p.trim())])];
      for (const s of secrets) {
        const shownIn = allSeen.find(([, v]) => has(v, s));
        if (shownIn) fail('shown', `secret "${s}" shown in ${shownIn[0]}`);
        else if (!changedPw.has(s) && !allHidden.some(([, v]) => has(v, s))) fail('lost', `secret "${s}" lost`);
      }
      for (const [v, where] of ex.kept || []) {
        const inPlace = where === 'any' ? allSeen.concat(allHidden) : where === 'visible' ? allSeen : P.flatMap((p) => (p.seen[where] || []).map((x) => [where, x]));
        if (inPlace.some(([, x]) => has(x, v))) continue;
        const elsewhere = allSeen.concat(allHidden).find(([, x]) => has(x, v));
        if (elsewhere) fail('changed', `value "${v}" not in ${where}${allHidden.includes(elsewhere) ? ' (hidden out of sight in ' + elsewhere[0] + ')' : ' (in ' + elsewhere[0] + ')'}`);
        else fail('lost', `value "${v}" lost`);
      }
      for (const sd of ex.seeds || []) {
        const s = normSeed(sd.seed);
        const inSlot = items.find((it) => normSeed(it.totp) === s || (it.totp && it.totp.includes('secret=') && normSeed((it.totp.match(/secret=([^&]*)/i) || [])[1] || '') === s && sd.to === 'totp'));
        const shown = allSeen.find(([, v]) => has(v, sd.seed));
        if (shown) fail('shown', `seed ${sd.seed} shown in ${shown[0]}`);
        if (sd.to === 'totp') {
          if (!inSlot) {
            const t = items.map((it) => it.totp).filter(Boolean);
            fail('seed misplaced', `seed ${sd.seed} misplaced (not in the totp slot${t.length ? '; slots hold ' + t.join(', ') : ''})`);
          }
        } else {
          if (items.some((it) => it.totp && normSeed(it.totp).includes(s))) fail('seed misplaced', `seed ${sd.seed} misplaced into the totp slot (settings ${sd.why || 'unusual'})`);
          const target = sd.uri || sd.seed;
          if (!allHidden.some(([k, v]) => k !== 'totp' && (sd.uri ? v === sd.uri : has(v, sd.seed)))) fail('seed misplaced', `seed ${sd.seed} ${sd.uri ? 'otpauth address not kept whole' : 'not kept'} in a hidden field`);
        }
      }
    }
  }
  if (fails.length) { broken++; for (const l of fails) console.log(l); }
}
console.log('\nkind             count');
for (const [k, v] of Object.entries(tally)) console.log(k.padEnd(16) + ' ' + String(v).padStart(5));
console.log(`\n${broken} of ${total} inputs break the rule`);
process.exit(0);
