// The rule a note's lines follow, whichever reader wrote the note: a line that gives
// a secret away moves whole to a hidden field, every other line stays as written.

import { readsAsLabel } from './labelLines.js';
import { isSecretLabel, namesSecret, rememberingUpTo, toText } from './names.js';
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
const BLANKS = /[\s\u00a0\u3000]+/;
const HAS_DIGIT = /\p{N}/u;

const isSeparator = (ch) => ch === ':' || ch === '：' || ch === '=';
// Whether the separator at `at` joins a label to its value: not the colon of "://"
// (nor of an address cut short, ":/").
const separates = (line, at) => isSeparator(line[at]) && !(line[at] === ':' && line[at + 1] === '/');
const isBlank = (ch) => ch === ' ' || ch === '\t' || ch === '\u00a0' || ch === '\u3000';
// What may stand before a pair's label on a line: a blank, or a mark that ends the
// pair before it ("Server=db;Password=…").
const opensPair = (ch) => isBlank(ch) || ch === ';' || ch === ',' || ch === '&' || ch === '|';

// How many label answers are remembered at most: labels repeat from note to note.
const REMEMBERED = 10_000;
const secretName = rememberingUpTo(REMEMBERED, namesSecret);
const labelName = rememberingUpTo(REMEMBERED, readsAsLabel);
const bareSecretName = rememberingUpTo(REMEMBERED, isSecretLabel);

// The index of the line's first separator of a label from its value (":", "：" or
// "=", not the colon of "://"), or -1.
function firstSeparator(line) {
  const end = Math.min(line.length, MAX_HEAD);
  for (let i = 0; i < end; i += 1) {
    if (separates(line, i)) return i;
  }
  return -1;
}

