// The guard every draft passes before it is kept: whatever a reader put where a
// person sees it, a value whose shape gives a secret away, or that holds one of the
// item's secrets, is moved or marked out of sight.

import { normalizeTotp, seedAsWritten } from './otp.js';
import { findAddressPasswords, schemelessAddressPassword } from './addresses.js';
import { columnTarget } from './columns.js';
import { rememberingUpTo, toText } from './names.js';
import { NO_SPANS, findSecretShapes, secretShape } from './shapes.js';
import { NO_SECRETS, SHAPE_LABELS, holdsSeed, itemSecrets, sortNoteLines } from './noteLines.js';

// A user name that holds two values, parted by a slash or a bar between blanks, each
// one word, the second no address ("marketing / Mc!InLogin-7", "jd99 / letmein"), or
// a line that the note rule would move ("user: jd99 pass: Qq!88ww", "jane@x.com / PIN
// 5561"; see `sortNoteLines`): a user name and a secret written in one cell, as people
// do. Which part is the user name the cell does not say, so it is kept whole, out of
// sight, under this label.
const USERNAME_LABEL = 'Username';
const PAIRED_VALUES = /^(\S+)\s[/|]\s(\S+)$/;
// What a user name holds when it may give a secret away as a note's line does: a
// blank or a separator.
const MAY_PAIR = /[\s:=：]/;
// A second word shorter than this is no password ("A / B").
const MIN_PASSWORD_SHAPE = 4;
function userNameHoldsSecret(text) {
  const pair = PAIRED_VALUES.exec(text.trim());
  if (pair !== null && pair[2].length >= MIN_PASSWORD_SHAPE && !pair[2].includes('@')) return true;
  // a word alone parts no name from a secret: most user names are one
  return MAY_PAIR.test(text) && sortNoteLines(text, NO_SECRETS, NO_SPANS) !== null;
}

// The label of a password taken out of an address when the item has one already.
const PASSWORD_LABEL = 'Password';
// A secret shorter than this may stand in a shown value by chance ("1", "abc").
const MIN_SECRET_LENGTH = 4;
const BLANK = /\s/;

// Makes an otpauth URI the item's TOTP when it has none and the URI reads; true then.
function takeAsTotp(draft, uri) {
  if (draft.totp !== '') return false;
  const totp = normalizeTotp(uri);
  if (totp === '') return false;
  draft.totp = totp;
  return true;
}

// Puts a secret found in a shown place where it is not seen: an otpauth URI that
// reads becomes the item's TOTP when it has none; anything else (an otpauth URI the
// vault cannot compute among them) a hidden field.
function putAway(draft, kind, text) {
  if (kind === 'otpauth' && takeAsTotp(draft, text)) return;
  draft.fields.push({ label: SHAPE_LABELS[kind], value: text, hidden: true });
}

// The index where the blanks before `end` (and after `limit`) begin, and the number
// of line breaks among them.
function blanksBefore(text, end, limit) {
  let at = end;
  let breaks = 0;
  while (at > limit && BLANK.test(text[at - 1])) {
    at -= 1;
    if (text[at] === '\n') breaks += 1;
  }
  return [at, breaks];
}

// The index where the blanks from `start` end, and the number of line breaks among
// them.
function blanksAfter(text, start) {
  let at = start;
  let breaks = 0;
  while (at < text.length && BLANK.test(text[at])) {
    if (text[at] === '\n') breaks += 1;
    at += 1;
  }
  return [at, breaks];
}

// What joins two parts of a text that stood apart by `breaks` line breaks or more.
const joining = (breaks) => (breaks >= 2 ? '\n\n' : breaks === 1 ? '\n' : ' ');

// A shown place's text read for the secrets it gives away: { text, passwords, shapes }
// — `text` without them, `passwords` those taken out of its addresses (see
// `findAddressPasswords`: { password, name }), `shapes` those its shapes give away ({
// kind, text }). Where a shape is cut out, the blanks around it become one: a blank
// line where it stood between paragraphs, a line break where it had a line of its
// own, else a space. A verdict reads nothing of the item, so one text's verdict
// serves every item that shows it (see `putVerdict`).
function readShown(text) {
  const { rest, passwords } = withoutAddressPasswords(text);
  const spans = findSecretShapes(rest);
  if (spans.length === 0) return { text: rest, passwords, shapes: [] };
  const shapes = [];
  let kept = '';
  let at = 0;
  let breaks = 0;
  const keep = (part) => {
    if (part === '') return;
    kept += kept === '' ? part : joining(breaks) + part;
    breaks = 0;
  };
  for (const { kind, start, end } of spans) {
    shapes.push({ kind, text: rest.slice(start, end) });
    const [before, breaksBefore] = blanksBefore(rest, start, at);
    keep(rest.slice(at, before));
    const [after, breaksAfter] = blanksAfter(rest, end);
    breaks = Math.max(breaks, breaksBefore, breaksAfter);
    at = after;
  }
  keep(rest.slice(at));
  return { text: kept, passwords, shapes };
}

