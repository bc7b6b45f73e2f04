// One-time passwords as the vault keeps them: the seed of a time-based password in
// base32, read from whatever form an export writes it in. The vault computes one kind
// of code only: HMAC-SHA-1, 6 digits, a new one every 30 seconds. A seed made for any
// other kind would give codes that never work, so it never reaches the TOTP slot: its
// otpauth address is kept whole in a hidden field, and the summary says so.

import { OTPAUTH, percentDecoded, toText } from './names.js';

const BASE32 = /^[A-Z2-7]+$/;
// A bare text is taken for a seed only from this length on (80 bits, the shortest
// seed authenticators hand out): a shorter one is as likely a word or a PIN.
export const MIN_BARE_SEED_LENGTH = 16;
const STEAM = /^steam:\/\//i;
// Longer settings are no settings: the summary names them by their kind only.
const MAX_SETTING_LENGTH = 12;
const SETTING_WORD = /^[A-Z0-9-]+$/;

// `text` as base32 the vault reads: upper case, without blanks, hyphens and the
// trailing "=" of its padding; "" when anything else is left or nothing is.
export function base32Seed(value) {
  let text = toText(value).replace(/[\s-]+/g, '').toUpperCase();
  let end = text.length;
  while (end > 0 && text.charCodeAt(end - 1) === 0x3d) end -= 1;
  text = text.slice(0, end);
  return BASE32.test(text) ? text : '';
}

const UPPER_GROUP = /^[A-Z2-7]+$/;
const LOWER_GROUP = /^[a-z2-7]+$/;
const HAS_LETTER = /[a-z]/i;
// A seed written in groups ends in a shorter group only after this many whole ones:
// apps group a seed in fours or eights and write what is left last ("ejan fhuh …
// 6fqj wk", "L5EBAMH6 FI5PAP7Y SQMG"), while one long word and a short one is how a
// phrase reads ("AUTHENTICATOR APP").
const MIN_WHOLE_GROUPS = 2;
// ...and only when a base32 digit is among them: words of a phrase hold none
// ("quiet-river-under-moon"), while a seed of 16 characters or more lacks one about
// once in 30 (once in 200 at 26 characters), and then stays whole in a hidden field.
const BASE32_DIGIT = /[2-7]/;

// Whether groups of text are a seed's as written: all of one length, or all of one
// length but a shorter last one after at least `MIN_WHOLE_GROUPS` of them, a digit
// among them.
function evenGroups(groups) {
  const size = groups[0].length;
  const last = groups[groups.length - 1].length;
  if (size === 0 || last === 0 || last > size) return false;
  for (let i = 1; i < groups.length - 1; i += 1) if (groups[i].length !== size) return false;
  return last === size || (groups.length > MIN_WHOLE_GROUPS && groups.some((group) => BASE32_DIGIT.test(group)));
}

// A seed as a person or an app writes one, as the vault keeps it (upper case, without
// blanks, hyphens and padding), or "" for any other text: the base32 alphabet in one
// case (all upper or all lower, a letter among them), of `minLength` characters or
// more, blanks or hyphens only between groups of one length (the last may be shorter,
// see `evenGroups`), "=" padding only at its end. A phrase ("Google Authenticator",
// "correct horse battery staple") is none: words of a sentence are of mixed case or
// of unequal lengths.
export function seedAsWritten(value, minLength = MIN_BARE_SEED_LENGTH) {
  const text = toText(value).trim();
  let end = text.length;
  while (end > 0 && text.charCodeAt(end - 1) === 0x3d) end -= 1;
  const groups = text.slice(0, end).split(/[\s-]+/);
  if (!evenGroups(groups)) return '';
  const joined = groups.join('');
  if (joined.length < minLength || !HAS_LETTER.test(joined)) return '';
  return UPPER_GROUP.test(joined) || LOWER_GROUP.test(joined) ? joined.toUpperCase() : '';
}

