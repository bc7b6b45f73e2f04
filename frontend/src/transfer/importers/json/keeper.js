// Keeper's JSON export.

import {
  DraftList,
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
import { addTotp, setFolderPaths } from './fields.js';
import { isTitled } from './generic.js';
import { nestedValues } from './walker.js';

// Keeper's newer custom fields carry their type in their key ("$text:Model",
// "$pinCode"): a mark of whether the value is shown. These types hide it...
const KEEPER_HIDDEN_TYPES = new Set([
  'secret',
  'pinCode',
  'password',
  'oneTimeCode',
  'keyPair',
  'paymentCard',
  'securityQuestion',
  'bankAccount',
  'accountNumber',
  'licenseNumber',
  'note',
]);
// ...and these show it, unless its name reads as a secret. A field of any other
// type, or of none (an older export's), goes by its name.
const KEEPER_SHOWN_TYPES = new Set([
  'text',
  'multiline',
  'url',
  'email',
  'phone',
  'name',
  'address',
  'host',
  'login',
  'date',
  'birthDate',
  'expirationDate',
  'checkbox',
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
  const hidden = totp || label === '' || KEEPER_HIDDEN_TYPES.has(type) || namesSecret(type);
  if (label === '') label = 'Field';
  const read = KEEPER_SHOWN_TYPES.has(type) ? markedField : namedField;
  const field = (name, text, secret) => read(name, text, hidden || secret);
  if (typeof value !== 'object' || value === null) {
    if (toText(value).trim() !== '') draft.fields.push(field(label, toText(value), false));
    return;
  }
  for (const leaf of nestedValues(value, label)) {
    const name = leaf.key === label ? label : `${label} ${prettifyLabel(leaf.key.slice(label.length + 1))}`;
    draft.fields.push(field(name, leaf.value, leaf.hidden));
  }
}

// Keeper's JSON export. A record's title, login, password, address and notes go to
// their places, each custom field is a field under its label (shown or hidden as
// its type marks it, else by its name), a TOTP field gives the seed. The group is the record's
// first folder, a folder's path as Keeper writes it or a shared folder's; each
// further one is a visible field "Folder 2", …. Any other value of a record is a
// field under its key; a record of a title alone is kept (a note of an empty
// body). The shared folders' own settings (who may see and change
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
    drafts.add(draft, isTitled(draft) || undefined);
  }
  const shared = asArray(doc.shared_folders).some(isObject);
  return drafts.result('Keeper (JSON)', shared ? [KEEPER_SHARING_WARNING] : []);
}

export const KEEPER_SHARING_WARNING = "The shared folders' sharing settings (who may see and change them) were left out.";
