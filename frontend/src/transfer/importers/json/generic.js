// Any other JSON: the lists of entries found in a document, or one entry a line, each
// value placed by its key as the column table places a CSV column.

import { columnTarget, mapColumns } from '../columns.js';
import {
  DraftList,
  MAX_GROUP_CHARS,
  MAX_GROUP_FOLDERS,
  asArray,
  emptyResult,
  folderPath,
  folderPathText,
  hasContent,
  isObject,
  namedField,
  namedLines,
  namesSecret,
  newDraft,
  placeValue,
  prettifyLabel,
  remembering,
  slotForSecret,
  toText,
} from '../common.js';
import { SECURE_NOTE_ADDRESS, isLastPassForm, lastPassFormReader } from '../lastpass.js';
import { lazily } from '../names.js';
import { authenticatorSeed } from './authenticators.js';
import { encryptedPasswordsResult } from './encrypted.js';
import { addTotp, trashedWarnings } from './fields.js';
import { settleOtpSettings } from '../otp.js';
import { isOnePasswordFolder, onePasswordFolders, read1PasswordEntry } from './onePif.js';
import { joinLines, walkEntryLists, walkValues } from './walker.js';

const notParsedWarning = (line) =>
  line === null
    ? 'The file looks like JSON but could not be parsed.'
    : `The file looks like JSON but could not be parsed; the first error is on line ${line}.`;

// JSON's escapes for the control characters a text may not hold raw.
const CONTROL_ESCAPES = new Map([
  [0x08, '\\b'],
  [0x09, '\\t'],
  [0x0a, '\\n'],
  [0x0c, '\\f'],
  [0x0d, '\\r'],
]);
const escapeControl = (code) => CONTROL_ESCAPES.get(code) ?? `\\u${code.toString(16).padStart(4, '0')}`;

const isJsonBlank = (code) => code === 0x20 || code === 0x09 || code === 0x0a || code === 0x0d;

// Whether the comma at `at` is the last in its object or list (`[1, 2,]`), which
// JSON does not allow and hand-edited exports often have.
function isTrailingComma(text, at) {
  let i = at + 1;
  while (i < text.length && isJsonBlank(text.charCodeAt(i))) i += 1;
  return text[i] === '}' || text[i] === ']';
}

// `text` with every raw control character inside a JSON text value written as its
// escape (some exports write a note's line breaks raw) and every trailing comma left
// out, reading on from inside a text when `inString`: { text, inString } with
// `inString` the state at its end, and `breaks` the places in the new text where a
// raw line break was escaped.
function repairJsonText(text, inString = false) {
  let out = '';
  let from = 0;
  let open = inString;
  const breaks = [];
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    if (!open) {
      if (code === 0x22) open = true;
      else if (code === 0x2c && isTrailingComma(text, i)) {
        out += text.slice(from, i);
        from = i + 1;
      }
    } else if (code === 0x5c) {
      i += 1;
    } else if (code === 0x22) {
      open = false;
    } else if (code < 0x20) {
      out += text.slice(from, i);
      if (code === 0x0a) breaks.push(out.length);
      out += escapeControl(code);
      from = i + 1;
    }
  }
  return { text: from === 0 ? text : out + text.slice(from), inString: open, breaks };
}

// The line of a JSON.parse error, when the engine says where it is: its position in
// `text` (V8's "at position 12"), moved on by the line breaks escaped before it.
function errorLine(error, text, breaks) {
  const match = /position (\d+)/.exec(toText(error?.message));
  if (match === null) return null;
  const at = Math.min(Number(match[1]), text.length);
  let line = 1;
  for (let i = text.indexOf('\n'); i !== -1 && i < at; i = text.indexOf('\n', i + 1)) line += 1;
  return line + breaks.filter((b) => b < at).length;
}

// The index just past the text value that opens at `at` (a quote), or the text's
// length when it does not close.
function stringEnd(text, at) {
  let close = text.indexOf('"', at + 1);
  while (close !== -1) {
    let backslashes = 0;
    while (text.charCodeAt(close - 1 - backslashes) === 0x5c) backslashes += 1;
    if (backslashes % 2 === 0) return close + 1;
    close = text.indexOf('"', close + 1);
  }
  return text.length;
}

