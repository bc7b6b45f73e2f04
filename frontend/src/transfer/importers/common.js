// Helpers shared by every importer. Plain functions, no React, no DOM: the
// importers run on untrusted file contents, so everything here accepts any value
// and never throws.

import { spellings } from './columns.js';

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

// `fn` of one text (a label, a key, a list of labels as JSON), computed once per
// different text: labels and keys repeat from entry to entry.
export function remembering(fn) {
  const seen = new Map();
  return (text) => {
    if (!seen.has(text)) seen.set(text, fn(text));
    return seen.get(text);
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

// Labels of fields that hold secrets, found anywhere in the lower-cased label: a
// password, the answer to a security question, a PIN, a secret, a card's security
// code, a one-time password's seed or a second factor's recovery codes. A "PIN" of
// Cyrillic letters counts as a word of its own, not within one.
const SECRET_ENGLISH =
  /pass|secret|pi\u0307?n\b|(?<![а-яё])пин(?![а-яё])|cvv|cvc|security ?code|token|private ?key|seed|answer|[th]otp|\botp|2fa|mfa\b|one.?time|authenticator|(recovery|backup) ?codes?/;
// The same words in other languages, a line a language; each is written as
// `spellings` reads it.
const SECRET_WORDS = [
  'kennwort', 'antwort', 'geheim', 'prüf(ziffer|nummer|zahl|code)', 'sicherheits(code|nummer)', // German
  '\\bmdp\\b', 'réponse', 'secrète', 'cryptogramme', 'code de sécurité', // French
  'contraseña', 'clave', 'respuesta', 'código de seguridad', // Spanish
  'contrasenya', 'codi de seguretat', // Catalan
  'senha', 'resposta', 'segredo', 'código de segurança', // Portuguese
  'risposta', 'segreto', 'codice di sicurezza', // Italian
  'wachtwoord', 'antwoord', 'beveiligingscode', // Dutch
  'hasło', 'odpowiedź', 'sekret', 'kod bezpieczeństwa', // Polish
  'lösenord', '\\bsvar', 'säkerhetssvar', 'hemlig', 'säkerhetskod', // Swedish
  'adgangskode', 'kodeord', 'sikkerhedssvar', 'hemmelig', 'sikkerhedskode', // Danish
  'sikkerhetssvar', 'sikkerhetskode', // Norwegian
  'salasana', 'vastaus', 'salainen', 'turvakoodi', // Finnish
  'parool', 'vastus', 'salajane', 'turvakood', // Estonian
  'parol', 'atbilde', 'slepen', 'drošības kods', // Latvian (and Romanian, Italian, Turkish)
  'slapt', 'atsakymas', 'saugos kodas', // Lithuanian
  'heslo', 'odpověď', 'tajn', 'tajemstv', 'bezpečnostní kód', 'bezpečnostný kód', // Czech, Slovak
  'geslo', 'skrivnost', 'varnostna koda', // Slovenian
  'lozink', 'odgovor', 'sigurnosni kod', 'лозинк', 'одговор', 'тајн', 'безбедносни код', // Croatian, Serbian
  'jelszó', 'válasz', 'titok', 'titkos', 'biztonsági kód', // Hungarian
  'răspuns', 'cod de securitate', // Romanian
  'κωδικός', 'συνθηματικό', 'απάντηση', 'μυστικ', // Greek
  'парол', 'ответ', 'секрет', 'тайн', 'код безопасности', // Russian (and Ukrainian, Bulgarian)
  'відповід', 'таємн', 'код безпеки', // Ukrainian
  'отговор', 'код за сигурност', // Bulgarian
  'şifre', 'cevap', 'yanıt', 'gizli', 'güvenlik kodu', // Turkish
  '密码', '口令', '答案', '秘密', '机密', '安全码', // Chinese (simplified)
  '密碼', '機密', '安全碼', // Chinese (traditional)
  'パスワード', '暗証', '答え', '回答', 'シークレット', 'セキュリティコード', // Japanese
  '비밀', '암호', '답변', '보안 코드', // Korean
  'mật khẩu', 'câu trả lời', 'bí mật', 'mã bảo mật', // Vietnamese
  'kata sandi', 'jawaban', 'rahasia', 'kode keamanan', // Indonesian
  'كلمة المرور', 'كلمة السر', 'إجابة', 'رمز الأمان', // Arabic
  'סיסמ', 'תשובה', 'קוד אבטחה', // Hebrew
  'पासवर्ड', 'उत्तर', 'गुप्त', 'सुरक्षा कोड', // Hindi
];
const SECRET_LABEL = new RegExp(`${SECRET_ENGLISH.source}|${SECRET_WORDS.map(spellings).join('|')}`);

export function isSecretLabel(label) {
  return SECRET_LABEL.test(toText(label).toLowerCase());
}

// Card numbers and identity numbers: kept out of sight like passwords. Tested on the
// label's letters only, so "cardNumber", "Card number" and "card_number" all match:
// once on all its letters, once on a to z alone (an English label that adds a word
// of another script). "Number" alone is a card's number in the layouts that write
// one.
const SENSITIVE_NUMBER_ENGLISH =
  /^(cc|card|creditcard|debitcard)(num|number|no)$|^ssn$|^socialsecuritynumber$|^passport(num|number|no)$|^(drivers)?licen[cs]e(num|number|no)$|^(national|tax)?idnumber$|^number$|^code$|^(bank)?account(num|number|no)$|^iban$/;
// The same in other languages, a line a language, as `spellings` reads them: a
// number alone, then a card's number ("nº" and "n" stand for the word number).
const SENSITIVE_NUMBER_WORDS = [
  'nummer', '(kredit|debit|bank|ec|giro)?karten?(nummer|nr)', // German
  'numéro', '(numéro|nº|no|n)(de|dela)?carte(bancaire|decrédit|dedébit)?', // French
  'número', '(número|nº|no|n)(de|dela)?tarjeta(decrédito|dedébito)?', // Spanish
  '(número|nº|n)(de|dela)?targeta(decrèdit)?', // Catalan
  '(número|nº|no|n)(do|de|da)?cartão(decrédito|dedébito)?', // Portuguese
  '(número|n)(di|della)?carta(dicredito|didebito)?', // Italian
  '(credit|krediet|debit|bank)?(kaart|card)nummer', // Dutch
  'numer', '(numer|nr)karty(kredytowej|debetowej|płatniczej)?', // Polish
  '(kredit|bank|betal)?kort(nummer|nr)', // Swedish, Danish, Norwegian
  '(luotto|pankki|maksu)?kort(in|ti)numero', // Finnish
  'kaardinumber', // Estonian
  'kartesnumurs', // Latvian
  'kortelėsnumeris', // Lithuanian
  'číslo', 'číslo(platební|kreditní|platobnej|kreditnej)?karty', // Czech, Slovak
  'številkakartice', // Slovenian
  'broj', 'brojkartice', 'број', 'бројкартице', // Croatian, Serbian
  'szám', '(bank|hitel)?kártyaszám', // Hungarian
  'număr', 'număr(ul)?(de)?card(ului)?', // Romanian
  'αριθμός', 'αριθμόςκάρτας', // Greek
  'номер', 'номер(банковской|кредитной)?карты', // Russian
  'номеркартки', 'номеркарти', // Ukrainian
  'номернакарта(та)?', // Bulgarian
  'numara', '(kredi|banka)?kartı?(numarası|no)', // Turkish
  '号码', '(银行|信用|借记)?卡号(码)?', // Chinese (simplified)
  '號碼', '(銀行|信用|簽帳)?卡號(碼)?', // Chinese (traditional)
  '番号', '(クレジット)?カード番号', // Japanese
  '번호', '(신용)?카드번호', // Korean
  'sốthẻ', // Vietnamese
  'nomor', 'nomorkartu', // Indonesian
  'رقمالبطاقة', // Arabic
  'מספרכרטיס', // Hebrew
  'कार्डनंबर', // Hindi
];
const SENSITIVE_NUMBER = new RegExp(
  `${SENSITIVE_NUMBER_ENGLISH.source}|^(?:${SENSITIVE_NUMBER_WORDS.map(spellings).join('|')})$`,
);

export function isSensitiveNumberLabel(label) {
  const lower = toText(label).toLowerCase();
  return (
    SENSITIVE_NUMBER.test(lower.replace(/[^\p{L}\p{M}]/gu, '')) || SENSITIVE_NUMBER.test(lower.replace(/[^a-z]/g, ''))
  );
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
// a later value replaces an earlier one, notes add up. False for a custom field,
// which the caller adds: a TOTP value that does not read is one too.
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
    case 'totp': {
      // One that does not read is a field of its own (hidden: it may be a seed).
      const totp = normalizeTotp(cell);
      if (totp === '') return false;
      draft.totp = totp;
      return true;
    }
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

// Whether a field's name says its value is to be kept out of sight: a secret or a
// sensitive number.
export function namesSecret(label) {
  return isSecretLabel(label) || isSensitiveNumberLabel(label);
}

// A custom field from a column or a label the file names: hidden when the file marks
// it so (`hidden`), or the name reads as a secret or a sensitive number; an unnamed
// one (its meaning unknown) always.
export function namedField(label, value, hidden = false) {
  const name = toText(label).trim();
  if (name === '') return { label: 'Field', value, hidden: true };
  return { label: name, value, hidden: hidden || namesSecret(label) };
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
