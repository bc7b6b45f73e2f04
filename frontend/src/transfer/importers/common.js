// Helpers shared by every importer. Plain functions, no React, no DOM: the
// importers run on untrusted file contents, so everything here accepts any value
// and never throws.

// The six kinds of item the vault stores.
export const ITEM_TYPES = Object.freeze(['login', 'note', 'apikey', 'card', 'bank', 'sslcert']);

// One parsed entry. `type`, `data` and `passwordHistory` stay "login" and empty for
// every layout but our own export, which carries them.
export function newDraft() {
  return {
    name: '',
    username: '',
    password: '',
    url: '',
    notes: '',
    totp: '',
    favorite: false,
    fields: [],
    group: '',
    type: 'login',
    data: {},
    passwordHistory: [],
  };
}

export function isObject(value) {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

const EMPTY = Object.freeze(Object.create(null));

// The value when it is a (non-array) object, else an empty one to read from.
export function asObject(value) {
  return isObject(value) ? value : EMPTY;
}

export function asArray(value) {
  return Array.isArray(value) ? value : [];
}

// null, absent, objects and arrays read as ""; texts as they are; anything else
// (numbers, booleans) as its text form.
export function toText(value) {
  if (value === null || value === undefined) return '';
  if (typeof value === 'string') return value;
  if (typeof value === 'object' || typeof value === 'function' || typeof value === 'symbol') return '';
  return String(value);
}

export function normalizeUrl(value) {
  const url = toText(value).trim();
  if (url === '' || url === 'http://' || url === 'https://') return '';
  return url;
}

const OTPAUTH = /^otpauth:\/\//i;
const SECRET_PARAM = /[?&]secret=([^&\s]*)/i;
const BASE32 = /^[A-Z2-7]+=*$/;

// A TOTP secret in the form the vault keeps: the base32 text, upper case, without
// blanks. An otpauth URI gives its `secret` parameter. Anything that cannot be read
// gives "" (a malformed percent escape included: that entry just has no secret).
export function normalizeTotp(value) {
  const text = toText(value).trim();
  if (text === '') return '';
  if (OTPAUTH.test(text)) {
    const match = SECRET_PARAM.exec(text);
    if (!match) return '';
    let secret;
    try {
      secret = decodeURIComponent(match[1]);
    } catch {
      return '';
    }
    return secret.replace(/\s+/g, '').toUpperCase();
  }
  const compact = text.replace(/[\s-]+/g, '').toUpperCase();
  return compact.length >= 8 && BASE32.test(compact) ? compact : '';
}

const HAS_SCHEME = /^[A-Za-z0-9_]+:\/\//;

// The host of an address without one leading "www."; the text itself when it does
// not read as an address (or names no host, as file:/// does).
export function hostOfUrl(value) {
  const text = toText(value);
  let host = '';
  try {
    host = new URL(HAS_SCHEME.test(text) ? text : `https://${text}`).hostname;
  } catch {
    return text;
  }
  if (host === '') return text;
  return host.startsWith('www.') ? host.slice(4) : host;
}

// A readable label from a key: "cardholderName" → "Cardholder Name",
// "security_code" → "Security code".
export function prettifyLabel(key) {
  const text = toText(key)
    .replace(/[_-]+/g, ' ')
    .replace(/([a-z])([A-Z])/g, '$1 $2')
    .replace(/\s+/g, ' ')
    .trim();
  return text === '' ? '' : text.charAt(0).toUpperCase() + text.slice(1);
}

const SECRET_LABEL = /pass|secret|pin\b|cvv|cvc|security ?code|token|private ?key|seed/i;

export function isSecretLabel(label) {
  return SECRET_LABEL.test(toText(label));
}

// Card numbers and identity numbers: kept out of sight like passwords. Tested on the
// label's letters only, so "cardNumber", "Card number" and "card_number" all match.
const SENSITIVE_NUMBER =
  /^(cc|card|creditcard|debitcard)(num|number|no)$|^ssn$|^socialsecuritynumber$|^passport(num|number|no)$|^(drivers)?licen[cs]e(num|number|no)$|^(national|tax)?idnumber$/;

export function isSensitiveNumberLabel(label) {
  return SENSITIVE_NUMBER.test(toText(label).toLowerCase().replace(/[^a-z]/g, ''));
}

const FAVORITE_VALUE = /^(1|true|yes|y|on|fav(ou?rite)?|starred?)$/i;

export function isFavoriteValue(value) {
  return FAVORITE_VALUE.test(toText(value).trim());
}

// A name, group or favourite mark alone is not worth an item.
export function hasContent(draft) {
  return (
    draft.username !== '' ||
    draft.password !== '' ||
    draft.totp !== '' ||
    draft.url !== '' ||
    draft.notes !== '' ||
    draft.fields.length > 0
  );
}

export function appendNotes(draft, text) {
  draft.notes = draft.notes === '' ? text : `${draft.notes}\n${text}`;
}

// Puts a non-blank, trimmed cell where the column table sends it (see `mapColumns`):
// a later value replaces an earlier one, a TOTP value that does not read keeps the
// earlier one, notes add up. False for a custom field, which the caller adds.
export function setColumnValue(draft, target, cell) {
  switch (target) {
    case 'name':
    case 'username':
    case 'password':
    case 'group':
      draft[target] = cell;
      return true;
    case 'url':
      draft.url = normalizeUrl(cell);
      return true;
    case 'totp':
      draft.totp = normalizeTotp(cell) || draft.totp;
      return true;
    case 'notes':
      appendNotes(draft, cell);
      return true;
    case 'favorite':
      draft.favorite = isFavoriteValue(cell);
      return true;
    case 'ignore':
      return true;
    default:
      return false;
  }
}

// A custom field from a column or a label the file names: hidden when the name reads
// as a secret or a sensitive number; an unnamed one (its meaning unknown) always.
export function namedField(label, value) {
  const name = toText(label).trim();
  if (name === '') return { label: 'Field', value, hidden: true };
  return { label: name, value, hidden: isSecretLabel(label) || isSensitiveNumberLabel(label) };
}

// An unnamed entry is called after its address, else its user name, else "Untitled".
export function applyNameFallback(draft) {
  if (draft.name !== '') return;
  if (draft.url !== '') draft.name = hostOfUrl(draft.url);
  else if (draft.username !== '') draft.name = draft.username;
  else draft.name = 'Untitled';
}

// Collects drafts: names the unnamed ones, drops and counts the empty ones.
export class DraftList {
  constructor() {
    this.items = [];
    this.skipped = 0;
  }

  add(draft, keep = hasContent(draft)) {
    applyNameFallback(draft);
    if (keep) this.items.push(draft);
    else this.skipped += 1;
  }

  result(format, warnings = []) {
    return { format, items: this.items, warnings, skipped: this.skipped };
  }
}

// A CSV file of no entries (nothing, or a header or first line alone).
export const NO_ROWS_WARNING = 'No rows found in the CSV.';

export function emptyResult(format, warning) {
  return { format, items: [], warnings: warning ? [warning] : [], skipped: 0 };
}

// The group of an entry whose folder is `id`, in a layout whose folders name their
// parent: the folders' names from the outermost in, joined by "/". `folders` maps an
// id to { name, parent }. A parent that is not in the map ends the path, and so does
// one already on it (a loop of parents, a folder that is its own parent); blank names
// are left out.
export function folderPath(folders, id) {
  const names = [];
  const seen = new Set();
  let current = id;
  while (folders.has(current) && !seen.has(current)) {
    seen.add(current);
    const { name, parent } = folders.get(current);
    const trimmed = toText(name).trim();
    if (trimmed !== '') names.push(trimmed);
    current = parent;
  }
  return names.reverse().join('/');
}
