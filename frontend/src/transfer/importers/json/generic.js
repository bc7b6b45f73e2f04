// Any other JSON: the lists of entries found in a document, or one entry a line, each
// value placed by its key as the column table places a CSV column.

import { columnTarget, mapColumns } from '../columns.js';
import {
  DraftList,
  appendNotes,
  emptyResult,
  folderPath,
  hasContent,
  isFavoriteValue,
  isObject,
  namedField,
  namesSecret,
  newDraft,
  normalizeUrl,
  prettifyLabel,
  remembering,
  slotForSecret,
  toText,
} from '../common.js';
import { authenticatorSeed } from './authenticators.js';
import { addTotp, trashedWarnings } from './fields.js';
import { isOnePasswordFolder, onePasswordFolders, read1PasswordEntry } from './onePif.js';
import { findEntryLists, walkValues } from './walker.js';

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

// The whole text as one JSON document: { doc }, or { errorLine } (null when the
// engine does not say) when it does not parse, even with the raw control characters
// of its texts escaped.
export function parseJsonDocument(text) {
  try {
    return { doc: JSON.parse(text) };
  } catch (error) {
    const escaped = repairJsonText(text);
    if (escaped.text === text) return { errorLine: errorLine(error, text, []) };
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

function parseObject(text) {
  try {
    const value = JSON.parse(text);
    return isObject(value) ? value : null;
  } catch {
    return null;
  }
}

// The objects of a JSON Lines text, one a line (1Password's 1PIF with its separator
// lines): { entries, unread } with `unread` the numbers of the non-blank lines that
// could not be read. A line that ends inside a text value goes on on the next lines
// (a raw line break in a note), up to `MAX_RECORD_LINES`.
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
    const entry = line.startsWith('{') ? parseObject(parts.join('')) : null;
    if (entry !== null) entries.push(entry);
    else for (let n = first; n < i; n += 1) if (lines[n].trim() !== '') unread.push(n + 1);
  }
  return { entries, unread };
}

// The lines the summary names, at most.
const MAX_NAMED_LINES = 5;

function unreadLinesWarning(unread) {
  if (unread.length === 1) return `Line ${unread[0]} could not be read and was left out.`;
  const named = unread.slice(0, MAX_NAMED_LINES).join(', ');
  const more = unread.length > MAX_NAMED_LINES ? ', …' : '';
  return `${unread.length} lines could not be read and were left out (lines ${named}${more}).`;
}

// A text that looks like JSON but does not parse whole. JSON Lines (more of its
// lines are read as objects than not) gives its objects as entries, and the summary
// names the lines that could not be read; any other text gives nothing, and the
// summary says where the first error is when the engine says.
export function importJsonLines(text, line) {
  const { entries, unread } = readJsonLines(text);
  if (entries.length === 0 || entries.length <= unread.length) {
    return emptyResult('JSON', notParsedWarning(line));
  }
  const result = importJsonEntries(entries);
  return unread.length === 0 ? result : { ...result, warnings: [unreadLinesWarning(unread), ...result.warnings] };
}

// Whether a document is itself one entry: a password of its own at its top. Its lists
// (old passwords, fields) are then its values, not entries of their own.
const isOneEntry = (doc) =>
  isObject(doc) &&
  Object.entries(doc).some(([key, value]) => typeof value === 'string' && value.trim() !== '' && columnTarget(key) === 'password');

// Any other JSON document: its entries are the lists `findEntryLists` finds, read in
// the document's order. A folder's entries take its path as their group; a list's
// key gives its entries no group (Dashlane's "AUTHENTIFIANT", Blur's "accounts" name
// kinds, not groups).
export function importGenericJson(doc, format = 'JSON') {
  if (isOneEntry(doc)) return importJsonEntries([doc], format);
  const lists = findEntryLists(doc);
  if (lists.length === 0) return emptyResult(format, 'Could not find a list of entries in the JSON.');
  const drafts = new DraftList();
  let trashed = 0;
  for (const { list, path } of lists) {
    const group = path.join('/');
    trashed += readJsonEntries(list, drafts, () => group);
  }
  return drafts.result(format, trashedWarnings(trashed));
}

// The slots of one value each.
const ONE_VALUE_SLOTS = new Set(['name', 'username', 'password', 'url', 'group']);

const NO_ADDRESS = /^(undefined|null)$/;

// Puts an entry's value where the column table sends its key: 'placed', 'field'
// when it is to be a custom field instead (no slot, or its slot already taken), or
// 'dropped' for a value that goes nowhere (a bookkeeping value, an address written
// "undefined" or "null"). A TOTP value goes by `addTotp`.
function placeEntryValue(draft, target, value) {
  switch (target) {
    case 'name':
    case 'username':
    case 'password':
    case 'group':
      if (draft[target] !== '') return 'field';
      draft[target] = value;
      return 'placed';
    case 'url':
      // some exports write "undefined" or "null" for an entry without an address
      if (NO_ADDRESS.test(value)) return 'dropped';
      if (draft.url !== '') return 'field';
      draft.url = normalizeUrl(value);
      return 'placed';
    case 'totp':
      addTotp(draft, value);
      return 'placed';
    case 'notes':
      appendNotes(draft, value);
      return 'placed';
    case 'favorite':
      draft.favorite = isFavoriteValue(value);
      return 'placed';
    case 'ignore':
      return 'dropped';
    default:
      return 'field';
  }
}