// A text's comments: `(at) => end`, the index of the end of the comment that opens at
// `at` ("//" to the line's end, "/*" to "*/"), or -1 when no comment opens there. A
// "*/" looked for is remembered, so asking at places further on costs a text's
// length in all.
function commentFinder(text) {
  let from = -1;
  let close = -1;
  return (at) => {
    if (text.charCodeAt(at) !== 0x2f) return -1;
    const next = text.charCodeAt(at + 1);
    if (next === 0x2f) {
      const end = text.indexOf('\n', at);
      return end === -1 ? text.length : end;
    }
    if (next !== 0x2a) return -1;
    if (from === -1 || (close !== -1 && close < at + 2)) {
      from = at;
      close = text.indexOf('*/', at + 2);
    }
    return close === -1 ? -1 : close + 2;
  };
}

const isNumberChar = (code) =>
  (code >= 0x30 && code <= 0x39) || code === 0x2e || code === 0x2d || code === 0x2b || code === 0x65 || code === 0x45;
const JSON_NUMBER = /^-?(?:0|[1-9]\d*)(?:\.\d+)?(?:[eE][+-]?\d+)?$/;

// `text` as JSON.parse is to read it: its comments left out ("//" to the end of the
// line, "/* … */", which hand-written files have; a comment's line breaks are kept,
// so an error's line stays right) and every number a float would not give back as
// written (`12345678901234567890`, `1.10`, `1e3`) in quotes, so it is read as the
// file writes it; every other number stays a number. Texts are passed over as they
// are. One pass over the text.
function withNumbersAsWritten(text) {
  const commentEnd = commentFinder(text);
  let out = '';
  let from = 0;
  let i = 0;
  while (i < text.length) {
    const code = text.charCodeAt(i);
    if (code === 0x22) {
      i = stringEnd(text, i);
    } else if (code === 0x2f) {
      const end = commentEnd(i);
      if (end === -1) {
        i += 1;
        continue;
      }
      out += text.slice(from, i) + text.slice(i, end).replace(/[^\n]+/g, '');
      from = end;
      i = end;
    } else if (code === 0x2d || (code >= 0x30 && code <= 0x39)) {
      let end = i + 1;
      while (end < text.length && isNumberChar(text.charCodeAt(end))) end += 1;
      const literal = text.slice(i, end);
      if (JSON_NUMBER.test(literal) && String(Number(literal)) !== literal) {
        out += `${text.slice(from, i)}"${literal}"`;
        from = end;
      }
      i = end;
    } else {
      i += 1;
    }
  }
  return from === 0 ? text : out + text.slice(from);
}

