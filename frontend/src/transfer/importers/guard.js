// The guard every draft passes before it is kept: whatever a reader put where a
// person sees it, a value whose shape gives a secret away, or that holds one of the
// item's secrets, is moved or marked out of sight.

import { normalizeTotp } from './otp.js';
import { findAddressPasswords, findSecretShapes, secretShape, toText } from './names.js';

// The labels of the fields that take a secret out of a shown place (an
// authenticator's export of many one-time passwords is kept whole beside them).
const SHAPE_LABELS = Object.freeze({
  otpauth: 'TOTP',
  otpMigration: 'TOTP',
  privateKey: 'Private key',
  cardNumber: 'Card number',
});
// The label of a password taken out of an address when the item has one already.
const PASSWORD_LABEL = 'Password';
// A secret shorter than this may stand in a shown value by chance ("1", "abc").
const MIN_SECRET_LENGTH = 4;
const BLANK = /\s/;

// Makes an otpauth URI the item's TOTP when it has none and the URI reads; true then.
function takeAsTotp(draft, uri) {
  if (draft.totp !== '') return false;
  const totp = normalizeTotp(uri);
  if (totp === '') return false;
  draft.totp = totp;
  return true;
}

// Puts a secret found in a shown place where it is not seen: an otpauth URI that
// reads becomes the item's TOTP when it has none; anything else (an otpauth URI the
// vault cannot compute among them) a hidden field.
function putAway(draft, kind, text) {
  if (kind === 'otpauth' && takeAsTotp(draft, text)) return;
  draft.fields.push({ label: SHAPE_LABELS[kind], value: text, hidden: true });
}

// The index where the blanks before `end` (and after `limit`) begin, and the number
// of line breaks among them.
function blanksBefore(text, end, limit) {
  let at = end;
  let breaks = 0;
  while (at > limit && BLANK.test(text[at - 1])) {
    at -= 1;
    if (text[at] === '\n') breaks += 1;
  }
  return [at, breaks];
}

// The index where the blanks from `start` end, and the number of line breaks among
// them.
function blanksAfter(text, start) {
  let at = start;
  let breaks = 0;
  while (at < text.length && BLANK.test(text[at])) {
    if (text[at] === '\n') breaks += 1;
    at += 1;
  }
  return [at, breaks];
}

// What joins two parts of a text that stood apart by `breaks` line breaks or more.
const joining = (breaks) => (breaks >= 2 ? '\n\n' : breaks === 1 ? '\n' : ' ');

// `text` without the secrets its shapes give away, each put away (see `putAway`).
// Where one is cut out, the blanks around it become one: a blank line where it stood
// between paragraphs, a line break where it had a line of its own, else a space.
function cutSecrets(draft, text) {
  const spans = findSecretShapes(text);
  if (spans.length === 0) return text;
  let kept = '';
  let at = 0;
  let breaks = 0;
  const keep = (part) => {
    if (part === '') return;
    kept += kept === '' ? part : joining(breaks) + part;
    breaks = 0;
  };
  for (const { kind, start, end } of spans) {
    putAway(draft, kind, text.slice(start, end));
    const [before, breaksBefore] = blanksBefore(text, start, at);
    keep(text.slice(at, before));
    const [after, breaksAfter] = blanksAfter(text, end);
    breaks = Math.max(breaks, breaksBefore, breaksAfter);
    at = after;
  }
  keep(text.slice(at));
  return kept;
}

// Puts a password found in an address where it is not seen: in the password slot when
// it is empty, else in a hidden field, unless it is the item's password or one
// already kept (`kept`, the passwords taken out of the item's addresses so far).
function keepPassword(draft, password, kept) {
  if (draft.password === '') draft.password = password;
  else if (draft.password !== password && !kept.has(password)) {
    draft.fields.push({ label: PASSWORD_LABEL, value: password, hidden: true });
  }
  kept.add(password);
}

// `text` without the passwords written into its addresses' user-info, each kept (see
// `keepPassword`): "https://admin:pw@host/" is left as "https://admin@host/".
function takeAddressPasswords(draft, text, keptPasswords) {
  const spans = findAddressPasswords(text);
  if (spans.length === 0) return text;
  let kept = '';
  let at = 0;
  for (const { start, end, password } of spans) {
    keepPassword(draft, password, keptPasswords);
    kept += text.slice(at, start);
    at = end;
  }
  return kept + text.slice(at);
}

// A shown place's text without the secrets it gives away: its addresses' passwords,
// then its shapes.
const withoutSecrets = (draft, text, keptPasswords) => cutSecrets(draft, takeAddressPasswords(draft, text, keptPasswords));

