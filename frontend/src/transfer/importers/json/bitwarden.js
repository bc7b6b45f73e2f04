// Bitwarden's JSON export. An encrypted one is known by encrypted.js before it gets here.

import {
  DraftList,
  boundedFolderPath,
  asArray,
  asObject,
  isObject,
  markedField,
  namedField,
  newDraft,
  normalizeUrl,
  prettifyLabel,
  toText,
} from '../common.js';
import { addPasskeyFields, addTotp, moreUrls, readOldPasswords } from './fields.js';
import { nestedValues } from './walker.js';

export function looksLikeBitwarden(items) {
  return asArray(items).some((el) => {
    const o = asObject(el);
    return (
      o.login !== undefined ||
      o.secureNote !== undefined ||
      o.card !== undefined ||
      o.identity !== undefined ||
      typeof o.type === 'number'
    );
  });
}

// The keys of an item's own objects that are as secret as a password.
const BITWARDEN_SECRET_KEYS = new Map([
  ['card', new Set(['number', 'code'])],
  ['sshKey', new Set(['privateKey'])],
]);

const ISO_DATE = /^\d{4}-\d\d-\d\d/;

// Bitwarden's old passwords, each with the time it was last used as an ISO date; one
// whose date does not read keeps its password with no time.
function readBitwardenHistory(list) {
  return readOldPasswords(list, (h) => {
    const date = toText(h.lastUsedDate).trim();
    return { password: h.password, ms: ISO_DATE.test(date) ? Date.parse(date) : NaN };
  });
}

// Bitwarden's marks on a custom field, by its type: text (0) and true-or-false (2)
// are shown, hidden (1) is not, and a linked one (3) stands for another of the
// item's values, its password among them, so it is not shown either. A field of
// any other type is not marked: it goes by its name.
const BITWARDEN_FIELD_HIDDEN = new Map([
  [0, false],
  [1, true],
  [2, false],
  [3, true],
]);

function bitwardenCustomField(label, value, type) {
  return BITWARDEN_FIELD_HIDDEN.has(type) ? markedField(label, value, BITWARDEN_FIELD_HIDDEN.get(type)) : namedField(label, value);
}

// An item's group and collection fields: its folder is the group; without one (or
// one of no name), its first collection is. Every collection the group does not name
// is a shown field "Collection", "Collection 2", … by its place among the item's
// collections, so none is lost. A collection id the file does not name holds nothing
// to keep.
function setBitwardenGroup(draft, folder, collections) {
  const first = folder.trim() === '' ? 1 : 0;
  draft.group = first === 0 ? folder : (collections[0] ?? '');
  collections.slice(first).forEach((name, i) => {
    const place = first + i;
    draft.fields.push(namedField(place === 0 ? 'Collection' : `Collection ${place + 1}`, name));
  });
}

// Bitwarden's JSON export. The login's values go to their places, its first address
// is the address and the others "URL 2", …; every other object of the item (card,
// identity, SSH key, secure note, and whatever kind a later version adds) gives a
// field per value, named by its key; its custom fields are shown or hidden as their
// type marks them; its folder and collections give the group and fields (see
// `setBitwardenGroup`). The item's own bookkeeping (ids, dates, type, reprompt) is
// not kept.
export function importBitwardenJson(doc) {
  const namesById = (list) => {
    const names = new Map();
    for (const el of asArray(list)) {
      const o = asObject(el);
      if (o.id !== undefined && o.id !== null) names.set(o.id, toText(o.name));
    }
    return names;
  };
  const folderNames = namesById(doc.folders);
  const collectionNames = namesById(doc.collections);
  // A collection's name is a path of names joined by "/", kept to a group's bounds
  // (see `boundedFolderPath`): every item of the collection shows it.
  for (const [id, name] of collectionNames) collectionNames.set(id, boundedFolderPath(name));
  const drafts = new DraftList();
  for (const el of asArray(doc.items)) {
    const o = asObject(el);
    const draft = newDraft();
    draft.name = toText(o.name);
    draft.notes = toText(o.notes);
    draft.favorite = Boolean(o.favorite);
    if (o.login !== undefined) {
      const login = asObject(o.login);
      draft.username = toText(login.username);
      draft.password = toText(login.password);
      addTotp(draft, login.totp);
      const uris = Array.isArray(login.uris) && login.uris.length > 0 ? login.uris.map((u) => asObject(u).uri) : [login.uri];
      const urls = uris.map(normalizeUrl).filter((url) => url !== '');
      draft.url = urls.length > 0 ? urls[0] : '';
      moreUrls(draft, urls);
      addPasskeyFields(draft, login.fido2Credentials);
    }
    for (const [part, value] of Object.entries(o)) {
      if (part === 'login' || !isObject(value)) continue;
      const secretKeys = BITWARDEN_SECRET_KEYS.get(part);
      for (const leaf of nestedValues(value)) {
        // a secure note's only key of its own is its kind, always "generic"
        if (part === 'secureNote' && leaf.key === 'type') continue;
        draft.fields.push(namedField(prettifyLabel(leaf.key), leaf.value, leaf.hidden || Boolean(secretKeys?.has(leaf.key))));
      }
    }
    for (const f of asArray(o.fields)) {
      const field = asObject(f);
      const label = toText(field.name);
      const value = toText(field.value);
      if (label === '' && value === '') continue;
      draft.fields.push(bitwardenCustomField(label, value, field.type));
    }
    const collections = asArray(o.collectionIds)
      .filter((id) => collectionNames.has(id))
      .map((id) => collectionNames.get(id))
      .filter((name) => name !== '');
    setBitwardenGroup(draft, folderNames.get(o.folderId) ?? '', collections);
    draft.passwordHistory = readBitwardenHistory(o.passwordHistory);
    drafts.add(draft);
  }
  return drafts.result('Bitwarden (JSON)');
}
