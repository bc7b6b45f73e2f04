// Helpers shared by every importer. Plain functions, no React, no DOM: the
// importers run on untrusted file contents, so everything here accepts any value
// and never throws.

import { findAddressPasswords } from './addresses.js';
import { isOpenName, namesSecret, rememberingUpTo, toText } from './names.js';
import { normalizeTotp } from './otp.js';
import { findSecretShapes } from './shapes.js';

export { normalizeTotp } from './otp.js';

export { isOpenName, isSecretLabel, isSensitiveNumberLabel, namesSecret, toText } from './names.js';
export { findSecretShapes, secretShape } from './shapes.js';

// The six kinds of item the vault stores.
export const ITEM_TYPES = Object.freeze(['login', 'note', 'apikey', 'card', 'bank', 'sslcert']);

// One parsed entry. `type`, `data` and `passwordHistory` stay "login" and empty for
// every layout but our own export, which carries them.
export function newDraft() {
  return {
    name: '',
    username: '',
    password: '',
    url: '',
    notes: '',
    totp: '',
    favorite: false,
    fields: [],
    group: '',
    type: 'login',
    data: {},
    passwordHistory: [],
  };
}

// `fn` of one text (a label, a key, a list of labels as JSON), computed once per
// different text: labels and keys repeat from entry to entry.
export const remembering = (fn) => rememberingUpTo(Infinity, fn);

export function isObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const EMPTY = Object.freeze(Object.create(null));

// The value when it is a (non-array) object, else an empty one to read from.
export function asObject(value) {
  return isObject(value) ? value : EMPTY;
}

export function asArray(value) {
  return Array.isArray(value) ? value : [];
}

export function normalizeUrl(value) {
  const url = toText(value).trim();
  if (url === '' || url === 'http://' || url === 'https://') return '';
  return url;
}

const HAS_SCHEME = /^[A-Za-z0-9_]+:\/\//;

// The host of an address without one leading "www."; the text itself when it does
// not read as an address (or names no host, as file:/// does).
export function hostOfUrl(value) {
  const text = toText(value);
  let host = '';
  try {
    host = new URL(HAS_SCHEME.test(text) ? text : `https://${text}`).hostname;
  } catch {
    return text;
  }
  if (host === '') return text;
  return host.startsWith('www.') ? host.slice(4) : host;
}

// A readable label from a key: "cardholderName" → "Cardholder Name",
// "security_code" → "Security code".
export function prettifyLabel(key) {
  const text = toText(key)
    .replace(/[_-]+/g, ' ')
    .replace(/([a-z])([A-Z])/g, '$1 $2')
    .replace(/\s+/g, ' ')
    .trim();
  return text === '' ? '' : text.charAt(0).toUpperCase() + text.slice(1);
}

const FAVORITE_VALUE = /^(1|true|yes|y|on|fav(ou?rite)?|starred?)$/i;

export function isFavoriteValue(value) {
  return FAVORITE_VALUE.test(toText(value).trim());
}

// A name, group or favourite mark alone is not worth an item.
export function hasContent(draft) {
  return (
    draft.username !== '' ||
    draft.password !== '' ||
    draft.totp !== '' ||
    draft.url !== '' ||
    draft.notes !== '' ||
    draft.fields.length > 0
  );
}

export function appendNotes(draft, text) {
  draft.notes = draft.notes === '' ? text : `${draft.notes}\n${text}`;
}

// What some exports write in an address cell of an entry without an address.
const NO_ADDRESS = /^(undefined|null)$/;

