// "Label: value" lines, as text exports, notes and CSV cells write them. One reader
// for all of them: where a label ends, which line starts a value, which line goes on
// with the value above it, and where each value lands.

import { columnTarget, readsAsValue } from './columns.js';
import { appendNotes, isOpenName, namedField, namesSecret, remembering, setColumnValue } from './common.js';
import { OTPAUTH, rememberingUpTo } from './names.js';

// A label may be a security question ("What was the name of your first pet?").
const MAX_LABEL_LENGTH = 200;
// A label of more words than a column name is read as a question or a phrase: words
// of letters and digits, blanks, and the marks such a phrase uses, a question mark at
// its end. A sentence, an address, a password ("Tr0ub4dor&3 is: old") is no label.
const SHORT_LABEL_LENGTH = 40;
const SHORT_LABEL_WORDS = 4;
const PHRASE = /^(?=.*\p{L})[\p{L}\p{M}\p{N}\s'’/(),&-]+[?？]?$/u;
const LETTER_WORDS = /^[\p{L}\p{M}][\p{L}\p{M} _-]*$/u;

// Whether a text before a colon names a value: a few words that read as a column's
// name (see `readsAsValue`: no number, address, e-mail or password characters), or a
// longer phrase of words.
export function readsAsLabel(text) {
  const label = String(text).trim();
  if (label === '' || label.length > MAX_LABEL_LENGTH) return false;
  if (label.length <= SHORT_LABEL_LENGTH && label.split(/\s+/).length <= SHORT_LABEL_WORDS) {
    // a few words of letters alone ("PIN", "Account Type") hold no value's shape
    return LETTER_WORDS.test(label) || !readsAsValue(label);
  }
  return PHRASE.test(label);
}

// How many labels' answers `labelLine` keeps at most: a file repeats its labels from
// entry to entry, and a file of ever new ones holds no more than this many.
const REMEMBERED_LABELS = 10_000;
const readsAsLabelOnce = rememberingUpTo(REMEMBERED_LABELS, readsAsLabel);

const WIDE_COLON = '\uff1a';
// A time of day's hour before its colon, after a blank or alone, and its minutes.
const HOUR = /(?:^|\s)\d{1,2}$/;
const MINUTES = /^\d{2}(?!\d)/;

// The label a line starts, the rest of the line after its colon as it stands, and
// the line's indentation; null for a line that starts no label. The label ends at the
// line's first colon (a full-width one too: "密码：…") that does not start "://", with
// a blank after it or not ("PIN:4321"); a text before it that does not read as a
// label (see `readsAsLabel`: "10:30", "https://host:8443", a sentence) starts none,
// and neither does a time of day's ("Call at 10:30 tomorrow"). A line that starts
// with its colon starts a label of no name ("": value).
export function labelLine(line) {
  const text = String(line);
  // only the first characters can hold a label
  const head = text.length > 2 * MAX_LABEL_LENGTH ? text.slice(0, 2 * MAX_LABEL_LENGTH) : text;
  let colon = head.indexOf(':');
  while (colon >= 0 && head.startsWith('//', colon + 1)) colon = head.indexOf(':', colon + 1);
  const wide = head.indexOf(WIDE_COLON);
  if (wide >= 0 && (colon < 0 || wide < colon)) colon = wide;
  if (colon < 0) return null;
  const before = head.slice(0, colon);
  const label = before.trim();
  if (label !== '' && (before.includes('://') || !readsAsLabelOnce(label))) return null;
  // a time of day ("Call at 10:30") is no label ("PIN2:1234", "Ref 2:5678" are)
  if (colon !== wide && MINUTES.test(head.slice(colon + 1, colon + 4)) && HOUR.test(before)) return null;
  return { label, rest: text.slice(colon + 1), indent: before.length - before.trimStart().length };
}

// A label inside a line's value is a few words right before a colon.
const MAX_INNER_LABEL_WORDS = 3;
const MAX_INNER_LABEL_LENGTH = 40;

// A labelled line (`found`, as `labelLine` reads it) parted at each further label in
// its value that `known` knows ("Login: ada@gmail.com Password: Gm99!!xx" is a user
// name and a password): the line's labels in order, each with the rest up to the next
// one. A further label is the longest run of at most three words before a colon
// (not one of "://") that starts after a blank, reads as a label and leaves some text
// to the value before it. A value under a label `whole` names (a password's) is kept
// whole, whatever it holds.
export function splitLabels(found, known, whole = () => false) {
  const { rest } = found;
  const parts = [];
  let label = found.label;
  let from = 0;
  // where the value's text begins after `from`, found once for each `from`
  let text = -1;
  let colon = rest.indexOf(':');
  while (colon >= 0 && !whole(label)) {
    const next = rest.indexOf(':', colon + 1);
    if (!rest.startsWith('//', colon + 1)) {
      if (text < 0) text = textStart(rest, from);
      const start = innerLabelStart(rest, from, colon, known, text);
      if (start >= 0) {
        parts.push({ ...found, label, rest: rest.slice(from, start) });
        label = rest.slice(start, colon).trim();
        from = colon + 1;
        text = -1;
      }
    }
    colon = next;
  }
  if (parts.length === 0) return [found];
  parts.push({ ...found, label, rest: rest.slice(from) });
  return parts;
}

const isBlank = (char) => char === ' ' || char === '\t';

const NOT_BLANK = /\S/g;

// The first character of `text` at `from` or after it that is no blank (as `trim`
// reads blanks), else the text's length.
function textStart(text, from) {
  NOT_BLANK.lastIndex = from;
  return NOT_BLANK.exec(text)?.index ?? text.length;
}

// Where a label `known` knows begins that ends at `colon` in `text`, after a blank and
// not before `from`, with some text (from `textAt` on) before it; -1 when none does.
function innerLabelStart(text, from, colon, known, textAt) {
  const low = Math.max(from, colon - MAX_INNER_LABEL_LENGTH - 1);
  let start = -1;
  let words = 0;
  let at = colon;
  // the word starts, right to left, each after a blank; a label holds no colon
  while (words < MAX_INNER_LABEL_WORDS) {
    while (at > low && text[at - 1] === ' ') at -= 1;
    let begin = at;
    while (begin > low && !isBlank(text[begin - 1]) && text[begin - 1] !== ':') begin -= 1;
    if (begin === at || begin <= low || !isBlank(text[begin - 1])) break;
    words += 1;
    if (textAt >= begin) break;
    const label = text.slice(begin, colon).trim();
    if (known(label) && readsAsLabel(label)) start = begin;
    at = begin - 1;
  }
  return start;
}

// Whether a cell holds "label: value" lines one of whose labels reads as a secret
// ("pin:4629", "User Name:ada\nPassword:…"), by `names` (`namesSecret` unless told):
// such a cell is read as the fields column's lines are, each its own field, so the
// secret ones are hidden.
export function labelsSecrets(cell, names = namesSecret) {
  if (!cell.includes(':')) return false;
  return cell.split(/\r?\n/).some((line) => names(labelLine(line)?.label ?? ''));
}

// The slots a value shows.
const SHOWN_SLOTS = new Set(['name', 'username', 'url', 'group']);
// The first and the last line of a key's armour ("-----BEGIN … PRIVATE KEY-----",
// "---- BEGIN SSH2 ENCRYPTED PRIVATE KEY ----"): every line between them is the key's.
const ARMOUR_BEGIN = /^\s*-{4,5} ?BEGIN [A-Z0-9 ]/;
const ARMOUR_END = /^\s*-{4,5} ?END [A-Z0-9 ]/;
const ARMOUR_CLOSED = /-{4,5} ?END [A-Z0-9 ]/;

// Whether a value under `label` (its target `target`) takes the lines without a label
// after it: the notes and a hidden field do (recovery codes, a key's lines, a note's
// lines); a title, user name, address, group or shown field does not, lest such a
// line (a password, a code) show, and neither does a password or a TOTP value, which
// is one line and kept as written: such a line is a hidden field of its own.
export function takesLines(label, target) {
  if (target === 'notes') return true;
  if (SHOWN_SLOTS.has(target) || target === 'password' || target === 'totp') return false;
  return label === '' || !isOpenName(label);
}

// An otpauth URI on a line of its own.
const isOtpauthLine = (line) => OTPAUTH.test(line.trimStart());

// Reads lines into values, { label, lines, otp }: a line that starts a label
// (`labelOf`, `labelLine` unless told) starts a value; a line without one goes on
// with the value above it when `continues(value)` says it may, else starts a value of
// no label (a hidden field), and so does a line before any label. An otpauth URI on a
// line of its own is a value of its own (`otp`), which takes no lines after it. Inside
// a key's armour every line is the key's; a value whose `open` is set (a note that
// runs to the end) takes every line after it. Blank lines go with a value that takes
// lines and are left out elsewhere. `values` and `current` go on from an earlier call
// (the lines of one entry, read a paragraph at a time). `splits`, when given, parts a
// labelled line into the labels it holds (see `splitLabels`), or gives null for a
// line it leaves whole. A label `labelOf` marks `aside` is a value of one line set
// beside the value it stands in, which goes on after it (a PIN among a comment's
// lines).
export function readLabelValues(lines, { continues, labelOf = labelLine, opens = () => false, splits = null }, values = []) {
  let current = null;
  let armour = false;
  for (const line of lines) {
    const inside = current !== null && (armour || current.open);
    const found = inside ? null : labelOf(line);
    if (found?.aside) {
      values.push({ label: found.label, lines: [found.rest], open: false, otp: false });
    } else if (found !== null) {
      const parts = splits === null ? null : splits(found);
      if (parts === null) {
        current = { label: found.label, lines: [found.rest], open: opens(found.label), otp: false, written: line };
        values.push(current);
      } else {
        for (const part of parts) {
          current = { label: part.label, lines: [part.rest], open: opens(part.label), otp: false };
          values.push(current);
        }
      }
    } else if (current !== null && (inside || (!current.otp && !isOtpauthLine(line) && continues(current)))) {
      current.lines.push(line);
    } else if (line.trim() === '') {
      continue;
    } else {
      current = { label: '', lines: [line], open: false, otp: isOtpauthLine(line) };
      values.push(current);
    }
    const text = found === null ? line : found.rest;
    if (armour ? ARMOUR_END.test(line) : ARMOUR_BEGIN.test(text) && !ARMOUR_CLOSED.test(text)) armour = !armour;
  }
  return values;
}

// The text of a value's lines, without the blanks around it.
export const valueText = (value) => value.lines.join('\n').trim();

// The label of a one-time password found on a line of its own.
export const TOTP_LABEL = 'TOTP';

// Puts each value read by `readLabelValues` where its label sends it (see
// `placeLabelled`; `targetOf` reads a label): a line's otpauth URI goes where a TOTP
// value goes, else to a hidden field. `onField` gets each field made and the value it
// holds.
export function placeValues(draft, values, { targetOf, slots, onField = () => {} }) {
  for (const value of values) {
    const text = valueText(value);
    // a label of no value that names nothing known is kept as it was written: it may
    // be a sentence ("Shared server login for the team:")
    if (text === '' && value.written !== undefined && value.label !== '' && targetOf(value.label) === null && !isOpenName(value.label)) {
      onField(pushField(draft, namedField('', value.written.trim())), value);
      continue;
    }
    const field = value.otp
      ? placeLabelled(draft, { label: TOTP_LABEL, value: text, target: 'totp', slots })
      : placeLabelled(draft, { label: value.label, value: text, target: value.label === '' ? null : targetOf(value.label), slots });
    if (field !== null) onField(field, value);
  }
}

// Puts a value where its label sends it (`target`): the notes add up; a slot of
// `slots` takes it while it is empty (a TOTP value only when it reads); anything else is a field under the hiding rule
// (hidden unless its name is known to hold no secret; always for a password or TOTP
// label, or `hidden`). A value of no label is a hidden field. The field it made, or
// null.
export function placeLabelled(draft, { label, value, target, slots, hidden = false }) {
  if (value === '') return null;
  if (label === '') return pushField(draft, namedField('', value));
  if (target === 'notes') {
    appendNotes(draft, value);
    return null;
  }
  if (slots.has(target) && draft[target] === '' && setColumnValue(draft, target, value)) return null;
  return pushField(draft, namedField(label, value, hidden || target === 'password' || target === 'totp'));
}

function pushField(draft, field) {
  draft.fields.push(field);
  return field;
}

// A fields column's lines fill no slot as they are read (see `fillSlotsFromLines`)
// but a TOTP line's.
const FIELD_LINE_SLOTS = new Set(['totp']);
// What a fields column's line is read as when its label names it: the notes, or a
// hidden password or TOTP field; any other label names a field of its own.
const LINE_TARGETS = new Set(['notes', 'password', 'totp']);

// "label: value" lines of a fields column: a field each (see `readLabelValues`; a
// value of several lines, such as recovery codes or a key under a hidden label, is
// kept whole), also added to `added`. An otpauth URI on a line of its own is the
// item's TOTP while it has none. `targetOf` gives a label's column target (a reader of
// many cells passes one that remembers its answers for the read).
export function addFieldLines(draft, cell, added, targetOf = remembering(columnTarget)) {
  const values = readLabelValues(cell.split(/\r?\n/), {
    continues: ({ label }) => takesLines(label, label === '' ? null : targetOf(label)),
  });
  placeValues(draft, values, {
    targetOf: (label) => (LINE_TARGETS.has(targetOf(label)) ? targetOf(label) : 'field'),
    slots: FIELD_LINE_SLOTS,
    onField: (field) => added.push(field),
  });
}

// Slots a "label: value" line fills when the row's own columns left them empty (Zoho
// Vault keeps a login's user name and password in such lines).
const LINE_SLOTS = new Set(['username', 'password', 'url']);

// Moves the lines' fields whose labels name an empty slot into it, once every cell of
// the row is placed, so a column of its own always wins. The draft's fields are
// rewritten once, however many move.
export function fillSlotsFromLines(draft, lineFields, targetOf) {
  const moved = new Set();
  for (const field of lineFields) {
    const target = targetOf(field.label);
    if (!LINE_SLOTS.has(target) || draft[target] !== '' || field.value === '') continue;
    setColumnValue(draft, target, field.value);
    moved.add(field);
  }
  if (moved.size > 0) draft.fields = draft.fields.filter((field) => !moved.has(field));
}
