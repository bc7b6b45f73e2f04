// Whether a title or a heading a file writes over its entries (a sheet's title row,
// a Markdown heading, a title line) may be shown as the group of the entries under
// it. One rule serves every reader: a heading that may not be shown stays whole, as a
// hidden field of the first entry under it.

import { namesSecret } from './common.js';
import { findSecretShapes } from './shapes.js';

// The longest run of words whose name a title line is tested for.
const MAX_NAME_RUN = 4;
const WORD_BREAK = /[^\p{L}\p{M}\p{N}'’-]+/u;

// A title's words, its punctuation left out.
const titleWords = (text) => text.split(WORD_BREAK).filter((word) => word !== '');

// Whether a title line may give a secret away: a secret's shape is in it, or a run
// of its words names a secret ("WiFi password: hunter22", "PIN 4821"). Such a line
// is never repeated in a warning.
export function titleHoldsSecret(text) {
  if (findSecretShapes(text).length > 0) return true;
  const words = titleWords(text);
  for (let start = 0; start < words.length; start += 1) {
    for (let end = start + 1; end <= Math.min(words.length, start + MAX_NAME_RUN); end += 1) {
      if (namesSecret(words.slice(start, end).join(' '))) return true;
    }
  }
  return false;
}

// A token of a title line stripped of the punctuation at its ends ("login:", "(2024)").
const EDGE_PUNCTUATION = /^\p{P}+|\p{P}+$/gu;
// A word of letters (an apostrophe, a dash or a dot between them), or a number
// (digits, with dots, commas, slashes, dashes or colons between them: a date, a
// year, a time).
const PLAIN_WORD = /^[\p{L}\p{M}]+(?:['’.-][\p{L}\p{M}]+)*$|^\p{Nd}+(?:[.,/:-]\p{Nd}+)*$/u;

// Whether a title line is words alone: each of its tokens, the punctuation at its
// ends aside, is a word of letters or a number, never both in one ("Tr0ub4dor&3",
// "hunter2"), nor a word with a symbol inside ("pa$$word", "ada@example.org").
export function isWordsAlone(text) {
  return text
    .split(/\s+/)
    .map((token) => token.replace(EDGE_PUNCTUATION, ''))
    .every((token) => token === '' || PLAIN_WORD.test(token));
}

const HAS_DIGIT = /\p{N}/u;

// Whether a heading may be shown as the group of the entries under it: words alone
// (see `isWordsAlone`) without a digit, naming no secret but as the kind of what
// follows. A heading names a part of a file ("Banking", "Work", even "Passwords" or
// "Wi-Fi passwords", which end in the secret's name); a code, a PIN or a combination
// holds digits or signs ("Safe: 12-34-56", "Alarm 4821"), and words after a secret's
// name may be the secret itself ("Wifi password is Sunflower", "Router admin password
// Bluebird").
export function readsAsHeading(title) {
  if (!isWordsAlone(title) || HAS_DIGIT.test(title)) return false;
  if (!titleHoldsSecret(title)) return true;
  const words = titleWords(title);
  return findSecretShapes(title).length === 0 && words.length > 0 && namesSecret(words[words.length - 1]);
}
