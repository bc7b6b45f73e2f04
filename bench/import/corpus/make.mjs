// Writes the corpus files and manifest.json from the texts in gen/*.mjs.
//
//   node bench/import/corpus/make.mjs
//
// Each text is written in the encoding its export would have: UTF-8 and UTF-16 by
// Node itself, the legacy code pages (Windows-125x, Shift_JIS, GBK, Big5, EUC-KR,
// Mac Roman) through the `iconv` command of the C library. The files are kept in the
// repository as bytes too, so the checker needs neither this script nor iconv.

import { mkdirSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const GROUPS = [
  'lastpass', 'roboform', 'passwordsafe', 'onepif', 'psono', 'authenticators', 'text',
  'encrypted', 'bitwarden', 'enpass', 'keeper', 'dashlane', 'managers', 'browsers',
  'keepass', 'sheets', 'json', 'stores', 'otp', 'charsets', 'notes', 'csvshapes', 'jsonshapes',
  'passstore', 'secretnotes', 'codepages', 'sheetshapes', 'totpshapes', 'handtext', 'refused',
];

// The text's bytes. `encoding` is 'utf-8' (default), 'utf-8-bom', 'utf-16le-bom',
// 'utf-16le', 'bytes' (each character one byte) or any name iconv knows; `eol` turns every "\n" into "\r\n" or "\r";
// `bytes` is a function that may change the bytes afterwards (a stray byte).
function encode(text, { encoding = 'utf-8', eol = '\n', bytes } = {}) {
  const body = eol === '\n' ? text : text.replace(/\n/g, eol);
  let out;
  if (encoding === 'utf-8') out = Buffer.from(body, 'utf8');
  else if (encoding === 'utf-8-bom') out = Buffer.concat([Buffer.from([0xef, 0xbb, 0xbf]), Buffer.from(body, 'utf8')]);
  else if (encoding === 'utf-16le-bom') out = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(body, 'utf16le')]);
  else if (encoding === 'utf-16le') out = Buffer.from(body, 'utf16le');
  else if (encoding === 'bytes') out = Buffer.from(body, 'latin1');
  else out = execFileSync('iconv', ['-f', 'UTF-8', '-t', encoding], { input: Buffer.from(body, 'utf8') });
  return bytes ? bytes(out) : out;
}

const manifest = {};
function add(path, text, meta, options = {}) {
  if (manifest[path]) throw new Error(`twice: ${path}`);
  const file = join(here, path);
  mkdirSync(dirname(file), { recursive: true });
  writeFileSync(file, encode(text, options));
  manifest[path] = {
    ...(meta.about ? { about: meta.about } : {}),
    encoding: options.encoding ?? 'utf-8',
    entries: meta.entries,
    ...(meta.refused ? { refused: true } : {}),
    secrets: meta.secrets ?? [],
    passwords: meta.passwords ?? [],
    ...(meta.kept ? { kept: meta.kept } : {}),
    ...(meta.totps ? { totps: meta.totps } : {}),
  };
}

for (const group of GROUPS) {
  const { default: write } = await import(`./gen/${group}.mjs`);
  write(add);
}
const files = Object.fromEntries(Object.entries(manifest).sort(([a], [b]) => a.localeCompare(b)));
writeFileSync(join(here, 'manifest.json'), `${JSON.stringify({ files }, null, 2)}\n`);
console.log(`${Object.keys(files).length} files written`);