// Puts a non-blank value where the column table sends it (see `mapColumns`):
// 'placed'; 'field' when it is to be a custom field instead, which the caller adds
// (no slot, a TOTP value that does not read: hidden, it may be a seed); 'dropped' for
// a value that goes nowhere (a column the table ignores, an address written
// "undefined" or "null"). Notes add up. A later value replaces an earlier one, unless
// `firstWins`: then a slot already filled makes the value a field, and the same seed
// again is dropped. `totp(draft, value)`, when given, places a one-time password in
// place of this rule.
export function placeValue(draft, target, value, { firstWins = false, totp = null } = {}) {
  switch (target) {
    case 'name':
    case 'username':
    case 'password':
    case 'group':
      if (firstWins && draft[target] !== '') return 'field';
      draft[target] = value;
      return 'placed';
    case 'url':
      if (NO_ADDRESS.test(value)) return 'dropped';
      if (firstWins && draft.url !== '') return 'field';
      draft.url = normalizeUrl(value);
      return 'placed';
    case 'totp': {
      if (totp !== null) {
        totp(draft, value);
        return 'placed';
      }
      const seed = normalizeTotp(value);
      if (seed === '') return 'field';
      if (firstWins && draft.totp !== '') return seed === draft.totp ? 'dropped' : 'field';
      draft.totp = seed;
      return 'placed';
    }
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

// `placeValue` for a cell of a sheet or a line of text, trimmed and not blank: false
// for a custom field, which the caller adds.
export const setColumnValue = (draft, target, cell) => placeValue(draft, target, cell) !== 'field';

// Where a value the file marks secret may go: a slot out of sight (the password, the
// TOTP), else a hidden field. A name, user name, address, note or group would show it.
export const slotForSecret = (target) => (target === 'password' || target === 'totp' ? target : 'field');

// A custom field the file names but does not mark: shown only when its name is known
// to hold no secret (an e-mail, a city, a date...) and the file does not mark it
// hidden; any other, an unnamed one among them, is kept out of sight.
export function namedField(label, value, hidden = false) {
  const name = toText(label).trim();
  if (name === '') return { label: 'Field', value, hidden: true };
  return { label: name, value, hidden: Boolean(hidden) || !isOpenName(name) };
}

// A custom field whose visibility the file marks (a field type of "text" or
// "hidden", a "sensitive" flag): hidden when the file marks it so, its name reads as
// a secret or a sensitive number, or it has no name.
export function markedField(label, value, hidden = false) {
  const name = toText(label).trim();
  if (name === '') return { label: 'Field', value, hidden: true };
  return { label: name, value, hidden: Boolean(hidden) || namesSecret(name) };
}

// An unnamed entry is called after its address, else its user name, else "Untitled".
export function applyNameFallback(draft) {
  if (draft.name !== '') return;
  if (draft.url !== '') draft.name = hostOfUrl(draft.url);
  else if (draft.username !== '') draft.name = draft.username;
  else draft.name = 'Untitled';
}

// Whether the guard takes a secret out of a shown text (a password written into an
// address, a secret's shape): it puts it in a hidden place, so a draft that holds
// nothing else is an entry all the same.
const givesSecretAway = (text) => text !== '' && (findAddressPasswords(text).length > 0 || findSecretShapes(text).length > 0);

// The lists of drafts read as the file's own program wrote them (our own export):
// every value stays where the file put it.
const AS_WRITTEN = new WeakSet();
export const keptAsWritten = (items) => AS_WRITTEN.has(items);

// Collects a reader's drafts and drops and counts the empty ones: an entry of nothing
// but a name or a group, unless that name or group gives a secret away. The guard and
// the names of unnamed drafts come once the result is finished, above the readers
// (see `finishResult` in index.js); `guard: false` keeps every value where the file
// put it, as our own export's are.
export class DraftList {
  constructor({ guard = true } = {}) {
    this.guard = guard;
    this.items = [];
    this.skipped = 0;
    if (!guard) AS_WRITTEN.add(this.items);
  }

  add(draft, keep) {
    const worth = keep ?? (hasContent(draft) || (this.guard && (givesSecretAway(draft.name) || givesSecretAway(draft.group))));
    if (worth) this.items.push(draft);
    else this.skipped += 1;
  }

  // The result, its items not yet guarded nor named.
  result(format, warnings = []) {
    return { format, items: this.items, warnings: [...warnings], skipped: this.skipped };
  }
}

// A CSV file of no entries (nothing, or a header or first line alone).
export const NO_ROWS_WARNING = 'No rows found in the CSV.';

export function emptyResult(format, warning) {
  return { format, items: [], warnings: warning ? [warning] : [], skipped: 0 };
}

// A group's path keeps at most so many folder names and characters: the folders
// below are left out and their entries go to the deepest one kept, so a file of
// folders nested without end cannot make a group of its own size.
export const MAX_GROUP_FOLDERS = 32;
export const MAX_GROUP_CHARS = 1000;

// A folder's path, as a link to its parent's: { parent, name, count, chars, cut,
// text }, `count` names and `chars` characters from the top; `cut` once a folder was
// left out on the way down; `text` the group it names once asked (see
// `folderPathText`). The top is null.
export function innerFolderPath(path, name) {
  if (path?.cut === true) return path;
  const trimmed = toText(name).trim();
  if (trimmed === '') return path;
  const count = (path?.count ?? 0) + 1;
  const chars = path === null ? trimmed.length : path.chars + 1 + trimmed.length;
  if (count <= MAX_GROUP_FOLDERS && chars <= MAX_GROUP_CHARS) {
    return { parent: path, name: trimmed, count, chars, cut: false, text: null };
  }
  return path === null ? { parent: null, name: '', count: 0, chars: 0, cut: true, text: '' } : { ...path, cut: true };
}

// The names of a folder path's folders, from the outermost in.
export function folderPathNames(path) {
  const names = [];
  for (let link = path; link !== null; link = link.parent) if (link.name !== '') names.push(link.name);
  return names.reverse();
}

// The group a folder path names: its folders' names joined by "/" (at most
// `MAX_GROUP_FOLDERS` of them to join), built once per path.
export function folderPathText(path) {
  if (path === null) return '';
  if (path.text === null) path.text = folderPathNames(path).join('/');
  return path.text;
}

// A path of names joined by "/" within a group's bounds: at most so many names and
// characters, the deeper ones left out (see `innerFolderPath`); one within them as
// written. A single name longer than a group reaches gives "".
export function boundedFolderPath(text) {
  if (text.length <= MAX_GROUP_CHARS && text.split('/', MAX_GROUP_FOLDERS + 1).length <= MAX_GROUP_FOLDERS) return text;
  let path = null;
  for (const name of text.split('/')) path = innerFolderPath(path, name);
  return folderPathText(path);
}

// The paths `folderPath` found, for each map of folders while the map lives: every
// folder's path is built once.
const knownPaths = new WeakMap();

// The group of an entry whose folder is `id`, in a layout whose folders name their
// parent: the folders' names from the outermost in, joined by "/", at most
// `MAX_GROUP_FOLDERS` of them and `MAX_GROUP_CHARS` characters (see
// `innerFolderPath`). `folders` maps an id to { name, parent }. A parent that is not
// in the map ends the path, and so does one already on it (a loop of parents, a
// folder that is its own parent: the folder the loop comes back from is taken for
// the top); blank names are left out. Each folder's path is built once per map, so a
// chain of folders costs its length, not its length for every entry in it.
export function folderPath(folders, id) {
  if (!(folders instanceof Map) || !folders.has(id)) return '';
  let paths = knownPaths.get(folders);
  if (paths === undefined) {
    paths = new Map();
    knownPaths.set(folders, paths);
  }
  return paths.has(id) ? folderPathText(paths.get(id)) : newFolderPath(folders, paths, id);
}

// `folderPath` of a folder whose path is not known yet: the paths of the folders
// above it that are not known either are built on the way down, each once.
function newFolderPath(folders, paths, id) {
  const chain = [];
  const onChain = new Set();
  let current = id;
  while (folders.has(current) && !paths.has(current) && !onChain.has(current)) {
    chain.push(current);
    onChain.add(current);
    current = asObject(folders.get(current)).parent;
  }
  let path = paths.has(current) && !onChain.has(current) ? paths.get(current) : null;
  for (let k = chain.length - 1; k >= 0; k -= 1) {
    path = innerFolderPath(path, asObject(folders.get(chain[k])).name);
    paths.set(chain[k], path);
  }
  return folderPathText(paths.get(id));
}

// The parts of `text` between the `mark`s a backslash does not escape ("a\.b.c" at
// "." → ["a.b", "c"]); an escaped mark is kept without its backslash. Each part is cut
// out of the text whole, not built a character at a time.
export function splitUnescaped(text, mark) {
  const escaped = `\\${mark}`;
  const partOf = (start, end) => {
    const part = text.slice(start, end);
    return part.includes(escaped) ? part.replaceAll(escaped, mark) : part;
  };
  const parts = [];
  let start = 0;
  for (let at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1)) {
    if (at > 0 && text[at - 1] === '\\') continue;
    parts.push(partOf(start, at));
    start = at + 1;
  }
  parts.push(partOf(start, text.length));
  return parts;
}

// The lines a summary names, at most.
const MAX_NAMED_LINES = 5;

// The lines (or ranges of lines, each written by `nameOf`) a summary names: the first
// few, and "…" when there are more ("3, 7, 9–12, 14, 20, …").
export function namedLines(lines, nameOf = String) {
  const named = lines.slice(0, MAX_NAMED_LINES).map(nameOf).join(', ');
  return lines.length > MAX_NAMED_LINES ? `${named}, …` : named;
}
