// Authenticator apps' exports: an entry's seed and its settings, however the app
// writes them, and 2FAS's groups.

import { DraftList, asArray, asObject, boundedFolderPath, isObject, namedField, newDraft, normalizeTotp, prettifyLabel, toText } from '../common.js';
import { OTPAUTH, percentDecoded, rememberingUpTo } from '../names.js';
import { joinLines, nestedValues } from './walker.js';
import { MIN_BARE_SEED_LENGTH, base32OfBytes, base64Bytes, base32Seed, buildOtpauthUri, isUsualOtp, OTP_KINDS, otpauthParts, seedAsWritten, titleAndAccount } from '../otp.js';

// More bytes than any seed has: such a list is no seed.
const MAX_SEED_BYTES = 1024;

// A list of bytes (-128 to 255, as FreeOTP writes them signed) as base32 text without
// padding; "" for any other list.
function base32OfByteList(list) {
  if (list.length === 0 || list.length > MAX_SEED_BYTES) return '';
  if (!list.every((b) => Number.isInteger(b) && b >= -128 && b <= 255)) return '';
  return base32OfBytes(list);
}

// What an authenticator's key means, by its name folded (lower case, without blanks,
// "_" and "-"): the seed, or one of the settings and names that go with it.
const SEED_KEYS = new Set(['secret', 'seed', 'key', 'secretkey', 'totpsecret', 'otpsecret', 'totpseed', 'totpkey', 'sharedsecret']);
const ROLES = new Map([
  ['issuer', 'issuer'],
  ['issuerext', 'issuer'],
  ['issuername', 'issuer'],
  ['issuerint', 'issuer'],
  ['account', 'account'],
  ['accountname', 'account'],
  ['label', 'label'],
  ['name', 'label'],
  ['digits', 'digits'],
  ['period', 'period'],
  ['timer', 'period'],
  ['interval', 'period'],
  ['step', 'period'],
  ['timestep', 'period'],
  ['algorithm', 'algorithm'],
  ['algo', 'algorithm'],
  ['hashalgorithm', 'algorithm'],
  ['counter', 'counter'],
  ['type', 'type'],
  ['kind', 'type'],
  ['tokentype', 'type'],
  ['otptype', 'type'],
]);
// The roles whose key alone, beside a seed, tells an authenticator's entry. A name or
// label says nothing: every entry has one.
const TELLING_ROLES = new Set(['issuer', 'account', 'digits', 'period', 'algorithm', 'counter', 'type']);

// Keys repeat from entry to entry: the answers for a bounded number are kept.
const foldKey = rememberingUpTo(1_000, (key) => key.toLowerCase().replace(/[\s_-]+/g, ''));

// The seed a value gives: a seed as written (see `seedAsWritten`; of any length when
// `anyLength`: an entry whose kind says it is a one-time password), a list of bytes, or
// an otpauth URI; null for any other.
function seedOf(value, anyLength) {
  if (Array.isArray(value)) {
    const seed = base32OfByteList(value);
    return seed === '' ? null : { seed, uri: null };
  }
  if (typeof value !== 'string') return null;
  if (OTPAUTH.test(value.trim())) return { seed: normalizeTotp(value), uri: value.trim() };
  const seed = seedAsWritten(value, anyLength ? 1 : MIN_BARE_SEED_LENGTH);
  return seed === '' ? null : { seed, uri: null };
}

