// Authenticator apps' exports: an entry's seed and its settings, however the app
// writes them, and 2FAS's groups.

import { asArray, isObject, normalizeTotp, toText } from '../common.js';
import { OTPAUTH, rememberingUpTo } from '../names.js';
import { MIN_BARE_SEED_LENGTH, base32OfBytes, base32Seed, buildOtpauthUri, isUsualOtp, OTP_KINDS, otpauthParts, seedAsWritten, titleAndAccount } from '../otp.js';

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

// 2FAS's groups: the group of a service by its `groupId`.
export function twoFasGroups(doc) {
  const names = new Map();
  for (const group of asArray(doc.groups)) {
    if (isObject(group)) names.set(group.id, toText(group.name).trim());
  }
  return (entry) => names.get(entry.groupId) ?? '';
}

// Aegis's groups: the group of an entry by the first of its `groups` (ids of the
// vault's `groups`, each { uuid, name }).
export function aegisGroups(db) {
  const names = new Map();
  for (const group of asArray(db.groups)) {
    if (isObject(group)) names.set(group.uuid, toText(group.name).trim());
  }
  return (entry) => names.get(asArray(entry.groups)[0]) ?? '';
}