// Puts the secrets a verdict found (see `readShown`) where they are not seen, in the
// item's own hidden places (`kept`: the passwords taken out of its addresses so far),
// and gives the text without them.
function putVerdict(draft, verdict, kept) {
  for (const { password, name } of verdict.passwords) keepPassword(draft, password, kept, name);
  for (const { kind, text } of verdict.shapes) putAway(draft, kind, text);
  return verdict.text;
}

// Puts a password found in an address where it is not seen: in the password slot when
// it is empty, else in a hidden field, unless it is the item's password or one
// already kept (`kept`, the passwords taken out of the item's addresses so far). A
// value of a query's "token", "key" or "secret" (`name`) is no password: a hidden
// field under its name.
function keepPassword(draft, password, kept, name = null) {
  if (name !== null) {
    if (!kept.has(password)) draft.fields.push({ label: name, value: password, hidden: true });
  } else if (draft.password === '') draft.password = password;
  else if (draft.password !== password && !kept.has(password)) {
    draft.fields.push({ label: PASSWORD_LABEL, value: password, hidden: true });
  }
  kept.add(password);
}

// `text` without the passwords written into its addresses' user-info or query, each
// kept (see `keepPassword`): "https://admin:pw@host/" is left as "https://admin@host/".
function takeAddressPasswords(draft, text, keptPasswords) {
  const { rest, passwords } = withoutAddressPasswords(text);
  for (const { password, name } of passwords) keepPassword(draft, password, keptPasswords, name);
  return rest;
}

const NO_PASSWORDS = Object.freeze([]);

// A text without the passwords written into its addresses (see
// `findAddressPasswords`): { rest, passwords }, each password as { password, name }.
function withoutAddressPasswords(text) {
  const spans = findAddressPasswords(text);
  if (spans.length === 0) return { rest: text, passwords: NO_PASSWORDS };
  const passwords = [];
  let rest = '';
  let at = 0;
  for (const { start, end, password, name } of spans) {
    passwords.push({ password, name });
    rest += text.slice(at, start);
    at = end;
  }
  return { rest: rest + text.slice(at), passwords };
}

// A shown place's text without the secrets it gives away: its addresses' passwords,
// then its shapes.
const withoutSecrets = (draft, text, keptPasswords) => putVerdict(draft, readShown(text), keptPasswords);

// How many labels' column targets a read remembers, at most: labels repeat from
// entry to entry.
const REMEMBERED_LABELS = 10_000;
const labelTarget = rememberingUpTo(REMEMBERED_LABELS, columnTarget);

// The hidden fields of the lines a shown text gave away (see `sortNoteLines`), each
// under its label. An otpauth URI on such a line is the item's TOTP when it has none
// and the URI reads, and a line (or a line's value) that is that URI alone is no
// field then. A line that names the password fills an item that has none (a value of
// several lines under such a label is no one password: it stays a field), and one
// that names a one-time password fills an empty TOTP with a seed as written ("TOTP:
// jbsw y3dp …"), as the file meant: the lines such a line carried stay a hidden field
// under its label. Only a note's lines fill a slot (`fills`): a shown field's or an
// address cell's may be a reader's misreading of a row, and are kept hidden as they
// stand. Two lines that would fill one slot ("old TOTP: …", "new TOTP: …") fill
// neither: which one the item uses, the note does not say. The fields are added to
// `fields`.
function addMovedFields(draft, moved, fields, fills = false) {
  // the slot each line would fill, and how many lines would fill each
  const slots = fills ? moved.map((line) => slotOfLine(draft, line)) : [];
  const lines = { password: 0, totp: 0 };
  for (const slot of slots) if (slot !== null) lines[slot.target] += 1;
  moved.forEach(({ label, value, head, kind, shape }, k) => {
    if (kind === 'otpauth' && takeAsTotp(draft, shape) && value === shape) return;
    const slot = fills ? slots[k] : null;
    if (slot !== null && lines[slot.target] === 1 && draft[slot.target] === '') {
      draft[slot.target] = slot.value;
      const carried = value.slice(head.length).trim();
      if (carried !== '') fields.push({ label, value: carried, hidden: true });
      return;
    }
    fields.push({ label, value, hidden: true });
  });
}

// The empty slot a note's moved line would fill, as { target, value }, or null: a
// line that names the password (of one line), or a one-time password with a seed as
// written (see `addMovedFields`).
function slotOfLine(draft, { label, head, kind }) {
  if (kind !== null || head === '') return null;
  const target = labelTarget(label);
  if (target === 'totp' && draft.totp === '') {
    const seed = seedAsWritten(head);
    return seed === '' ? null : { target, value: seed };
  }
  return target === 'password' && draft.password === '' && !head.includes('\n') ? { target, value: head } : null;
}