// An entry's keys read by their roles, in the entry itself and in the objects some
// apps keep them in (Aegis's `info`, 2FAS's `otp`): { values, used, seedAt } with
// `values` the first non-blank value of each role, `used` the places read (object and
// key) and `seedAt` the place of the seed key.
function readRoles(entry) {
  const values = new Map();
  const used = [];
  const seedAt = [];
  const places = [entry, isObject(entry.info) ? entry.info : null, isObject(entry.otp) ? entry.otp : null];
  for (const object of places) {
    if (object === null) continue;
    for (const [key, value] of Object.entries(object)) {
      const folded = foldKey(key);
      if (SEED_KEYS.has(folded)) {
        seedAt.push({ object, key });
        continue;
      }
      const role = ROLES.get(folded);
      if (role === undefined || isObject(value) || Array.isArray(value)) continue;
      const text = toText(value).trim();
      if (role === 'type' && !OTP_KINDS.has(text.toLowerCase())) continue;
      if (text === '' || values.has(role)) {
        if (text === '' || values.get(role) === text) used.push({ object, key });
        continue;
      }
      values.set(role, text);
      used.push({ object, key });
    }
  }
  return { values, used, seedAt };
}

// A copy of the entry without the keys read (an inner object left empty goes too);
// the entry itself is left as the file wrote it.
function withoutUsed(entry, used) {
  const drop = new Map();
  for (const { object, key } of used) {
    if (!drop.has(object)) drop.set(object, new Set());
    drop.get(object).add(key);
  }
  const rest = {};
  for (const [key, value] of Object.entries(entry)) {
    if (drop.get(entry)?.has(key)) continue;
    if ((key === 'info' || key === 'otp') && isObject(value) && drop.has(value)) {
      const kept = {};
      for (const [inner, innerValue] of Object.entries(value)) if (!drop.get(value).has(inner)) kept[inner] = innerValue;
      if (Object.keys(kept).length > 0) rest[key] = kept;
      continue;
    }
    rest[key] = value;
  }
  return rest;
}

// The seed of an authenticator app's entry, or null for any other entry:
// { seed, timed, label, rest }. An entry is an authenticator's when it holds a seed
// (under `secret`, `seed`, `key`, `secretKey`, `totpSecret`, …; Aegis's in `info`, a
// list of bytes as FreeOTP writes it) beside the kind of its one-time password
// (`type`, `kind`, `tokenType`: totp, hotp, steam…) or 2FAS's `otp`, or a seed of at
// least 16 base32 characters beside its issuer, account, digits, period, algorithm
// or counter (under any of their names: `issuerExt`, `timer`, `interval`, `algo`…).
// - `timed`: the seed is one the vault computes (time-based, SHA-1, 6 digits, 30
//   seconds): `seed` is its base32, the item's TOTP. Else `seed` is an otpauth URI
//   built from the seed and its settings (or the entry's own URI), a hidden field
//   `label` ("TOTP").
// - `rest`: the entry without its seed and settings, its title under `name` and its
//   account under `username`, whose values are read by their keys as any entry's.
export function authenticatorSeed(entry) {
  const { values, used, seedAt } = readRoles(entry);
  const told = isObject(entry.otp) || values.has('type');
  const telling = [...values.keys()].filter((role) => TELLING_ROLES.has(role));
  if (!told && telling.length === 0) return null;
  const anyLength = told || isObject(entry.info);
  let found = null;
  for (const place of seedAt) {
    // an account beside a "key" is as likely an API key's: more must tell
    if (!told && foldKey(place.key) === 'key' && telling.every((role) => role === 'account')) continue;
    found = seedOf(place.object[place.key], anyLength);
    if (found !== null) {
      used.push(place);
      break;
    }
  }
  if (found === null) return null;
  const { title, account, spare } = titleAndAccount(values.get('label') ?? '', values.get('issuer') ?? '', values.get('account'));
  const settings = {
    issuer: values.get('issuer') ?? '',
    account: account !== '' || values.has('issuer') ? account : title,
    type: values.get('type') ?? (values.has('counter') && !values.has('period') ? 'hotp' : 'totp'),
    algorithm: values.get('algorithm'),
    digits: values.get('digits'),
    period: values.get('period'),
    counter: values.get('counter'),
  };
  // 2FAS's own otpauth link: the same seed is kept once, another one as a TOTP value
  const link = isObject(entry.otp) ? entry.otp.link : undefined;
  if (link !== undefined) used.push({ object: entry.otp, key: 'link' });
  const rest = { ...(title === '' ? {} : { name: title }), ...(account === '' ? {} : { username: account }) };
  for (const [key, value] of Object.entries(withoutUsed(entry, used))) {
    rest[Object.hasOwn(rest, key) ? `${key} 2` : key] = value;
  }
  if (link !== undefined && !sameSeedLink(link, found.seed)) rest.otpauth = link;
  if (spare !== '') rest.label = spare;
  if (found.uri !== null) {
    return found.seed === '' ? { seed: found.uri, timed: false, label: 'TOTP', rest } : { seed: found.seed, timed: true, label: 'TOTP', rest };
  }
  if (isUsualOtp(settings)) return { seed: found.seed, timed: true, label: 'TOTP', rest };
  return { seed: buildOtpauthUri({ ...settings, seed: found.seed }), timed: false, label: 'TOTP', rest };
}

