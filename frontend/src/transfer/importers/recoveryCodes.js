// A file of recovery codes as a site hands them out to keep: a code a line
// (GitHub's "a1b2c-3d4e5"), or numbered in columns (Google's
// "1. 1234 5678    6. 2345 6789"), with a title line or the account's e-mail address
// above them or not. It is one item: its codes one hidden field, as written.

import { DraftList, newDraft } from './common.js';

// One code: groups of letters and digits parted by a dash or a blank, a digit among
// them ("a1b2c-3d4e5", "1234 5678", "ABCD-EFGH-2345").
const CODE = /^[A-Za-z0-9]{3,12}(?:[- ][A-Za-z0-9]{3,12}){0,3}$/;
const DIGIT = /\d/;
// A code's number in a numbered list ("1.", "10)").
const NUMBER = /^\d{1,2}[.)]\s*/;
// Codes side by side are parted by two blanks or more, or a tab.
const COLUMN_GAP = /\s{2,}|\t/;
const MAX_CODE_LINE = 160;
// A file of fewer codes is not taken for one.
const MIN_CODES = 4;
// The account's e-mail address, in brackets or not.
const EMAIL_LINE = /^\(?([^\s@()]+@[^\s@()]+\.[^\s@()]+)\)?$/;
// A title line: a few words of letters or of digits alone, with the marks around them
// that a heading uses ("# GitHub recovery codes", "Google (backup codes):").
const TITLE_WORD = /^(?:[\p{L}\p{M}]+|\p{N}+)$/u;
const WORD_MARKS = /^[()[\]{}:;,.!?'"’*–—-]+|[()[\]{}:;,.!?'"’*–—-]+$/gu;
const MAX_TITLE_WORDS = 10;
const MAX_TITLE_LENGTH = 80;

export const RECOVERY_CODES_LABEL = 'Recovery codes';

// How many codes a line holds (see CODE), or 0 for a line that is no line of codes.
function codesOn(line) {
  const text = line.trim();
  if (text.length > MAX_CODE_LINE) return 0;
  const columns = text.split(COLUMN_GAP);
  for (const column of columns) {
    const code = column.replace(NUMBER, '');
    if (!CODE.test(code) || !DIGIT.test(code)) return 0;
  }
  return columns.length;
}

// The title a line names, without the marks of a Markdown heading, else null.
function titleOf(line) {
  const text = line.trim().replace(/^#{1,6}\s+/, '');
  if (text === '' || text.length > MAX_TITLE_LENGTH) return null;
  const words = text.split(/\s+/);
  if (words.length > MAX_TITLE_WORDS) return null;
  const fits = words.every((word) => {
    const bare = word.replace(WORD_MARKS, '');
    return bare === '' || TITLE_WORD.test(bare);
  });
  return fits ? text : null;
}

// The file's codes, title and e-mail address when it is such a file, else null: its
// lines above the first code are a title line and an e-mail address at most, one of
// each, and every line from there on holds codes.
function readCodes(text) {
  const codes = [];
  let count = 0;
  let title = null;
  let email = null;
  // line by line, so that a file of another kind is left at its first lines
  for (let at = 0; at < text.length; ) {
    const end = text.indexOf('\n', at);
    const written = text.slice(at, end < 0 ? text.length : end).replace(/\r$/, '');
    at = end < 0 ? text.length : end + 1;
    if (written.trim() === '') continue;
    const found = codesOn(written);
    if (found > 0) {
      codes.push(written);
      count += found;
      continue;
    }
    if (codes.length > 0) return null;
    const address = EMAIL_LINE.exec(written.trim());
    if (address !== null && email === null) {
      email = address[1];
      continue;
    }
    const named = titleOf(written);
    if (named === null || title !== null) return null;
    title = named;
  }
  return count >= MIN_CODES ? { codes, title, email } : null;
}

// The file's name without its folder and its extension ("github-recovery-codes").
function baseName(fileName) {
  if (typeof fileName !== 'string') return '';
  const name = fileName.slice(Math.max(fileName.lastIndexOf('/'), fileName.lastIndexOf('\\')) + 1);
  const dot = name.lastIndexOf('.');
  return (dot > 0 ? name.slice(0, dot) : name).trim();
}

// A file of recovery codes (see `readCodes`) as one item, null for a file of another
// kind: titled by the file's title line, else by the file's name (`fileName`), else
// "Recovery codes"; the e-mail address above the codes its user name; the code lines
// one hidden field.
export function importRecoveryCodes(text, fileName) {
  const read = readCodes(text);
  if (read === null) return null;
  const drafts = new DraftList();
  const draft = newDraft();
  draft.name = read.title ?? (baseName(fileName) || RECOVERY_CODES_LABEL);
  if (read.email !== null) draft.username = read.email;
  draft.fields.push({ label: RECOVERY_CODES_LABEL, value: read.codes.join('\n'), hidden: true });
  drafts.add(draft);
  return drafts.result('Recovery codes (TXT)');
}