// A list of entries, one object each (the lines of a JSON Lines file, an
// authenticator app's list): see `readJsonEntries`. `groupOf(entry)` gives an
// entry's group when it names none.
export function importJsonEntries(list, format = 'JSON', groupOf = () => '') {
  const drafts = new DraftList();
  const trashed = readJsonEntries(list, drafts, groupOf);
  return drafts.result(format, trashedWarnings(trashed));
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
  const keys = Object.keys(entry);
  const counts = new Map();
  let best = '';
  for (const key of keys) {
    const match = PREFIXED_KEY.exec(key);
    if (match === null) continue;
    const count = (counts.get(match[1]) ?? 0) + 1;
    counts.set(match[1], count);
    if (count > (counts.get(best) ?? 0)) best = match[1];
  }
  const count = counts.get(best) ?? 0;
  const namesKind = typeof entry.type === 'string' && `${entry.type}_` === best;
  return count >= MIN_PREFIXED_KEYS && (count * 2 > keys.length || namesKind) ? best : '';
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

// Reads a list of entries into `drafts`; the number of entries left out as deleted.
// Every value is mapped by its key, a 1Password entry by its own layout. A value
// inside a nested object or list is read under the keys that lead to it joined by
// blanks ("login password", "info secret"), so the column table places it as it
// would a flat key of that name; an entry's fields come in the order of their keys'
// first appearance in the whole list, so every entry gives them in the same order.
// 1Password's folder records are not entries: they name the group of the entries
// whose `folderUuid` points at them; a 1Password entry in the trash is left out. An
// authenticator app's entry gives its seed to the TOTP slot (see
// `authenticatorSeed`). An entry that gives nothing else keeps the texts that would
// go nowhere (its id, say) as fields, so no entry holding a text is taken for an
// empty one. The list is read twice, its keys first, then entry by entry: no more
// than one entry's values are held at a time.
function readJsonEntries(list, drafts, groupOf) {
  const folders = onePasswordFolders(list);
  const isSecret = remembering(namesSecret);
  const keyIndex = new Map();
  const addKey = (key) => {
    if (!keyIndex.has(key)) keyIndex.set(key, keyIndex.size);
  };
  for (const entry of list) {
    if (isOnePasswordFolder(entry) || hasSecureContents(entry)) continue;
    walkValues(readableEntry(entry).values, '', isSecret, addKey);
  }
  const keys = [...keyIndex.keys()];
  const targets = mapColumns(keys);
  // The slot a key would have had but another key took (a title beside a name): the
  // same value there again is kept once.
  const claims = keys.map((key, k) => {
    const claim = targets[k] === 'field' ? columnTarget(key) : null;
    return ONE_VALUE_SLOTS.has(claim) ? claim : null;
  });
  const labels = keys.map(prettifyLabel);
  const hidden = keys.map(namesSecret);
  let trashed = 0;
  for (const entry of list) {
    if (isOnePasswordFolder(entry)) continue;
    if (hasSecureContents(entry)) {
      if (entry.trashed === true) {
        trashed += 1;
        continue;
      }
      const draft = read1PasswordEntry(entry);
      draft.group = folderPath(folders, toText(entry.folderUuid));
      drafts.add(draft);
      continue;
    }
    const { seed, values } = readableEntry(entry);
    const leaves = [];
    walkValues(values, '', isSecret, (key, text, secret, isText) => {
      leaves.push({ k: keyIndex.get(key), text, secret, isText });
    });
    leaves.sort((a, b) => a.k - b.k);
    const draft = newDraft();
    const dropped = [];
    for (const { k, text: raw, secret, isText } of leaves) {
      const text = raw.trim();
      const target = secret ? slotForSecret(targets[k]) : targets[k];
      if (target === 'field' && claims[k] !== null && draft[claims[k]] === text) continue;
      const placed = placeEntryValue(draft, target, text);
      if (placed === 'field') draft.fields.push(namedField(labels[k], text, secret || hidden[k]));
      else if (placed === 'dropped' && isText) dropped.push(namedField(labels[k], text, secret || hidden[k]));
    }
    // A time-based seed is the item's TOTP; a counter-based one (whose codes a TOTP
    // would get wrong) is a hidden field under its key.
    if (seed !== null && seed.timed && draft.totp === '') draft.totp = seed.seed;
    else if (seed !== null) draft.fields.push(namedField(seed.label, seed.seed, true));
    if (!hasContent(draft)) draft.fields.push(...dropped);
    if (draft.group === '') draft.group = groupOf(entry);
    drafts.add(draft);
  }
  return trashed;
}
