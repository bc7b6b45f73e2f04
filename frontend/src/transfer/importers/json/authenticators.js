// Authenticator apps' exports: an entry's seed, however the app writes it, and
// 2FAS's groups.

import { asArray, isObject, normalizeTotp, toText } from '../common.js';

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

// An object without its key `key`.
function without(object, key) {
  const copy = { ...object };
  delete copy[key];
  return copy;
}

// The seed of an authenticator app's entry, or null for any other entry:
// { seed, timed, label, rest }. `timed`: a time-based seed (the item's TOTP; a
// counter-based one is a hidden field `label`); `rest`: the entry without its seed,
// whose values are read by their keys as any entry's.
// - andOTP, FreeOTP, Aegis: an entry of the kind (`type`) "totp" or "hotp" whose
//   `secret` (Aegis: `info.secret`) reads as base32 or is a list of bytes.
// - 2FAS: a `secret` beside an `otp` object of the entry's settings; see `twoFasSeed`.
export function authenticatorSeed(entry) {
  if (isObject(entry.otp) && Object.hasOwn(entry, 'secret')) return twoFasSeed(entry);
  if (typeof entry.type !== 'string' || !OTP_KIND.test(entry.type.trim())) return null;
  const inInfo = !Object.hasOwn(entry, 'secret') && isObject(entry.info) && Object.hasOwn(entry.info, 'secret');
  const raw = inInfo ? entry.info.secret : entry.secret;
  const seed = normalizeTotp(Array.isArray(raw) ? base32OfBytes(raw) : raw);
  if (seed === '') return null;
  return {
    seed,
    timed: entry.type.trim().toLowerCase() === 'totp',
    label: inInfo ? 'Info secret' : 'Secret',
    rest: inInfo ? { ...entry, info: without(entry.info, 'secret') } : without(entry, 'secret'),
  };
}

// A 2FAS service: the seed in `secret`, its kind in `otp.tokenType` ("TOTP", "HOTP",
// "STEAM"; none: time-based unless it counts), the account (a user name) and issuer
// in `otp` too. The service's name, else the issuer, names the item; the issuer is a
// field when it says more than the name. The other settings (digits, period, …) are
// read as the entry's own values; the setting's otpauth link as a seed, so the same
// seed is kept once.
function twoFasSeed(entry) {
  const seed = normalizeTotp(entry.secret);
  if (seed === '') return null;
  const { account, issuer, tokenType, link, ...settings } = entry.otp;
  const kind = toText(tokenType).trim().toLowerCase();
  const name = toText(entry.name).trim() || toText(issuer).trim();
  const rest = { ...without(without(entry, 'secret'), 'otp'), name, username: toText(account) };
  if (toText(issuer).trim() !== name) rest.issuer = issuer;
  for (const [key, value] of Object.entries(settings)) rest[Object.hasOwn(rest, key) ? `otp ${key}` : key] = value;
  if (link !== undefined) rest.otpauth = link;
  return {
    seed,
    timed: kind === 'totp' || (kind === '' && !Object.hasOwn(settings, 'counter')),
    label: 'Secret',
    rest,
  };
}

// 2FAS's groups: the group of a service by its `groupId`.
export function twoFasGroups(doc) {
  const names = new Map();
  for (const group of asArray(doc.groups)) {
    if (isObject(group)) names.set(group.id, toText(group.name).trim());
  }
  return (entry) => names.get(entry.groupId) ?? '';
}