// Whether an otpauth link gives the same seed (in any settings).
function sameSeedLink(link, seed) {
  if (typeof link !== 'string' || !OTPAUTH.test(link.trim())) return false;
  return base32Seed(otpauthParts(link).params.get('secret') ?? '') === seed;
}

// An app's name of a group (a folder, a category) within a group's bounds, as every
// entry of the group shows it: see `boundedFolderPath`.
const groupName = (name) => boundedFolderPath(toText(name).trim());

// 2FAS's groups: the group of a service by its `groupId`.
export function twoFasGroups(doc) {
  const names = new Map();
  for (const group of asArray(doc.groups)) {
    if (isObject(group)) names.set(group.id, groupName(group.name));
  }
  return (entry) => names.get(entry.groupId) ?? '';
}

// A list's entries as they are read beside the group each is in: `place(entry)` gives
// { group, rest }, the entry's group and a copy of it without the keys that name the
// group. { list, groupOf } for `importJsonEntries`; the list itself is left as it is.
function groupedEntries(list, place) {
  const groups = new Map();
  const copies = asArray(list).map((entry) => {
    if (!isObject(entry)) return entry;
    const { group, rest } = place(entry);
    groups.set(rest, group);
    return rest;
  });
  return { list: copies, groupOf: (entry) => groups.get(entry) ?? '' };
}

// The entry without `key`.
function without(entry, key) {
  const rest = { ...entry };
  delete rest[key];
  return rest;
}

// The names of a list of folders by their ids, read under `idKey` and `nameKey`
// (see `groupName`).
function namesById(list, idKey, nameKey) {
  const names = new Map();
  for (const folder of asArray(list)) {
    if (isObject(folder) && Object.hasOwn(folder, idKey)) names.set(folder[idKey], groupName(folder[nameKey]));
  }
  return names;
}

// How many different lists of groups Aegis's entries are remembered by, at most:
// entries share a few lists, and a file of more only reads them again.
const REMEMBERED_GROUP_LISTS = 1_000;

// Aegis's entries: the group of each is the group the first of its `groups` (ids of
// the vault's `groups`, each { uuid, name }) names. The ids are not kept beside the
// names: a further group is kept by its name, and only an id that names no group of
// the file stays as written. The further groups' names, one a line as a list of them
// is read, are made once for each list of ids, so entries that list the same groups
// share one text.
export function aegisEntries(db) {
  const names = namesById(db.groups, 'uuid', 'name');
  const nameOf = (id) => (names.has(id) && names.get(id) !== '' ? names.get(id) : id);
  const known = new Map();
  const furtherGroups = (ids) => {
    const key = JSON.stringify(ids);
    let kept = known.get(key);
    if (kept === undefined) {
      const group = names.get(ids[0]) ?? '';
      kept = { group, names: linesOfNames((group === '' ? ids : ids.slice(1)).map(nameOf)) };
      if (known.size >= REMEMBERED_GROUP_LISTS) known.clear();
      known.set(key, kept);
    }
    return kept;
  };
  return groupedEntries(db.entries, (entry) => {
    if (!Array.isArray(entry.groups)) return { group: '', rest: entry };
    const { group, names: kept } = furtherGroups(entry.groups);
    const rest = without(entry, 'groups');
    if (kept.length > 0) rest.groups = kept;
    return { group, rest };
  });
}