// The parts of an otpauth URI: { type, label, params } with `type` lower-cased,
// `label` as written (still percent-encoded) and `params` the query's values by their
// lower-cased names, percent-decoded (the first of a name counts; a malformed escape
// gives null). Read by splitting, in one pass.
export function otpauthParts(uri) {
  const text = toText(uri).trim();
  const rest = text.slice('otpauth://'.length);
  const queryAt = rest.indexOf('?');
  const path = queryAt === -1 ? rest : rest.slice(0, queryAt);
  const slash = path.indexOf('/');
  const type = (slash === -1 ? path : path.slice(0, slash)).toLowerCase();
  const label = slash === -1 ? '' : path.slice(slash + 1);
  const params = new Map();
  if (queryAt !== -1) {
    for (const pair of rest.slice(queryAt + 1).split('&')) {
      const eq = pair.indexOf('=');
      const name = (eq === -1 ? pair : pair.slice(0, eq)).toLowerCase();
      if (name === '' || params.has(name)) continue;
      params.set(name, eq === -1 ? '' : percentDecoded(pair.slice(eq + 1), true));
    }
  }
  return { type, label, params };
}

// A setting's value as the summary names it: as written, upper-cased, when it is a
// short word; else null.
function settingWord(value) {
  const text = toText(value).trim().toUpperCase();
  return text.length <= MAX_SETTING_LENGTH && SETTING_WORD.test(text) ? text : null;
}

// The algorithm's name the way people write it: "SHA256" → "SHA-256".
function algorithmName(word) {
  const sha = /^SHA-?(\d+)$/.exec(word);
  return sha === null ? word : `SHA-${sha[1]}`;
}

// The settings of an otpauth URI the vault does not compute, as the summary names
// them: "8 digits", "SHA-256", "60-second period", "counter-based (HOTP)", "Steam"
// (an empty list: the vault computes its codes). A setting left blank is the usual
// one.
function unusualSettings({ type, params }) {
  const found = [];
  if (type === 'hotp') found.push('counter-based (HOTP)');
  else if (type === 'steam') found.push('Steam');
  else if (type !== 'totp') found.push(settingWord(type) ?? 'another kind of code');
  const digits = toText(params.get('digits')).trim();
  if (digits !== '' && !/^0*6$/.test(digits)) {
    found.push(/^\d{1,3}$/.test(digits) ? `${Number(digits)} digits` : 'another number of digits');
  }
  const algorithm = toText(params.get('algorithm')).trim();
  if (algorithm !== '') {
    const word = settingWord(algorithm);
    const name = word === null ? 'another algorithm' : algorithmName(word);
    if (name !== 'SHA-1') found.push(name);
  }
  const period = toText(params.get('period')).trim();
  if (period !== '' && !/^0*30$/.test(period)) {
    found.push(/^\d{1,6}$/.test(period) ? `${Number(period)}-second period` : 'another period');
  }
  if (toText(params.get('encoder')).trim().toLowerCase() === 'steam' && !found.includes('Steam')) found.push('Steam');
  return found;
}

// The settings of a one-time password's address the vault does not compute (see
// `unusualSettings`): for an otpauth URI its own, for a steam:// one "Steam"; null
// for a text that is neither.
export function unusualOtpSettings(value) {
  const text = toText(value).trim();
  if (STEAM.test(text)) return ['Steam'];
  if (!OTPAUTH.test(text)) return null;
  return unusualSettings(otpauthParts(text));
}

// A TOTP secret in the form the vault keeps: the base32 text, upper case, without
// blanks or padding. An otpauth URI gives its `secret` parameter when the vault
// computes its codes (time-based, SHA-1, 6 digits, 30 seconds; see `unusualSettings`);
// a bare text when it is a seed as written (see `seedAsWritten`). Anything else gives
// "" (a malformed percent escape, a Steam seed, a short or foreign text, a phrase):
// the caller keeps it whole in a hidden field.
export function normalizeTotp(value) {
  const text = toText(value).trim();
  if (text === '') return '';
  if (OTPAUTH.test(text)) {
    const parts = otpauthParts(text);
    const secret = parts.params.get('secret');
    if (typeof secret !== 'string' || unusualSettings(parts).length > 0) return '';
    return base32Seed(secret);
  }
  return seedAsWritten(text);
}

