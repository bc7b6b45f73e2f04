import { mapColumns } from './columns.js';
import {
  DraftList,
  ITEM_TYPES,
  appendNotes,
  asArray,
  asObject,
  emptyResult,
  folderPath,
  hasContent,
  isFavoriteValue,
  isObject,
  isSecretLabel,
  isSensitiveNumberLabel,
  newDraft,
  normalizeTotp,
  normalizeUrl,
  prettifyLabel,
  toText,
} from './common.js';

const OTPAUTH = /^otpauth:\/\//i;

function secretField(label) {
  return isSecretLabel(label) || isSensitiveNumberLabel(label);
}

// Objects one per line (JSON Lines, 1Password's 1PIF with its separator lines);
// lines that do not parse are dropped.
export function parseJsonLines(text) {
  const list = [];
  for (const raw of text.split(/\r?\n/)) {
    const line = raw.trim();
    if (!line.startsWith('{')) continue;
    try {
      list.push(JSON.parse(line));
    } catch {
      // not an entry
    }
  }
  return list;
}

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

// The longest non-empty array of (non-array) objects anywhere in the document,
// depth first with an array before its elements; the first found wins a tie. Walks
// with its own stack, so a deeply nested document cannot exhaust the call stack.
export function findEntryList(doc) {
  let best = null;
  const stack = [doc];
  while (stack.length > 0) {
    const value = stack.pop();
    if (Array.isArray(value)) {
      if (value.length > 0 && (best === null || value.length > best.length) && value.every(isObject)) {
        best = value;
      }
      for (let i = value.length - 1; i >= 0; i -= 1) {
        if (typeof value[i] === 'object' && value[i] !== null) stack.push(value[i]);
      }
    } else if (isObject(value)) {
      const children = Object.values(value);
      for (let i = children.length - 1; i >= 0; i -= 1) {
        if (typeof children[i] === 'object' && children[i] !== null) stack.push(children[i]);
      }
    }
  }
  return best;
}

export function importBitwardenJson(doc) {
  const folderNames = new Map();
  for (const list of [doc.folders, doc.collections]) {
    for (const el of asArray(list)) {
      const o = asObject(el);
      if (o.id !== undefined && o.id !== null) folderNames.set(o.id, toText(o.name));
    }
  }
  const drafts = new DraftList();
  for (const el of asArray(doc.items)) {
    const o = asObject(el);
    const draft = newDraft();
    draft.name = toText(o.name);
    draft.notes = toText(o.notes);
    draft.favorite = Boolean(o.favorite);
    const collections = asArray(o.collectionIds);
    if (folderNames.has(o.folderId)) draft.group = folderNames.get(o.folderId);
    else if (collections.length > 0 && folderNames.has(collections[0])) draft.group = folderNames.get(collections[0]);

    if (o.login !== undefined) {
      const login = asObject(o.login);
      draft.username = toText(login.username);
      draft.password = toText(login.password);
      draft.totp = normalizeTotp(login.totp);
      const uris = asArray(login.uris);
      draft.url = normalizeUrl(uris.length > 0 ? asObject(uris[0]).uri : login.uri);
    }
    // A card's number and code, and an identity's numbers, are as secret as a password.
    for (const [part, secretKeys] of [
      [o.card, new Set(['number', 'code'])],
      [o.identity, new Set()],
    ]) {
      if (!isObject(part)) continue;
      for (const [key, value] of Object.entries(part)) {
        const text = toText(value);
        if (text === '') continue;
        draft.fields.push({ label: prettifyLabel(key), value: text, hidden: secretKeys.has(key) || secretField(key) });
      }
    }
    for (const f of asArray(o.fields)) {
      const field = asObject(f);
      const label = toText(field.name);
      const value = toText(field.value);
      if (label === '' && value === '') continue;
      draft.fields.push({ label: label || 'Field', value, hidden: field.type === 1 || secretField(label) });
    }
    drafts.add(draft);
  }
  return drafts.result('Bitwarden (JSON)');
}

export function importProtonPassJson(doc) {
  const drafts = new DraftList();
  for (const vault of Object.values(asObject(doc.vaults))) {
    const group = toText(asObject(vault).name);
    for (const el of asArray(asObject(vault).items)) {
      const data = asObject(asObject(el).data);
      const metadata = asObject(data.metadata);
      const content = asObject(data.content);
      const draft = newDraft();
      draft.group = group;
      draft.name = toText(metadata.name);
      draft.notes = toText(metadata.note);
      const user = [content.username, content.itemEmail, content.email].find((v) => v !== undefined && v !== null);
      draft.username = toText(user);
      draft.password = toText(content.password);
      draft.totp = normalizeTotp(content.totpUri);
      draft.url = normalizeUrl(asArray(content.urls)[0]);
      for (const f of asArray(data.extraFields)) {
        const field = asObject(f);
        const fieldData = asObject(field.data);
        const label = toText(field.fieldName);
        const value = toText(fieldData.content) || toText(fieldData.totpUri);
        if (label === '' && value === '') continue;
        draft.fields.push({ label: label || 'Field', value, hidden: field.type === 'hidden' || secretField(label) });
      }
      drafts.add(draft);
    }
  }
  return drafts.result('Proton Pass (JSON)');
}

