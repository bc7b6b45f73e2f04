// Writes every case into inputs/<file> and its expectation into inputs/<file>.expect.json
import fs from 'node:fs';
import { execFileSync } from 'node:child_process';
const parts = ['./gen1.mjs', './gen2.mjs', './gen3.mjs', './gen4.mjs'].filter((p) => fs.existsSync(new URL(p, import.meta.url)));
fs.rmSync('inputs', { recursive: true, force: true }); fs.mkdirSync('inputs');
let n = 0;
for (const p of parts) {
  const { cases } = await import(p);
  for (const k of cases) {
    let bytes;
    if (k.bytes) bytes = Buffer.from(k.bytes);
    else if (!k.enc || k.enc === 'utf8') bytes = Buffer.from(k.text, 'utf8');
    else if (k.enc === 'utf8bom') bytes = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(k.text, 'utf8')]);
    else if (k.enc === 'utf16le') bytes = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(k.text, 'utf16le')]);
    else if (k.enc === 'utf16be') { const b = Buffer.from(k.text, 'utf16le'); b.swap16(); bytes = Buffer.concat([Buffer.from([0xfe, 0xff]), b]); }
    else bytes = execFileSync('iconv', ['-f', 'UTF-8', '-t', k.enc], { input: Buffer.from(k.text, 'utf8') });
    if (fs.existsSync('inputs/' + k.file)) throw new Error('duplicate ' + k.file);
    fs.writeFileSync('inputs/' + k.file, bytes);
    fs.writeFileSync('inputs/' + k.file + '.expect.json', JSON.stringify({ encoding: k.enc || 'utf8', ...k.expect }, null, 1));
    n++;
  }
}
console.log(n + ' inputs written');
