// Walking a parsed JSON document: every value inside it under the keys that lead to
// it, and the lists of entries a document holds.

import { columnTarget, foldName } from '../columns.js';
import { folderPathNames, innerFolderPath, isObject, namesSecret, remembering, toText } from '../common.js';

// Nested keys a value's label names; a value deeper than that keeps the label it
// had there, ending in "…".
const MAX_KEY_DEPTH = 6;

// Every non-blank text, number or boolean inside `root`, in document order, each
// with the keys that lead to it joined by blanks ("info secret"), starting from
// `rootKey`: `emit(key, text, hidden, isText, more)` is called once for each
// (`isText`: the value was a JSON string, not a number or boolean). The texts,
// numbers and booleans of one list are one value, one a line, under the list's key
// (`more.values`: each of them, when there are two or more); the lists and objects
// of a list are read under the list's key, the first, and the key and its place
// ("urls 2"), a later one. An object of a list that holds a name and a value alone
// (`{"name": "PIN", "value": "4821"}`, or a label or key for the name) is one value
// named by its name (`more.label`), read under the list's key. A value is hidden
// when a key on its way reads as a secret (alone, or with the key before it:
// "private" "key"), when a key on its way is blank (its meaning is unknown), or when
// it lies deeper than the label reaches; a named value also when its name reads as
// a secret. Walks with its own stack, so a deeply nested value cannot exhaust the
// call stack; every value is looked at once. `isSecret` tests one key name (a caller
// reading many entries of the same keys passes a remembering one). `keysOnly`: the
// caller asks for the keys alone, and a list's values are not joined (its text is
// blank).
export function walkValues(root, rootKey, isSecret, emit, keysOnly = false) {
  const top = toText(rootKey).trim();
  const first = { key: top, depth: top === '' ? 0 : 1, last: top, hidden: top !== '' && isSecret(top) };
  const start = containerWalk(first, root, isSecret, emit, keysOnly);
  if (start === null) {
    // a list of texts, numbers and booleans alone has been read whole
    if (typeof root === 'object' || isBlankValue(root)) return;
    emit(first.key, toText(root), first.hidden, typeof root === 'string');
    return;
  }
  const stack = [start];
  while (stack.length > 0) {
    const walk = stack[stack.length - 1];
    const { frame, value, keys } = walk;
    const i = walk.next;
    if (i >= (keys === null ? value.length : keys.length)) {
      stack.pop();
      continue;
    }
    walk.next += 1;
    const child = keys === null ? value[i] : value[keys[i]];
    // a blank value needs no label; a list's texts, numbers and booleans are read
    // with the list, and so are its named values
    if (isBlankValue(child) || (keys === null && (typeof child !== 'object' || namedPair(child) !== null))) continue;
    if (keys === null && i === 0) {
      const container = containerWalk(frame, child, isSecret, emit, keysOnly);
      if (container !== null) stack.push(container);
      continue;
    }
    const part = keys === null ? String(i + 1) : keys[i];
    if (typeof child === 'object') {
      const container = containerWalk(innerFrame(frame, part, isSecret), child, isSecret, emit, keysOnly);
      if (container !== null) stack.push(container);
    } else if (frame.depth >= MAX_KEY_DEPTH) {
      emit(deepKey(frame), toText(child), true, typeof child === 'string');
    } else {
      const name = toText(part).trim();
      emit(innerKey(frame, name), toText(child), innerHidden(frame, name, isSecret), typeof child === 'string');
    }
  }
}

// The keys that name a named value's name, and the key of its value.
const PAIR_NAME_KEYS = new Set(['name', 'label', 'key']);
const PAIR_VALUE_KEY = 'value';

// An object that holds a name and a value alone, the value a text, number or
// boolean: { name, value } (the value may be blank); null for any other.
function namedPair(o) {
  if (!isObject(o)) return null;
  const keys = Object.keys(o);
  if (keys.length !== 2) return null;
  const valueKey = keys.find((key) => key.toLowerCase() === PAIR_VALUE_KEY);
  const nameKey = keys.find((key) => PAIR_NAME_KEYS.has(key.toLowerCase()));
  if (valueKey === undefined || nameKey === undefined) return null;
  const name = o[nameKey];
  const value = o[valueKey];
  if (typeof name !== 'string' || name.trim() === '' || (typeof value === 'object' && value !== null)) return null;
  return { name: name.trim(), value };
}

// Texts one a line. Joined a slice at a time: one join of a very long list of short
// texts costs many times more.
const JOIN_SLICE = 1024;
export function joinLines(texts) {
  if (texts.length <= JOIN_SLICE) return texts.join('\n');
  const parts = [];
  for (let i = 0; i < texts.length; i += JOIN_SLICE) parts.push(texts.slice(i, i + JOIN_SLICE).join('\n'));
  return parts.join('\n');
}

// A value of a list read with the list: a non-blank text, a number, a boolean.
const isListValue = (el) =>
  typeof el === 'number' || typeof el === 'boolean' || (typeof el === 'string' && el.trim() !== '');