// A one-time password's title and user name from its label ("Issuer:account"), its
// issuer and the account an app names apart (`named`, undefined when none): the
// issuer names it, else the label's part before ":", else the label; the account
// named apart is the user name, else the label's part after ":", else, under an
// issuer of its own, a label without ":". `spare` is a label that says more than the
// title and the user name ("" for one that does not), for the caller to keep.
export function titleAndAccount(label, issuer = '', named = undefined) {
  const text = toText(label).trim();
  const colon = text.indexOf(':');
  const labelIssuer = colon === -1 ? '' : text.slice(0, colon).trim();
  const labelAccount = colon === -1 ? '' : text.slice(colon + 1).trim();
  const title = issuer || labelIssuer || text;
  let account = named ?? labelAccount;
  if (account === '' && colon === -1 && text !== title) account = text;
  const spare = text !== '' && text !== title && text !== account && labelAccount !== account ? text : '';
  return { title, account, spare };
}

// The settings of a seed an export gives apart from an URI: `type` ("totp", "hotp",
// "steam", …), `algorithm`, `digits`, `period`, `counter`; an empty or missing one is
// the usual one.
const setting = (value) => toText(value).trim();

// An otpauth URI for a seed and its settings (see above), labelled "issuer:account"
// as authenticators label theirs; only the settings that differ from the usual ones
// are written, and a counter-based seed's counter (0 when it has none).
export function buildOtpauthUri({ seed, issuer = '', account = '', type = '', algorithm = '', digits = '', period = '', counter = '' }) {
  const kind = setting(type).toLowerCase() || 'totp';
  const steam = kind === 'steam';
  const path = steam ? 'totp' : encodeURIComponent(kind);
  const name = [setting(issuer), setting(account)].filter((part) => part !== '').map(encodeURIComponent).join(':');
  let uri = `otpauth://${path}/${name}?secret=${seed}`;
  if (setting(issuer) !== '') uri += `&issuer=${encodeURIComponent(setting(issuer))}`;
  const algo = setting(algorithm).toUpperCase().replace(/-/g, '');
  if (algo !== '' && algo !== 'SHA1') uri += `&algorithm=${encodeURIComponent(algo)}`;
  if (setting(digits) !== '' && !/^0*6$/.test(setting(digits))) uri += `&digits=${encodeURIComponent(setting(digits))}`;
  if (setting(period) !== '' && !/^0*30$/.test(setting(period))) uri += `&period=${encodeURIComponent(setting(period))}`;
  if (kind === 'hotp') uri += `&counter=${encodeURIComponent(setting(counter) || '0')}`;
  if (steam) uri += '&encoder=steam';
  return uri;
}

// Whether a seed with these settings (see `buildOtpauthUri`) is one the vault computes.
export function isUsualOtp(settings) {
  return unusualSettings(otpauthParts(buildOtpauthUri({ ...settings, seed: '' }))).length === 0;
}

// A field's label that names a setting of a one-time password, on its own or after
// "totp", "otp", "2fa" or "mfa" ("digits", "totp_period", "OTP Algorithm"), and the
// setting it names.
const SETTING_LABEL = /^(?:(totp|otp|2fa|mfa)[\s_-]*)?(digits|period|interval|step|algorithm|algo|type|kind|counter)$/i;
const SETTING_NAMES = { interval: 'period', step: 'period', algo: 'algorithm', kind: 'type' };
// The kinds of one-time password a field "type" may name; another names the item's
// kind ("login", "note").
export const OTP_KINDS = new Set(['totp', 'hotp', 'steam', 'motp', 'yandex']);