// What may stand in a number that a float would not give back as written, anywhere
// in a text (inside its texts too, so it errs on the side of the pass): sixteen
// digits or more, a decimal ending in 0, an exponent, a negative zero where a value
// begins.
const MAY_LOSE_DIGITS = /\d(?:\.?\d){15}|\.\d*0(?!\d)|\d[eE]|[:,[\s]-0(?![\d.eE])/;

// Whether a text that opens an object or a list ends before it closes it: its last
// character (past blanks) closes nothing, and its last line holds no comment. Such a
// text cannot parse, and is not handed to the parser, which takes long over a text
// of brackets that never close; the engine would not say where its error is either.
function endsCutShort(text) {
  let first = 0;
  while (first < text.length && isJsonBlank(text.charCodeAt(first))) first += 1;
  const open = text.charCodeAt(first);
  if (open !== 0x7b && open !== 0x5b) return false;
  let last = text.length - 1;
  while (last > first && isJsonBlank(text.charCodeAt(last))) last -= 1;
  if (last === first) return true;
  const close = text.charCodeAt(last);
  if (close === 0x7d || close === 0x5d || text.startsWith('*/', last - 1)) return false;
  const lineStart = text.lastIndexOf('\n', last) + 1;
  return !text.slice(lineStart, last + 1).includes('//');
}

// The whole text as one JSON document: { doc }, or { errorLine } (null when the
// engine does not say) when it does not parse, even with the raw control characters
// of its texts escaped and its trailing commas left out. Comments are skipped and
// numbers read as written (see `withNumbersAsWritten`).
export function parseJsonDocument(text) {
  const raw = toText(text);
  if (endsCutShort(raw)) return { errorLine: null };
  // Most documents hold no number a float would change, nor a comment (which does
  // not parse): those are read as they are, without the pass over their text.
  let failed = null;
  if (!MAY_LOSE_DIGITS.test(raw)) {
    try {
      return { doc: JSON.parse(raw) };
    } catch (error) {
      // comments, raw control characters or trailing commas: read as below
      failed = error;
    }
  }
  const prepared = withNumbersAsWritten(raw);
  try {
    // a text the pass left as it was has been read already
    if (failed !== null && prepared === raw) throw failed;
    return { doc: JSON.parse(prepared) };
  } catch (error) {
    const escaped = repairJsonText(prepared);
    if (escaped.text === prepared) return { errorLine: errorLine(error, prepared, []) };
    try {
      return { doc: JSON.parse(escaped.text) };
    } catch (again) {
      return { errorLine: errorLine(again, escaped.text, escaped.breaks) };
    }
  }
}

// 1Password's 1PIF writes a line of this shape between its entries.
const ONE_PIF_SEPARATOR = /^\*{3}[0-9a-f-]+\*{3}$/i;
// A text value runs on over at most so many lines.
const MAX_RECORD_LINES = 1000;

// The entries a JSON value read on its own gives: an object is one, a list holding
// objects gives its values (its other values are counted as no entries); null for
// any other value.
function entriesOf(value) {
  if (isObject(value)) return [value];
  return Array.isArray(value) && value.some(isObject) ? value : null;
}

// The objects of a JSON Lines text, one a line (1Password's 1PIF with its separator
// lines): { entries, unread } with `unread` the ranges [first, last] of the
// non-blank lines that could not be read, one a line. A line that ends inside a text
// value goes on on the next lines (a raw line break in a note), up to
// `MAX_RECORD_LINES`.
function readJsonLines(text) {
  const lines = text.split(/\r?\n/);
  const entries = [];
  const unread = [];
  let i = 0;
  while (i < lines.length) {
    const first = i;
    const line = lines[i].trim();
    i += 1;
    if (line === '' || ONE_PIF_SEPARATOR.test(line)) continue;
    let part = repairJsonText(line);
    const parts = [part.text];
    while (part.inString && i < lines.length && i - first < MAX_RECORD_LINES) {
      part = repairJsonText(lines[i], true);
      parts.push('\\n', part.text);
      i += 1;
    }
    const entry = line.startsWith('{') ? parseJsonDocument(parts.join('')).doc : undefined;
    if (isObject(entry)) entries.push(entry);
    else for (let n = first; n < i; n += 1) if (lines[n].trim() !== '') unread.push([n + 1, n + 1]);
  }
  return { entries, unread };
}

// The line breaks of a text, counted as a reading moves on: `upTo(end)` gives the
// number of breaks before `end` not counted yet. Each break is looked for once.
function breakCounter(text) {
  let next = text.indexOf('\n');
  return {
    upTo(end) {
      let count = 0;
      while (next !== -1 && next < end) {
        count += 1;
        next = text.indexOf('\n', next + 1);
      }
      return count;
    },
  };
}

// The index just past the JSON object or list that opens at `at`, found by its
// brackets (texts and comments passed over), or the text's length when it does not
// close.
function valueEnd(text, at, commentEnd) {
  let depth = 0;
  let i = at;
  while (i < text.length) {
    const code = text.charCodeAt(i);
    if (code === 0x22) {
      i = stringEnd(text, i);
      continue;
    }
    const comment = code === 0x2f ? commentEnd(i) : -1;
    if (comment !== -1) {
      i = comment;
      continue;
    }
    if (code === 0x7b || code === 0x5b) depth += 1;
    else if (code === 0x7d || code === 0x5d) {
      depth -= 1;
      if (depth === 0) return i + 1;
    }
    i += 1;
  }
  return text.length;
}

// The JSON values of a text written one after another (as `jq '.[]'` prints them,
// each over many lines, or one a line), with blanks, commas, comments and 1PIF's
// separator lines between them: { entries, unread } as `readJsonLines` gives them
// (a list's values among the entries), `unread` the lines of each value that does not parse (and of anything else
// between them) as one range.
function readJsonValues(text) {
  const entries = [];
  const unread = [];
  const breaks = breakCounter(text);
  const commentEnd = commentFinder(text);
  let line = 1;
  let i = 0;
  while (i < text.length) {
    const code = text.charCodeAt(i);
    if (isJsonBlank(code) || code === 0x2c) {
      i += 1;
      continue;
    }
    line += breaks.upTo(i);
    if (code === 0x7b || code === 0x5b) {
      const end = valueEnd(text, i, commentEnd);
      const found = entriesOf(parseJsonDocument(text.slice(i, end)).doc);
      const last = line + breaks.upTo(end);
      if (found === null) unread.push([line, last]);
      else for (const entry of found) entries.push(entry);
      line = last;
      i = end;
    } else if (commentEnd(i) !== -1) {
      i = commentEnd(i);
    } else {
      let end = text.indexOf('\n', i);
      if (end === -1) end = text.length;
      if (!ONE_PIF_SEPARATOR.test(text.slice(i, end).trim())) unread.push([line, line]);
      i = end;
    }
  }
  return { entries, unread };
}

const countObjects = (values) => values.reduce((count, value) => count + (isObject(value) ? 1 : 0), 0);

// The lines the summary names, at most.
const linesText = ([first, last]) => (first === last ? String(first) : `${first}–${last}`);

// The summary's sentence for the ranges of lines that could not be read.
function unreadLinesWarning(unread) {
  const count = unread.reduce((sum, [first, last]) => sum + last - first + 1, 0);
  if (count === 1) return `Line ${unread[0][0]} could not be read and was left out.`;
  if (unread.length === 1) return `Lines ${linesText(unread[0])} could not be read and were left out.`;
  return `${count} lines could not be read and were left out (lines ${namedLines(unread, linesText)}).`;
}

// A text that looks like JSON but does not parse whole. JSON values written one
// after another (JSON Lines, objects printed one after another over many lines) give
// their objects as entries, when more of them are read than not, and the summary
// names the lines that could not be read; any other text gives nothing, and the
// summary says where the first error is when the engine says. The text is read both
// as values one after another and as one value a line; the reading that gives more
// entries is taken (a line that does not close its object cannot take the lines
// after it with it).
export function importJsonLines(text, line) {
  const body = toText(text);
  let read = readJsonValues(body);
  if (read.unread.length > 0) {
    const byLine = readJsonLines(body);
    if (countObjects(byLine.entries) > countObjects(read.entries)) read = byLine;
  }
  const { entries, unread } = read;
  const objects = countObjects(entries);
  if (objects === 0 || objects <= unread.length) return emptyResult('JSON', notParsedWarning(line));
  const result = importJsonEntries(entries);
  return unread.length === 0 ? result : { ...result, warnings: [unreadLinesWarning(unread), ...result.warnings] };
}

// Whether a document is itself one entry: a password of its own at its top. Its lists
// (old passwords, fields) are then its values, not entries of their own.
const isOneEntry = (doc) =>
  isObject(doc) &&
  Object.entries(doc).some(([key, value]) => typeof value === 'string' && value.trim() !== '' && columnTarget(key) === 'password');

// A key of an object of entries that is an id, not the entry's title: a number, a
// UUID, a run of hex digits.
const ID_KEY = /^(\d+|[0-9a-f]{8}(-?[0-9a-f]{4}){3}-?[0-9a-f]{12}|[0-9a-f]{16,})$/i;

// Built when needed: the first number formatted for a locale loads its data (some
// tens of milliseconds).
const cutGroupsWarning = lazily(
  () =>
    `Some folders lie deeper than a group reaches (${MAX_GROUP_FOLDERS} folders or ${MAX_GROUP_CHARS.toLocaleString('en')} characters): their entries are in the deepest folder kept.`,
);

// Any other JSON document: its entries are the lists `findEntryLists` finds, read in
// the document's order. A folder's entries take its path as their group; a list's
// key gives its entries no group (Dashlane's "AUTHENTIFIANT", Blur's "accounts" name
// kinds, not groups). Entries keyed by their titles take them as their names (a key
// that is an id leaves the entry its own name).
export function importGenericJson(doc, format = 'JSON') {
  if (isOneEntry(doc)) return importJsonEntries([doc], format);
  const { found, cut } = walkEntryLists(doc);
  if (found.length === 0) return emptyResult(format, 'Could not find a list of entries in the JSON.');
  const lists = found.map(({ list, path, titles }) => {
    const group = folderPathText(path);
    return { list, groupOf: () => group, titleOf: titles === undefined ? () => '' : (i) => entryTitle(titles[i]) };
  });
  return readEntries(lists, format, cut ? [cutGroupsWarning()] : []);
}

// A list of entries, one object each (the lines of a JSON Lines file, an
// authenticator app's list): see `readJsonEntries`. `groupOf(entry)` gives an
// entry's group when it names none.
export function importJsonEntries(list, format = 'JSON', groupOf = () => '') {
  return readEntries([{ list: asArray(list), groupOf, titleOf: () => '' }], format);
}

// The name an entry keyed by `key` takes: the key, unless it is an id.
function entryTitle(key) {
  const title = toText(key).trim();
  return ID_KEY.test(title) ? '' : title;
}

// The summary's sentence for the values of a list of entries that are no objects.
function notObjectsWarnings(count) {
  if (count === 0) return [];
  return [
    count === 1
      ? '1 entry of the list was not an object and was left out.'
      : `${count} entries of the list were not objects and were left out.`,
  ];
}

// Lists of entries (see `readJsonEntries`), each read on its own (the same key may
// name another slot in another list), as one result. Lists whose entries mostly hold
// their passwords encrypted give nothing, and the summary says why. An entry of a
// title alone is an item (a note with an empty body), unless every entry of its list
// is, beside other lists: those are names of groups or tags.
function readEntries(lists, format, warnings = []) {
  const encrypted = encryptedPasswordsResult(lists.map(({ list }) => list), format);
  if (encrypted !== null) return encrypted;
  const drafts = new DraftList();
  const reading = keyReading();
  let trashed = 0;
  let others = 0;
  for (const list of lists) {
    const before = drafts.items.length;
    const counts = readJsonEntries(list, drafts, reading);
    trashed += counts.trashed;
    others += counts.others;
    // A list of titles alone beside other lists names groups or tags, no entries.
    const added = drafts.items.length - before;
    if (lists.length > 1 && added > 0 && counts.titlesAlone === added) {
      drafts.items.length = before;
      drafts.skipped += added;
    }
  }
  return drafts.result(format, [...warnings, ...notObjectsWarnings(others), ...trashedWarnings(trashed)]);
}

// The slots of one value each.
const ONE_VALUE_SLOTS = new Set(['name', 'username', 'password', 'url', 'group']);

// A list's values, each trimmed, one a line.
const trimmedLines = (values) => joinLines(values.map((value) => toText(value).trim()));

// How an entry's values are placed: the first value of a slot takes it, a later one is
// a field; a TOTP value goes by `addTotp`.
const ENTRY_PLACING = Object.freeze({ firstWins: true, totp: addTotp });

// The label of a value whose key names its kind ("type", "kind").
const TYPE_LABEL = 'Type';

// How a read places the keys of its lists: { isSecret, layoutOf, readForm }, each
// computed once per different key, or list of keys (a tree of folders holds many
// lists of the same keys). `layoutOf(keys)` gives, for each key of a list, its
// `target` (see `mapColumns`), its `claim` (the slot it would have had but another
// key took: a title beside a name, whose same value there again is kept once), its
// field's `label` and whether its name makes the field `hidden`. `readForm` reads a
// note's LastPass form (see `lastPassFormReader`), its labels' places remembered for
// the read.
function keyReading() {
  const isSecret = remembering(namesSecret);
  const layout = remembering((signature) => {
    const keys = JSON.parse(signature);
    const targets = mapColumns(keys);
    return keys.map((key, k) => {
      const target = targets[k];
      const claim = target === 'field' ? columnTarget(key) : null;
      return {
        target,
        claim: ONE_VALUE_SLOTS.has(claim) ? claim : null,
        label: target === 'type' ? TYPE_LABEL : prettifyLabel(key),
        hidden: isSecret(key),
      };
    });
  });
  return { isSecret, layoutOf: (keys) => layout(JSON.stringify(keys)), readForm: lastPassFormReader() };
}

// A custom field of an entry: a hidden one keeps its value as written (`raw`), a
// shown one has it trimmed (`text`).
function entryField(label, text, raw, hidden) {
  const field = namedField(label, text, hidden);
  if (field.hidden) field.value = raw;
  return field;
}

// A key of an entry whose kind is written before it, as Psono writes
// "website_password_title": two words and an underscore each.
const PREFIXED_KEY = /^([a-z0-9]+_[a-z0-9]+_)[a-z0-9]/i;
// So many of an entry's keys, at least, share the prefix it is read without.
const MIN_PREFIXED_KEYS = 3;

// The prefix most of an entry's keys share ("website_password_"), or one that at
// least three of them share and that names the entry's kind (Psono writes `type`
// "website_password" beside `website_password_title`, …); "" for none.
export function sharedKeyPrefix(entry) {
  let keys = 0;
  let counts = null;
  let best = '';
  for (const key in entry) {
    if (!Object.hasOwn(entry, key)) continue;
    keys += 1;
    const match = PREFIXED_KEY.exec(key);
    if (match === null) continue;
    counts ??= new Map();
    const count = (counts.get(match[1]) ?? 0) + 1;
    counts.set(match[1], count);
    if (count > (counts.get(best) ?? 0)) best = match[1];
  }
  if (counts === null) return '';
  const count = counts.get(best) ?? 0;
  const namesKind = typeof entry.type === 'string' && `${entry.type}_` === best;
  return count >= MIN_PREFIXED_KEYS && (count * 2 > keys || namesKind) ? best : '';
}

// The entry with its keys' shared prefix taken off (a key whose short form the entry
// has already keeps its prefix).
function withoutKeyPrefix(entry) {
  const prefix = sharedKeyPrefix(entry);
  if (prefix === '') return entry;
  const copy = {};
  for (const [key, value] of Object.entries(entry)) {
    const short = key.startsWith(prefix) ? key.slice(prefix.length) : key;
    copy[short !== key && Object.hasOwn(entry, short) ? key : short] = value;
  }
  return copy;
}

// An entry as its values are read: without an authenticator's seed, which is read
// apart (`seed`, or null), and without its keys' shared prefix.
function readableEntry(entry) {
  const seed = authenticatorSeed(entry);
  return { seed, values: withoutKeyPrefix(seed === null ? entry : seed.rest) };
}

const hasSecureContents = (entry) => isObject(entry.secureContents);

// Whether an entry's values come in the order of their keys' places already, as
// they do when its keys are in the order of the list's first entry.
function inKeyOrder(leaves) {
  for (let i = 1; i < leaves.length; i += 1) if (leaves[i - 1].k > leaves[i].k) return false;
  return true;
}

// Whether a draft has a title: with it alone, an entry is an item (a note of an empty
// body), no blank one.
export const isTitled = (draft) => draft.name.trim() !== '';

// Reads a list of entries into `drafts`, given as { list, groupOf(entry), titleOf(i) }
// (the group and the name an entry takes when it names none), the keys placed as
// `reading` places them (see `keyReading`): { trashed, others, titlesAlone }, the
// numbers of entries left out as deleted, of values that are no objects and of
// entries kept for their title alone. Every value is
// mapped by its key, a 1Password entry by its own layout. A value inside a nested
// object or list is read under the keys that lead to it joined by blanks ("login
// password", "info secret"), so the column table places it as it would a flat key of
// that name; an entry's fields come in the order of their keys' first appearance in
// the whole list, so every entry gives them in the same order. The first value of a
// slot takes it, a later one is a field. A password and a hidden field keep their
// values as written; a shown value is trimmed. A note holding a LastPass form
// ("NoteType:…") is read as the form (see `lastPassFormReader`), once the entry's own
// values are placed. 1Password's folder records are not entries: they name the group
// of the entries whose `folderUuid` points at them; a 1Password entry in the trash is
// left out. An authenticator app's entry gives its seed to the TOTP slot (see
// `authenticatorSeed`). An entry that gives nothing else keeps the texts that would
// go nowhere (its id, say) as fields, so no entry holding a text is taken for an
// empty one. The list is read twice, its keys first, then entry by entry; each
// entry's reading (its seed apart, its keys unprefixed) is made once, in the first
// pass, and let go once its draft is made.
function readJsonEntries({ list, groupOf, titleOf }, drafts, reading) {
  const { isSecret, layoutOf, readForm } = reading;
  const entries = list.filter(isObject);
  const others = list.length - entries.length;
  const folders = onePasswordFolders(entries);
  const keyIndex = new Map();
  const addKey = (key) => {
    if (!keyIndex.has(key)) keyIndex.set(key, keyIndex.size);
  };
  // each entry's authenticator seed is looked for once, here: its readings are kept
  const readings = new Array(list.length);
  for (let i = 0; i < list.length; i += 1) {
    const entry = list[i];
    if (!isObject(entry) || isOnePasswordFolder(entry) || hasSecureContents(entry)) continue;
    readings[i] = readableEntry(entry);
    walkValues(readings[i].values, '', isSecret, addKey, true);
  }
  const layout = layoutOf([...keyIndex.keys()]);
  let trashed = 0;
  let titlesAlone = 0;
  // the values of the entry being read, each with its key's place
  const leaves = [];
  const addLeaf = (key, text, secret, isText, more) => {
    leaves.push({ k: keyIndex.get(key), text, secret, isText, more });
  };
  for (let i = 0; i < list.length; i += 1) {
    const entry = list[i];
    if (!isObject(entry) || isOnePasswordFolder(entry)) continue;
    if (hasSecureContents(entry)) {
      if (entry.trashed === true) {
        trashed += 1;
        continue;
      }
      const draft = read1PasswordEntry(entry);
      draft.group = folderPath(folders, toText(entry.folderUuid));
      drafts.add(draft, isTitled(draft) || undefined);
      continue;
    }
    const { seed, values } = readings[i];
    readings[i] = undefined;
    leaves.length = 0;
    walkValues(values, '', isSecret, addLeaf);
    if (!inKeyOrder(leaves)) leaves.sort((a, b) => a.k - b.k);
    const draft = newDraft();
    draft.name = titleOf(i);
    const dropped = [];
    const forms = [];
    for (const { k, text: whole, secret, isText, more } of leaves) {
      const { claim, label, hidden } = layout[k];
      if (more?.label !== undefined) {
        draft.fields.push(entryField(more.label, whole.trim(), whole, secret));
        continue;
      }
      const target = secret ? slotForSecret(layout[k].target) : layout[k].target;
      // A list's values in a slot of one value: the first takes it, the others are
      // one field under the key and the place of the second.
      const values = more?.values;
      const split = values !== undefined && (ONE_VALUE_SLOTS.has(target) || target === 'totp');
      const raw = split ? toText(values[0]) : whole;
      const text = values === undefined || split ? raw.trim() : more.untrimmed ? trimmedLines(values) : whole;
      const isHidden = secret || hidden || target === 'totp';
      if (target === 'field' && claim !== null && (draft[claim] === text || draft[claim] === raw)) continue;
      if (target === 'notes' && isLastPassForm(text)) {
        forms.push(text);
        continue;
      }
      const placed = placeValue(draft, target, target === 'password' ? raw : text, ENTRY_PLACING);
      if (placed === 'field') draft.fields.push(entryField(label, text, raw, isHidden));
      else if (placed === 'dropped' && isText) dropped.push(entryField(label, text, raw, isHidden));
      if (split) {
        const others = values.slice(1);
        draft.fields.push(entryField(`${label} 2`, trimmedLines(others), joinLines(others), isHidden));
      }
    }
    for (const form of forms) readForm(draft, form);
    if (forms.length > 0 && draft.url === SECURE_NOTE_ADDRESS) draft.url = '';
    // A time-based seed is the item's TOTP; a counter-based one (whose codes a TOTP
    // would get wrong) is a hidden field under its key.
    if (seed !== null && seed.timed && draft.totp === '') draft.totp = seed.seed;
    else if (seed !== null) draft.fields.push(namedField(seed.label, seed.seed, true));
    settleOtpSettings(draft);
    if (!hasContent(draft)) for (const field of dropped) draft.fields.push(field);
    if (draft.group === '') draft.group = toText(groupOf(entry));
    const titleAlone = !hasContent(draft) && isTitled(draft);
    if (titleAlone) titlesAlone += 1;
    drafts.add(draft, titleAlone || undefined);
  }
  return { trashed, others, titlesAlone };
}