const BLANKS_AND_DASHES = /[\s-]+/g;
// What a shown value is cut into to be compared with the hidden ones: its lines, the
// value after a line's label, its words, and each word without the punctuation around
// it or split at the marks that join a label to its value.
const LINE_BREAK = /\r?\n/;
const WORD_MARKS = /[,;:=|()[\]{}<>"'`]+/;
const EDGE_PUNCTUATION = /^[\p{P}\p{S}]+|[\p{P}\p{S}]+$/gu;

// The values of the item's hidden fields, trimmed, as long as a secret is: a set, so a
// shown value is compared with all of them at once.
function hiddenValues(draft) {
  const values = new Set();
  for (const field of draft.fields) {
    if (!field.hidden) continue;
    const value = toText(field.value).trim();
    if (value.length >= MIN_SECRET_LENGTH) values.add(value);
  }
  return values;
}

// Whether one of the parts of `text` (see `LINE_BREAK`) is in `values`.
function holdsHiddenValue(text, values) {
  if (values.size === 0) return false;
  const has = (part) => part.length >= MIN_SECRET_LENGTH && values.has(part);
  if (has(text.trim())) return true;
  for (const line of text.split(LINE_BREAK)) {
    const trimmed = line.trim();
    if (has(trimmed)) return true;
    const colon = trimmed.indexOf(':');
    if (colon >= 0 && has(trimmed.slice(colon + 1).trim())) return true;
    for (const word of trimmed.split(/\s+/)) {
      if (has(word) || has(word.replace(EDGE_PUNCTUATION, ''))) return true;
      if (word.split(WORD_MARKS).some(has)) return true;
    }
  }
  return false;
}

// Whether `text` holds one of the item's secrets: its password (anywhere in it), its
// TOTP seed (anywhere, blanks, dashes and case aside: "jbsw y3dp …") or a hidden
// field's value (see `holdsHiddenValue`; `hidden` is the set of those values).
function holdsSecret(draft, text, hidden) {
  if (text.length < MIN_SECRET_LENGTH) return false;
  const password = toText(draft.password).trim();
  if (password.length >= MIN_SECRET_LENGTH && text.includes(password)) return true;
  const totp = toText(draft.totp).replace(BLANKS_AND_DASHES, '').toUpperCase();
  if (totp.length >= MIN_SECRET_LENGTH && text.replace(BLANKS_AND_DASHES, '').toUpperCase().includes(totp)) return true;
  return holdsHiddenValue(text, hidden);
}

// How many groups a read remembers as giving nothing away, at most.
const MAX_CLEAN_GROUPS = 10_000;

// Keeps what may be a secret out of the places a person sees, whatever the reader
// put there: a password in an address's user-info leaves the address, name, user
// name, group, note and shown fields (to the password slot when it is empty, else a
// hidden field "Password"); otpauth URIs, private keys and card numbers leave the
// name, user name, group and note (cut out of them) and the address (when it is one
// whole); a shown field that holds one, or holds the item's password, TOTP or a
// hidden field's value, is hidden (a shown field that is an otpauth URI becomes the
// TOTP when the item has none). A draft's shown values are compared with a set of its
// hidden ones, so the guard's work grows with the draft's size, not its square.
// `cleanGroups`, when given, holds groups already found to give nothing away: the
// entries of one folder share its path, which is then read once.
export function guardDraft(draft, cleanGroups = null) {
  const passwords = new Set();
  draft.url = takeAddressPasswords(draft, draft.url, passwords);
  draft.name = withoutSecrets(draft, draft.name, passwords);
  draft.username = withoutSecrets(draft, draft.username, passwords);
  if (cleanGroups === null || !cleanGroups.has(draft.group)) {
    const group = withoutSecrets(draft, draft.group, passwords);
    // a text that gives nothing away comes back as it was
    if (cleanGroups !== null && group === draft.group) {
      if (cleanGroups.size >= MAX_CLEAN_GROUPS) cleanGroups.clear();
      cleanGroups.add(group);
    }
    draft.group = group;
  }
  draft.notes = withoutSecrets(draft, draft.notes, passwords);
  const urlShape = secretShape(draft.url);
  if (urlShape !== null) {
    putAway(draft, urlShape, draft.url.trim());
    draft.url = '';
  }
  const kept = [];
  for (const field of draft.fields) {
    if (!field.hidden && typeof field.value === 'string') field.value = takeAddressPasswords(draft, field.value, passwords);
  }
  // The list grows while it is gone through: a password taken out of a field's
  // address is a hidden field of its own.
  for (let i = 0; i < draft.fields.length; i += 1) {
    const field = draft.fields[i];
    if (!field.hidden && findSecretShapes(field.value).length > 0) {
      if (secretShape(field.value) === 'otpauth' && takeAsTotp(draft, field.value)) continue;
      field.hidden = true;
    }
    kept.push(field);
  }
  draft.fields = kept;
  const hidden = hiddenValues(draft);
  for (const field of kept) {
    if (!field.hidden && holdsSecret(draft, toText(field.value), hidden)) field.hidden = true;
  }
}