// Reads the texts, numbers and booleans of a list at once (see `walkValues`), and
// its named values: whether it holds a list or an object besides, to be walked. A
// list's values are given as `more.values` (its texts, numbers and booleans), with
// `more.untrimmed` when a text among them has blanks at an end. When only the keys
// are asked for, the values are not joined.
function emitListValues(frame, list, isSecret, emit, keysOnly) {
  let count = 0;
  let isText = false;
  let untrimmed = false;
  let containers = false;
  let alone = true;
  for (let i = 0; i < list.length; i += 1) {
    const el = list[i];
    if (typeof el === 'number' || typeof el === 'boolean') {
      count += 1;
      continue;
    }
    if (typeof el === 'string') {
      const trimmed = el.trim();
      if (trimmed === '') {
        alone = false;
        continue;
      }
      count += 1;
      isText = true;
      untrimmed ||= trimmed.length !== el.length;
      continue;
    }
    alone = false;
    if (el === null || el === undefined || typeof el !== 'object') continue;
    const pair = namedPair(el);
    if (pair === null) containers = true;
    else if (!isBlankValue(pair.value)) {
      const hidden = frame.hidden || frame.depth >= MAX_KEY_DEPTH || isSecret(pair.name);
      emit(frame.key, toText(pair.value), hidden, typeof pair.value === 'string', { label: pair.name });
    }
  }
  if (count === 0) return containers;
  const values = alone ? list : list.filter(isListValue);
  if (count === 1) emit(frame.key, toText(values[0]), frame.hidden, isText);
  else {
    const hidden = frame.hidden || frame.depth >= MAX_KEY_DEPTH;
    emit(frame.key, keysOnly ? '' : joinLines(values), hidden, isText, { values, untrimmed });
  }
  return containers;
}

// The walk over a list's or an object's values; null for any other value, and for a
// list that holds no list or object to walk (its other values are read at once).
function containerWalk(frame, value, isSecret, emit, keysOnly) {
  if (Array.isArray(value)) {
    return emitListValues(frame, value, isSecret, emit, keysOnly) ? { frame, value, keys: null, next: 0 } : null;
  }
  if (isObject(value)) return { frame, value, keys: Object.keys(value), next: 0 };
  return null;
}

const isBlankValue = (value) =>
  value === null || value === undefined || (typeof value === 'string' && value.trim() === '');

// The label of a value past the depth a label reaches.
const deepKey = (frame) => (frame.key.endsWith(' …') ? frame.key : `${frame.key} …`);

const innerKey = (frame, name) => (name === '' || frame.key === '' ? frame.key || name : `${frame.key} ${name}`);

const innerHidden = (frame, name, isSecret) =>
  frame.hidden || name === '' || isSecret(name) || (frame.last !== '' && isSecret(`${frame.last} ${name}`));

// The frame of a list or object under the key `part` of `frame`.
function innerFrame(frame, part, isSecret) {
  if (frame.depth >= MAX_KEY_DEPTH) return { key: deepKey(frame), depth: frame.depth, last: '', hidden: true };
  const name = toText(part).trim();
  return { key: innerKey(frame, name), depth: frame.depth + 1, last: name, hidden: innerHidden(frame, name, isSecret) };
}

// The values `walkValues` finds, as { key, value, hidden }: a named value's key is
// its name.
export function nestedValues(root, rootKey = '') {
  const leaves = [];
  walkValues(root, rootKey, namesSecret, (key, value, hidden, _, more) => {
    leaves.push({ key: more?.label ?? key, value, hidden });
  });
  return leaves;
}

// A list of entries: at least one (non-array) object and no list. Its nulls, texts,
// numbers and booleans are no entries: the reader leaves them out and counts them.
function isEntryList(value) {
  if (!Array.isArray(value)) return false;
  let objects = 0;
  for (let i = 0; i < value.length; i += 1) {
    const el = value[i];
    if (typeof el !== 'object' || el === null) continue;
    if (Array.isArray(el)) return false;
    objects += 1;
  }
  return objects > 0;
}

// The keys under which a folder holds its entries and its inner folders. An empty list
// under one of the first is an empty folder's; "groups" is also what an
// authenticator's entry lists the ids of its groups under (an empty list when it is
// in none), so there only a list of entries makes a folder.
const EMPTY_FOLDER_KEYS = new Set(['items', 'entries', 'folders', 'children', 'subfolders', 'records', 'logins']);
const FOLDER_LIST_KEYS = new Set([...EMPTY_FOLDER_KEYS, 'groups', 'subgroups']);
// The slots only an entry's own values go to.
const ENTRY_TARGETS = new Set(['password', 'username', 'url', 'totp']);
// ...and those a folder that keeps its entries under a key of its own choosing
// ("accounts") has none of either: a note too makes it an entry.
const OWN_VALUE_TARGETS = new Set([...ENTRY_TARGETS, 'notes']);
// The keys of the lists an entry keeps of its own: its old passwords, fields,
// addresses, attachments, passkeys.
const ENTRY_LIST_KEYS = /^(.*history|.*fields?|urls?|uris|websites|tags|attachments|files|passkeys|sections)$/i;

