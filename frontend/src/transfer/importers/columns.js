// Which column (or JSON key) of an unknown layout holds what: one ordered table of
// patterns, tested against the trimmed, lower-cased name. Each rule has its English
// names and the same names in other languages, which are matched whole.

import {
  GROUP_WORDS,
  NAME_WORDS,
  NOTES_WORDS,
  PASSWORD_WORDS,
  URL_WORDS,
  USERNAME_WORDS,
  lazily,
  rememberingUpTo,
  spellings,
} from './names.js';

export { spellings } from './names.js';

// The English pattern, or one of `words` whole.
function withWords(english, words) {
  return new RegExp(`${english.source}|^(?:${words.map(spellings).join('|')})$`, english.flags);
}

// A time the writer kept of an entry: an event (created, modified, changed, updated,
// used, accessed), after "time", "date", "last" or the thing it happened to, and
// before "time", "date", "at" or "on". "Used" and "access" alone name no time.
const TIMESTAMP = String.raw`(?:time|date)?[\s_]?(?:(?:last|password|record|entry|item)[\s_]?)*(?:created|creation|modified|modification|changed|updated|(?<=last[\s_]?|time[\s_]?|date[\s_]?)(?:used|access(?:ed)?))(?:[\s_]?(?:time|date|at|on))?`;

export const COLUMN_RULES = Object.freeze([
  ['password', /^(login[\s_]?)?(password|passphrase)$|^pass$|^pwd?$|^passwd$|^secret$/i, PASSWORD_WORDS],
  // A one-time password's seed, code, key or URI; never a name of what goes with it
  // (its title, issuer, account, digits, period, algorithm, kind or on/off switch).
  [
    'totp',
    /^(?!.*(?:title|label|name|issuer|account|digit|period|interval|algo|counter|type|kind|user|mail|enabled))(?:.*(?:totp|otpauth|2fa|one[\s-]?time|authenticator|two[\s-]?factor)|otp([\s_]?(secret([\s_]?key)?|auth([\s_]?ur[il])?|ur[il]|key|code|seed))?$|mfa([\s_]?(secret|seed|key|code))?$)/i,
  ],
  [
    'username',
    /^(login[\s_]?)?user([\s_]?(name|id))?$|^login$|^account$|^member$|^e[\s-]?mail$|^email$|^sign[\s-]?in$/i,
    USERNAME_WORDS,
  ],
  [
    'url',
    /^(login[\s_]?)?ur[il]s?$|^web[\s_]?site([\s_]?address)?$|^website$|^web[\s_]?address$|^site$|^host(name)?$|^link$|^domain$/i,
    URL_WORDS,
  ],
  ['name', /^(item|display|account|entry|login)?[\s_]?(name|label|title)$|^title$|^name$|^label$/i, NAME_WORDS],
  ['notes', /^notes?$|^extra$|^comments?$|^memo$|^description$|^remarks?$|^secure[\s_]?note$/i, NOTES_WORDS],
  ['group', /^folder$|^group(ing)?$|^category$|^collection$|^vault$|^path$|^tags?$/i, GROUP_WORDS],
  ['favorite', /^fav(ou?rite)?$|^starred?$|^star$/i],
  // The entry's kind ("login", "card", "Wi-Fi"): a shown field of its own.
  ['type', /^(type|kind)$/i],
  // The writer's own bookkeeping, which means nothing in the vault: ids, icons, the
  // entry's revision, its times (created, modified, last used, password changed, in
  // any order: "timeCreated", "password modified time", "date last used"), and a
  // browser's notes on the form a login was saved from. A site's realm (the name its
  // log-in prompt gives) is no bookkeeping: it is a field.
  [
    'ignore',
    new RegExp(
      `^(?:guid|uuid|id|icon|reprompt|form[\\s_]?action[\\s_]?origin|match[\\s_]?url|android[\\s_]?app|revision|archived|${TIMESTAMP})$`,
      'i',
    ),
  ],
].map(([target, english, words]) => {
  // a rule's words are compiled into its pattern the first time it is tested
  const pattern = words ? lazily(() => withWords(english, words)) : () => english;
  return Object.freeze({
    target,
    get pattern() {
      return pattern();
    },
  });
}));