export function importEnpassJson(doc) {
  const drafts = new DraftList();
  for (const el of asArray(doc.items)) {
    const o = asObject(el);
    const draft = newDraft();
    draft.name = toText(o.title);
    draft.group = toText(o.category);
    draft.notes = toText(o.note);
    for (const f of asArray(o.fields)) {
      const field = asObject(f);
      const value = toText(field.value);
      if (value === '') continue;
      const type = toText(field.type).toLowerCase();
      if ((type === 'username' || type === 'email') && draft.username === '') draft.username = value;
      else if (type === 'password' && draft.password === '') draft.password = value;
      else if (type === 'url' && draft.url === '') draft.url = normalizeUrl(value);
      else if ((type === 'totp' || type === 'otp') && draft.totp === '') draft.totp = normalizeTotp(value);
      else {
        const label = toText(field.label) || prettifyLabel(field.type) || 'Field';
        draft.fields.push({
          label,
          value,
          hidden: type === 'password' || field.sensitive === true || secretField(label) || isSensitiveNumberLabel(type),
        });
      }
    }
    drafts.add(draft);
  }
  return drafts.result('Enpass (JSON)');
}

// A 1Password (1PIF) entry: the title and address at the top, everything else in
// `secureContents`: the form's fields (user name and password by their
// designation), a password of its own, the URL list, the plain notes and the
// sections' fields (k kind, n name, v value, t title).
function read1PasswordEntry(entry) {
  const draft = newDraft();
  const sc = entry.secureContents;
  const wallet = toText(entry.typeName).startsWith('wallet.');
  draft.name = toText(entry.title).trim();
  draft.url = normalizeUrl(entry.location);
  const addField = (label, value, hidden) => {
    draft.fields.push({ label: label || 'Field', value, hidden: hidden || secretField(label) });
  };
  for (const f of asArray(sc.fields)) {
    const field = asObject(f);
    const value = toText(field.value).trim();
    if (value === '') continue;
    const designation = toText(field.designation).toLowerCase();
    if (designation === 'username' && draft.username === '') draft.username = value;
    else if (designation === 'password' && draft.password === '') draft.password = value;
    else addField(prettifyLabel(field.name), value, field.type === 'P');
  }
  if (draft.username === '') draft.username = toText(sc.username).trim();
  if (draft.password === '') draft.password = toText(sc.password).trim();
  for (const u of asArray(sc.URLs)) {
    const url = normalizeUrl(asObject(u).url);
    if (url === '') continue;
    if (draft.url === '') draft.url = url;
    else if (url !== draft.url) addField(toText(asObject(u).label).trim() || 'URL', url, false);
  }
  const notes = toText(sc.notesPlain).trim();
  if (notes !== '') appendNotes(draft, notes);
  for (const s of asArray(sc.sections)) {
    for (const f of asArray(asObject(s).fields)) {
      const field = asObject(f);
      const value = toText(field.v).trim();
      if (value === '') continue;
      const name = toText(field.n);
      const label = toText(field.t).trim() || prettifyLabel(name);
      if ((name.startsWith('TOTP_') || OTPAUTH.test(value)) && draft.totp === '') {
        draft.totp = normalizeTotp(value);
        if (draft.totp !== '') continue;
      }
      if (name === 'username' && draft.username === '') draft.username = value;
      else if (name === 'password' && draft.password === '') draft.password = value;
      else if (name === 'url' && draft.url === '') draft.url = normalizeUrl(value);
      else {
        addField(
          label,
          value,
          field.k === 'concealed' || secretField(name) || (wallet && /^(number|ccnum|cvv|pin)$/i.test(name)),
        );
      }
    }
  }
  return draft;
}

// A single document that is itself one 1Password entry (a 1PIF file of one entry
// without its separator line).
export function isOnePasswordEntry(doc) {
  return isObject(doc) && Object.hasOwn(doc, 'typeName') && Object.hasOwn(doc, 'secureContents');
}

// Any other JSON document: its entries are the list `findEntryList` finds.
export function importGenericJson(doc) {
  const entries = findEntryList(doc);
  if (entries === null) return emptyResult('JSON', 'Could not find a list of entries in the JSON.');
  return importJsonEntries(entries);
}

const ONE_PASSWORD_FOLDER = 'system.folder.Regular';

const isOnePasswordFolder = (entry) => entry.typeName === ONE_PASSWORD_FOLDER;

