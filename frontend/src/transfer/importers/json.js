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
  isSensitiveNumberLabel,
  namedField,
  namesSecret,
  newDraft,
  normalizeTotp,
  normalizeUrl,
  prettifyLabel,
  remembering,
  toText,
} from './common.js';

const OTPAUTH = /^otpauth:\/\//i;

// A value the file gives as a TOTP seed: in the TOTP slot when it reads as one and
// the slot is free; else (it does not read, or the item has a seed already) a hidden
// field "TOTP", since whatever it is, it is as secret as a seed. The same seed twice
// is kept once.
function addTotp(draft, value) {
  const text = toText(value).trim();
  if (text === '') return;
  const seed = normalizeTotp(text);
  if (seed !== '' && draft.totp === '') draft.totp = seed;
  else if (seed === '' || seed !== draft.totp) draft.fields.push({ label: 'TOTP', value: text, hidden: true });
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

// Nested keys a value's label names; a value deeper than that keeps the label it
// had there, ending in "…".
const MAX_KEY_DEPTH = 6;

// Every non-blank text, number or boolean inside `root`, in document order, each
// with the keys that lead to it joined by blanks ("info secret"), starting from
// `rootKey`: `emit(key, text, hidden)` is called once for each. The first element of
// a list is read under the list's key, a later one under the key and its place
// ("urls 2"). A value is hidden when a key on its way reads as a secret (alone, or
// with the key before it: "private" "key"), when a key on its way is blank (its
// meaning is unknown), or when it lies deeper than the label reaches. Walks with its
// own stack, so a deeply nested value cannot exhaust the call stack; every value is
// looked at once. `isSecret` tests one key name (a caller reading many entries of
// the same keys passes a remembering one).
function walkValues(root, rootKey, isSecret, emit) {
  const top = toText(rootKey).trim();
  const first = { key: top, depth: top === '' ? 0 : 1, last: top, hidden: top !== '' && isSecret(top) };
  const start = containerWalk(first, root);
  if (start === null) {
    if (!isBlankValue(root)) emit(first.key, toText(root), first.hidden);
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
      else emit(frame.key, toText(child), frame.hidden);
      continue;
    }
    const part = keys === null ? String(i + 1) : keys[i];
    if (typeof child === 'object') {
      const container = containerWalk(innerFrame(frame, part, isSecret), child);
      if (container !== null) stack.push(container);
    } else if (frame.depth >= MAX_KEY_DEPTH) {
      emit(deepKey(frame), toText(child), true);
    } else {
      const name = toText(part).trim();
      emit(innerKey(frame, name), toText(child), innerHidden(frame, name, isSecret));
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
function nestedValues(root, rootKey = '') {
  const leaves = [];
  walkValues(root, rootKey, namesSecret, (key, value, hidden) => leaves.push({ key, value, hidden }));
  return leaves;
}

// An item's addresses after the first: visible fields "URL 2", "URL 3", …
function moreUrls(draft, urls) {
  urls.slice(1).forEach((url, i) => draft.fields.push(namedField(`URL ${i + 2}`, url)));
}

// A trashed entry is left out; the summary says how many were.
const trashedWarning = (n) => (n === 1 ? '1 deleted entry left out.' : `${n} deleted entries left out.`);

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

export const BITWARDEN_ENCRYPTED_WARNING =
  'This Bitwarden export is encrypted; export the vault again from Bitwarden as unencrypted JSON or CSV and choose that file.';

// A Bitwarden export whose values are encrypted: by the account's key (its items'
// texts are cipher strings) or by a password of its own (no items at all, one
// encrypted `data` text). Both carry a check value that only Bitwarden can read.
export function isEncryptedBitwarden(doc) {
  const o = asObject(doc);
  return o.encrypted === true && (o.passwordProtected === true || typeof o.encKeyValidation_DO_NOT_EDIT === 'string');
}

// The keys of an item's own objects that are as secret as a password.
const BITWARDEN_SECRET_KEYS = new Map([
  ['card', new Set(['number', 'code'])],
  ['sshKey', new Set(['privateKey'])],
]);

const ISO_DATE = /^\d{4}-\d\d-\d\d/;

// Bitwarden's old passwords, in the file's order: { password, changedAt } with the
// time in Unix milliseconds as decimal text. An entry whose date does not read keeps
// its password with the time "0", which the editor shows as no time; an entry
// without a password is dropped.
function readBitwardenHistory(list) {
  const history = [];
  for (const h of asArray(list)) {
    const o = asObject(h);
    if (typeof o.password !== 'string' || o.password === '') continue;
    const date = toText(o.lastUsedDate).trim();
    const ms = ISO_DATE.test(date) ? Date.parse(date) : NaN;
    history.push({ password: o.password, changedAt: Number.isFinite(ms) && ms > 0 ? String(ms) : '0' });
  }
  return history;
}

// The values of a passkey that name it: the site's and the user's names. Every other
// one (its private key, the handle and id the site knows it by, its counter, …) is
// hidden.
const PASSKEY_SHOWN_KEYS = new Set(['rpId', 'rpName', 'userName', 'userDisplayName']);

// A Bitwarden login's passkeys: a field per value, "Passkey Rp Id", "Passkey Key
// Value", …, a second passkey's "Passkey 2 Rp Id", …. The labels' "Passkey" does not
// hide the names (the secret rule would read "pass" in it).
function addPasskeyFields(draft, credentials) {
  asArray(credentials).forEach((credential, i) => {
    const prefix = i === 0 ? 'Passkey' : `Passkey ${i + 1}`;
    for (const leaf of nestedValues(asObject(credential))) {
      const hidden = leaf.hidden || !PASSKEY_SHOWN_KEYS.has(leaf.key);
      draft.fields.push({ label: `${prefix} ${prettifyLabel(leaf.key)}`, value: leaf.value, hidden });
    }
  });
}

// Bitwarden's JSON export. The login's values go to their places, its first address
// is the address and the others "URL 2", …; every other object of the item (card,
// identity, SSH key, secure note, and whatever kind a later version adds) gives a
// field per value. The item's own bookkeeping (ids, dates, type, reprompt) is not
// kept. An encrypted export gives nothing: its values cannot be read here.
export function importBitwardenJson(doc) {
  if (doc.encrypted === true) return emptyResult('Bitwarden (JSON)', BITWARDEN_ENCRYPTED_WARNING);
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
      draft.fields.push(namedField(label, value, field.type === 1));
    }
    draft.passwordHistory = readBitwardenHistory(o.passwordHistory);
    drafts.add(draft);
  }
  return drafts.result('Bitwarden (JSON)');
}

// Proton Pass's keys whose values are secret though their names do not say so.
const PROTON_SECRET_KEYS = new Set([
  'password',
  'privateKey',
  'number',
  'verificationCode',
  'verificationNumber',
  'pin',
  'totpUri',
]);
// Labels for Proton Pass's own key names that read badly prettified.
const PROTON_LABELS = new Map([
  ['itemEmail', 'E-mail'],
  ['itemUsername', 'Username'],
]);
// The keys that may hold a login's user name, the first non-blank one wins.
const PROTON_USER_KEYS = ['itemUsername', 'username', 'itemEmail', 'email'];

const isProtonSection = (value) => isObject(value) && Array.isArray(value.sectionFields);
const isProtonExtraField = (value) => isObject(value) && (Object.hasOwn(value, 'fieldName') || isObject(value.data));

// One of Proton Pass's extra fields ({ fieldName, type, data }), or null for one
// without name and value. A "hidden" or "totp" one is hidden: a TOTP seed is a
// secret. Its value is in `content`, `totpUri`, or (a date) elsewhere in `data`.
function protonExtraField(value) {
  const field = asObject(value);
  const data = asObject(field.data);
  const label = toText(field.fieldName);
  const text =
    toText(data.content) ||
    toText(data.totpUri) ||
    nestedValues(data)
      .map((leaf) => leaf.value)
      .join(' ');
  if (label.trim() === '' && text.trim() === '') return null;
  return namedField(label, text, field.type === 'hidden' || field.type === 'totp');
}

// Adds to `fields` those of a list of extra fields, or of sections of them, else
// of any list.
function addProtonListFields(fields, key, list) {
  for (let i = 0; i < list.length; i += 1) {
    const el = list[i];
    const extras = isProtonSection(el) ? el.sectionFields : isProtonExtraField(el) ? [el] : null;
    if (extras === null) {
      addProtonValueFields(fields, key, el, i === 0 ? '' : String(i + 1));
      continue;
    }
    for (const extra of extras) {
      const field = protonExtraField(extra);
      if (field !== null) fields.push(field);
    }
  }
}

// Adds to `fields` those of one key of an item's content: one per value inside it.
function addProtonValueFields(fields, key, value, place = '') {
  // a passkey holds its private key: nothing of it is shown
  const hidden = key === 'passkeys' || PROTON_SECRET_KEYS.has(key);
  for (const leaf of nestedValues(value, place === '' ? key : `${key} ${place}`)) {
    const label = leaf.key === key && PROTON_LABELS.has(key) ? PROTON_LABELS.get(key) : prettifyLabel(leaf.key);
    fields.push(namedField(label, leaf.value, hidden || leaf.hidden));
  }
}

// An item's `data.content`, whatever its kind (login, note, alias, card, identity,
// Wi-Fi, SSH key, custom, …): the user name, password, addresses and TOTP go to
// their places, every other value becomes a field.
function readProtonContent(draft, content) {
  const userKey = PROTON_USER_KEYS.find((key) => toText(content[key]).trim() !== '');
  if (userKey !== undefined) draft.username = toText(content[userKey]);
  for (const [key, value] of Object.entries(content)) {
    if (key === userKey) continue;
    if (key === 'password' && draft.password === '' && toText(value) !== '') {
      draft.password = toText(value);
    } else if (key === 'urls' && Array.isArray(value)) {
      const urls = value.map(normalizeUrl).filter((url) => url !== '');
      if (draft.url === '' && urls.length > 0) draft.url = urls[0];
      moreUrls(draft, urls);
    } else if (key === 'totpUri' && typeof value === 'string') {
      addTotp(draft, value);
    } else if (Array.isArray(value) && key !== 'passkeys') {
      addProtonListFields(draft.fields, key, value);
    } else {
      addProtonValueFields(draft.fields, key, value);
    }
  }
}

// Proton Pass marks an item in the trash with this state.
const PROTON_TRASHED = 2;

// Proton Pass's JSON export: one vault per group, an item's name and note in
// `data.metadata`, its values in `data.content`, its extra fields in
// `data.extraFields`; an alias's address and the pin mark beside `data`. An item in
// the trash is left out, and the summary says how many were.
export function importProtonPassJson(doc) {
  const drafts = new DraftList();
  let trashed = 0;
  for (const vault of Object.values(asObject(doc.vaults))) {
    const group = toText(asObject(vault).name);
    for (const el of asArray(asObject(vault).items)) {
      const item = asObject(el);
      if (item.state === PROTON_TRASHED) {
        trashed += 1;
        continue;
      }
      const data = asObject(item.data);
      const metadata = asObject(data.metadata);
      const draft = newDraft();
      draft.group = group;
      draft.name = toText(metadata.name);
      draft.notes = toText(metadata.note);
      draft.favorite = item.pinned === true;
      readProtonContent(draft, asObject(data.content));
      const alias = toText(item.aliasEmail);
      if (alias.trim() !== '') {
        if (draft.username === '') draft.username = alias;
        else draft.fields.push(namedField('Alias e-mail', alias));
      }
      addProtonListFields(draft.fields, 'extraFields', asArray(data.extraFields));
      drafts.add(draft);
    }
  }
  return drafts.result('Proton Pass (JSON)', trashed > 0 ? [trashedWarning(trashed)] : []);
}

// An item's group from the paths of the folders it is in: the first path; each
// further one (once) is a visible field "Folder 2", "Folder 3", ….
function setFolderPaths(draft, paths) {
  const distinct = [...new Set(paths.filter((path) => path !== ''))];
  if (distinct.length === 0) return;
  draft.group = distinct[0];
  distinct.slice(1).forEach((path, i) => draft.fields.push(namedField(`Folder ${i + 2}`, path)));
}

const isTrue = (value) => value === 1 || value === true;

// Enpass's JSON export. A field goes to its place by its type; any other is a
// custom field under its label (else its type), hidden when Enpass marks it
// sensitive (1 or true) or its type or label reads as a secret. The group is the
// path of the item's folder (`folders` names their parents); the item's category
// (login, credit card, …) is its kind, no folder, and is not kept. An item in the
// trash is left out, and the summary says how many were; an archived one is kept.
export function importEnpassJson(doc) {
  const folders = new Map();
  for (const el of asArray(doc.folders)) {
    const folder = asObject(el);
    if (typeof folder.uuid === 'string') folders.set(folder.uuid, { name: toText(folder.title), parent: folder.parent_uuid });
  }
  const drafts = new DraftList();
  let trashed = 0;
  for (const el of asArray(doc.items)) {
    const o = asObject(el);
    if (isTrue(o.trashed)) {
      trashed += 1;
      continue;
    }
    const draft = newDraft();
    draft.name = toText(o.title);
    draft.notes = toText(o.note);
    draft.favorite = isTrue(o.favorite);
    setFolderPaths(draft, asArray(o.folders).map((id) => folderPath(folders, id)));
    for (const f of asArray(o.fields)) {
      const field = asObject(f);
      const value = toText(field.value);
      if (value === '') continue;
      const type = toText(field.type).toLowerCase();
      if ((type === 'username' || type === 'email') && draft.username === '') draft.username = value;
      else if (type === 'password' && draft.password === '') draft.password = value;
      else if (type === 'url' && draft.url === '') draft.url = normalizeUrl(value);
      else if (type === 'totp' || type === 'otp') addTotp(draft, value);
      else {
        const label = toText(field.label).trim() || prettifyLabel(field.type);
        const sensitive = isTrue(field.sensitive);
        draft.fields.push(namedField(label, value, type === 'password' || sensitive || isSensitiveNumberLabel(type)));
      }
    }
    drafts.add(draft);
  }
  return drafts.result('Enpass (JSON)', trashed > 0 ? [trashedWarning(trashed)] : []);
}

// Keeper's marks on a custom field's key for values as secret as a password:
// "$secret:…", "$pinCode", "$password:…" and the like.
const KEEPER_SECRET_TYPES = new Set([
  'secret',
  'pinCode',
  'password',
  'oneTimeCode',
  'keyPair',
  'paymentCard',
  'securityQuestion',
]);
// Keeper's key of its older TOTP field, and the type of its newer one.
const KEEPER_TOTP_KEY = 'TFC:Keeper';
const KEEPER_TOTP_TYPE = 'oneTimeCode';
// A record's own bookkeeping: its id, kind and time of change.
const KEEPER_BOOKKEEPING = new Set(['uid', '$type', 'last_modified', 'schema']);
const KEEPER_SLOTS = new Set(['title', 'login', 'password', 'login_url', 'notes', 'custom_fields', 'folders']);

// Keeper's JSON export: `records` with a list of `shared_folders` beside them.
export function isKeeperJson(doc) {
  const o = asObject(doc);
  return (
    Array.isArray(o.records) &&
    o.records.some((el) => {
      const r = asObject(el);
      return Object.hasOwn(r, 'login_url') || isObject(r.custom_fields) || asArray(r.folders).some(isKeeperFolder);
    })
  );
}

const isKeeperFolder = (el) => isObject(el) && (Object.hasOwn(el, 'folder') || Object.hasOwn(el, 'shared_folder'));

// A record's folder entry as a path: a folder's path as Keeper writes it, its
// folders joined by "\\", a shared folder's, or a folder's within a shared folder.
function keeperFolderPath(el) {
  const o = asObject(el);
  return [toText(o.shared_folder).trim(), toText(o.folder).trim()].filter((part) => part !== '').join('\\');
}

// One of a Keeper record's custom fields: its key is the label, or (newer
// exports) "$type:label" or "$type". An object's values give a field each. A field
// of no name is "Field", hidden: its meaning is unknown.
function addKeeperCustomField(draft, key, value) {
  let label = key.trim();
  let type = '';
  if (label.startsWith('$')) {
    const colon = label.indexOf(':');
    type = colon === -1 ? label.slice(1) : label.slice(1, colon);
    label = colon === -1 ? prettifyLabel(type) : label.slice(colon + 1).trim() || prettifyLabel(type);
  }
  const totp = key === KEEPER_TOTP_KEY || type === KEEPER_TOTP_TYPE;
  if (typeof value !== 'object' && (totp || OTPAUTH.test(toText(value).trim()))) {
    addTotp(draft, value);
    return;
  }
  const secret = totp || label === '' || KEEPER_SECRET_TYPES.has(type) || namesSecret(type);
  if (label === '') label = 'Field';
  if (typeof value !== 'object' || value === null) {
    if (toText(value).trim() === '') return;
    const field = namedField(label, toText(value));
    if (secret) field.hidden = true;
    draft.fields.push(field);
    return;
  }
  for (const leaf of nestedValues(value, label)) {
    const name = leaf.key === label ? label : `${label} ${prettifyLabel(leaf.key.slice(label.length + 1))}`;
    draft.fields.push(namedField(name, leaf.value, secret || leaf.hidden));
  }
}

// Keeper's JSON export. A record's title, login, password, address and notes go to
// their places, each custom field is a field under its label (hidden by the secret
// rule, or by Keeper's type), a TOTP field gives the seed. The group is the record's
// first folder, a folder's path as Keeper writes it or a shared folder's; each
// further one is a visible field "Folder 2", …. Any other value of a record is a
// field under its key. The shared folders' own settings (who may see and change
// them) are no vault items: they are left out, and the summary says so.
export function importKeeperJson(doc) {
  const drafts = new DraftList();
  for (const el of asArray(doc.records)) {
    const o = asObject(el);
    const draft = newDraft();
    draft.name = toText(o.title);
    draft.username = toText(o.login);
    draft.password = toText(o.password);
    draft.url = normalizeUrl(o.login_url);
    draft.notes = toText(o.notes);
    for (const [key, value] of Object.entries(asObject(o.custom_fields))) addKeeperCustomField(draft, key, value);
    setFolderPaths(draft, asArray(o.folders).map(keeperFolderPath));
    for (const [key, value] of Object.entries(o)) {
      if (KEEPER_SLOTS.has(key) || KEEPER_BOOKKEEPING.has(key)) continue;
      for (const leaf of nestedValues(value, key)) draft.fields.push(namedField(prettifyLabel(leaf.key), leaf.value, leaf.hidden));
    }
    drafts.add(draft);
  }
  const shared = asArray(doc.shared_folders).some(isObject);
  return drafts.result('Keeper (JSON)', shared ? [KEEPER_SHARING_WARNING] : []);
}

export const KEEPER_SHARING_WARNING = "The shared folders' sharing settings (who may see and change them) were left out.";

// Exports encrypted by the app that wrote them, each known by a mark that only an
// encrypted one carries: Aegis's key slots beside its vault as one text, 2FAS's
// encrypted services in place of its list, Padlock's ciphertext with its key size.
const ENCRYPTED_EXPORTS = [
  {
    app: 'Aegis',
    test: (o) => asArray(asObject(o.header).slots).length > 0 && typeof o.db === 'string',
  },
  {
    app: '2FAS',
    test: (o) =>
      typeof o.servicesEncrypted === 'string' && o.servicesEncrypted.trim() !== '' && asArray(o.services).length === 0,
  },
  {
    app: 'Padlock',
    test: (o) =>
      o.cipher === 'aes' && typeof o.ct === 'string' && typeof o.iv === 'string' && typeof o.keySize === 'number',
  },
];

// The result for an export its app encrypted (nothing, and a summary saying why), or
// null for any other document.
export function encryptedExportResult(doc) {
  const o = asObject(doc);
  const known = ENCRYPTED_EXPORTS.find(({ test }) => test(o));
  if (known === undefined) return null;
  const { app } = known;
  return emptyResult(
    `${app} (JSON)`,
    `This ${app} export is encrypted; export the vault again from ${app} without encryption and choose that file.`,
  );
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
  const addField = (label, value, hidden) => draft.fields.push(namedField(label, value, hidden));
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
      if (name.startsWith('TOTP_') || OTPAUTH.test(value)) {
        addTotp(draft, value);
        continue;
      }
      if (name === 'username' && draft.username === '') draft.username = value;
      else if (name === 'password' && draft.password === '') draft.password = value;
      else if (name === 'url' && draft.url === '') draft.url = normalizeUrl(value);
      else {
        addField(
          label,
          value,
          field.k === 'concealed' || namesSecret(name) || (wallet && /^(number|ccnum|cvv|pin)$/i.test(name)),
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

const isEntryList = (value) => Array.isArray(value) && value.length > 0 && value.every(isObject);

// Any other JSON document: its entries are the list `findEntryList` finds. When that
// list is one of several lists of objects at the document's top (Dashlane's
// "AUTHENTIFIANT", "EMAIL", …; Blur's "accounts", "notes", …), each of those lists
// is read, in the document's order; a list's key gives its entries no group.
export function importGenericJson(doc) {
  const entries = findEntryList(doc);
  if (entries === null) return emptyResult('JSON', 'Could not find a list of entries in the JSON.');
  const lists = isObject(doc) ? Object.values(doc).filter(isEntryList) : [];
  if (lists.length < 2 || !lists.includes(entries)) return importJsonEntries(entries);
  const drafts = new DraftList();
  let trashed = 0;
  for (const list of lists) trashed += readJsonEntries(list, drafts);
  return drafts.result('JSON', trashed > 0 ? [trashedWarning(trashed)] : []);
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

// The draft slots a person sees: a value hidden for its keys never goes there.
const SHOWN_SLOTS = new Set(['name', 'username', 'url', 'notes', 'group']);

const NO_ADDRESS = /^(undefined|null)$/;

// Puts an entry's value where the column table sends its key; false when it is to
// be a custom field instead (no slot, or its slot already taken). A TOTP value goes
// by `addTotp`; a bookkeeping value, and an address written "undefined" or "null",
// go nowhere.
function placeEntryValue(draft, target, value) {
  switch (target) {
    case 'name':
    case 'username':
    case 'password':
    case 'group':
      if (draft[target] !== '') return false;
      draft[target] = value;
      return true;
    case 'url':
      // some exports write "undefined" or "null" for an entry without an address
      if (NO_ADDRESS.test(value)) return true;
      if (draft.url !== '') return false;
      draft.url = normalizeUrl(value);
      return true;
    case 'totp':
      addTotp(draft, value);
      return true;
    case 'notes':
      appendNotes(draft, value);
      return true;
    case 'favorite':
      draft.favorite = isFavoriteValue(value);
      return true;
    case 'ignore':
      return true;
    default:
      return false;
  }
}

// A list of entries, one object each (the lines of a JSON Lines file, the list found
// in a document): every value mapped by its key, a 1Password entry by its own
// layout. A value inside a nested object or list is read under the keys that lead
// to it joined by blanks ("login password", "info secret"), so the column table
// places it as it would a flat key of that name. 1Password's folder records are not
// entries: they name the group of the entries whose `folderUuid` points at them. A
// 1Password entry in the trash is left out, and the summary says how many were. An
// authenticator app's entry gives its seed to the TOTP slot (see `authenticatorSeed`).
export function importJsonEntries(list) {
  const drafts = new DraftList();
  const trashed = readJsonEntries(list, drafts);
  return drafts.result('JSON', trashed > 0 ? [trashedWarning(trashed)] : []);
}

const BASE32_DIGITS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
// More bytes than any seed has: such a list is no seed.
const MAX_SEED_BYTES = 1024;

// A list of bytes (-128 to 255, as FreeOTP writes them signed) as base32 text without
// padding; "" for any other list.
function base32OfBytes(list) {
  if (list.length === 0 || list.length > MAX_SEED_BYTES) return '';
  if (!list.every((b) => Number.isInteger(b) && b >= -128 && b <= 255)) return '';
  let text = '';
  let bits = 0;
  let buffer = 0;
  for (const b of list) {
    buffer = ((buffer << 8) | (b & 0xff)) & 0xfff;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      text += BASE32_DIGITS[(buffer >> bits) & 31];
    }
  }
  if (bits > 0) text += BASE32_DIGITS[(buffer << (5 - bits)) & 31];
  return text;
}

const OTP_KIND = /^(totp|hotp)$/i;

// The seed of an authenticator app's entry (andOTP, FreeOTP, Aegis): an entry of the
// kind "totp" or "hotp" whose `secret` (Aegis: `info.secret`) reads as base32 or is a
// list of bytes. { seed, inInfo, timed }, or null for any other entry.
function authenticatorSeed(entry) {
  if (typeof entry.type !== 'string' || !OTP_KIND.test(entry.type.trim())) return null;
  const inInfo = !Object.hasOwn(entry, 'secret') && isObject(entry.info) && Object.hasOwn(entry.info, 'secret');
  const raw = inInfo ? entry.info.secret : entry.secret;
  const seed = normalizeTotp(Array.isArray(raw) ? base32OfBytes(raw) : raw);
  if (seed === '') return null;
  return { seed, inInfo, timed: entry.type.trim().toLowerCase() === 'totp' };
}

// An object without its key `key`.
function without(object, key) {
  const copy = { ...object };
  delete copy[key];
  return copy;
}

// Reads a list of entries into `drafts`; the number of entries left out as deleted.
function readJsonEntries(list, drafts) {
  const folders = onePasswordFolders(list);
  const entries = list.filter((entry) => !isOnePasswordFolder(entry));
  // Each entry's values as three lists: the key's place in `keys`, the text, hidden.
  const isSecret = remembering(namesSecret);
  const keyIndex = new Map();
  const seeds = entries.map(authenticatorSeed);
  const rows = entries.map((entry, e) => {
    if (isObject(entry.secureContents)) return null;
    const row = { at: [], values: [], hidden: [] };
    const seed = seeds[e];
    // an authenticator's seed is read apart, not by its key
    let walked = entry;
    if (seed !== null) walked = seed.inInfo ? { ...entry, info: without(entry.info, 'secret') } : without(entry, 'secret');
    walkValues(walked, '', isSecret, (key, value, secret) => {
      let k = keyIndex.get(key);
      if (k === undefined) {
        k = keyIndex.size;
        keyIndex.set(key, k);
      }
      row.at.push(k);
      row.values.push(value);
      row.hidden.push(secret);
    });
    return row;
  });
  const keys = [...keyIndex.keys()];
  const targets = mapColumns(keys);
  const labels = keys.map(prettifyLabel);
  const hidden = keys.map(namesSecret);
  let trashed = 0;
  entries.forEach((entry, e) => {
    if (rows[e] === null) {
      if (entry.trashed === true) {
        trashed += 1;
        return;
      }
      const draft = read1PasswordEntry(entry);
      draft.group = folderPath(folders, toText(entry.folderUuid));
      drafts.add(draft);
      return;
    }
    const draft = newDraft();
    // The entry's values in the order of their keys' first appearance in the whole
    // list, so every entry gives its fields in the same order.
    const { at, values, hidden: secrets } = rows[e];
    let order = null;
    for (let i = 1; i < at.length && order === null; i += 1) {
      if (at[i] < at[i - 1]) order = at.map((_, j) => j).sort((a, b) => at[a] - at[b]);
    }
    for (let n = 0; n < at.length; n += 1) {
      const i = order === null ? n : order[n];
      const k = at[i];
      const secret = secrets[i];
      const text = values[i].trim();
      const target = secret && SHOWN_SLOTS.has(targets[k]) ? 'field' : targets[k];
      if (placeEntryValue(draft, target, text)) continue;
      draft.fields.push(namedField(labels[k], text, secret || hidden[k]));
    }
    // A time-based seed is the item's TOTP; a counter-based one (whose codes a TOTP
    // would get wrong) is a hidden field under its key.
    const seed = seeds[e];
    if (seed !== null && seed.timed && draft.totp === '') draft.totp = seed.seed;
    else if (seed !== null) draft.fields.push(namedField(seed.inInfo ? 'Info secret' : 'Secret', seed.seed, true));
    drafts.add(draft);
  });
  return trashed;
}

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
