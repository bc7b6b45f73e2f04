// A file of recovery codes as a site hands them out to keep: a code a line
// (GitHub's "a1b2c-3d4e5"), numbered in columns (Google's
// "1. 1234 5678    6. 2345 6789"), or a recovery phrase's words, with title lines
// or the account's e-mail address above them or not, the address or hints ("* You
// can only use each code once") under them or not. It is one item: its codes one
// hidden field, as written.

import { DraftList, findSecretShapes, newDraft } from './common.js';
import { columnTarget } from './columns.js';
import { TITLE_LINE_LABEL } from './csv.js';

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
// The account's e-mail address, in brackets or not: a name, "@" and a domain (see
// `isDomain`). Each part is one run of the characters it may hold, so a line that is
// no address fails at its first misfit, however many dots it holds.
const EMAIL_LINE = /^\(?([^\s@()]+@[^\s@()]+)\)?$/;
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

// The longest name of a password tested for among a title's words ("mot de passe").
const MAX_NAME_WORDS = 3;

// Whether a run of the words names a password ("Master password sunshine").
function namesPassword(words) {
  for (let start = 0; start < words.length; start += 1) {
    for (let end = start + 1; end <= Math.min(words.length, start + MAX_NAME_WORDS); end += 1) {
      if (columnTarget(words.slice(start, end).join(' ')) === 'password') return true;
    }
  }
  return false;
}

// What a line above the codes is: { title } for a few words (see TITLE_WORD), without
// the marks of a Markdown heading; { secret } for such words that name a password or
// hold a secret's shape, which are no title but a value to keep out of sight; null
// for a line of neither kind.
function titleOf(line) {
  const text = line.trim().replace(/^#{1,6}\s+/, '');
  if (text === '' || text.length > MAX_TITLE_LENGTH) return null;
  const words = text.split(/\s+/);
  if (words.length > MAX_TITLE_WORDS) return null;
  const bare = words.map((word) => word.replace(WORD_MARKS, '')).filter((word) => word !== '');
  if (!bare.every((word) => TITLE_WORD.test(word))) return null;
  return namesPassword(bare) || findSecretShapes(text).length > 0 ? { secret: line } : { title: text };
}

// A recovery phrase's line: words of small letters alone ("wolf canvas ribbon metal").
const PHRASE_LINE = /^[a-z]{3,8}(?: [a-z]{3,8}){3,11}$/;
// A phrase is twelve words at least.
const MIN_PHRASE_WORDS = 12;
// The account's e-mail address after a label ("Account: mira@proton.me").
const LABELLED_EMAIL = /^[\p{L} ]{1,20}:\s*([^\s@()]+@[^\s@()]+)$/u;
// A line of the hints a site writes under the codes ("* You can only use each…").
const HINT_LINE = /^[*•-]\s/u;
// How many title lines may stand above the codes.
const MAX_TITLE_LINES = 3;

// Whether an address's domain (what follows its "@") holds a dot between two of its
// characters ("proton.me").
function isDomain(domain) {
  const dot = domain.indexOf('.', 1);
  return dot > 0 && dot < domain.length - 1;
}

// The e-mail address a line names (bare, in brackets or after a label), else null.
function emailOf(line) {
  const found = EMAIL_LINE.exec(line) ?? LABELLED_EMAIL.exec(line);
  if (found === null) return null;
  return isDomain(found[1].slice(found[1].indexOf('@') + 1)) ? found[1] : null;
}

// The file's codes, title, e-mail address, note and hidden lines when it is such a
// file, else null: above the first code a few title lines (the first titles the
// item, the others go to its note; one that gives a secret away is kept hidden, see
// `titleOf`) and one e-mail address at most; then lines of codes (see `codesOn`)
// or of a recovery phrase's words (see PHRASE_LINE), of one kind; under them the
// e-mail address, if none stood above, and hint lines ("* …"), which go to the note as
// written.
function readCodes(text) {
  const codes = [];
  const notes = [];
  const hidden = [];
  let count = 0;
  let words = 0;
  let title = null;
  let titles = 0;
  let email = null;
  let below = false;
  // line by line, so that a file of another kind is left at its first lines
  for (let at = 0; at < text.length; ) {
    const end = text.indexOf('\n', at);
    const written = text.slice(at, end < 0 ? text.length : end).replace(/\r$/, '');
    at = end < 0 ? text.length : end + 1;
    const line = written.trim();
    if (line === '') continue;
    const found = below ? 0 : codesOn(written);
    const phrase = !below && found === 0 && PHRASE_LINE.test(line);
    if (found > 0 || phrase) {
      // codes and a phrase's words are not mixed
      if ((found > 0 && words > 0) || (phrase && count > 0)) return null;
      codes.push(written);
      if (found > 0) count += found;
      else words += line.split(' ').length;
      continue;
    }
    const address = emailOf(line);
    if (address !== null && email === null) {
      email = address;
      below = codes.length > 0;
      continue;
    }
    if (codes.length > 0) {
      below = true;
      if (!HINT_LINE.test(line)) return null;
      notes.push(written);
      continue;
    }
    const named = titleOf(written);
    if (named === null || titles === MAX_TITLE_LINES) return null;
    titles += 1;
    if (named.secret !== undefined) hidden.push(named.secret);
    else if (title === null) title = named.title;
    else notes.push(written);
  }
  const enough = count >= MIN_CODES || words >= MIN_PHRASE_WORDS;
  return enough ? { codes, title, email, notes, hidden } : null;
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
// "Recovery codes"; the e-mail address beside the codes its user name; the code lines
// one hidden field; the other title lines and the hints its note; a line above the
// codes that gives a secret away a hidden field of its own.
export function importRecoveryCodes(text, fileName) {
  const read = readCodes(text);
  if (read === null) return null;
  const drafts = new DraftList();
  const draft = newDraft();
  draft.name = read.title ?? (baseName(fileName) || RECOVERY_CODES_LABEL);
  if (read.email !== null) draft.username = read.email;
  if (read.notes.length > 0) draft.notes = read.notes.join('\n');
  for (const line of read.hidden) draft.fields.push({ label: TITLE_LINE_LABEL, value: line, hidden: true });
  draft.fields.push({ label: RECOVERY_CODES_LABEL, value: read.codes.join('\n'), hidden: true });
  drafts.add(draft);
  return drafts.result('Recovery codes (TXT)');
}