// The settings a draft's fields give its TOTP seed, where a file writes them in
// columns or keys of their own ("digits", "totp_period", …). A seed whose settings the
// vault computes stays in the slot; any other leaves it for an otpauth URI of the seed
// and those settings (titled by the item's name and user name) in a hidden field
// "TOTP", which the summary names. Either way the settings' fields go: the seed's
// place says them. A field "type" or "kind" counts only when it names a kind of
// one-time password, a bare "counter" only beside the kind "hotp", and a setting
// named twice only the first time. Without a seed in the slot, the fields stay as they
// are.
export function settleOtpSettings(draft) {
  if (draft.totp === '') return;
  const settings = {};
  const used = new Map();
  for (const field of draft.fields) {
    const match = SETTING_LABEL.exec(toText(field.label).trim());
    if (match === null) continue;
    const name = SETTING_NAMES[match[2].toLowerCase()] ?? match[2].toLowerCase();
    const value = toText(field.value).trim();
    if (Object.hasOwn(settings, name)) continue;
    if (name === 'type' && match[1] === undefined && !OTP_KINDS.has(value.toLowerCase())) continue;
    settings[name] = value;
    used.set(name, { field, named: match[1] !== undefined });
  }
  // a counter makes a counter-based seed only under a one-time password's name or
  // beside its kind: a bare "counter" beside a time-based seed counts something else
  const counter = used.get('counter');
  if (settings.type === undefined && counter?.named && settings.period === undefined) settings.type = 'hotp';
  if (counter !== undefined && !counter.named && toText(settings.type).toLowerCase() !== 'hotp') {
    used.delete('counter');
    delete settings.counter;
  }
  if (used.size === 0) return;
  const kept = new Set([...used.values()].map(({ field }) => field));
  draft.fields = draft.fields.filter((field) => !kept.has(field));
  if (isUsualOtp(settings)) return;
  const uri = buildOtpauthUri({ ...settings, issuer: draft.name, account: draft.username, seed: draft.totp });
  draft.fields.push({ label: 'TOTP', value: uri, hidden: true });
  draft.totp = '';
}

// The summary's warning about the one-time passwords of `drafts` that the vault
// cannot compute: the otpauth (and steam://) addresses kept whole in hidden fields
// whose settings it does not compute, counted, with those settings named once each
// in the order met. None when there are none.
export function otpWarnings(drafts) {
  let count = 0;
  const named = new Set();
  for (const draft of drafts) {
    for (const field of draft.fields) {
      if (!field.hidden) continue;
      const settings = unusualOtpSettings(field.value);
      if (settings === null || settings.length === 0) continue;
      count += 1;
      for (const name of settings) named.add(name);
    }
  }
  if (count === 0) return [];
  const list = [...named].join(', ');
  return [
    count === 1
      ? `1 one-time password uses settings this vault does not compute (${list}); its otpauth address was kept in a hidden field.`
      : `${count} one-time passwords use settings this vault does not compute (${list}); their otpauth addresses were kept in a hidden field.`,
  ];
}

const BASE32_DIGITS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZ234567';
const BASE32_CODES = Uint8Array.from(BASE32_DIGITS, (digit) => digit.charCodeAt(0));
const ASCII = new TextDecoder('utf-8');

// Bytes (a seed as an app stores it; a byte written signed, -128 to -1, reads as its
// low eight bits) as base32 text without padding. The digits are written into one
// buffer and read as text once: a long seed costs its own size twice, not a text
// for every digit.
export function base32OfBytes(bytes) {
  const digits = new Uint8Array(Math.ceil((bytes.length * 8) / 5));
  let n = 0;
  let buffer = 0;
  let bits = 0;
  for (let i = 0; i < bytes.length; i += 1) {
    buffer = ((buffer << 8) | (bytes[i] & 0xff)) & 0xfff;
    bits += 8;
    while (bits >= 5) {
      bits -= 5;
      digits[n] = BASE32_CODES[(buffer >> bits) & 31];
      n += 1;
    }
  }
  if (bits > 0) {
    digits[n] = BASE32_CODES[(buffer << (5 - bits)) & 31];
    n += 1;
  }
  return ASCII.decode(digits.subarray(0, n));
}

const BASE64_DIGITS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/';
const BASE64_VALUES = new Map([...BASE64_DIGITS].map((c, i) => [c, i]));

// The bytes of a base64 text (standard or URL-safe, padding optional), or null when it
// is none.
export function base64Bytes(text) {
  let end = text.length;
  while (end > 0 && text[end - 1] === '=') end -= 1;
  if (end % 4 === 1) return null;
  const out = new Uint8Array(Math.floor((end * 3) / 4));
  let buffer = 0;
  let bits = 0;
  let n = 0;
  for (let i = 0; i < end; i += 1) {
    const c = text[i] === '-' ? '+' : text[i] === '_' ? '/' : text[i];
    const value = BASE64_VALUES.get(c);
    if (value === undefined) return null;
    buffer = ((buffer << 6) | value) & 0xffffff;
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out[n] = (buffer >> bits) & 0xff;
      n += 1;
    }
  }
  return out.subarray(0, n);
}
