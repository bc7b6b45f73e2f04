// The rule a note's lines follow, whichever reader wrote the note: a line that gives
// a secret away moves whole to a hidden field, every other line stays as written.

import { readsAsLabel } from './labelLines.js';
import { isOpenName, isSecretLabel, namesSecret, rememberingUpTo, toText } from './names.js';
import { findSecretShapes } from './shapes.js';

// The labels of the lines a shape moves when they name none of their own.
export const SHAPE_LABELS = Object.freeze({
  otpauth: 'TOTP',
  otpMigration: 'TOTP',
  privateKey: 'Private key',
  cardNumber: 'Card number',
});
// The labels of a line that holds the item's own password or TOTP seed.
const PASSWORD_LABEL = 'Password';
const TOTP_LABEL = 'TOTP';
// A secret shorter than this may stand in a line by chance ("1", "abc").
const MIN_SECRET_LENGTH = 4;
// A label stands in the first characters of its line.
const MAX_HEAD = 400;
// A label found after another pair on a line is at most so many words and characters.
const MAX_PAIR_WORDS = 3;
const MAX_PAIR_LABEL = 40;
// A word of such a label: letters and digits, a mark between two of them.
const PAIR_WORD = /^\p{L}[\p{L}\p{M}\p{N}]*(?:[-_'’.][\p{L}\p{M}\p{N}]+)*$/u;
const BLANKS_AND_DASHES = /[\s-]+/g;
// Whether a character of ASCII can stand in no such word: not a letter, digit, nor one
// of the marks between two of them.
const notInPairWord = (code) =>
  code < 0x80 &&
  !((code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5a) || (code >= 0x61 && code <= 0x7a)) &&
  code !== 0x2d && code !== 0x5f && code !== 0x27 && code !== 0x2e;
const BLANKS = /[\s\u00a0\u3000]+/;
const HAS_DIGIT = /\p{N}/u;

const isSeparator = (ch) => ch === ':' || ch === '：' || ch === '=';
// A separator that joins a label to its value: not the colon of "://" (nor of an
// address cut short, ":/"), nor of a time of day ("after 18:00", "10:20:30": one or
// two digits after a blank, two after each colon, the seconds' colon too, so that a
// secret's name and a code written as a time stay one line of a name and its code).
// Found by a pattern, so a line is searched natively.
const SEPARATOR_SOURCE = String.raw`[：=]|:(?!\/)(?!(?<=(?:^|\s)\d{1,2}(?::\d{2})?:)\d{2}(?!\d))`;
const SEPARATOR = new RegExp(SEPARATOR_SOURCE);
const SEPARATORS = new RegExp(SEPARATOR_SOURCE, 'g');
const SEPARATOR_HERE = new RegExp(SEPARATOR_SOURCE, 'y');
// Whether the character at `at` of a text is a separator (see SEPARATOR).
const separatorAt = (text, at) => {
  SEPARATOR_HERE.lastIndex = at;
  return SEPARATOR_HERE.test(text);
};
const isBlank = (ch) => ch === ' ' || ch === '\t' || ch === '\u00a0' || ch === '\u3000';
// What may stand before a pair's label on a line: a blank, or a mark that ends the
// pair before it ("Server=db;Password=…").
const opensPair = (ch) => isBlank(ch) || ch === ';' || ch === ',' || ch === '&' || ch === '|';
const BLANK_LINE = /^\s*$/;
// Whether a line is blank: most lines are told by their first character.
const isBlankLine = (line) => {
  const first = line.charCodeAt(0);
  return line.length === 0 || ((first <= 0x20 || first >= 0x80) && BLANK_LINE.test(line));
};

// How many label answers are remembered at most: labels repeat from note to note.
const REMEMBERED = 10_000;
const secretName = rememberingUpTo(REMEMBERED, namesSecret);
const labelName = rememberingUpTo(REMEMBERED, readsAsLabel);
// A name of several words names a secret without a separator when its last word is
// a secret's own name ("host key", "garage PIN"), not a number's ("Room number 12").
const bareSecretName = rememberingUpTo(REMEMBERED, (label) => {
  if (isSecretLabel(label)) return true;
  const words = label.split(BLANKS);
  return words.length > 1 && isSecretLabel(words[words.length - 1]) && namesSecret(label);
});

// The index of the line's first separator of a label from its value (":", "：" or
// "=", not the colon of "://") within its first characters, or -1.
function firstSeparator(line) {
  const at = line.search(SEPARATOR);
  return at < MAX_HEAD ? at : -1;
}

// The label a line starts and where its value begins, or null: the text before the
// line's first separator, when it reads as a label (see `readsAsLabel`) and is no
// part of an address.
function lineLabel(line, first = -1) {
  // the first of ":", "：" or "=" on the line, when the caller knows it, is its
  // first separator unless it starts "://"
  const at = first >= 0 && separatorAt(line, first) ? (first < MAX_HEAD ? first : -1) : firstSeparator(line);
  if (at < 0) return null;
  const label = line.slice(0, at).trim();
  if (label === '' || label.includes('://') || !labelName(label)) return null;
  return { label, end: at, valueStart: at + 1 };
}

// Where a pair whose label names a secret starts on a line, with its label and where
// its value begins, or null. The line's own label counts (see `lineLabel`); so does a
// label of a few words that a blank or a pair's end opens later on the line ("Guest:
// guest Password: Gu99!!xx", "Server=db;Password=…"), the shortest of them that names
// a secret.
function secretPair(line, own) {
  if (own !== null && secretName(own.label)) return { start: 0, label: own.label, valueStart: own.valueStart };
  let from = own === null ? 0 : own.valueStart;
  SEPARATORS.lastIndex = from;
  for (let found = SEPARATORS.exec(line); found !== null; found = SEPARATORS.exec(line)) {
    const i = found.index;
    let wordEnd = i;
    let words = 0;
    // a word that runs on past the label's longest is read no further: no label of it
    // can be so short (a word cut there stands after no mark that opens a pair)
    const low = Math.max(from, i - MAX_PAIR_LABEL - 1);
    while (words < MAX_PAIR_WORDS && wordEnd > from && i - wordEnd < MAX_PAIR_LABEL) {
      let wordStart = wordEnd;
      let mark = false;
      for (; wordStart > low; wordStart -= 1) {
        const ch = line[wordStart - 1];
        if (opensPair(ch) || isSeparator(ch)) break;
        // a mark no such word holds ("?" of an address's query): none is read further
        mark = notInPairWord(ch.charCodeAt(0));
        if (mark) break;
      }
      if (mark) break;
      const word = line.slice(wordStart, wordEnd);
      if (word === '' || !PAIR_WORD.test(word) || (wordStart > 0 && !opensPair(line[wordStart - 1]))) break;
      words += 1;
      const label = line.slice(wordStart, i);
      if (i - wordStart <= MAX_PAIR_LABEL && secretName(label)) return { start: wordStart, label, valueStart: i + 1 };
      // the words of a label stand apart by blanks
      if (wordStart === 0 || !isBlank(line[wordStart - 1])) break;
      wordEnd = wordStart - 1;
      while (wordEnd > from && isBlank(line[wordEnd - 1])) wordEnd -= 1;
    }
    from = i + 1;
    SEPARATORS.lastIndex = from;
  }
  return null;
}

// The labels of a question and of its answer on the line under it.
const QUESTION_LABELS = new Set(['q', 'question', 'frage', 'pregunta', 'domanda', 'vraag', 'pytanie', 'fråga', 'spørsmål', 'kysymys', 'otázka', 'вопрос', 'питання', 'soru', '问题', '問題', '질문']);
const ANSWER_LABELS = new Set(['a', 'answer', 'antwort', 'réponse', 'reponse', 'respuesta', 'risposta', 'resposta', 'antwoord', 'odpowiedź', 'svar', 'vastaus', 'odpověď', 'ответ', 'відповідь', 'cevap', '答案', '回答', '답변']);
// An answer's label later on a question's line ("Q: maiden name A: Kowalski").
const ANSWER_LATER = new RegExp(`(?:^|[\\s;,|])(?:${[...ANSWER_LABELS].join('|')})\\s*[:：=]`, 'iu');
// A heading of security questions, alone on its line: the questions and answers under
// it are secrets as a secret's label's lines are ("Security questions:" / "First pet?
// Rex").
const QUESTIONS_HEADING =
  /^(?:security|secret)\s+questions?(?:\s*(?:&|and|\/)\s*answers?)?$|^sicherheitsfragen?$|^preguntas?\s+de\s+seguridad$|^questions?\s+(?:secrètes?|de\s+sécurité)$|^domande\s+di\s+sicurezza$|^perguntas?\s+de\s+segurança$|^veiligheidsvragen?$/iu;
// A question's text without its blanks when it asks one (ends in "?"), else null.
const askedIn = (text) => {
  const asked = text.trim();
  return asked.endsWith('?') || asked.endsWith('？') ? asked : null;
};

const DASHES = new Set(['-', '–', '—']);
// The words that may stand between a secret's name and its code in a sentence ("SIM
// card PIN is 680952", "Der PIN ist 4821"): the verb "to be" of the column table's
// languages that write it as one short word.
const COPULAS = new Set(['is', 'was', 'ist', 'war', 'est', 'es', 'è', 'é', 'är', 'er', 'je', 'jest']);
// (the colons of an address and of a time of day part no name from its value: see
// SEPARATORS)
const ANY_SEPARATOR = SEPARATOR;
const ADDRESSES = /\S*:\/\/\S*/g;

// A line of a secret's name and its value with no separator between them ("PIN 4821",
// "Digicode parking 1984A") or a dash ("PIN - 5173", "Kennwort – Gelb!Baum7"), as
// { label, value }, or null (the caller moves the whole line under the label): a few
// words (see `secretPair`) that name a secret (not a number's name alone: "Code 3",
// "Number 12" as often name a place or a count), then one last word that holds a
// digit, as a code does and a sentence's last word seldom does. Such a pair may also
// be a line's last clause ("SSID AcmeGuest, key Acme-Guest-2024!", "プライム会員、暗証番号
// 5521"), its last words ("https://old.bank.example password was Old!Bank-99") or open
// it ("PIN 4829 for the self-checkout"). A line with a separator is read by its
// separator instead.
function bareSecretPair(line) {
  const text = line.trim();
  if (ANY_SEPARATOR.test(text.includes('://') ? text.replace(ADDRESSES, '') : text) || !HAS_DIGIT.test(text)) return null;
  // the line, its last clause and its last words end in the code: a line whose last
  // word holds no digit may only open with a pair
  if (!HAS_DIGIT.test(text.slice(lastWordStart(text)))) return barePair(leadingPair(text));
  return barePair(text) ?? barePair(lastClause(text)) ?? tailPair(text) ?? barePair(leadingPair(text));
}

// Where the last word of a trimmed text begins.
function lastWordStart(text) {
  let at = text.length;
  while (at > 0 && !isBlank(text[at - 1])) at -= 1;
  return at;
}

// A pair (see `barePair`) of a line's last words: the fewest that make one, of at
// most a pair's words with a dash or a "to be" among them.
function tailPair(text) {
  let at = text.length;
  for (let words = 0; words < MAX_PAIR_WORDS + 2; words += 1) {
    while (at > 0 && !isBlank(text[at - 1])) at -= 1;
    if (at === 0) return null;
    if (words > 0) {
      const pair = barePair(text.slice(at));
      if (pair !== null) return pair;
    }
    while (at > 0 && isBlank(text[at - 1])) at -= 1;
  }
  return null;
}

// The marks that end a clause of a line: commas, semicolons, the ideographic comma.
const CLAUSE_MARK = /[,;、，；]/g;

// A line's last clause, trimmed, or '' when it has one clause.
function lastClause(text) {
  let end = -1;
  CLAUSE_MARK.lastIndex = Math.max(0, text.length - MAX_PAIR_LABEL * 2);
  for (let found = CLAUSE_MARK.exec(text); found !== null; found = CLAUSE_MARK.exec(text)) end = found.index;
  return end < 0 ? '' : text.slice(end + 1).trim();
}

// A line's first words up to the first that holds a digit, when more words follow
// it; else ''. At most a pair's words are looked at.
function leadingPair(text) {
  let at = 0;
  for (let words = 0; words <= MAX_PAIR_WORDS + 1; words += 1) {
    while (at < text.length && isBlank(text[at])) at += 1;
    const start = at;
    // a digit of ASCII, or a letter beyond it that may be a digit of another script
    let digit = false;
    let other = false;
    for (; at < text.length && !isBlank(text[at]); at += 1) {
      const code = text.charCodeAt(at);
      if (code >= 0x30 && code <= 0x39) digit = true;
      else if (code >= 0x80) other = true;
    }
    if (start === at) return '';
    if (digit || (other && HAS_DIGIT.test(text.slice(start, at)))) return at < text.length && words > 0 ? text.slice(0, at) : '';
  }
  return '';
}

// `bareSecretPair` of a line's text, trimmed, read whole.
function barePair(text) {
  if (text === '' || text.length > MAX_PAIR_LABEL * 2) return null;
  // the name's first word starts with a letter (see PAIR_WORD): a sign or a digit of
  // ASCII first ("- statement 4") is no pair
  const first = text.charCodeAt(0) | 0x20;
  if (first < 0x80 && (first < 0x61 || first > 0x7a)) return null;
  if (moreWordsThan(text, MAX_PAIR_WORDS + 2)) return null;
  const words = text.split(BLANKS);
  // a dash or a "to be" between the name and its value is no part of either ("PIN -
  // 5173", "PIN is 5173")
  const between = words.length >= 3 ? words[words.length - 2] : '';
  const joined = DASHES.has(between) || COPULAS.has(between.toLowerCase());
  if (words.length < 2 || words.length > MAX_PAIR_WORDS + 1 + (joined ? 1 : 0)) return null;
  const value = words[words.length - 1];
  if (!HAS_DIGIT.test(value)) return null;
  const labelWords = words.slice(0, joined ? -2 : -1);
  if (!labelWords.every((word) => PAIR_WORD.test(word) && !HAS_DIGIT.test(word))) return null;
  const head = text.slice(0, text.length - value.length).trimEnd();
  const label = joined ? head.slice(0, head.length - between.length).trimEnd() : head;
  return bareSecretName(label) ? { label, value } : null;
}

// Whether a text holds more than `most` words parted by spaces or tabs: counted
// before the text is cut into words, as most lines are sentences.
function moreWordsThan(text, most) {
  let words = 0;
  let inWord = false;
  for (let i = 0; i < text.length; i += 1) {
    const code = text.charCodeAt(i);
    const blank = code === 0x20 || code === 0x09;
    if (!blank && !inWord && (words += 1) > most) return true;
    inWord = !blank;
  }
  return false;
}

// A secret's name alone on its line, without a separator ("Backup codes", "2단계 인증
// 백업코드"), as a pair of no value (see `secretPair`): a few words that read as a label
// and name a secret; else null. Like a label alone, it takes the lines under it. (The
// callers pass over a line whose last word holds a digit: a name ends in a word.)
function nameAlone(line) {
  const label = line.trim();
  if (label === '' || label.length > MAX_PAIR_LABEL || moreWordsThan(label, MAX_PAIR_WORDS)) return null;
  return labelName(label) && secretName(label) ? { start: 0, label, valueStart: line.length } : null;
}

// A text as a seed is looked for in it: blanks, dashes and case aside ("jbsw y3dp …").
export const foldedSeed = (text) => text.replace(BLANKS_AND_DASHES, '').toUpperCase();

// A seed longer than this is looked for in a folded copy of the text: its pattern
// (see `seedPattern`) could retry a long run of blanks from as many places as it has
// characters. Real seeds hold 16 to 64.
const MAX_PATTERN_SEED = 128;
const REGEXP_SPECIALS = /[\\^$.*+?()[\]{}|/]/g;
// A seed (as `foldedSeed` writes it) as a pattern that finds it in a text as written:
// blanks and dashes between its characters, either case.
const seedPattern = rememberingUpTo(REMEMBERED, (seed) =>
  new RegExp([...seed].map((ch) => ch.replace(REGEXP_SPECIALS, '\\$&')).join('[\\s-]*'), 'i'),
);

// Whether `text` holds `seed` (as `foldedSeed` writes it), blanks, dashes and case
// aside: searched by a pattern, so no folded copy of a long note is made.
export function holdsSeed(text, seed) {
  if (seed.length > MAX_PATTERN_SEED) return foldedSeed(text).includes(seed);
  return seedPattern(seed).test(text);
}

// The item's password and TOTP seed as a note's lines are searched for them: the
// password as written, the seed without blanks and dashes, upper-cased. Empty for one
// too short to be told from a chance match.
export function itemSecrets(draft) {
  const password = toText(draft.password).trim();
  const seed = foldedSeed(toText(draft.totp));
  return {
    password: password.length >= MIN_SECRET_LENGTH ? password : '',
    seed: seed.length >= MIN_SECRET_LENGTH ? seed : '',
  };
}

// No secret of the item to look for: a shown field is searched for the item's own
// secrets apart (the guard hides it whole then).
export const NO_SECRETS = Object.freeze({ password: '', seed: '' });

const NO_MARKS = 0;
// The characters a line must hold to move by its words: a separator, a digit, or a
// letter beyond ASCII (a digit of another script among them).
const MARK = /[:=0-9\u0080-\uffff]/;
const MARKS = /[:=0-9\u0080-\uffff]/g;
// What a line holds that the rule reads, in one pass over its characters: 2 × (1 + the
// index of its first ":", "：" or "=") when it has one, else 1 when it holds a digit
// (of any script), else 0.
function lineMarks(line) {
  // most lines hold neither, or a separator first: told by a pattern's search
  const first = line.search(MARK);
  if (first < 0) return 0;
  const mark = line.charCodeAt(first);
  if (mark === 0x3a || mark === 0x3d || mark === 0xff1a) return 2 * (first + 1);
  // a digit or a letter beyond ASCII first: a separator may stand after it
  let separator = -1;
  for (const sign of [':', '=', '：']) {
    const at = line.indexOf(sign, first + 1);
    if (at >= 0 && (separator < 0 || at < separator)) separator = at;
  }
  if (separator >= 0) return 2 * (separator + 1);
  return (mark >= 0x30 && mark <= 0x39) || HAS_DIGIT.test(line.slice(first)) ? 1 : 0;
}

// The index of the first separator of a label from its value (":", "：" or "=") at
// `from` or after it in `text`, else the text's length: remembered for each of the
// three, so that a text is searched once for each however many lines ask.
class SeparatorFinder {
  constructor(text) {
    this.text = text;
    // each the index of the next one found, or -1 when the text holds no more
    this.colon = text.indexOf(':');
    this.equals = text.indexOf('=');
    this.wide = text.indexOf('：');
  }

  next(from) {
    const { text } = this;
    if (this.colon >= 0 && this.colon < from) this.colon = text.indexOf(':', from);
    if (this.equals >= 0 && this.equals < from) this.equals = text.indexOf('=', from);
    if (this.wide >= 0 && this.wide < from) this.wide = text.indexOf('：', from);
    let at = text.length;
    if (this.colon >= 0) at = this.colon;
    if (this.equals >= 0 && this.equals < at) at = this.equals;
    if (this.wide >= 0 && this.wide < at) at = this.wide;
    return at;
  }
}

// What a label is to a question and its answer: one of these.
const NO_QUESTION = 0;
const ASKS = 1;
const ANSWERS = 2;
const questionRole = rememberingUpTo(REMEMBERED, (label) => {
  const lower = label.toLowerCase();
  return QUESTION_LABELS.has(lower) ? ASKS : ANSWER_LABELS.has(lower) ? ANSWERS : NO_QUESTION;
});

// What the text before a line's first separator (no part of "://") says of the
// line: it is no label (see `lineLabel`), a label that names a secret, or one that
// names none. Remembered: labels repeat from note to note.
const NOT_A_LABEL = 0;
const NAMES_SECRET = 1;
const OPEN_LABEL = 2;
const headKind = rememberingUpTo(REMEMBERED, (head) => {
  const label = head.trim();
  if (label === '' || label.includes('://') || !labelName(label)) return NOT_A_LABEL;
  return secretName(label) ? NAMES_SECRET : OPEN_LABEL;
});

// Whether a line of a text (of no secret's shape, nor the item's own secrets) may move
// by its words: a pair whose label names a secret (see `secretPair`), a secret's name
// and its code (see `bareSecretPair`), or an answer under a question. Most notes move
// nothing: a line is cut out of the text and read only when it holds a separator, or
// a digit in its last word (where a code stands); a line whose only separator ends a
// label that names no secret is told by that label alone.
function mayMoveLines(text) {
  let asked = -1;
  const separators = new SeparatorFinder(text);
  let separator = separators.next(0);
  for (let start = 0; start <= text.length; ) {
    let end = text.indexOf('\n', start);
    if (end < 0) end = text.length;
    if (separator < end) {
      const first = separator - start;
      separator = separators.next(separator + 1);
      let label = null;
      const plain = first < MAX_HEAD && !(text[start + first] === ':' && text[start + first + 1] === '/');
      const kind = plain ? headKind(text.slice(start, start + first)) : NOT_A_LABEL;
      if (kind === NAMES_SECRET) return true;
      if (kind === OPEN_LABEL && separator >= end) {
        // no pair after the label's
        label = text.slice(start, start + first).trim();
        if (QUESTIONS_HEADING.test(label) && text.slice(start + first + 1, end).trim() === '') return true;
        if (valueMayHoldBarePair(text, start + first + 1, end)) return true;
      } else {
        const line = text.slice(start, end);
        const own = lineLabel(line, first);
        if (secretPair(line, own) !== null) return true;
        // a line whose colons are an address's only ("https://… password was …")
        if (own === null && (lastWordMayHoldDigit(text, start, end) || leadMayHoldDigit(text, start, end)) && bareSecretPair(line) !== null) {
          return true;
        }
        label = own === null ? null : own.label;
        if (own !== null && questionRole(label) === ASKS && ANSWER_LATER.test(line.slice(own.valueStart))) return true;
        if (own !== null && valueMayHoldBarePair(text, start + own.valueStart, end)) return true;
      }
      const role = label === null ? NO_QUESTION : questionRole(label);
      if (asked === start - 1 && role === ANSWERS) return true;
      if (role === ASKS) asked = end;
      if (separator < end) separator = separators.next(end + 1);
    } else if ((lastWordMayHoldDigit(text, start, end) || leadMayHoldDigit(text, start, end)) && bareSecretPair(text.slice(start, end)) !== null) {
      return true;
    } else if (end < text.length && end - start <= MAX_PAIR_LABEL + 2 && !lastWordHoldsDigit(text, start, end) && nameAlone(text.slice(start, end)) !== null) {
      // a secret's name alone, with lines under it
      return true;
    }
    start = end + 1;
  }
  return false;
}

// Whether the value of a labelled line, from `start` to `end` of `text`, holds a
// secret's name and its code ("IMAP: imaps://mail.example:993 password Imap#993x";
// see `bareSecretPair`).
function valueMayHoldBarePair(text, start, end) {
  return (lastWordMayHoldDigit(text, start, end) || leadMayHoldDigit(text, start, end)) && bareSecretPair(text.slice(start, end)) !== null;
}

// The blanks of ASCII a pattern's `\s` matches.
const isAsciiSpace = (code) => code === 0x20 || (code >= 0x09 && code <= 0x0d);

// Whether the last word of the line from `start` to `end` of `text` may hold a digit,
// as a code after a secret's name does (see `bareSecretPair`): read from the line's
// end, past its blanks. A letter beyond ASCII may be a digit of another script, or a
// blank of another kind before the word: it may, then.
function lastWordMayHoldDigit(text, start, end) {
  let at = end;
  while (at > start && isAsciiSpace(text.charCodeAt(at - 1))) at -= 1;
  for (; at > start; at -= 1) {
    const code = text.charCodeAt(at - 1);
    if (isAsciiSpace(code)) return false;
    if ((code >= 0x30 && code <= 0x39) || code >= 0x80) return true;
  }
  return false;
}

// Whether the last word of the line from `start` to `end` of `text` holds a digit (of
// any script): told without a copy unless a letter beyond ASCII may be one.
function lastWordHoldsDigit(text, start, end) {
  if (!lastWordMayHoldDigit(text, start, end)) return false;
  let at = end;
  while (at > start && isAsciiSpace(text.charCodeAt(at - 1))) at -= 1;
  const wordEnd = at;
  while (at > start && !isAsciiSpace(text.charCodeAt(at - 1))) at -= 1;
  return HAS_DIGIT.test(text.slice(at, wordEnd));
}

// Whether a word after the first of the line from `start` to `end` of `text`, among
// as many as a pair opening a line may take (see `leadingPair`), may hold a digit: a
// digit, or a letter beyond ASCII (see `lastWordMayHoldDigit`). A secret's name and
// its code may open a line ("PIN 4829 for the self-checkout").
function leadMayHoldDigit(text, start, end) {
  let words = 0;
  let inWord = false;
  for (let at = start; at < end; at += 1) {
    const code = text.charCodeAt(at);
    if (isAsciiSpace(code)) {
      inWord = false;
      continue;
    }
    if (!inWord) {
      inWord = true;
      words += 1;
      if (words > MAX_PAIR_WORDS + 2) return false;
    }
    if (code >= 0x80) return true;
    if (code >= 0x30 && code <= 0x39) return words > 1;
  }
  return false;
}

// A Markdown table written into a note ("| Site | Password |" over "|---|---|"):
// a line of cells that opens with a bar over a rule of dashes. Its cells under a
// column whose name names a secret are secrets that no line names of its own, so the
// table (its header, its rule and the lines of cells under them) moves whole, under
// that name: { label, last }, `last` the index of its last line; else null.
const TABLE_RULE = /^\|?\s*:?-+:?\s*(?:\|\s*:?-+:?\s*)*\|?$/;
function secretTableAt(lines, n) {
  const header = lines[n].trim();
  if (header[0] !== '|' || n + 1 >= lines.length || !TABLE_RULE.test(lines[n + 1].trim())) return null;
  const label = header
    .split('|')
    .map((cell) => cell.trim())
    .find((cell) => cell !== '' && cell.length <= MAX_PAIR_LABEL && secretName(cell));
  if (label === undefined) return null;
  let last = n + 1;
  while (last + 1 < lines.length && lines[last + 1].trimStart()[0] === '|') last += 1;
  return { label, last };
}

// Whether a note holds such a table (see `secretTableAt`).
function holdsSecretTable(text) {
  if (!text.includes('|')) return false;
  const lines = text.split('\n');
  return lines.some((line, n) => line.trimStart()[0] === '|' && secretTableAt(lines, n) !== null);
}

// A note's lines sorted by the rule: `kept` the note without the lines that move,
// `moved` those lines as { label, value, head, kind, shape } in the order they stood:
// `value` the text to keep hidden, `head` the part of it that stood on the line that
// named the secret (the rest is the lines it carried; none when the lines under a
// heading name their own values), `kind` and `shape` the kind and text of the shape
// that moved a line (else null and absent). A line moves when its label names a
// secret (a label before ":", "：" or "="; a pair later on the line whose label names
// one moves from its label on, the text before it stays, unless that text asks a
// question the pair answers: the line moves whole; a secret's name and a code with a
// blank between them, see `bareSecretPair`), when it holds a secret's shape (a card
// number with its expiry and code, an otpauth URI with blanks in its name or not, a
// private key, whose block of lines moves as one), or the item's password or TOTP
// seed (`secrets`, see `itemSecrets`). A line that moves for a secret's name carries
// the lines right under it that start no label and name no secret of their own, up
// to a blank line. A secret's label alone on its line takes the lines under it,
// across one blank line right under it, up to a blank line or a label known to hold
// no secret ("Email:"): "PINs:" takes "Visa: 1234". Neither takes a line where a
// shape starts. Null when no line moves (most notes). `spans` are the text's shapes,
// when the caller found them already.
export function sortNoteLines(text, secrets, spans = findSecretShapes(text)) {
  if (typeof text !== 'string' || text === '') return null;
  const hasPassword = secrets.password !== '' && text.includes(secrets.password);
  const hasSeed = secrets.seed !== '' && holdsSeed(text, secrets.seed);
  const hasPairs = text.includes(':') || text.includes('=') || text.includes('：');
  const hasDigits = HAS_DIGIT.test(text);
  const hasTable = holdsSecretTable(text);
  if (spans.length === 0 && !hasPassword && !hasSeed && !hasTable) {
    if (!hasPairs && !hasDigits) return null;
    // a line of no separator moves only as a secret's name and its code
    if (!hasPairs && !text.includes('\n') ? bareSecretPair(text) === null : !mayMoveLines(text)) return null;
  }
  const lines = text.split('\n');
  // the lines kept, once a line moved (until then every line is kept as it stands)
  let kept = null;
  // The marks of the line from `start` to `end` (see `lineMarks`), found by one search
  // of the text for the next line that holds any: lines of none cost no search.
  let nextMark = -1;
  const marksFrom = (start, end, line) => {
    if (nextMark < start) {
      MARKS.lastIndex = start;
      nextMark = MARKS.exec(text)?.index ?? text.length;
    }
    if (nextMark >= end) return NO_MARKS;
    const mark = text[nextMark];
    return mark === ':' || mark === '=' || mark === '：' ? 2 * (nextMark - start + 1) : lineMarks(line);
  };
  // keeps the lines above line `n` as they stand, once a line moved
  const keepLinesAbove = (n) => {
    let start = 0;
    for (let k = 0; k < n; k += 1) {
      kept.add(lines[k], start);
      start += lines[k].length + 1;
    }
  };
  const moved = [];
  let span = 0;
  let offset = 0;
  const holdsOwn = (part) =>
    hasPassword && part.includes(secrets.password) ? PASSWORD_LABEL : hasSeed && holdsSeed(part, secrets.seed) ? TOTP_LABEL : null;
  // Whether a shape starts or goes on in the line `n` (which starts at `start`).
  const shapeIn = (n, start) => {
    let at = span;
    while (at < spans.length && spans[at].end <= start) at += 1;
    return at < spans.length && spans[at].start < start + lines[n].length;
  };
  // Where a line moved from between two blank ones, one blank line is kept of the two.
  let afterMove = false;
  // the question the line before asked, if any
  let question = null;
  // the moved value that carries the lines under its line, if any
  let carrier = null;
  // `line` kept, standing at `start` in the text (-1 for the part of a line)
  const keep = (line, start) => {
    if (kept === null) return;
    if (kept.add(line, start, afterMove)) afterMove = false;
  };
  const move = (n, entry, carries = false) => {
    if (kept === null) {
      kept = new KeptLines(text);
      keepLinesAbove(n);
    }
    moved.push(entry);
    afterMove = true;
    carrier = carries ? entry : null;
  };
  // A line of the item's own password or seed moves under its own label, else under
  // the secret's name; a label that names a secret carries the lines under it.
  const moveOwn = (n, line, own, ownSecret) => {
    // the label names the line only when the secret stands whole after it
    // ("Tiger:Lily42x" of the password "Tiger:Lily42x" has no label)
    const named = own !== null && holdsOwn(line.slice(0, own.end)) === null && holdsOwn(line.slice(own.valueStart)) !== null;
    const value = (named ? line.slice(own.valueStart) : line).trim();
    move(n, { label: named ? own.label : ownSecret, value, head: value, kind: null }, named && secretName(own.label));
  };
  for (let n = 0; n < lines.length; n += 1) {
    const line = lines[n];
    const lineStart = offset;
    const lineEnd = offset + line.length;
    offset = lineEnd + 1;
    const marks = hasPairs || hasDigits ? marksFrom(lineStart, lineEnd, line) : NO_MARKS;
    const own = marks >= 2 ? lineLabel(line, (marks >> 1) - 1) : null;
    // a line of no separator and a digit may name a secret and its code ("PIN 4821")
    // (or of no separator but the colon of an address: "https://… PIN 4821")
    const bare =
      (marks === 1 || (marks >= 2 && own === null)) && (lastWordMayHoldDigit(text, lineStart, lineEnd) || leadMayHoldDigit(text, lineStart, lineEnd))
        ? bareSecretPair(line)
        : null;
    if (carrier !== null) {
      // a line under a secret's line goes with it while it starts no label and names
      // no secret of its own
      if (own === null && bare === null && !isBlankLine(line) && !shapeIn(n, lineStart)) {
        carrier.value += `\n${line.trim()}`;
        continue;
      }
      carrier = null;
    }
    const table = hasTable && line.trimStart()[0] === '|' ? secretTableAt(lines, n) : null;
    if (table !== null) {
      const value = lines.slice(n, table.last + 1).map((part) => part.trim()).join('\n');
      move(n, { label: table.label, value, head: '', kind: null });
      for (let k = n + 1; k <= table.last; k += 1) offset += lines[k].length + 1;
      n = table.last;
      continue;
    }
    while (span < spans.length && spans[span].end <= lineStart) span += 1;
    const shape = span < spans.length && spans[span].start < lineEnd ? spans[span] : null;
    // The answer under a question ("Q: Name of first school?" / "A: Hillcrest") is a
    // security question's: it moves, under the question.
    const asked = question;
    question = own !== null && QUESTION_LABELS.has(own.label.toLowerCase()) ? askedIn(line.slice(own.valueStart)) : null;
    if (asked !== null && shape === null && own !== null && ANSWER_LABELS.has(own.label.toLowerCase())) {
      const answer = line.slice(own.valueStart).trim();
      if (answer !== '') {
        move(n, { label: asked, value: answer, head: answer, kind: null });
        continue;
      }
    }
    if (shape !== null) {
      // A shape moves its line, and every line up to its end (a key's block).
      let last = n;
      let end = lineEnd;
      while (end < shape.end && last + 1 < lines.length) {
        last += 1;
        end += 1 + lines[last].length;
      }
      const named = own !== null && own.end <= shape.start - lineStart;
      const whole = last === n ? line : lines.slice(n, last + 1).join('\n');
      const value = (named ? whole.slice(own.valueStart) : whole).trim();
      move(n, { label: named ? own.label : SHAPE_LABELS[shape.kind], value, head: value, kind: shape.kind, shape: text.slice(shape.start, shape.end) });
      offset = end + 1;
      n = last;
      continue;
    }
    // A line that asks a question and answers it later on ("Q: maiden name A:
    // Kowalski") moves whole, under its question's label.
    if (own !== null && questionRole(own.label) === ASKS && ANSWER_LATER.test(line.slice(own.valueStart))) {
      move(n, { label: own.label, value: line.trim(), head: line.trim(), kind: null }, true);
      continue;
    }
    // a heading of security questions alone on its line takes the lines under it, as a
    // secret's label does
    const heading =
      own !== null && QUESTIONS_HEADING.test(own.label) && line.slice(own.valueStart).trim() === ''
        ? { start: 0, label: own.label, valueStart: own.valueStart }
        : null;
    const pair =
      marks >= 2
        ? (secretPair(line, own) ?? heading)
        : bare === null && line.length <= MAX_PAIR_LABEL + 2 && n + 1 < lines.length && !lastWordHoldsDigit(text, lineStart, lineEnd)
          ? nameAlone(line)
          : null;
    const before = pair === null ? line : line.slice(0, pair.start).trimEnd();
    let ownSecret = hasPassword || hasSeed ? holdsOwn(before) : null;
    // the item's own secret that a later pair's label would cut ("same as the bank:
    // Sx9PWd: vs8" of the password "Sx9PWd: vs8") moves with its line, whole
    if (ownSecret === null && pair !== null && (hasPassword || hasSeed) && holdsOwn(line.slice(pair.valueStart)) === null) {
      ownSecret = holdsOwn(line);
    }
    if (ownSecret !== null) {
      moveOwn(n, line, own, ownSecret);
      continue;
    }
    if (pair === null) {
      // the line moves as it is written: no separator parts its name from its value,
      // or a label that names no secret stands before them
      const written =
        bare ?? (own !== null && valueMayHoldBarePair(text, lineStart + own.valueStart, lineEnd) ? bareSecretPair(line.slice(own.valueStart)) : null);
      if (written === null) keep(line, lineStart);
      else move(n, { label: written.label, value: line.trim(), head: line.trim(), kind: null }, true);
      continue;
    }
    // A question answered later on its line ("Security question: first teacher?
    // Answer: …") moves whole: the answer is the secret, the question its name.
    if (pair.start > 0 && askedIn(line.slice(own === null ? 0 : own.valueStart, pair.start)) !== null) {
      move(n, { label: own === null ? pair.label : own.label, value: line.trim(), head: line.trim(), kind: null }, true);
      continue;
    }
    let value = line.slice(pair.valueStart).trim();
    if (value === '') {
      // A secret's label alone on its line: its value is on the lines under it (see
      // above). A label of no value stays.
      let first = n + 1;
      let last = n;
      // whether a line taken names its own value ("Visa: 1234" under "PINs:")
      let labelled = false;
      if (before === '') {
        let start = offset;
        // one blank line right under the label
        if (first + 1 < lines.length && isBlankLine(lines[first]) && !isBlankLine(lines[first + 1])) {
          start += lines[first].length + 1;
          first += 1;
        }
        for (let k = first; k < lines.length && !isBlankLine(lines[k]) && !shapeIn(k, start); k += 1) {
          const label = lineLabel(lines[k]);
          if (label !== null && isOpenName(label.label)) break;
          labelled ||= label !== null;
          last = k;
          start += lines[k].length + 1;
        }
      }
      if (last === n) {
        // a label of no value stays, unless it is the item's own secret ("…: pass:")
        const ownInLine = holdsOwn(line);
        if (ownInLine !== null) moveOwn(n, line, own, ownInLine);
        else keep(line, lineStart);
        continue;
      }
      value = lines.slice(first, last + 1).map((part) => part.trim()).join('\n');
      move(n, { label: pair.label, value, head: labelled ? '' : value, kind: null });
      for (let k = n + 1; k <= last; k += 1) offset += lines[k].length + 1;
      n = last;
    } else {
      move(n, { label: pair.label, value, head: value, kind: null }, true);
    }
    if (before !== '') keep(before, -1);
  }
  if (kept === null) return null;
  return { kept: kept.text(), moved };
}

// The lines a note keeps, gathered as it is read: a run of its lines kept as they
// stand is one slice of its text, so a note that keeps most of its lines is not cut
// and joined again line by line. The blank lines at the ends are left out, and where
// a line moved from between two blank ones, one blank line is kept of the two.
class KeptLines {
  constructor(text) {
    this.source = text;
    this.parts = [];
    // the run of whole lines [runStart, runEnd) of the text, not yet a part
    this.runStart = -1;
    this.runEnd = -1;
    // whether a line that is not blank was kept, and the blank lines kept after the
    // last of them ([start, end] pairs), which an end of the note drops
    this.filled = false;
    this.blanks = [];
  }

  // Keeps `line`, which stands at `start` in the text (-1 for a part of a line);
  // `afterMove` when a line moved since the last line that is not blank: a blank
  // line right after another (or at the top) is then left out. Whether the line is
  // not blank.
  add(line, start, afterMove = false) {
    if (isBlankLine(line)) {
      if (this.filled && !(afterMove && this.blanks.length > 0)) this.blanks.push(start, start + line.length);
      return false;
    }
    for (let k = 0; k < this.blanks.length; k += 2) this.addRun(this.blanks[k], this.blanks[k + 1]);
    this.blanks.length = 0;
    this.filled = true;
    if (start >= 0) {
      this.addRun(start, start + line.length);
    } else {
      this.endRun();
      this.parts.push(line);
    }
    return true;
  }

  addRun(start, end) {
    if (this.runStart >= 0 && start === this.runEnd + 1) {
      this.runEnd = end;
      return;
    }
    this.endRun();
    this.runStart = start;
    this.runEnd = end;
  }

  endRun() {
    if (this.runStart < 0) return;
    this.parts.push(this.source.slice(this.runStart, this.runEnd));
    this.runStart = -1;
  }

  text() {
    this.endRun();
    return this.parts.join('\n');
  }
}
