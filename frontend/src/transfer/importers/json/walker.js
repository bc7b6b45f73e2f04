// Walking a parsed JSON document: every value inside it under the keys that lead to
// it, and the lists of entries a document holds.

import { columnTarget, foldName } from '../columns.js';
import { isObject, namesSecret, toText } from '../common.js';

// Nested keys a value's label names; a value deeper than that keeps the label it
// had there, ending in "…".
const MAX_KEY_DEPTH = 6;

// Every non-blank text, number or boolean inside `root`, in document order, each
// with the keys that lead to it joined by blanks ("info secret"), starting from
// `rootKey`: `emit(key, text, hidden, isText)` is called once for each (`isText`: the
// value was a JSON string, not a number or boolean). The first element of
// a list is read under the list's key, a later one under the key and its place
// ("urls 2"). A value is hidden when a key on its way reads as a secret (alone, or
// with the key before it: "private" "key"), when a key on its way is blank (its
// meaning is unknown), or when it lies deeper than the label reaches. Walks with its
// own stack, so a deeply nested value cannot exhaust the call stack; every value is
// looked at once. `isSecret` tests one key name (a caller reading many entries of
// the same keys passes a remembering one).
export function walkValues(root, rootKey, isSecret, emit) {
  const top = toText(rootKey).trim();
  const first = { key: top, depth: top === '' ? 0 : 1, last: top, hidden: top !== '' && isSecret(top) };
  const start = containerWalk(first, root);
  if (start === null) {
    if (!isBlankValue(root)) emit(first.key, toText(root), first.hidden, typeof root === 'string');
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
    // a blank value needs no label
    if (isBlankValue(child)) continue;
    if (keys === null && i === 0) {
      const container = containerWalk(frame, child);
      if (container !== null) stack.push(container);
      else emit(frame.key, toText(child), frame.hidden, typeof child === 'string');
      continue;
    }
    const part = keys === null ? String(i + 1) : keys[i];
    if (typeof child === 'object') {
      const container = containerWalk(innerFrame(frame, part, isSecret), child);
      if (container !== null) stack.push(container);
    } else if (frame.depth >= MAX_KEY_DEPTH) {
      emit(deepKey(frame), toText(child), true, typeof child === 'string');
    } else {
      const name = toText(part).trim();
      emit(innerKey(frame, name), toText(child), innerHidden(frame, name, isSecret), typeof child === 'string');
    }
  }
}

// The walk over a list's or an object's values; null for any other value.
function containerWalk(frame, value) {
  if (Array.isArray(value)) return { frame, value, keys: null, next: 0 };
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

// The values `walkValues` finds, as { key, value, hidden }.
export function nestedValues(root, rootKey = '') {
  const leaves = [];
  walkValues(root, rootKey, namesSecret, (key, value, hidden) => leaves.push({ key, value, hidden }));
  return leaves;
}

const isEntryList = (value) => Array.isArray(value) && value.length > 0 && value.every(isObject);

// The keys under which a folder holds its entries and its inner folders.
const FOLDER_LIST_KEYS = new Set(['items', 'entries', 'folders', 'children', 'subfolders', 'records', 'logins']);
// The slots only an entry's own values go to.
const ENTRY_TARGETS = new Set(['password', 'username', 'url', 'totp']);

// An object of a list that is a folder, no entry: it holds a list of objects (or an
// empty list) under one of the folder keys, and no value of its own that an entry's
// password, user name, address or seed would be.
function isFolder(o) {
  const keys = Object.keys(o);
  const holdsList = keys.some(
    (key) => Array.isArray(o[key]) && FOLDER_LIST_KEYS.has(foldName(key)) && o[key].every(isObject),
  );
  return holdsList && !keys.some((key) => typeof o[key] !== 'object' && ENTRY_TARGETS.has(columnTarget(key)));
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

// The lists of entries a document holds, in document order, each as { list, path }:
// every non-empty list of (non-array) objects that is not inside another one (a
// list inside an entry, its old passwords say, is that entry's), so a top-level list
// is the only one, and lists beside each other, at any depth, are all read. An
// object of such a list that is a folder (see `isFolder`) is no entry: the lists
// inside it are found the same way, with its name added to `path`. Walks with its
// own stack, so a deeply nested document cannot exhaust the call stack.
export function findEntryLists(doc) {
  const found = [];
  const stack = [{ value: doc, path: [] }];
  const pushChildren = (values, path) => {
    for (let i = values.length - 1; i >= 0; i -= 1) {
      if (typeof values[i] === 'object' && values[i] !== null) stack.push({ value: values[i], path });
    }
  };
  while (stack.length > 0) {
    const { value, path } = stack.pop();
    if (isEntryList(value)) {
      const folders = value.filter(isFolder);
      const folderSet = new Set(folders);
      const entries = folders.length === 0 ? value : value.filter((el) => !folderSet.has(el));
      if (entries.length > 0) found.push({ list: entries, path });
      for (let i = folders.length - 1; i >= 0; i -= 1) {
        const name = folderName(folders[i]);
        pushChildren(Object.values(folders[i]), name === '' ? path : [...path, name]);
      }
    } else if (Array.isArray(value)) {
      pushChildren(value, path);
    } else if (isObject(value)) {
      pushChildren(Object.values(value), path);
    }
  }
  return found;
}