// The note without the lines that give a secret away (see `sortNoteLines` and
// `addMovedFields`). The passwords of the note's addresses are taken out first.
function guardNotes(draft, keptPasswords) {
  if (draft.notes === '') return;
  const notes = takeAddressPasswords(draft, draft.notes, keptPasswords);
  const sorted = sortNoteLines(notes, itemSecrets(draft));
  if (sorted === null) {
    draft.notes = notes;
    return;
  }
  addMovedFields(draft, sorted.moved, draft.fields, true);
  draft.notes = sorted.kept;
}

// Whether a field's label names an address column ("URL", "Website"), whose cell may
// be an address written without its scheme.
const namesAddress = (label) => labelTarget(label) === 'url';

// An address cell without the password its user-info holds when it is written without
// a scheme ("admin:pw@192.168.0.1" is left as "admin@192.168.0.1"; see
// `schemelessAddressPassword`), the password kept (see `keepPassword`).
function takeSchemelessPassword(draft, text, keptPasswords) {
  const span = schemelessAddressPassword(text);
  if (span === null) return text;
  keepPassword(draft, span.password, keptPasswords);
  return text.slice(0, span.start) + text.slice(span.end);
}

// The address slot's text without the passwords it holds: those of its addresses
// (see `takeAddressPasswords`, `takeSchemelessPassword`); a text there that is no
// address (no "://") passes the note rule as a note does ("Server=db;User
// Id=sa;Password=…" keeps its password out of sight).
function guardAddress(draft, keptPasswords) {
  const url = takeSchemelessPassword(draft, takeAddressPasswords(draft, draft.url, keptPasswords), keptPasswords);
  if (url === '' || url.includes('://')) return url;
  const sorted = sortNoteLines(url, NO_SECRETS);
  if (sorted === null) return url;
  addMovedFields(draft, sorted.moved, draft.fields);
  return sorted.kept;
}

// A shown field's value read by the note rule, as a note is (see `sortNoteLines`),
// added to `fields`: the field with the lines that stay, then a hidden field for each
// line that gave a secret away; a field none of whose lines stays is hidden whole, as
// written. The item's own secrets are not looked for here: a shown field that holds
// one is hidden whole. Whether a shown field was added.
function guardShownField(draft, field, fields) {
  const sorted = sortNoteLines(field.value, NO_SECRETS, NO_SPANS);
  if (sorted === null || sorted.kept.trim() === '') {
    if (sorted !== null) field.hidden = true;
    fields.push(field);
    return !field.hidden;
  }
  fields.push({ ...field, value: sorted.kept });
  addMovedFields(draft, sorted.moved, fields);
  return true;
}