// A column name as the rules read it: trimmed and lower-cased.
export const foldName = (name) => String(name).trim().toLowerCase();

// No column's name is longer than a security question's.
const MAX_COLUMN_NAME = 200;

// Whether a cell is short enough to name a column, blanks around it and all: a value
// longer than that is not folded to be asked.
export const mayNameColumn = (cell) => String(cell).length <= 2 * MAX_COLUMN_NAME;

// The target of the first rule that matches a name, or null when none does.
export function columnTarget(raw) {
  // a longer text is a value, never a column's name: it is not run past the patterns
  if (!mayNameColumn(raw)) return null;
  const name = foldName(raw);
  if (name.length > MAX_COLUMN_NAME) return null;
  const rule = COLUMN_RULES.find((r) => r.pattern.test(name));
  return rule ? rule.target : null;
}

// The first rule that matches decides; a target other than `ignore` goes to the first
// name that claims it, and a later claimant becomes a custom field.
export function mapColumns(names) {
  const taken = new Set();
  // a header may name one column many times ("E-mail", "E-mail", …)
  const targetOf = rememberingUpTo(Infinity, columnTarget);
  return names.map((raw) => {
    const target = targetOf(raw);
    if (target === null) return 'field';
    if (target === 'ignore') return 'ignore';
    if (taken.has(target)) return 'field';
    taken.add(target);
    return target;
  });
}

// The column whose cells hold "label: value" lines, one custom field each.
export const FIELDS_COLUMN = 'fields';

// The distinct known columns that a row of cells names: the targets of the rules its
// cells match (`ignore` included) and the fields column.
// A row's cells repeat (blank ones, "yes", a value in every column): each different
// text is matched once.
export function namedColumns(cells) {
  const named = new Set();
  const seen = new Set();
  for (const cell of cells) {
    if (!mayNameColumn(cell)) continue;
    const name = foldName(cell);
    if (seen.has(name)) continue;
    seen.add(name);
    const target = name === FIELDS_COLUMN ? FIELDS_COLUMN : columnTarget(name);
    if (target !== null) named.add(target);
  }
  return named;
}

// What a cell holds when it is a value rather than the name of a column: an address
// ("://", or a host name with a dotted domain), an e-mail address, an IP address, a
// number (digits with separators: amounts, dates, times, PINs), a character that
// passwords use and column names do not, a line break, a sentence or a long text.
// Column names are a few short words: "Login Name", "login_uri", "!group_id", "2fa",
// "username2", "Favourite?".
const VALUE_SHAPES = [
  /:\/\//,
  /@/,
  /(^|[^\w.])[a-z0-9-]+(\.[a-z0-9-]+)*\.[a-z]{2,}(?![\w.])/i,
  /(^|[^\d.])\d{1,3}(\.\d{1,3}){3}(?![\d.])/,
  /^\[?[0-9a-f]{0,4}(:[0-9a-f]{0,4}){2,}(%\w+)?\]?$/i,
  /^[-+]?[\d\s.,:/]*\d[\d\s.,:/-]*$/,
  /[$%^*=~|\\{}<>;"`[\]]|.!|\?./,
  /[\r\n]/,
];
const MAX_NAME_WORDS = 4;
const MAX_NAME_LENGTH = 40;
const SENTENCE_END = /[.!?](\s|$)/;

export function readsAsValue(cell) {
  const text = String(cell).trim();
  if (text.length > MAX_NAME_LENGTH) return true;
  const words = text === '' ? 0 : text.split(/\s+/).length;
  if (words > MAX_NAME_WORDS || (words >= 3 && SENTENCE_END.test(text))) return true;
  return VALUE_SHAPES.some((shape) => shape.test(text));
}