// The label a line starts and where its value begins, or null: the text before the
// line's first separator, when it reads as a label (see `readsAsLabel`) and is no
// part of an address.
function lineLabel(line) {
  const at = firstSeparator(line);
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
  for (let i = from; i < line.length; i += 1) {
    if (!separates(line, i)) continue;
    let wordEnd = i;
    let words = 0;
    while (words < MAX_PAIR_WORDS && wordEnd > from && i - wordEnd < MAX_PAIR_LABEL) {
      let wordStart = wordEnd;
      while (wordStart > from && !opensPair(line[wordStart - 1]) && !isSeparator(line[wordStart - 1])) wordStart -= 1;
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
  }
  return null;
}

// A line of a secret's name and its value with no separator between them ("PIN 4821",
// "Digicode parking 1984A") or a dash ("PIN - 5173", "Kennwort – Gelb!Baum7"), as { label, value }, or null (the caller moves the whole
// line under the label): a few words (see
// `secretPair`) that name a secret (not a number's name alone: "Code 3", "Number
// 12" as often name a place or a count), then one last word that holds a digit, as a
// code does and a sentence's last word seldom does. A line with a separator is read by its
// separator instead.
// The labels of a question and of its answer on the line under it.
const QUESTION_LABELS = new Set(['q', 'question', 'frage', 'pregunta', 'domanda', 'vraag', 'pytanie', 'fråga', 'spørsmål', 'kysymys', 'otázka', 'вопрос', 'питання', 'soru', '问题', '問題', '질문']);
const ANSWER_LABELS = new Set(['a', 'answer', 'antwort', 'réponse', 'reponse', 'respuesta', 'risposta', 'resposta', 'antwoord', 'odpowiedź', 'svar', 'vastaus', 'odpověď', 'ответ', 'відповідь', 'cevap', '答案', '回答', '답변']);
// A question's text without its blanks when it asks one (ends in "?"), else null.
const askedIn = (text) => {
  const asked = text.trim();
  return asked.endsWith('?') || asked.endsWith('？') ? asked : null;
};

const DASHES = new Set(['-', '–', '—']);
const TRAILING_DASH = /\s+[-–—]$/;
function bareSecretPair(line) {
  const text = line.trim();
  if (text.length > MAX_PAIR_LABEL * 2 || !HAS_DIGIT.test(text)) return null;
  for (let i = 0; i < text.length; i += 1) if (isSeparator(text[i])) return null;
  const words = text.split(BLANKS);
  // a dash between the name and its value is no part of either ("PIN - 5173")
  const dashed = words.length >= 3 && DASHES.has(words[words.length - 2]);
  if (words.length < 2 || words.length > MAX_PAIR_WORDS + 1 + (dashed ? 1 : 0)) return null;
  const value = words[words.length - 1];
  if (!HAS_DIGIT.test(value)) return null;
  const labelWords = words.slice(0, dashed ? -2 : -1);
  if (!labelWords.every((word) => PAIR_WORD.test(word) && !HAS_DIGIT.test(word))) return null;
  const label = text.slice(0, text.length - value.length).trimEnd().replace(TRAILING_DASH, '');
  return bareSecretName(label) ? { label, value } : null;
}

// A text as a seed is looked for in it: blanks, dashes and case aside ("jbsw y3dp …").
export const foldedSeed = (text) => text.replace(BLANKS_AND_DASHES, '').toUpperCase();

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


// A note's lines sorted by the rule: `kept` the note without the lines that move,
// `moved` those lines as { label, value, kind, shape } (`kind` and `shape` the kind
// and text of the shape that moved a line, else null and absent), in the order they
// stood. A line moves when its
// label names a secret (a label before ":", "：" or "="; a pair later on the line
// whose label names one moves from its label on, the text before it stays; a secret's
// name and a code with a blank between them, see `bareSecretPair`), when it
// holds a secret's shape (a card number with its expiry and code, an otpauth URI with
// blanks in its name or not, a private key, whose block of lines moves as one), or
// the item's password or TOTP seed (`secrets`, see `itemSecrets`). A secret label
// alone on its line takes the lines without a label after it, up to a blank line. The
// note comes back as it was when no line moves.
export function sortNoteLines(text, secrets) {
  if (typeof text !== 'string' || text === '') return { kept: text, moved: [] };
  const spans = findSecretShapes(text);
  const hasPassword = secrets.password !== '' && text.includes(secrets.password);
  const hasSeed = secrets.seed !== '' && foldedSeed(text).includes(secrets.seed);
  const hasPairs = text.includes(':') || text.includes('=') || text.includes('：');
  const hasDigits = HAS_DIGIT.test(text);
  if (spans.length === 0 && !hasPassword && !hasSeed && !hasPairs && !hasDigits) return { kept: text, moved: [] };
  const lines = text.split('\n');
  const kept = [];
  const moved = [];
  let span = 0;
  let offset = 0;
  const holdsOwn = (part) =>
    hasPassword && part.includes(secrets.password) ? PASSWORD_LABEL : hasSeed && foldedSeed(part).includes(secrets.seed) ? TOTP_LABEL : null;
  // Where a line moved from between two blank ones, one blank line is kept of the two.
  let afterMove = false;
  // the question the line before asked, if any
  let question = null;
  const keep = (line) => {
    const blank = line.trim() === '';
    if (blank && afterMove && (kept.length === 0 || kept[kept.length - 1].trim() === '')) return;
    if (!blank) afterMove = false;
    kept.push(line);
  };
  const move = (entry) => {
    moved.push(entry);
    afterMove = true;
  };
  for (let n = 0; n < lines.length; n += 1) {
    const line = lines[n];
    const lineStart = offset;
    const lineEnd = offset + line.length;
    offset = lineEnd + 1;
    while (span < spans.length && spans[span].end <= lineStart) span += 1;
    const shape = span < spans.length && spans[span].start < lineEnd ? spans[span] : null;
    const own = hasPairs ? lineLabel(line) : null;
    // The answer under a question ("Q: Name of first school?" / "A: Hillcrest") is a
    // security question's: it moves, under the question.
    const asked = question;
    question = own !== null && QUESTION_LABELS.has(own.label.toLowerCase()) ? askedIn(line.slice(own.valueStart)) : null;
    if (asked !== null && shape === null && own !== null && ANSWER_LABELS.has(own.label.toLowerCase())) {
      const answer = line.slice(own.valueStart).trim();
      if (answer !== '') {
        move({ label: asked, value: answer, kind: null });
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
      move({ label: named ? own.label : SHAPE_LABELS[shape.kind], value, kind: shape.kind, shape: text.slice(shape.start, shape.end) });
      offset = end + 1;
      n = last;
      continue;
    }
    const pair = hasPairs ? secretPair(line, own) : null;
    const before = pair === null ? line : line.slice(0, pair.start).trimEnd();
    // A line of the item's own password or seed moves under its own label, else under
    // the secret's name.
    const moveOwn = (ownSecret) => {
      const named = own !== null && holdsOwn(line.slice(0, own.end)) === null;
      move({ label: named ? own.label : ownSecret, value: (named ? line.slice(own.valueStart) : line).trim(), kind: null });
    };
    const ownSecret = holdsOwn(before);
    if (ownSecret !== null) {
      moveOwn(ownSecret);
      continue;
    }
    if (pair === null) {
      const bare = own === null && hasDigits ? bareSecretPair(line) : null;
      // the line moves as it is written: no separator parts its name from its value
      if (bare !== null) move({ label: bare.label, value: line.trim(), kind: null });
      else keep(line);
      continue;
    }
    let value = line.slice(pair.valueStart).trim();
    if (value === '') {
      // A secret's label alone on its line: its value is on the lines below it, up to
      // a blank line or a label. A label of no value stays.
      let last = n;
      if (before === '') {
        while (last + 1 < lines.length && lines[last + 1].trim() !== '' && lineLabel(lines[last + 1]) === null) last += 1;
      }
      if (last === n) {
        // a label of no value stays, unless it is the item's own secret ("…: pass:")
        const ownInLine = holdsOwn(line);
        if (ownInLine !== null) moveOwn(ownInLine);
        else keep(line);
        continue;
      }
      value = lines.slice(n + 1, last + 1).map((part) => part.trim()).join('\n');
      for (let k = n + 1; k <= last; k += 1) offset += lines[k].length + 1;
      n = last;
    }
    move({ label: pair.label, value, kind: null });
    if (before !== '') keep(before);
  }
  if (moved.length === 0) return { kept: text, moved };
  while (kept.length > 0 && kept[0].trim() === '') kept.shift();
  while (kept.length > 0 && kept[kept.length - 1].trim() === '') kept.pop();
  return { kept: kept.join('\n'), moved };
}
