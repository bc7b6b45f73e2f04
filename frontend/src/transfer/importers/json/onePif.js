// 1Password's 1PIF export: one entry a line, folders as entries of their own.

import {
  appendNotes,
  asArray,
  asObject,
  isObject,
  markedField,
  namedField,
  namesSecret,
  newDraft,
  normalizeUrl,
  prettifyLabel,
  toText,
} from '../common.js';
import { OTPAUTH } from '../names.js';
import { addTotp, readOldPasswords } from './fields.js';
import { nestedValues } from './walker.js';

// The names a wallet item (a card, a bank account, …) gives its secret numbers.
const WALLET_SECRET_NAMES = /^(number|ccnum|cvv|pin)$/i;

// An entry's old passwords: each with its time in Unix seconds.
function read1PasswordHistory(list) {
  return readOldPasswords(list, (h) => ({ password: h.value, ms: typeof h.time === 'number' ? h.time * 1000 : NaN }));
}

// The keys of `secureContents` read for their own places, and the web form's own
// bookkeeping (its action, method and element ids), which means nothing in a vault.
const READ_KEYS = new Set(['fields', 'username', 'password', 'URLs', 'notesPlain', 'sections', 'passwordHistory', 'htmlForm']);

// An entry's tags as one text, "a, b", blank ones left out.
function joinTags(tags) {
  return asArray(tags)
    .map((tag) => toText(tag).trim())
    .filter((tag) => tag !== '')
    .join(', ');
}

// Whether a value of the file is a slot's value again (as written or trimmed).
const isSame = (value, slot) => toText(value) === slot || toText(value).trim() === slot;

// A 1Password (1PIF) entry: the title and address at the top, everything else in
// `secureContents`: the form's fields (user name and password by their
// designation), a password of its own, the URL list, the plain notes, the old
// passwords and the sections' fields (k kind, n name, v value, t title). A password
// and a hidden field keep their values as written, blanks and all. Every field
// is marked by its kind: a form field's type "P" (password) and a section field's
// kind "concealed" hide it, any other shows it unless its name reads as a secret. A
// section field whose value is an object (an address) gives a field per part,
// "address city", …. The tags are a shown field "Tags", and a place among the
// favourites (`faveIndex`) makes the entry a favourite.
export function read1PasswordEntry(entry) {
  const draft = newDraft();
  const sc = entry.secureContents;
  const wallet = toText(entry.typeName).startsWith('wallet.');
  draft.name = toText(entry.title).trim();
  draft.url = normalizeUrl(entry.location);
  draft.favorite = Number.isFinite(entry.faveIndex);
  const addField = (label, value, hidden) => draft.fields.push(markedField(label, value, hidden));
  for (const f of asArray(sc.fields)) {
    const field = asObject(f);
    const written = toText(field.value);
    const value = written.trim();
    if (value === '') continue;
    const designation = toText(field.designation).toLowerCase();
    const hidden = field.type === 'P' || designation === 'password';
    if (designation === 'username' && draft.username === '') draft.username = value;
    else if (designation === 'password' && draft.password === '') draft.password = written;
    else addField(prettifyLabel(field.name), hidden ? written : value, hidden);
  }
  if (draft.username === '') draft.username = toText(sc.username).trim();
  if (draft.password === '' && toText(sc.password).trim() !== '') draft.password = toText(sc.password);
  for (const u of asArray(sc.URLs)) {
    const url = normalizeUrl(asObject(u).url);
    if (url === '') continue;
    if (draft.url === '') draft.url = url;
    else if (url !== draft.url) addField(toText(asObject(u).label).trim() || 'URL', url, false);
  }
  const notes = toText(sc.notesPlain).trim();
  if (notes !== '') appendNotes(draft, notes);
  const tags = joinTags(asObject(entry.openContents).tags);
  if (tags !== '') draft.fields.push(namedField('Tags', tags));
  for (const s of asArray(sc.sections)) {
    for (const f of asArray(asObject(s).fields)) {
      const field = asObject(f);
      const name = toText(field.n);
      const label = toText(field.t).trim() || prettifyLabel(name);
      const hidden = field.k === 'concealed' || namesSecret(name) || (wallet && WALLET_SECRET_NAMES.test(name));
      if (typeof field.v === 'object' && field.v !== null) {
        for (const leaf of nestedValues(field.v, label)) addField(leaf.key, leaf.value, hidden || leaf.hidden);
        continue;
      }
      const written = toText(field.v);
      const value = written.trim();
      if (value === '') continue;
      if (name.startsWith('TOTP_') || OTPAUTH.test(value)) {
        addTotp(draft, value);
        continue;
      }
      if (name === 'username' && draft.username === '') draft.username = value;
      else if (name === 'password' && draft.password === '') draft.password = written;
      else if (name === 'url' && draft.url === '') draft.url = normalizeUrl(value);
      else addField(label, hidden || name === 'password' ? written : value, hidden || name === 'password');
    }
  }
  // Older wallet items keep their values as keys of their own (`ccnum`, `cvv`,
  // `expiry_mm`); a user name or password the form's fields already gave is not
  // repeated, another one is kept.
  for (const [key, value] of Object.entries(sc)) {
    if (READ_KEYS.has(key) && !((key === 'username' || key === 'password') && !isSame(value, draft[key]))) continue;
    const secret = key === 'password' || (wallet && WALLET_SECRET_NAMES.test(key));
    for (const leaf of nestedValues(value, key)) draft.fields.push(namedField(prettifyLabel(leaf.key), leaf.value, secret || leaf.hidden));
  }
  draft.passwordHistory = read1PasswordHistory(sc.passwordHistory);
  return draft;
}

// A single document that is itself one 1Password entry (a 1PIF file of one entry
// without its separator line).
export function isOnePasswordEntry(doc) {
  return isObject(doc) && Object.hasOwn(doc, 'typeName') && Object.hasOwn(doc, 'secureContents');
}

const ONE_PASSWORD_FOLDER = 'system.folder.Regular';

export const isOnePasswordFolder = (entry) => entry.typeName === ONE_PASSWORD_FOLDER;

// 1Password's folder records: uuid → { name, parent }.
export function onePasswordFolders(entries) {
  const folders = new Map();
  for (const entry of entries) {
    if (!isOnePasswordFolder(entry)) continue;
    folders.set(toText(entry.uuid), { name: toText(entry.title), parent: toText(entry.folderUuid) });
  }
  return folders;
}