// A list of names as an entry's list of them reads (see `walkValues`): names of
// text alone, each non-blank and without blanks at its ends, are one text, one a
// line; any other list stays a list (an empty one when there are none).
function linesOfNames(list) {
  if (list.length < 2 || !list.every((name) => typeof name === 'string' && name !== '' && name.trim() === name)) return list;
  return joinLines(list);
}

// Authenticator Pro's backup: its `Authenticators`, beside its `Categories` and the
// `AuthenticatorCategories` that put an authenticator (by its secret) in a category.
export const isAuthenticatorProJson = (doc) => Array.isArray(asObject(doc).Authenticators);

// Authenticator Pro writes an authenticator's kind and algorithm as numbers.
const AUTHENTICATOR_PRO_TYPES = new Map([
  [1, 'hotp'],
  [2, 'totp'],
  [3, 'motp'],
  [4, 'steam'],
  [5, 'yandex'],
]);
const AUTHENTICATOR_PRO_ALGORITHMS = new Map([
  [0, 'SHA1'],
  [1, 'SHA256'],
  [2, 'SHA512'],
]);

// Authenticator Pro's authenticators, their kinds and algorithms by name, each in the
// group of its first category (a further one is kept as a field "Category 2", …); the
// categories themselves are no entries.
export function authenticatorProEntries(doc) {
  const names = namesById(doc.Categories, 'Id', 'Name');
  const categories = new Map();
  for (const link of asArray(doc.AuthenticatorCategories)) {
    if (!isObject(link) || !names.has(link.CategoryId)) continue;
    const secret = toText(link.AuthenticatorSecret);
    if (!categories.has(secret)) categories.set(secret, []);
    categories.get(secret).push(names.get(link.CategoryId));
  }
  return groupedEntries(doc.Authenticators, (entry) => {
    const rest = { ...entry };
    const type = AUTHENTICATOR_PRO_TYPES.get(Number(entry.Type));
    if (type !== undefined && toText(entry.Type).trim() !== '') rest.Type = type;
    const algorithm = AUTHENTICATOR_PRO_ALGORITHMS.get(Number(entry.Algorithm));
    if (algorithm !== undefined && toText(entry.Algorithm).trim() !== '') rest.Algorithm = algorithm;
    const [group = '', ...others] = categories.get(toText(entry.Secret)) ?? [];
    others.forEach((name, i) => {
      rest[`Category ${i + 2}`] = name;
    });
    return { group, rest };
  });
}

// LastPass Authenticator's export: its `accounts`, each in a folder of `folders` by
// its `folderData`.
export const isLastPassAuthenticatorJson = (doc) =>
  Array.isArray(asObject(doc).accounts) && Array.isArray(doc.folders) && doc.accounts.some((el) => isObject(el) && isObject(el.folderData));

// LastPass Authenticator's accounts, each in the group of its folder; the folders are
// no entries. An account's place in its folder goes with the folder. Every account's
// `secret` is a time-based seed, however short: each is read as one that says so.
export function lastPassAuthenticatorEntries(doc) {
  const names = namesById(doc.folders, 'id', 'name');
  const timed = (entry) => (Object.hasOwn(entry, 'type') ? entry : { ...entry, type: 'totp' });
  return groupedEntries(doc.accounts, (entry) => {
    const id = isObject(entry.folderData) ? entry.folderData.folderId : undefined;
    if (!names.has(id)) return { group: '', rest: timed(entry) };
    return { group: names.get(id), rest: timed(without(entry, 'folderData')) };
  });
}

// A Steam seed as Bitwarden Authenticator writes it: "steam://" and the seed.
const STEAM_ADDRESS = /^steam:\/\//i;

