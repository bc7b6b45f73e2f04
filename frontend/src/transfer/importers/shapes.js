// The shapes of values that give a secret away whatever their field is called: otpauth
// and otpauth-migration addresses, private keys, age and WireGuard keys, card numbers.
// Plain functions over any value; none throws.

import { OTPAUTH_MIGRATION, lazily, spellings, toText } from './names.js';

// Where a value's shape gives a secret away whatever its field is called: one pattern
// finds the next otpauth or otpauth-migration URI (up to a blank, a quote or an angle
// bracket), first line of a private key block (PEM, OpenSSH, PGP, SSH2), first words
// of a PuTTY key file, age secret key, WireGuard `PrivateKey =` or `PresharedKey =`
// line, or digit (ASCII or full width), where a run of digit groups may hold a card
// number.
const SHAPES = new RegExp(
  [
    /otpauth(?:-migration)?:\/\/[^\s"'<>`]*/,
    /-----BEGIN [A-Z0-9 ]{0,40}?PRIVATE KEY(?: BLOCK)?-----/,
    /---- BEGIN SSH2 [A-Z0-9 ]{0,40}?PRIVATE KEY ----/,
    /PuTTY-User-Key-File-/,
    /AGE-SECRET-KEY-1[0-9A-Z]*/,
    /^[ \t]*(?:Private|Preshared)Key[ \t]*=/,
    /[0-9\uff10-\uff19]/,
  ]
    .map((pattern) => pattern.source)
    .join('|'),
  'gim',
);
// The shapes a text without a key's marks may hold (see `holdsKeyMark`): otpauth URIs
// and card numbers.
const ADDRESS_SHAPES = /otpauth(?:-migration)?:\/\/[^\s"'<>`]*|[0-9\uff10-\uff19]/gi;
// What a text needs for a key's shape: the first words of a key block, a PuTTY key
// file or an age key, found by the dash each holds (a search for a dash is much faster
// than one for any of their first letters; the word before the dash is read where it
// matters), or a WireGuard key line's "=". An otpauth URI needs "://".
const DASH_MARKS = /-(?:----BEGIN |--- BEGIN SSH2 |User-Key-File-|SECRET-KEY-1)/gi;
const PUTTY_WORD = /PuTTY/iy;
const AGE_WORD = /AGE/iy;
const KEY_LINE_MARK = /(?:private|preshared)key[ \t]*=/i;
// A digit (ASCII or full width), as a card number's are written.
const DIGITS = /[0-9\uff10-\uff19]/g;
const KEY_END = /-----END [A-Z0-9 ]{0,40}?PRIVATE KEY(?: BLOCK)?-----/iy;
const SSH2_KEY_END = /---- END SSH2 [A-Z0-9 ]{0,40}?PRIVATE KEY ----/iy;
const PUTTY_MAC = 'Private-MAC:';
const SECRET_PARAM = /secret=/i;
// An age key is "AGE-SECRET-KEY-1" and 58 more letters and digits; a shorter run is
// the words alone.
const MIN_AGE_KEY_LENGTH = 40;
const WORD_CHARACTER = /[\p{L}\p{N}_]/u;
// No shape is shorter than "otpauth://".
const MIN_SHAPE_LENGTH = 10;
export const NO_SPANS = Object.freeze([]);
const MIN_CARD_DIGITS = 13;
const MAX_CARD_DIGITS = 19;
const MIN_GROUP = 3;
const MAX_GROUP = 6;
// At most this many characters join two digit groups (" - ", two spaces).
const MAX_JOIN = 3;

const isAsciiDigit = (code) => code >= 48 && code <= 57;
const isWideDigit = (code) => code >= 0xff10 && code <= 0xff19;
const isDigit = (code) => isAsciiDigit(code) || isWideDigit(code);
const digitValue = (code) => (isWideDigit(code) ? code - 0xff10 : code - 48);
// The blanks that may stand between digit groups: a space, a tab, a no-break,
// figure, thin, narrow no-break or ideographic space...
const isGroupBlank = (code) =>
  code === 32 || code === 9 || code === 160 || code === 0x2007 || code === 0x2009 || code === 0x202f || code === 0x3000;
// ...and the marks, one between two groups: a dash (ASCII, Unicode or full width), a
// dot or a slash.
const isGroupMark = (code) =>
  code === 45 || code === 46 || code === 47 || code === 0x2010 || code === 0x2011 || code === 0x2013 || code === 0xff0d;
export const isAsciiLetter = (code) => (code >= 65 && code <= 90) || (code >= 97 && code <= 122);
// What joins the groups of a card's number as a sheet's cell writes it: one blank,
// no-break space or dash.
const isCellGroupBreak = (code) => code === 32 || code === 45 || code === 160;

// Whether a text (a sheet's cell) holds a card's digits as a card is written, whether
// they pass the Luhn check or not (a number mistyped or made up is still one): 13 to
// 19 digits in one group, or in groups of 3 to 6 (4-4-4-4, 4-6-5) joined by one
// blank or dash. One pass over each run of digit groups.
export function holdsCardDigits(text) {
  const n = text.length;
  let i = 0;
  while (i < n) {
    if (!isDigit(text.charCodeAt(i))) {
      i += 1;
      continue;
    }
    let digits = 0;
    let groups = 0;
    let grouped = true;
    for (;;) {
      const start = i;
      while (i < n && isDigit(text.charCodeAt(i))) i += 1;
      digits += i - start;
      groups += 1;
      if (i - start < MIN_GROUP || i - start > MAX_GROUP) grouped = false;
      if (i + 1 >= n || !isCellGroupBreak(text.charCodeAt(i)) || !isDigit(text.charCodeAt(i + 1))) break;
      i += 1;
    }
    if (digits >= MIN_CARD_DIGITS && digits <= MAX_CARD_DIGITS && (groups === 1 || grouped)) return true;
  }
  return false;
}
const isAsciiAlnum = (code) => isAsciiLetter(code) || isAsciiDigit(code);

// The end of the block that starts at `from` and ends with the line `end` matches at
// one of the places `marker` stands: the end of that line, or of the text when the
// block is cut short.
function blockEnd(text, from, marker, end) {
  for (let at = text.indexOf(marker, from); at >= 0; at = text.indexOf(marker, at + 1)) {
    end.lastIndex = at;
    if (end.test(text)) return end.lastIndex;
  }
  return text.length;
}

// The end of the line that holds `at`, line break left out.
function lineEnd(text, at) {
  const newline = text.indexOf('\n', at);
  const end = newline < 0 ? text.length : newline;
  return end > at && text[end - 1] === '\r' ? end - 1 : end;
}

// The end of a PuTTY key file that starts at `from`: the end of its "Private-MAC:"
// line, or of the text when the file is cut short.
function puttyEnd(text, from) {
  const mac = text.indexOf(PUTTY_MAC, from);
  return mac < 0 ? text.length : lineEnd(text, mac);
}

// The end of the blanks or the one mark (or both) that join the digit group ending at
// `at` to the next one, or -1 when no group follows so joined.
function joinEnd(text, at) {
  let end = at;
  let marks = 0;
  while (end - at < MAX_JOIN) {
    const code = text.charCodeAt(end);
    if (isGroupBlank(code)) end += 1;
    else if (isGroupMark(code) && marks === 0) {
      marks = 1;
      end += 1;
    } else break;
  }
  return end > at && isDigit(text.charCodeAt(end)) ? end : -1;
}

// The end of the digits from `at`.
function groupEnd(text, at) {
  let end = at;
  while (end < text.length && isDigit(text.charCodeAt(end))) end += 1;
  return end;
}

// The digit groups of the run that starts at `at`, each joined to the next (see
// `joinEnd`): a flat list of start and end indices.
function digitGroups(text, at) {
  const groups = [];
  let start = at;
  for (;;) {
    let end = start;
    while (end < text.length && isDigit(text.charCodeAt(end))) end += 1;
    groups.push(start, end);
    const next = joinEnd(text, end);
    if (next < 0) return groups;
    start = next;
  }
}

// Whether the digits of the groups `from` to `to` (indices into `groups`) pass the
// Luhn check.
function passesLuhn(text, groups, from, to) {
  let sum = 0;
  let double = false;
  for (let g = to; g >= from; g -= 2) {
    for (let i = groups[g + 1] - 1; i >= groups[g]; i -= 1) {
      let digit = digitValue(text.charCodeAt(i));
      if (double) digit = digit > 4 ? digit * 2 - 9 : digit * 2;
      sum += digit;
      double = !double;
    }
  }
  return sum % 10 === 0;
}

// Whether the four characters from `at` are an IBAN's first: two letters, two digits,
// and no letter or digit before them.
const opensIban = (text, at) =>
  (at === 0 || !isAsciiAlnum(text.charCodeAt(at - 1))) &&
  isAsciiLetter(text.charCodeAt(at)) &&
  isAsciiLetter(text.charCodeAt(at + 1)) &&
  isAsciiDigit(text.charCodeAt(at + 2)) &&
  isAsciiDigit(text.charCodeAt(at + 3));
// At most this many groups of four stand before the digits of an IBAN (its country
// and check digits, then letters of a bank's code: "GB29 NWBK 6016 …").
const MAX_IBAN_HEAD_GROUPS = 4;

// Whether the run of digits that starts at `start` goes on an IBAN: its first digits
// are the check digits after the country ("DE89 3704 …", "DE8937040044…"), or the
// groups of four before it on its line, one blank apart, open with them.
function continuesIban(text, start) {
  if (start >= 2 && opensIban(text, start - 2)) return true;
  let at = start;
  for (let groups = 0; groups < MAX_IBAN_HEAD_GROUPS; groups += 1) {
    if (at < 5 || !isGroupBlank(text.charCodeAt(at - 1))) return false;
    const groupStart = at - 5;
    for (let i = groupStart; i < at - 1; i += 1) if (!isAsciiAlnum(text.charCodeAt(i))) return false;
    if (opensIban(text, groupStart)) return true;
    if (groupStart > 0 && isAsciiAlnum(text.charCodeAt(groupStart - 1))) return false;
    at = groupStart;
  }
  return false;
}

// How far before a run of digits a word may say what the number is.
const CONTEXT_LENGTH = 48;
// Words that say a number is a card's (its first group) or something else: an IBAN,
// a phone's IMEI, an order, a parcel's tracking number, an invoice, a customer's or a
// reference number, a timestamp (the second group). Matched at the start of a word
// in the lower-cased text before the number, on its line.
const CARD_WORDS = [
  'card', 'credit', 'crédit', 'debit', 'débit', 'kredit', 'cc', 'visa', 'master ?card', 'amex', 'american express',
  'maestro', 'discover', 'diners', 'jcb', 'union ?pay', 'kart', 'cart(e|a|ão)', 'tarjeta', 'kaart', 'kort', 'карт',
  'κάρτα', '卡', 'カード', '카드',
];
const NOT_CARD_WORDS = [
  'iban', 'imei', 'meid', 'order', 'tracking', 'track', 'invoice', 'customer', 'client', 'reference', 'ref\\b',
  'time ?stamp', 'epoch', 'parcel', 'shipment', 'consignment', 'booking', 'isbn', 'ean\\b', 'gtin', 'upc\\b',
  'bestell', 'auftrag', 'sendung', 'paket', 'rechnung', 'kunden', 'referenz', 'zeitstempel', 'buchung', // German
  'commande', 'facture', 'suivi', 'colis', 'référence', 'horodat', 'réservation', // French
  'pedido', 'factura', 'cliente', 'seguimiento', 'envío', 'referencia', 'reserva', // Spanish
  'ordine', 'fattura', 'tracciamento', 'spedizione', 'riferimento', 'prenotazione', // Italian
  'encomenda', 'fatura', 'rastreamento', 'rastreio', 'referência', // Portuguese
  'bestelling', 'bestelnummer', 'factuur', 'klant', 'referentie', 'zending', 'boeking', // Dutch
  'zamówieni', 'faktur', 'klient', 'przesyłk', 'referencj', 'śledzeni', // Polish
  'beställning', 'kund', 'referens', 'försändelse', 'spårning', 'bokning', // Swedish
  'bestilling', 'ordre', 'faktura', 'kunde', 'forsendelse', 'sporing', 'referanse', 'sending', // Danish, Norwegian
  'tilaus', 'lasku', 'asiakas', 'viite', 'seuranta', 'lähetys', 'varaus', // Finnish
  'objednávk', 'zákazník', 'referenč', 'zásilk', 'zásielk', 'sledovací', // Czech, Slovak
  'заказ', 'накладн', 'клиент', 'трек', 'отслежив', 'посылк', 'инвойс', 'счет', 'счёт', // Russian
  'замовлен', 'клієнт', 'посилк', 'відстежен', 'рахун', // Ukrainian
  'sipariş', 'müşteri', 'takip', 'kargo', 'referans', // Turkish
  '订单', '訂單', '发票', '發票', '客户', '客戶', '运单', '快递', '物流', '追踪', '追蹤', '时间戳', '時間戳', // Chinese
  '注文', '請求書', '顧客', '追跡', '伝票', '問い合わせ番号', 'お問い合わせ番号', 'タイムスタンプ', // Japanese
  '주문', '송장', '청구서', '고객', '운송장', '추적', // Korean
];
const numberContext = lazily(
  () =>
    new RegExp(
      `(?<![a-z\\u00c0-\\u024f\\u0370-\\u03ff\\u0400-\\u04ff])(?:(${CARD_WORDS.map(spellings).join('|')})|(?:${NOT_CARD_WORDS.map(spellings).join('|')}))`,
      'g',
    ),
);

// Whether the words on the line shortly before `start` say the number there is no
// card's: the last of the words above to stand there is not a card's.
function saysNoCard(text, start) {
  let from = start;
  while (from > 0 && start - from < CONTEXT_LENGTH && text[from - 1] !== '\n') from -= 1;
  const before = text.slice(from, start).toLowerCase();
  if (before === '') return false;
  let card = true;
  const context = numberContext();
  context.lastIndex = 0;
  for (let match = context.exec(before); match !== null; match = context.exec(before)) {
    card = match[1] !== undefined;
  }
  return !card;
}

// Whether the one group at [start, end) reads as a time in milliseconds (13 digits
// from "1": 2001 to 2033); no card number is 13 digits from "1".
const isMillisecondTime = (text, start, end) => end - start === MIN_CARD_DIGITS && text.charCodeAt(start) === 49;

// The card numbers in the run of digit groups that starts at `start`, added to
// `spans`: 13 to 19 digits that pass the Luhn check, written as one group or as
// groups of 3 to 6 digits (4-4-4-4, 4-6-5), the longest such from each group on, left
// to right. A group glued to a letter or digit (or to a "+", as a phone number
// opens) is no part of one, and neither is a group of more than 19 digits. A run that
// goes on an IBAN holds none, and neither does one that the words before it on its
// line say is an IMEI, an order's, a parcel's, a customer's or a reference number or
// a timestamp (unless a card's word stands after them).
function addCardNumbers(text, start, groups, spans) {
  const count = groups.length;
  const end = groups[count - 1];
  let digits = 0;
  for (let g = 0; g < count; g += 2) digits += groups[g + 1] - groups[g];
  if (digits < MIN_CARD_DIGITS || continuesIban(text, start) || saysNoCard(text, start)) return;
  const gluedAfter = end < text.length && WORD_CHARACTER.test(text[end]);
  const gluedBefore = start > 0 && (text[start - 1] === '+' || WORD_CHARACTER.test(text[start - 1]));
  let first = gluedBefore ? 2 : 0;
  while (first < count) {
    let found = -1;
    let sum = 0;
    for (let g = first; g < count; g += 2) {
      const length = groups[g + 1] - groups[g];
      const single = g === first && length >= MIN_CARD_DIGITS;
      if (!single && (length < MIN_GROUP || length > MAX_GROUP)) break;
      sum += length;
      if (sum > MAX_CARD_DIGITS) break;
      const last = g + 2 >= count;
      if (sum >= MIN_CARD_DIGITS && (!last || !gluedAfter) && passesLuhn(text, groups, first, g)) found = g;
      if (single || last) break;
    }
    if (found >= 0 && !(found === first && isMillisecondTime(text, groups[first], groups[first + 1]))) {
      spans.push({ kind: 'cardNumber', start: groups[first], end: groups[found + 1] });
      first = found + 2;
    } else {
      first += 2;
    }
  }
}

// Whether a text holds what a key's shape needs (see DASH_MARKS).
function holdsKeyMark(text) {
  if (text.includes('=') && KEY_LINE_MARK.test(text)) return true;
  DASH_MARKS.lastIndex = 0;
  for (let match = DASH_MARKS.exec(text); match !== null; match = DASH_MARKS.exec(text)) {
    const at = match.index;
    const second = match[0][1];
    // a key block's first line; else the word a PuTTY file's or an age key's dash follows
    if (second === '-') return true;
    const word = second === 'u' || second === 'U' ? PUTTY_WORD : AGE_WORD;
    word.lastIndex = at - word.source.length;
    if (word.lastIndex >= 0 && word.test(text)) return true;
    DASH_MARKS.lastIndex = at + 1;
  }
  return false;
}

// Whether a text holds at least `count` digits (see DIGITS), found by a search.
function holdsDigits(text, count) {
  DIGITS.lastIndex = 0;
  for (let found = 0; found < count; found += 1) if (!DIGITS.test(text)) return false;
  return true;
}

// The pattern a text is searched with for its shapes, or null when it is too short for
// one or holds none of what each needs ("://", the dashes of a key's first line, a key
// file's or line's words, 13 digits): most texts hold none, and are passed over
// without a search. A text of none of a key's marks is searched for otpauth URIs and
// card numbers alone, one without "://" for its digits alone.
function shapePattern(text) {
  if (text.length < MIN_SHAPE_LENGTH) return null;
  if (holdsKeyMark(text)) return SHAPES;
  if (text.includes('://')) return ADDRESS_SHAPES;
  return holdsDigits(text, MIN_CARD_DIGITS) ? DIGITS : null;
}

// The secrets a longer text (a note) gives away by their shape: spans { kind, start,
// end } in the order they stand, `kind` one of 'otpauth', 'otpMigration' (an
// authenticator's export of many), 'privateKey', 'cardNumber'. A private key block
// (a PuTTY key file to its "Private-MAC:" line) runs from its first line to its last,
// or to the end of the text when it is cut short; a WireGuard key is its line. One
// pass over the text, whatever it holds.
export function findSecretShapes(text) {
  const pattern = typeof text === 'string' ? shapePattern(text) : null;
  if (pattern === null) return NO_SPANS;
  const spans = [];
  // the text lower-cased, the next "secret=" in it and the next line break, once an
  // otpauth URI asks (see below): each found once, however many URIs a line holds
  let lower = null;
  let nextSecret = 0;
  let nextBreak = 0;
  pattern.lastIndex = 0;
  for (let match = pattern.exec(text); match !== null; match = pattern.exec(text)) {
    const found = match[0];
    const first = found.charCodeAt(0);
    let start = match.index;
    let end = pattern.lastIndex;
    let kind = 'privateKey';
    if (isDigit(first)) {
      // a run of one group too short for a card number is passed over
      const after = groupEnd(text, start);
      if (after - start < MIN_CARD_DIGITS && joinEnd(text, after) < 0) {
        pattern.lastIndex = after;
        continue;
      }
      const groups = digitGroups(text, start);
      addCardNumbers(text, start, groups, spans);
      pattern.lastIndex = groups[groups.length - 1];
      continue;
    } else if (found.startsWith('-----')) {
      end = blockEnd(text, end, '-----END ', KEY_END);
    } else if (found.startsWith('---- ')) {
      end = blockEnd(text, end, '---- END ', SSH2_KEY_END);
    } else if (first === 80 || first === 112) {
      end = puttyEnd(text, end);
    } else if (first === 65 || first === 97) {
      if (found.length < MIN_AGE_KEY_LENGTH) continue;
    } else if (first === 111 || first === 79) {
      kind = OTPAUTH_MIGRATION.test(found) ? 'otpMigration' : 'otpauth';
      // An otpauth URI whose name or issuer holds blanks ("otpauth://totp/My Bank:ada?
      // secret=…") runs to the end of its line when its secret stands there.
      if (kind === 'otpauth' && !SECRET_PARAM.test(found)) {
        if (lower === null) lower = text.toLowerCase();
        if (nextSecret >= 0 && nextSecret < end) nextSecret = lower.indexOf('secret=', end);
        if (nextBreak >= 0 && nextBreak < end) nextBreak = text.indexOf('\n', end);
        const stop = nextBreak < 0 ? text.length : nextBreak;
        if (nextSecret >= 0 && nextSecret < stop) {
          end = stop;
          while (end > start && /\s/.test(text[end - 1])) end -= 1;
        }
      }
    } else {
      // A WireGuard key line: from its name to the end of its value.
      start += found.length - found.trimStart().length;
      end = lineEnd(text, end);
      while (end > start && isGroupBlank(text.charCodeAt(end - 1))) end -= 1;
      if (text.slice(pattern.lastIndex, end).trim() === '') continue;
    }
    spans.push({ kind, start, end });
    pattern.lastIndex = Math.max(end, pattern.lastIndex);
  }
  return spans.length === 0 ? NO_SPANS : spans;
}

// The kind of secret a whole value is by its shape ('otpauth', 'otpMigration',
// 'privateKey', 'cardNumber'), blanks around it aside; null when it is none of them.
export function secretShape(text) {
  const value = toText(text).trim();
  const spans = findSecretShapes(value);
  return spans.length === 1 && spans[0].start === 0 && spans[0].end === value.length ? spans[0].kind : null;
}
