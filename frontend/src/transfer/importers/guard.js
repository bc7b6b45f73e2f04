// The guard every draft passes before it is kept: whatever a reader put where a
// person sees it, a value whose shape gives a secret away, or that holds one of the
// item's secrets, is moved or marked out of sight.

import { normalizeTotp } from './otp.js';
import { findSecretShapes, secretShape, toText } from './names.js';

// The labels of the fields that take a secret out of a shown place.
const SHAPE_LABELS = Object.freeze({ otpauth: 'TOTP', privateKey: 'Private key', cardNumber: 'Card number' });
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
// reads becomes the item's TOTP when it has none; anything else a hidden field.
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

// Whether `text` holds one of the item's secrets: its password, its TOTP or a hidden
// field's value.
function holdsSecret(draft, text) {
  if (text.length < MIN_SECRET_LENGTH) return false;
  const holds = (secret) => {
    const trimmed = toText(secret).trim();
    return trimmed.length >= MIN_SECRET_LENGTH && text.includes(trimmed);
  };
  return holds(draft.password) || holds(draft.totp) || draft.fields.some((field) => field.hidden && holds(field.value));
}

// Keeps what may be a secret out of the places a person sees, whatever the reader
// put there: otpauth URIs, private key blocks and card numbers leave the name, user
// name, group and note (cut out of them) and the address (when it is one whole); a
// shown field that holds one, or holds the item's password, TOTP or a hidden
// field's value, is hidden (a shown field that is an otpauth URI becomes the TOTP
// when the item has none).
export function guardDraft(draft) {
  draft.name = cutSecrets(draft, draft.name);
  draft.username = cutSecrets(draft, draft.username);
  draft.group = cutSecrets(draft, draft.group);
  draft.notes = cutSecrets(draft, draft.notes);
  const urlShape = secretShape(draft.url);
  if (urlShape !== null) {
    putAway(draft, urlShape, draft.url.trim());
    draft.url = '';
  }
  const fields = draft.fields;
  for (let i = 0; i < fields.length; i += 1) {
    const field = fields[i];
    if (field.hidden || findSecretShapes(field.value).length === 0) continue;
    if (secretShape(field.value) === 'otpauth' && takeAsTotp(draft, field.value)) {
      fields.splice(i, 1);
      i -= 1;
    } else {
      field.hidden = true;
    }
  }
  for (const field of fields) {
    if (!field.hidden && holdsSecret(draft, toText(field.value))) field.hidden = true;
  }
}