// Whether an object holds a value of its own (a text, number or boolean, not a list
// or object) whose key sends it to one of `targets`.
function holdsOwnValue(o, targets, targetOf) {
  for (const key of Object.keys(o)) {
    const value = o[key];
    if (typeof value !== 'object' && value !== undefined && targets.has(targetOf(key))) return true;
  }
  return false;
}

// Whether a list holds entries, or folders of them: an object with a value of an
// entry's own, or one with a list of objects of its own.
function holdsEntries(list, targetOf) {
  return list.some((el) => isObject(el) && (holdsOwnValue(el, ENTRY_TARGETS, targetOf) || Object.values(el).some(isEntryList)));
}

// An object of a list that is a folder, no entry: it holds a list of entries (or an
// empty list) under one of the folder keys, and no value of its own that an entry's
// password, user name, address or seed would be; or it holds, under any other key
// but those of an entry's own lists, a list of entries or of folders (`groups` →
// `accounts`, `vaults` → `items`), and no such value and no note of its own.
function isFolder(o, targetOf) {
  let holdsList = false;
  let ownKey = false;
  for (const key of Object.keys(o)) {
    const value = o[key];
    if (!Array.isArray(value)) continue;
    const folded = foldName(key);
    if (FOLDER_LIST_KEYS.has(folded)) holdsList ||= (value.length === 0 && EMPTY_FOLDER_KEYS.has(folded)) || isEntryList(value);
    else if (!ENTRY_LIST_KEYS.test(folded) && isEntryList(value) && holdsEntries(value, targetOf)) ownKey = true;
  }
  if (!holdsList && !ownKey) return false;
  return !holdsOwnValue(o, holdsList ? ENTRY_TARGETS : OWN_VALUE_TARGETS, targetOf);
}

const FOLDER_NAME_KEYS = ['name', 'title', 'label'];

// A folder's name: its first non-blank name, title or label.
function folderName(o) {
  for (const key of FOLDER_NAME_KEYS) {
    const name = toText(o[key]).trim();
    if (name !== '') return name;
  }
  return '';
}

// An object of entries keyed by their titles (`{"Gmail": {"password": …}}`): every
// value an object (or null), and at least half of them holding a value of an
// entry's own.
function isEntryMap(o, targetOf) {
  const values = Object.values(o);
  let entries = 0;
  for (const value of values) {
    if (value === null) continue;
    if (!isObject(value)) return false;
    if (holdsOwnValue(value, ENTRY_TARGETS, targetOf)) entries += 1;
  }
  return entries > 0 && entries * 2 >= values.length;
}

// The lists of entries a document holds, in document order, each as { list, path }
// (`path`: the names of the folders it is in, from the outermost), and for entries
// keyed by their titles also `titles`: every list of entries (see `isEntryList`)
// that is not inside another one (a list inside an entry, its old passwords say, is
// that entry's), so a top-level list is the only one, and lists beside each other, at
// any depth, are all read; an object of entries keyed by their titles (see
// `isEntryMap`) is read as a list of them. An object of such a list that is a folder
// (see `isFolder`) is no entry: the lists inside it are found the same way, with its
// name added to the path, which keeps at most `MAX_GROUP_FOLDERS` names (see
// `innerFolderPath`). Walks with its own stack, so a deeply nested document cannot
// exhaust the call stack; each value is looked at a bounded number of times.
export function findEntryLists(doc) {
  return walkEntryLists(doc).found.map(({ list, path, titles }) =>
    titles === undefined ? { list, path: folderPathNames(path) } : { list, path: folderPathNames(path), titles },
  );
}

// `findEntryLists`'s lists, each with its path as a link to its parent's, no copy of
// it (see `innerFolderPath`), and whether a folder was left out of a path for lying
// too deep: { found, cut }.
export function walkEntryLists(doc) {
  const found = [];
  let cut = false;
  const targetOf = remembering(columnTarget);
  const stack = [{ value: doc, path: null }];
  const pushChildren = (values, path) => {
    for (let i = values.length - 1; i >= 0; i -= 1) {
      if (typeof values[i] === 'object' && values[i] !== null) stack.push({ value: values[i], path });
    }
  };
  const add = (list, path, titles) => {
    if (path?.cut === true) cut = true;
    found.push({ list, path, titles });
  };
  while (stack.length > 0) {
    const { value, path } = stack.pop();
    if (isEntryList(value)) {
      const folders = value.filter((el) => isObject(el) && isFolder(el, targetOf));
      const folderSet = new Set(folders);
      const entries = folders.length === 0 ? value : value.filter((el) => !folderSet.has(el));
      if (entries.length > 0) add(entries, path);
      for (let i = folders.length - 1; i >= 0; i -= 1) {
        pushChildren(Object.values(folders[i]), innerFolderPath(path, folderName(folders[i])));
      }
    } else if (Array.isArray(value)) {
      pushChildren(value, path);
    } else if (isObject(value) && isEntryMap(value, targetOf)) {
      add(Object.values(value), path, Object.keys(value));
    } else if (isObject(value)) {
      pushChildren(Object.values(value), path);
    }
  }
  return { found, cut };
}