// Bitwarden Authenticator's export: Bitwarden's items, each a login of an otpauth
// address alone (or a Steam seed's "steam://" address).
export function isBitwardenAuthenticatorJson(doc) {
  const o = asObject(doc);
  if (!Array.isArray(o.items) || o.items.length === 0 || Object.hasOwn(o, 'folders')) return false;
  return o.items.every((item) => {
    const login = asObject(asObject(item).login);
    const totp = toText(login.totp).trim();
    return Object.keys(login).every((key) => key === 'totp' || key === 'username') && (OTPAUTH.test(totp) || STEAM_ADDRESS.test(totp));
  });
}

// Bitwarden Authenticator's export as Bitwarden's, each login's user name the account
// its otpauth label names when it has none of its own.
export function bitwardenAuthenticatorDoc(doc) {
  const items = doc.items.map((item) => {
    const login = item.login;
    if (toText(login.username).trim() !== '') return item;
    const uri = toText(login.totp).trim();
    if (!OTPAUTH.test(uri)) return item;
    const { label, params } = otpauthParts(uri);
    const { account } = titleAndAccount(percentDecoded(label, false, label), toText(params.get('issuer')).trim());
    return account === '' ? item : { ...item, login: { ...login, username: account } };
  });
  return { ...doc, items };
}

// Steam Guard's account file (.maFile): the account's shared secret (base64) beside
// its name, revocation code and device's keys.
export const isSteamGuardFile = (doc) =>
  isObject(doc) && typeof doc.shared_secret === 'string' && (Object.hasOwn(doc, 'account_name') || Object.hasOwn(doc, 'revocation_code'));

export const STEAM_GUARD_FORMAT = 'Steam Guard (maFile)';

// The keys of a maFile that hold a secret, and their fields' labels.
const STEAM_SECRET_LABELS = new Map([
  ['revocation_code', 'Revocation code'],
  ['identity_secret', 'Identity secret'],
  ['secret_1', 'Secret 1'],
]);

// A Steam Guard account file as one item, "Steam": the account's name is the user
// name; its shared secret an otpauth address of a Steam seed in a hidden field "TOTP"
// (a secret that is no base64 is kept as written); its own `uri` is kept only when
// it holds another seed. Its revocation code, identity secret, `secret_1` and session
// are hidden fields; every other value (serial number, device, times) a field by its
// name, hidden unless its name is known to hold no secret.
export function importSteamGuardFile(doc) {
  const draft = newDraft();
  draft.name = 'Steam';
  draft.username = toText(doc.account_name).trim();
  const bytes = base64Bytes(doc.shared_secret.trim());
  const seed = bytes === null || bytes.length === 0 ? '' : base32OfBytes(bytes);
  if (seed !== '') {
    const uri = buildOtpauthUri({ seed, issuer: 'Steam', account: draft.username, type: 'steam' });
    draft.fields.push({ label: 'TOTP', value: uri, hidden: true });
  } else {
    draft.fields.push({ label: 'Shared secret', value: doc.shared_secret, hidden: true });
  }
  for (const [key, value] of Object.entries(doc)) {
    if (key === 'shared_secret' || key === 'account_name') continue;
    if (key === 'uri' && seed !== '' && sameSeedLink(value, seed)) continue;
    const label = STEAM_SECRET_LABELS.get(key);
    if (label !== undefined && !isObject(value)) {
      if (toText(value) !== '') draft.fields.push({ label, value: toText(value), hidden: true });
      continue;
    }
    for (const leaf of nestedValues(value, prettifyLabel(key))) {
      const hidden = leaf.hidden || key === 'Session' || key === 'uri' || label !== undefined;
      draft.fields.push(hidden ? { label: leaf.key, value: leaf.value, hidden: true } : namedField(leaf.key, leaf.value));
    }
  }
  const list = new DraftList();
  list.add(draft);
  return list.result(STEAM_GUARD_FORMAT);
}
