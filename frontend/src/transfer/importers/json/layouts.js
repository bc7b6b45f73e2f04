// The JSON layouts a parsed document is tried against, in order: the first whose
// `test` holds reads it. The last one reads any document.

import { asArray, asObject, isObject } from '../common.js';
import {
  STEAM_GUARD_FORMAT,
  aegisEntries,
  authenticatorProEntries,
  bitwardenAuthenticatorDoc,
  importSteamGuardFile,
  isAuthenticatorProJson,
  isBitwardenAuthenticatorJson,
  isLastPassAuthenticatorJson,
  isSteamGuardFile,
  lastPassAuthenticatorEntries,
  twoFasGroups,
} from './authenticators.js';
import { importBitwardenJson, looksLikeBitwarden } from './bitwarden.js';
import { encryptedExportResult } from './encrypted.js';
import { importEnpassJson } from './enpass.js';
import { importGenericJson, importJsonEntries, sharedKeyPrefix } from './generic.js';
import { importKeeperJson, isKeeperJson } from './keeper.js';
import { isOnePasswordEntry } from './onePif.js';
import { importProtonPassJson } from './protonPass.js';
import { importTarnwellJson } from './tarnwell.js';

const hasFieldLists = (items) => items.some((el) => isObject(el) && Array.isArray(el.fields));

// Bitwarden's export: items that carry Bitwarden's own marks, or (an export of no
// such items) the `encrypted: false` Bitwarden writes beside them, unless the items
// carry Enpass's field lists. A folder list beside the items alone does not make one.
function isBitwardenJson(doc) {
  const o = asObject(doc);
  if (!Array.isArray(o.items)) return false;
  return looksLikeBitwarden(o.items) || (o.encrypted === false && !hasFieldLists(o.items));
}

// Psono's export: folders (each with its items and folders) and items, whose keys
// carry the item's kind before them ("website_password_title"). The items at the
// top and in the top folders are looked at.
function isPsonoJson(doc) {
  const o = asObject(doc);
  const folders = asArray(o.folders);
  if (!Array.isArray(o.items) && folders.length === 0) return false;
  const items = [...asArray(o.items), ...folders.flatMap((folder) => asArray(asObject(folder).items))];
  return items.some((item) => isObject(item) && sharedKeyPrefix(item) !== '');
}

// Aegis's plain export: its entries and their groups inside `db`, beside a header
// of no key slots (an encrypted one is known before).
const isAegisJson = (doc) => isObject(asObject(doc).header) && Array.isArray(asObject(asObject(doc).db).entries);

// 2FAS's export: its services (each an entry with its seed) beside a schema version.
const isTwoFasJson = (doc) => Array.isArray(asObject(doc).services) && Object.hasOwn(asObject(doc), 'schemaVersion');

// An authenticator's entries each beside its group (see `groupedEntries`).
const readGrouped = ({ list, groupOf }, format) => importJsonEntries(list, format, groupOf);

export const JSON_LAYOUTS = [
  { format: 'Tarnwell (JSON)', test: (doc) => asObject(doc).format === 'tarnwell', read: importTarnwellJson },
  // An encrypted export may hold no items at all: it says so itself, and its key
  // material is no entry. Its result's format names the app ("Aegis (JSON)").
  { format: 'encrypted', test: (doc) => encryptedExportResult(doc) !== null, read: encryptedExportResult },
  {
    format: 'Bitwarden Authenticator (JSON)',
    test: isBitwardenAuthenticatorJson,
    read: (doc) => ({ ...importBitwardenJson(bitwardenAuthenticatorDoc(doc)), format: 'Bitwarden Authenticator (JSON)' }),
  },
  { format: 'Bitwarden (JSON)', test: isBitwardenJson, read: importBitwardenJson },
  { format: 'Proton Pass (JSON)', test: (doc) => isObject(asObject(doc).vaults), read: importProtonPassJson },
  {
    format: 'Enpass (JSON)',
    test: (doc) => Array.isArray(asObject(doc).items) && hasFieldLists(doc.items),
    read: importEnpassJson,
  },
  { format: 'Keeper (JSON)', test: isKeeperJson, read: importKeeperJson },
  { format: 'Psono (JSON)', test: isPsonoJson, read: (doc) => importGenericJson(doc, 'Psono (JSON)') },
  {
    format: 'Aegis (JSON)',
    test: isAegisJson,
    read: (doc) => readGrouped(aegisEntries(doc.db), 'Aegis (JSON)'),
  },
  { format: 'Authenticator Pro (JSON)', test: isAuthenticatorProJson, read: (doc) => readGrouped(authenticatorProEntries(doc), 'Authenticator Pro (JSON)') },
  {
    format: 'LastPass Authenticator (JSON)',
    test: isLastPassAuthenticatorJson,
    read: (doc) => readGrouped(lastPassAuthenticatorEntries(doc), 'LastPass Authenticator (JSON)'),
  },
  { format: STEAM_GUARD_FORMAT, test: isSteamGuardFile, read: importSteamGuardFile },
  {
    format: '2FAS (JSON)',
    test: isTwoFasJson,
    read: (doc) => importJsonEntries(doc.services, '2FAS (JSON)', twoFasGroups(doc)),
  },
  // a 1PIF file of one entry without its separator line
  { format: 'JSON', test: isOnePasswordEntry, read: (doc) => importJsonEntries([doc]) },
  { format: 'JSON', test: () => true, read: importGenericJson },
];

// A parsed JSON document read by the first layout it fits.
export function importJsonDocument(doc) {
  return JSON_LAYOUTS.find((layout) => layout.test(doc)).read(doc);
}
