// node gen.mjs : writes every input under inputs/ and the expectations to expect.json.
import { writeFileSync, mkdirSync, rmSync } from 'node:fs';
import { encode } from './lib.mjs';
import csvCases from './cases-csv.mjs';
import sheetCases from './cases-sheets.mjs';
import jsonCases from './cases-json.mjs';
import otpCases from './cases-otp.mjs';
import textCases from './cases-text.mjs';
import refuseCases from './cases-refuse.mjs';
import xlsxCases from './cases-xlsx.mjs';
import moreCases from './cases-more.mjs';
import thirdCases from './cases-third.mjs';

const here = new URL('.', import.meta.url).pathname;
rmSync(here + 'inputs', { recursive: true, force: true });
mkdirSync(here + 'inputs', { recursive: true });
const out = []; const seen = new Set();
function add(file, content, exp = {}) {
  if (seen.has(file)) throw new Error('duplicate file name ' + file);
  seen.add(file);
  const { enc, ...rest } = exp;
  const bytes = Buffer.isBuffer(content) ? content : encode(content, enc ?? 'utf8');
  writeFileSync(here + 'inputs/' + file, bytes);
  out.push({ file, secrets: rest.secrets ?? [], keep: rest.keep ?? [], pw: rest.pw ?? [], totp: rest.totp ?? [], ...(rest.count != null ? { count: rest.count } : {}), refuse: !!rest.refuse });
}
for (const c of [csvCases, sheetCases, jsonCases, otpCases, textCases, refuseCases, xlsxCases, moreCases, thirdCases]) c(add);
writeFileSync(here + 'expect.json', JSON.stringify(out, null, 1) + '\n');
console.log(out.length + ' inputs');