// What a shown value is cut into to be compared with the hidden ones: its lines, the
// value after a line's label, its words, each word without the punctuation around
// it or split at the marks that join a label to its value, and the runs of letters
// and digits between any other marks.
const LINE_BREAK = /\r?\n/;
const WORD_MARKS = /[,;:=|()[\]{}<>"'`]+/;
const NOT_WORD = /[^\p{L}\p{M}\p{N}]+/u;
const PUNCTUATION = /[\p{P}\p{S}]/u;

// A word without the punctuation and symbols at its ends: one scan from each end.
function trimPunctuation(word) {
  let start = 0;
  let end = word.length;
  while (start < end && PUNCTUATION.test(word[start])) start += 1;
  while (end > start && PUNCTUATION.test(word[end - 1])) end -= 1;
  return start === 0 && end === word.length ? word : word.slice(start, end);
}

// The values of the item's hidden fields, trimmed, as long as a secret is: a set, so a
// shown value is compared with all of them at once.
function hiddenValues(draft) {
  const values = new Set();
  for (const field of draft.fields) {
    if (!field.hidden) continue;
    const value = toText(field.value).trim();
    if (value.length >= MIN_SECRET_LENGTH) values.add(value);
  }
  return values;
}

// Whether one of the parts of `text` (see `LINE_BREAK`) is in `values`.
function holdsHiddenValue(text, values) {
  if (values.size === 0) return false;
  const has = (part) => part.length >= MIN_SECRET_LENGTH && values.has(part);
  if (has(text.trim())) return true;
  for (const line of text.split(LINE_BREAK)) {
    const trimmed = line.trim();
    if (has(trimmed)) return true;
    const colon = trimmed.indexOf(':');
    if (colon >= 0 && has(trimmed.slice(colon + 1).trim())) return true;
    for (const word of trimmed.split(/\s+/)) {
      if (has(word) || has(trimPunctuation(word))) return true;
      if (word.split(WORD_MARKS).some(has)) return true;
    }
  }
  return text.split(NOT_WORD).some(has);
}

// Whether `text` holds one of the item's secrets (`secrets`, see `itemSecrets`): its
// password (anywhere in it), its TOTP seed (anywhere, blanks, dashes and case aside:
// "jbsw y3dp …") or a hidden field's value (see `holdsHiddenValue`; `hidden` is the
// set of those values).
function holdsSecret(secrets, text, hidden) {
  if (text.length < MIN_SECRET_LENGTH) return false;
  if (secrets.password !== '' && text.includes(secrets.password)) return true;
  if (secrets.seed !== '' && holdsSeed(text, secrets.seed)) return true;
  return holdsHiddenValue(text, hidden);
}

// The characters a whole value that is a secret's shape starts with: an otpauth
// URI's "o", a key block's "-", a PuTTY key file's or a WireGuard line's "P" (or "p"),
// an age key's "A", a card number's digit (ASCII or full width).
const SHAPE_START = /^\s*[oO\-pPaA0-9\uff10-\uff19]/;
// Whether a value may be a secret's shape as a whole, by its first character: an
// address is seldom one, and is then not searched.
const mayBeShape = (text) => typeof text === 'string' && SHAPE_START.test(text);

// How many groups a read remembers the verdicts of, at most.
const MAX_KNOWN_GROUPS = 10_000;

// Keeps what may be a secret out of the places a person sees, whatever the reader
// put there: a password in an address's user-info or query leaves the address, name,
// user name, group, note and shown fields (to the password slot when it is empty,
// else a hidden field "Password"; a token, key or secret a hidden field under its
// name; in an address cell, one written without a scheme too); otpauth URIs, private
// keys and card numbers leave the name, user name and group (cut out of them) and the
// address (when it is one whole); the lines that give a secret away move whole to
// hidden fields (see `sortNoteLines`) out of the note, every shown field and an
// address slot's text that is no address; a shown field that holds a shape, or the
// item's password, TOTP or a hidden field's value, is hidden (a shown field that is
// an otpauth URI becomes the TOTP when the item has none); a user name that holds a
// secret is hidden whole. A draft's shown values are compared with a set of its
// hidden ones, so the guard's work grows with the draft's size, not its square.
// `groups`, when given, remembers each group's verdict (see `readShown`): the entries
// of one folder share its path, which is then read once, and each gets its own
// copies of the secrets it gives away.
export function guardDraft(draft, groups = null) {
  const passwords = new Set();
  draft.url = guardAddress(draft, passwords);
  draft.name = withoutSecrets(draft, draft.name, passwords);
  draft.username = withoutSecrets(draft, draft.username, passwords);
  if (userNameHoldsSecret(draft.username)) {
    draft.fields.push({ label: USERNAME_LABEL, value: draft.username, hidden: true });
    draft.username = '';
  }
  let verdict = groups === null ? undefined : groups.get(draft.group);
  if (verdict === undefined) {
    verdict = readShown(draft.group);
    if (groups !== null) {
      if (groups.size >= MAX_KNOWN_GROUPS) groups.clear();
      groups.set(draft.group, verdict);
    }
  }
  draft.group = putVerdict(draft, verdict, passwords);
  guardNotes(draft, passwords);
  const urlShape = mayBeShape(draft.url) ? secretShape(draft.url) : null;
  if (urlShape !== null) {
    putAway(draft, urlShape, draft.url.trim());
    draft.url = '';
  }
  const kept = [];
  let shown = false;
  for (const field of draft.fields) {
    if (field.hidden || typeof field.value !== 'string') continue;
    field.value = takeAddressPasswords(draft, field.value, passwords);
    if (field.value.includes('@') && namesAddress(field.label)) field.value = takeSchemelessPassword(draft, field.value, passwords);
  }
  // The list grows while it is gone through: a password taken out of a field's
  // address is a hidden field of its own, and so is a line a shown field gives away.
  for (let i = 0; i < draft.fields.length; i += 1) {
    const field = draft.fields[i];
    if (!field.hidden && findSecretShapes(field.value).length > 0) {
      if (secretShape(field.value) === 'otpauth' && takeAsTotp(draft, field.value)) continue;
      field.hidden = true;
    }
    if (field.hidden || typeof field.value !== 'string') {
      if (!field.hidden) shown = true;
      kept.push(field);
      continue;
    }
    if (guardShownField(draft, field, kept)) shown = true;
  }
  draft.fields = kept;
  if (!shown) return;
  const hidden = hiddenValues(draft);
  const secrets = itemSecrets(draft);
  for (const field of kept) {
    if (!field.hidden && holdsSecret(secrets, toText(field.value), hidden)) field.hidden = true;
  }
}