// 1Password's folder records: uuid → { name, parent }.
function onePasswordFolders(entries) {
  const folders = new Map();
  for (const entry of entries) {
    if (!isOnePasswordFolder(entry)) continue;
    folders.set(toText(entry.uuid), { name: toText(entry.title), parent: toText(entry.folderUuid) });
  }
  return folders;
}

// A list of entries, one object each (the lines of a JSON Lines file, the list found
// in a document): every key mapped by name, a 1Password entry by its own layout.
// 1Password's folder records are not entries: they name the group of the entries
// whose `folderUuid` points at them. A 1Password entry in the trash is left out, and
// the summary says how many were.
export function importJsonEntries(list) {
  const folders = onePasswordFolders(list);
  const entries = list.filter((entry) => !isOnePasswordFolder(entry));
  const keyIndex = new Map();
  for (const entry of entries) {
    for (const key of Object.keys(entry)) if (!keyIndex.has(key)) keyIndex.set(key, keyIndex.size);
  }
  const keys = [...keyIndex.keys()];
  const targets = mapColumns(keys);
  const labels = keys.map(prettifyLabel);
  const hidden = keys.map(secretField);
  const drafts = new DraftList();
  let trashed = 0;
  for (const entry of entries) {
    if (isObject(entry.secureContents)) {
      if (entry.trashed === true) {
        trashed += 1;
        continue;
      }
      const draft = read1PasswordEntry(entry);
      draft.group = folderPath(folders, toText(entry.folderUuid));
      drafts.add(draft);
      continue;
    }
    const draft = newDraft();
    // The entry's own keys in the order of first appearance in the whole list; keys
    // an entry lacks would only give empty values.
    const order = Object.keys(entry)
      .map((key) => keyIndex.get(key))
      .sort((a, b) => a - b);
    for (const k of order) {
      const value = toText(entry[keys[k]]).trim();
      if (value === '') continue;
      switch (targets[k]) {
        case 'name':
        case 'username':
        case 'password':
        case 'group':
          if (draft[targets[k]] === '') draft[targets[k]] = value;
          break;
        case 'url':
          if (draft.url === '') draft.url = normalizeUrl(value);
          break;
        case 'totp':
          if (draft.totp === '') draft.totp = normalizeTotp(value);
          break;
        case 'notes':
          appendNotes(draft, value);
          break;
        case 'favorite':
          draft.favorite = isFavoriteValue(value);
          break;
        case 'ignore':
          break;
        default:
          draft.fields.push({ label: labels[k] || 'Field', value, hidden: hidden[k] });
      }
    }
    drafts.add(draft);
  }
  return drafts.result('JSON', trashed > 0 ? [trashedWarning(trashed)] : []);
}

const trashedWarning = (n) => (n === 1 ? '1 deleted entry left out.' : `${n} deleted entries left out.`);

const DECIMAL = /^[0-9]+$/;

// The old passwords of our own export, newest first as written: the entries whose
// password is a text and whose time is decimal digits (Unix milliseconds); any
// other entry is dropped.
function readPasswordHistory(value) {
  return asArray(value)
    .filter((h) => isObject(h) && typeof h.password === 'string' && typeof h.changedAt === 'string' && DECIMAL.test(h.changedAt))
    .map((h) => ({ password: h.password, changedAt: h.changedAt }));
}

// Our own export. Every value comes back as it was written; the item's kind when it
// is one the vault knows (else a login), of its type-specific values only texts, and
// its password history. An item is kept when it has a name, any content or any
// type-specific value.
export function importTarnwellJson(doc) {
  if (!Array.isArray(doc.items)) return emptyResult('Tarnwell (JSON)', 'Could not find a list of entries in the JSON.');
  const drafts = new DraftList();
  for (const el of doc.items) {
    const o = asObject(el);
    const draft = newDraft();
    draft.name = toText(o.name);
    draft.username = toText(o.username);
    draft.password = toText(o.password);
    draft.url = toText(o.url);
    draft.notes = toText(o.notes);
    draft.totp = toText(o.totp);
    draft.favorite = o.favorite === true || isFavoriteValue(o.favorite);
    draft.group = toText(o.folder);
    draft.fields = asArray(o.fields)
      .filter(isObject)
      .map((f) => ({ label: toText(f.label), value: toText(f.value), hidden: f.hidden === true }));
    draft.type = ITEM_TYPES.includes(o.type) ? o.type : 'login';
    draft.data = Object.fromEntries(Object.entries(asObject(o.data)).filter(([, v]) => typeof v === 'string'));
    draft.passwordHistory = readPasswordHistory(o.passwordHistory);
    const keep =
      draft.name.trim() !== '' || hasContent(draft) || Object.values(draft.data).some((v) => v !== '');
    drafts.add(draft, keep);
  }
  return drafts.result('Tarnwell (JSON)');
}
