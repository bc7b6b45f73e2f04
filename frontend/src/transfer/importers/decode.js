// Turning the bytes of a chosen file into text before any importer reads it, in the
// character set the file was written in. Exports come as UTF-8, as UTF-16 (spreadsheets'
// "Unicode text"), or as a spreadsheet's plain CSV in the system's legacy code page
// (Windows-1250 to 1258 and 874, KOI8-R and KOI8-U, ISO-8859-2 and 8859-7, Mac Roman,
// Shift_JIS, EUC-JP, GBK, Big5, EUC-KR).
//
// A byte-order mark names UTF-8 or UTF-16; without one, UTF-16 is known by its byte
// pattern, then UTF-8 by its sequences. A UTF-8 file with a few bytes that are not UTF-8
// stays UTF-8: only those bytes are read in a legacy set. Any other file is read in the
// legacy set that reads it best: one that decodes it without error, whose first line
// names known columns, and whose letters form the words of one language rather than
// symbols. A broken
// UTF-16 unit reads as U+FFFD; every replaced or guessed character is named in a
// warning, so no password changes in silence. The person may choose the set instead.
// A file of another kind (an archive, a database) is named so the page can say what to
// choose instead. Nothing here throws.

import { namedColumns } from './columns.js';
import { SEPARATORS } from './csvRows.js';

export const ZIP_ARCHIVE = Object.freeze({
  format: 'ZIP archive',
  warning:
    "This is a ZIP archive (such as 1Password's .1pux or a zipped export), not a text export; export your vault from the other manager as CSV or JSON and choose that file.",
});

export const KEEPASS_DATABASE = Object.freeze({
  format: 'KeePass database',
  warning: 'This is a KeePass database, not a text export; export it from KeePass as CSV and choose that file.',
});

export const BINARY_FILE = Object.freeze({
  format: 'Binary file',
  warning:
    'This file holds binary data, not a text export; export your vault from the other manager as CSV or JSON and choose that file.',
});

export const MARKUP_FILE = Object.freeze({
  format: 'XML',
  warning:
    'This is an XML or HTML file, which is not read here; export your vault from the other manager as CSV or JSON and choose that file.',
});

// The character sets a person may choose, in the order the page lists them: the
// Unicode ones, then the legacy code pages, Western first.
export const CHARACTER_SETS = Object.freeze(
  [
    ['utf-8', 'UTF-8'],
    ['utf-16le', 'UTF-16 LE'],
    ['utf-16be', 'UTF-16 BE'],
    ['windows-1252', 'Windows-1252 (Western European)'],
    ['windows-1250', 'Windows-1250 (Central European)'],
    ['windows-1251', 'Windows-1251 (Cyrillic)'],
    ['windows-1253', 'Windows-1253 (Greek)'],
    ['windows-1254', 'Windows-1254 (Turkish)'],
    ['windows-1257', 'Windows-1257 (Baltic)'],
    ['windows-1255', 'Windows-1255 (Hebrew)'],
    ['windows-1256', 'Windows-1256 (Arabic)'],
    ['windows-1258', 'Windows-1258 (Vietnamese)'],
    ['windows-874', 'Windows-874 (Thai)'],
    ['koi8-r', 'KOI8-R (Russian)'],
    ['koi8-u', 'KOI8-U (Ukrainian)'],
    ['iso-8859-2', 'ISO-8859-2 (Central European)'],
    ['iso-8859-7', 'ISO-8859-7 (Greek)'],
    ['macintosh', 'Mac Roman (Western, Mac)'],
    ['shift_jis', 'Shift_JIS (Japanese)'],
    ['euc-jp', 'EUC-JP (Japanese)'],
    ['gbk', 'GBK (Simplified Chinese)'],
    ['big5', 'Big5 (Traditional Chinese)'],
    ['euc-kr', 'EUC-KR (Korean)'],
  ].map(([id, label]) => Object.freeze({ id, label })),
);

const LABELS = new Map(CHARACTER_SETS.map((set) => [set.id, set.label]));
// The legacy sets the guess tries, in the order that settles a tie: Western first; a
// Windows code page before the older set that reads the same letters (Windows-1250
// before ISO-8859-2, Windows-1253 before ISO-8859-7, Windows-1251 before KOI8-R, and
// KOI8-R, whose Russian KOI8-U reads alike, before it); Vietnamese after Western,
// since the two read plain accented Latin alike; Korean before Chinese, since Korean
// text also reads as common Chinese characters while Chinese text read as Korean
// mixes Hangul with Hanja inside words; and EUC-JP last, since Korean and Chinese
// text read in it gives common kanji too: Japanese wins there by its kana.
const LEGACY_SETS = [
  'windows-1252',
  'windows-1250',
  'windows-1251',
  'windows-1254',
  'windows-1253',
  'iso-8859-7',
  'windows-1257',
  'windows-1258',
  'iso-8859-2',
  'koi8-r',
  'koi8-u',
  'windows-1255',
  'windows-1256',
  'windows-874',
  'macintosh',
  'shift_jis',
  'euc-kr',
  'gbk',
  'big5',
  'euc-jp',
];
// GB18030 reads every GBK file and is the name decoders know it by.
const DECODER_NAMES = new Map([['gbk', 'gb18030']]);

const notUtf8Warning = (id) => `The file is not UTF-8 text; it was read as ${LABELS.get(id)}.`;

const EMPTY = new Uint8Array(0);

// The bytes of a Uint8Array, an ArrayBuffer or any other view of one; nothing for
// anything else. Asked without instanceof where it can be, so a buffer made in another
// window (as a file reader's may be) still reads.
function asBytes(value) {
  if (ArrayBuffer.isView(value)) {
    return value instanceof Uint8Array ? value : new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
  }
  if (Object.prototype.toString.call(value) === '[object ArrayBuffer]') return new Uint8Array(value);
  return EMPTY;
}

function startsWith(bytes, prefix, at = 0) {
  if (bytes.length < at + prefix.length) return false;
  return prefix.every((b, i) => bytes[at + i] === b);
}

// A local file header, the end record of an empty archive, or the mark a spanned
// archive starts with.
const ZIP_MARKS = [
  [0x50, 0x4b, 0x03, 0x04],
  [0x50, 0x4b, 0x05, 0x06],
  [0x50, 0x4b, 0x07, 0x08],
];
// Every KeePass file starts with 0x9AA2D903 (little-endian); the next four bytes are
// 0xB54BFB67 for a KeePass 2 .kdbx and 0xB54BFB65 for a KeePass 1 .kdb.
const KEEPASS_MARK = [0x03, 0xd9, 0xa2, 0x9a];
const KEEPASS_VERSIONS = [
  [0x67, 0xfb, 0x4b, 0xb5],
  [0x65, 0xfb, 0x4b, 0xb5],
];

// null for a file that may be a text export; else { format, warning } naming what it is.
export function notAnExport(bytes) {
  const b = asBytes(bytes);
  if (ZIP_MARKS.some((mark) => startsWith(b, mark))) return ZIP_ARCHIVE;
  if (startsWith(b, KEEPASS_MARK) && KEEPASS_VERSIONS.some((v) => startsWith(b, v, 4))) return KEEPASS_DATABASE;
  return null;
}

// The text of `bytes` read as `id` (a legacy set, or UTF-16/UTF-8 by name): with
// `fatal`, null when some bytes do not read in it; without, such bytes read as U+FFFD.
// null too when this decoder does not know the set, so that set is skipped.
// `ignoreBOM` keeps a U+FEFF at the start: a mark the caller found has already been
// cut off, and a second one is text.
function readAs(id, bytes, fatal) {
  if (id === 'windows-1252') return decodeWindows1252(bytes);
  try {
    return new TextDecoder(DECODER_NAMES.get(id) ?? id, { fatal, ignoreBOM: true }).decode(bytes);
  } catch {
    return null;
  }
}

// Windows-1252 is Latin-1 but for 0x80–0x9F. The five bytes it leaves unassigned read
// as the C1 control of the same number, so every byte has a character. Decoded here
// rather than by TextDecoder: some Node releases decode 'windows-1252' as Latin-1,
// which would turn € into an invisible control character.
const CP1252_HIGH = [
  0x20ac, 0x0081, 0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008d,
  0x017d, 0x008f, 0x0090, 0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a,
  0x0153, 0x009d, 0x017e, 0x0178,
];
const CHUNK = 0x2000;

function decodeWindows1252(bytes) {
  const parts = [];
  for (let start = 0; start < bytes.length; start += CHUNK) {
    const slice = bytes.subarray(start, start + CHUNK);
    const units = new Uint16Array(slice.length);
    for (let i = 0; i < slice.length; i += 1) {
      const b = slice[i];
      units[i] = b >= 0x80 && b < 0xa0 ? CP1252_HIGH[b - 0x80] : b;
    }
    parts.push(String.fromCharCode.apply(null, units));
  }
  return parts.join('');
}

const countOf = (text, ch) => text.split(ch).length - 1;
const plural = (n, one, many) => (n === 1 ? one : many);

// How plausible a decoded text is as writing: a penalty, 0 for text whose every
// non-ASCII character sits where writing puts it. Bytes read in the wrong set give
// control characters, private-use or unassigned code points, symbols between letters,
// compatibility characters (half-width katakana, ligatures) and rare ideographs; and
// words no language writes: Latin, Greek or Cyrillic mixed in one word, a word made
// wholly of accented Latin letters (Cyrillic read as a Western set), an accented
// capital inside a word of small letters ("fŸr"), a Greek final sigma inside a word, a
// Cyrillic word without a vowel.
const C1_OR_UNREADABLE = /[\p{Cc}\p{Co}\p{Cn}\p{Cs}\uFFFD]/u;
const WORD = /[\p{L}\p{M}]+/gu;
const NOT_WORD = /[^\p{L}\p{M}\p{N}\s\x00-\x7f]|[¹²³¼½¾]/gu;
const LETTER = /\p{L}/u;
const UPPER = /\p{Lu}/u;
const LOWER = /\p{Ll}/u;
const NON_ASCII = /[^\x00-\x7f]/;
const SCRIPTS = [
  ['latin', /\p{Script=Latin}/u],
  ['greek', /\p{Script=Greek}/u],
  ['cyrillic', /\p{Script=Cyrillic}/u],
  ['hebrew', /\p{Script=Hebrew}/u],
  ['arabic', /\p{Script=Arabic}/u],
  ['thai', /\p{Script=Thai}/u],
  ['hangul', /\p{Script=Hangul}/u],
  // (By script extensions, so the long vowel mark ー and the iteration mark 々 are
  // letters of Japanese words.)
  ['cjk', /[\p{scx=Han}\p{scx=Hiragana}\p{scx=Katakana}]/u],
];
// Punctuation and signs that ordinary text uses: no penalty.
const COMMON_SIGNS = new Set('\u00a0¡¢£¥§©«®°±·»¿×÷€№™•…‰‹›†‡');
const isCommonSign = (c) =>
  COMMON_SIGNS.has(c) ||
  (c >= '\u2010' && c <= '\u201f') || // dashes and quotation marks
  (c >= '\u3000' && c <= '\u303f') || // CJK punctuation
  (c >= '\uff01' && c <= '\uff5e'); // full-width ASCII
// Common signs that writing never puts straight before a letter, and those it may put
// inside a word.
const GLUED_SIGNS = new Set('©®»¬±°¤¦');
const isWordSign = (c) => c === '·' || (c >= '\u2010' && c <= '\u201f');
// Letters that a wrong set gives far more often than writing does.
const RARE_LETTERS = new Map([...'ÐðÞþªºƒ'].map((c) => [c, c === 'ƒ' ? 2 : 1]));
// The signs of Western text that Windows-1252 reads: currency, section, guillemets,
// arithmetic, degree, the ordinal indicators, a keyboard's broken bar and not sign. In
// a Windows-1252 reading they cost nothing, alone or glued to Latin letters: a
// password holds "Fibra€Veloce!" or "pa§word" as written, and the letter another set
// reads in their place ("FibraÄVeloce!", "paßword") is a lone letter inside a Latin
// word, no reason to leave the Western set. They still count beside a word made of
// accented letters alone ("¤Í"), which is what the bytes of Chinese, Korean or Thai
// text give.
const WESTERN_SIGNS = new Set('¤¦¬ªº');
const isWesternSign = (c) => WESTERN_SIGNS.has(c) || isCommonSign(c);
// Whether the letters that run from `from` by `step` (-1 or 1) are a word of accented
// letters alone, not a Latin word ("Clé").
function accentedWord(text, from, step) {
  let accented = false;
  for (let i = from; i >= 0 && i < text.length && LETTER.test(text[i]); i += step) {
    if (text[i] < '\u0080') return false;
    if (!WESTERN_SIGNS.has(text[i])) accented = true;
  }
  return accented;
}
// Whether a sign of a Windows-1252 reading says nothing of the set.
const isIdleSign = (text, at) =>
  isWesternSign(text[at]) && !accentedWord(text, at - 1, -1) && !accentedWord(text, at + 1, 1);
// Superscripts and fractions: written after a number or a letter, never inside a word.
const LATIN1_NUMBERS = new Set('¹²³¼½¾');
const isHalfWidthKana = (c) => c >= '\uff66' && c <= '\uff9f';
// Accents written as letters of their own (ˆ, ˇ, ˘): a sign, in what a set reads.
const isSpacingModifier = (c) => c >= '\u02b0' && c <= '\u02ff';
const isCompatibility = (c) =>
  (c >= '\uf900' && c <= '\ufaff') || (c >= '\ufb00' && c <= '\ufb06') || (c >= '\u3131' && c <= '\u318e');
const GREEK_TONOS = /[άέήίόύώΐΰΆΈΉΊΌΎΏ]/gu;
const CYRILLIC_VOWELS = /[аеёиоуыэюяіїєАЕЁИОУЫЭЮЯІЇЄ]/u;
const CYRILLIC_BAD_START = /^[ьъыЬЪЫ]/u;
// Italian writes ì ò ù at a word's end (a sign may follow: "lunedìº"); a Central
// European letter read as Western (ě as ì, ů as ù) puts them inside one.
const GRAVE_INSIDE = /[ìòùÌÒÙ](?![ªº])\p{L}/u;

function scriptOf(c) {
  if (c < '\u0080') return 'latin';
  for (const [name, pattern] of SCRIPTS) if (pattern.test(c)) return name;
  return LETTER.test(c) ? 'other' : null;
}

// The common ideographs and Hangul syllables: the first levels of GB2312, Big5,
// JIS X 0208 and KS X 1001, read from the decoders themselves. Built on first need.
let commonCjk = null;
function isRareCjk(c) {
  if (commonCjk === null) {
    commonCjk = new Set();
    for (const [id, first, last, trails] of [
      ['gbk', 0xb0, 0xd7, [[0xa1, 0xfe]]],
      ['big5', 0xa4, 0xc5, [[0x40, 0x7e], [0xa1, 0xfe]]],
      ['shift_jis', 0x88, 0x98, [[0x40, 0x7e], [0x80, 0xfc]]],
      ['euc-kr', 0xb0, 0xc8, [[0xa1, 0xfe]]],
    ]) {
      const pairs = [];
      for (let lead = first; lead <= last; lead += 1) {
        for (const [from, to] of trails) for (let t = from; t <= to; t += 1) pairs.push(lead, t);
      }
      for (const ch of readAs(id, Uint8Array.from(pairs), false) ?? '') commonCjk.add(ch);
    }
  }
  const isIdeograph = /\p{Script=Han}/u.test(c);
  return (isIdeograph || (c >= '\uac00' && c <= '\ud7a3')) && !commonCjk.has(c);
}

// A word of kana, or of kana and kanji, two letters or more: Japanese writing, and
// what tells EUC-JP from the Chinese sets, which read its kanji as common Chinese
// characters too (GBK its kana as the same kana, Big5 as more common characters).
// Chinese and Korean text read as EUC-JP seldom gives one: the byte pairs of the kana
// rows hold kana and lone jamo in GB2312 and KS X 1001, which their text rarely uses,
// and a Western sign before an accented letter gives one kana alone.
const KANA = /[\u3041-\u309f\u30a1-\u30ff]/u;
const NOT_JAPANESE = /[^\p{scx=Han}\p{scx=Hiragana}\p{scx=Katakana}]/u;
const isJapaneseWord = (word) => word.length >= 2 && KANA.test(word) && !NOT_JAPANESE.test(word);

// How many letters of a word stand alone between two ASCII letters.
const LONE_INSIDE_LATIN = /(?<=[A-Za-z])[^\x00-\x7f](?=[A-Za-z])/gu;
const loneInsideLatin = (word) => word.match(LONE_INSIDE_LATIN)?.length ?? 0;

function wordPenalty(word, western) {
  let penalty = 0;
  const scripts = new Set();
  let letters = 0;
  let accented = 0;
  let asciiLetters = 0;
  let capitalsInside = 0;
  let first = true;
  for (const c of word) {
    // (In a Western reading the ordinal indicators are signs, not letters.)
    const script = western && WESTERN_SIGNS.has(c) ? null : scriptOf(c);
    if (script === null) continue;
    letters += 1;
    scripts.add(script);
    if (c < '\u0080') asciiLetters += 1;
    else if (script === 'latin') accented += 1;
    if (!first && c >= '\u0080' && UPPER.test(c)) capitalsInside += 1;
    first = false;
    penalty += RARE_LETTERS.get(c) ?? 0;
    if (isHalfWidthKana(c)) penalty += 2;
    else if (isSpacingModifier(c)) penalty += 3;
    else if (isCompatibility(c)) penalty += 3;
    else if ((script === 'cjk' || script === 'hangul') && isRareCjk(c)) penalty += 1;
  }
  // ASCII letters beside ideographs or Hangul are ordinary ("ID番号"); beside Greek or
  // Cyrillic, or with accented Latin, they are not. Nor is one ideograph or syllable
  // alone inside a Latin word ("Ma鎙na"): the bytes of an accented letter and a sign.
  const eastAsian = (scripts.has('cjk') || scripts.has('hangul')) && accented === 0;
  const otherScripts = scripts.size - (eastAsian && asciiLetters > 0 ? 1 : 0);
  if (otherScripts > 1) penalty += 3;
  if (eastAsian && asciiLetters > 0) penalty += 2 * loneInsideLatin(word);
  if (LOWER.test(word)) penalty += 2 * capitalsInside;
  if (scripts.size === 1 && scripts.has('latin')) {
    // (A letter doubled, as Estonian "öö", is writing.)
    const doubled = letters === 2 && word.toLowerCase() === word[0].toLowerCase().repeat(2);
    if (letters >= 2 && accented === letters && !doubled) penalty += 2 * letters;
    if (GRAVE_INSIDE.test(word)) penalty += 1;
  }
  if (scripts.has('greek')) {
    if (/ς\p{L}/u.test(word)) penalty += 3;
    if ((word.match(GREEK_TONOS)?.length ?? 0) > 1) penalty += 2;
  }
  if (scripts.has('cyrillic') && (CYRILLIC_BAD_START.test(word) || (letters >= 4 && !CYRILLIC_VOWELS.test(word)))) {
    penalty += 2;
  }
  return penalty;
}

// The accented Latin letters of each language written in a legacy set, in small
// letters. A file's accented letters come from one language, or a few: read in a
// neighbouring set, some of them turn into letters of no language that writes the
// others (Hungarian ő and ű read as Western õ and û, beside á and é). And a letter that
// only one language writes tells the set when the others fit a language too: Latvian
// "Ķiploks" and "Ļoti" read as Central European "Íiploks" and "Ďoti" fit Czech and
// Slovak, but their Latvian reading holds three letters only Latvian writes.
// Portuguese writes ã and õ only before e, o or a closing s, or at a word's end
// ("não", "ações", "irmãs"); elsewhere (Hungarian "Őszi" read as "Õszi") they count as
// another letter, which Estonian and Vietnamese still write. Vietnamese
// letters count only in a reading as Windows-1258, its own set: the Western sets read
// its precomposed vowels too, but never its ă, ơ, ư or đ.
const ELSEWHERE = '\u0000';
const LANGUAGE_LETTERS = [
  'äöüß', // German
  'àâæçéèêëîïôœùûüÿ', // French
  'áéíñóúü', // Spanish
  'áâãàçéêíóôõú', // Portuguese
  'àèéìíîòóùú', // Italian
  'àçèéíïòóúü', // Catalan
  'áéíóúàèëïöü', // Dutch
  'åäöéü', // Swedish
  'åæøéóòô', // Danish, Norwegian
  'åäöšž', // Finnish
  'áðéíóúýþæö', // Icelandic
  'õäöüšž', // Estonian
  'āčēģīķļņšūž', // Latvian
  'ąčęėįšųūž', // Lithuanian
  'ąćęłńóśźż', // Polish
  'áčďéěíňóřšťúůýž', // Czech
  'áäčďéíĺľňóôŕšťúýž', // Slovak
  'čćđšž', // Croatian, Serbian, Slovenian, Bosnian
  'áéíóöőúüű', // Hungarian
  'ăâîșțşţ', // Romanian
  'çğıöşüâîû', // Turkish
  'çë', // Albanian
];
const VIETNAMESE_LETTERS = 'àáâãèéêìíòóôõùúýăđĩũơưạảấầẩẫậắằẳẵặẹẻẽếềểễệỉịọỏốồổỗộớờởỡợụủứừửữựỳỵỷỹ';
const PORTUGUESE = 3;
const alphabetOf = (letters, portuguese) => {
  const alphabet = new Set(letters);
  if (!portuguese) for (const c of 'ãõ') if (alphabet.has(c)) alphabet.add(ELSEWHERE + c);
  return alphabet;
};
const ALPHABETS = LANGUAGE_LETTERS.map((letters, i) => alphabetOf(letters, i === PORTUGUESE));
const WITH_VIETNAMESE = [...ALPHABETS, alphabetOf(VIETNAMESE_LETTERS, false)];
// The letters that speak for a set when its reading and a neighbour's both fit a
// language: Hungarian ő and ű, which Windows-1252 reads as õ and û; Latvian ā, ē, ī,
// ū, ķ, ļ, ņ, ģ and Lithuanian ė, į, ų, which Windows-1250 and 1252 read as â, ç, î,
// û, í, ï, ò, ì, ë, á, ø, or as Czech and Slovak í, ď, ň. They speak only two or more
// together, since each is also what a Western letter's byte gives in their set
// (Spanish í read as Baltic ķ, Danish ø as ų); and letters only one language writes
// but which a Western letter's byte gives more often (Slovak ŕ for à, Polish ń for ñ)
// speak for nothing: the Western reading wins a tie.
const ONE_LANGUAGE_LETTERS = new Set('őűāēīūķļņģėįų');
const OWN_LETTERS_THAT_SPEAK = 2;
const ACCENTED = /[\u00c0-\u024f\u1e00-\u1eff]/gu;
// After ã or õ: what Portuguese writes there.
const PORTUGUESE_NEXT = /^(?:[eoEO]|[sS](?!\p{L})|(?!\p{L}))/u;

// The distinct accented Latin letters of a text, in small letters; ã and õ where
// Portuguese does not write them are told apart.
function accentedLetters(text) {
  const letters = new Set();
  for (const match of text.matchAll(ACCENTED)) {
    const c = match[0];
    if (!LETTER.test(c)) continue;
    const lower = c.toLowerCase();
    const at = match.index + 1;
    const elsewhere = (lower === 'ã' || lower === 'õ') && !PORTUGUESE_NEXT.test(text.slice(at, at + 2));
    letters.add(elsewhere ? ELSEWHERE + lower : lower);
  }
  return letters;
}

// How a text's accented Latin letters fit one language: a penalty for each that the
// language that fits best does not write; when one writes them all, less a little for
// each of ONE_LANGUAGE_LETTERS among them if they are two or more.
function letterFit(text, id) {
  const letters = accentedLetters(text);
  if (letters.size === 0) return 0;
  let best = Infinity;
  for (const alphabet of id === 'windows-1258' ? WITH_VIETNAMESE : ALPHABETS) {
    let left = 0;
    let own = 0;
    for (const letter of letters) {
      if (!alphabet.has(letter)) left += 1;
      else if (ONE_LANGUAGE_LETTERS.has(letter)) own += 1;
    }
    best = Math.min(best, left > 0 ? 3 * left : own >= OWN_LETTERS_THAT_SPEAK ? -2 * own : 0);
  }
  return best;
}

// Cyrillic text in one set read in another (KOI8 as Windows-1251, or the other way
// round) swaps small letters and capitals and turns the common letters into rare
// ones; Hebrew read as Cyrillic gives rare letters too. Russian, Ukrainian and
// Bulgarian write about two vowels in five letters (Bulgarian ъ among them), and the
// rare letters (ф, х, ц, ч, ш, щ, ж, й) fewer than one in seven: a reading with fewer
// than three vowels in ten letters, or more rare ones, loses by the letters short or
// over.
const CYRILLIC_VOWEL_LETTERS = new Set('аеёиоуыэюяіїєъ');
const CYRILLIC_RARE_LETTERS = new Set('фхцчшщжйџђћ');
const CYRILLIC_LETTER = /\p{Script=Cyrillic}/u;

function cyrillicPenalty(text) {
  let letters = 0;
  let vowels = 0;
  let rare = 0;
  for (const match of text.matchAll(/\p{Script=Cyrillic}/gu)) {
    const c = match[0].toLowerCase();
    if (!LETTER.test(c)) continue;
    letters += 1;
    if (CYRILLIC_VOWEL_LETTERS.has(c)) vowels += 1;
    else if (CYRILLIC_RARE_LETTERS.has(c)) rare += 1;
  }
  if (letters < 6) return 0;
  return 2 * Math.max(0, 0.3 * letters - vowels) + 2 * Math.max(0, rare - letters / 7);
}

// A Vietnamese tone mark, which Windows-1258 writes after the letter it sits on, on
// anything but a vowel: another set's letter read as Windows-1258.
const TONE_MARK = /[\u0300\u0301\u0303\u0309\u0323]/u;
const TONE_MARKS = /[\u0300\u0301\u0303\u0309\u0323]/gu;
const VIETNAMESE_VOWEL = /[aăâeêioôơuưyAĂÂEÊIOÔƠUƯY]/u;

function misplacedToneMarks(text) {
  let penalty = 0;
  for (const match of text.matchAll(TONE_MARKS)) {
    if (!VIETNAMESE_VOWEL.test(text[match.index - 1] ?? '')) penalty += 4;
  }
  return penalty;
}

function implausibility(text, id) {
  const western = id === 'windows-1252';
  let penalty = 0;
  for (const match of text.matchAll(NOT_WORD)) {
    const c = match[0];
    const at = match.index;
    const between = LETTER.test(text[at - 1] ?? '') && LETTER.test(text[at + c.length] ?? '');
    if (western && isIdleSign(text, at)) continue;
    if (LATIN1_NUMBERS.has(c)) {
      // One between two letters ("Has³o") is a letter read in the wrong set.
      if (between) penalty += 4;
    } else if (C1_OR_UNREADABLE.test(c)) penalty += 10;
    else if (!isCommonSign(c)) {
      penalty += 2;
      // So is any other sign between two letters.
      if (between) penalty += 2;
    } else if (LETTER.test(text[at + 1] ?? '')) {
      // So is a mark or a guillemet glued to the letter after it ("©kola"), or any sign
      // but a dash, a quotation mark or a middle dot between two ("l»o", "Êè¿â").
      if (GLUED_SIGNS.has(c) || (between && !isWordSign(c))) penalty += between ? 4 : 2;
    }
  }
  const japanese = id === 'euc-jp';
  for (const [word] of text.matchAll(WORD)) {
    if (!NON_ASCII.test(word)) continue;
    penalty += wordPenalty(word, western);
    if (japanese && isJapaneseWord(word)) penalty -= 1;
  }
  penalty += letterFit(text, id);
  if (CYRILLIC_LETTER.test(text)) penalty += cyrillicPenalty(text);
  if (TONE_MARK.test(text)) penalty += misplacedToneMarks(text);
  return penalty;
}

// How many known columns the first line names, its cells split at any separator a
// file may use.
const MAX_HEADER_CELLS = 64;
const escaped = (c) => `\\u${c.charCodeAt(0).toString(16).padStart(4, '0')}`;
const SEPARATOR = new RegExp(`[${[...SEPARATORS, '|'].map(escaped).join('')}]`);
function headerColumns(text) {
  const end = text.indexOf('\n');
  const line = end === -1 ? text : text.slice(0, end);
  const cells = line
    .split(SEPARATOR, MAX_HEADER_CELLS)
    .map((cell) => cell.trim().replace(/^"(.*)"$/s, '$1').trim());
  return namedColumns(cells).size;
}

// What the guesses look at: a small file whole; of a larger one, its first line (the
// header, if it has one) and the lines that hold bytes beyond ASCII, wherever in the
// file they stand, up to SAMPLE_BYTES in all. When those lines are more, every so
// many of them is taken, so the sample spreads over the whole file. A long line is
// cut to the stretch around such a byte. Every piece starts and ends next to a byte
// that no multi-byte set uses inside a character (a line end, a space, a comma, a
// quotation mark), so each piece holds whole characters; the pieces are joined with
// line ends. Two passes over the bytes, whatever they hold.
const SAMPLE_BYTES = 64 * 1024;
const PIECE_BYTES = 1024;
const isLineEnd = (b) => b === 0x0a || b === 0x0d;
const isBoundary = (b) => b < 0x30;

// Calls `take(start, end)` for each piece after `from`, in order.
function forEachPiece(bytes, from, take) {
  let lineStart = from;
  let i = from;
  while (i < bytes.length) {
    const b = bytes[i];
    if (b < 0x80) {
      i += 1;
      if (isLineEnd(b)) lineStart = i;
      continue;
    }
    let start = lineStart;
    if (i - start > PIECE_BYTES) {
      let s = i - PIECE_BYTES;
      while (s < i && !isBoundary(bytes[s])) s += 1;
      start = s < i ? s + 1 : i - PIECE_BYTES;
    }
    let end = i;
    const limit = Math.min(bytes.length, i + 2 * PIECE_BYTES);
    while (end < limit && !isLineEnd(bytes[end]) && !(end >= i + PIECE_BYTES && isBoundary(bytes[end]))) end += 1;
    take(start, end);
    i = end;
    lineStart = end;
  }
}

function firstLineEnd(bytes) {
  let end = 0;
  while (end < bytes.length && end < PIECE_BYTES * 4 && !isLineEnd(bytes[end])) end += 1;
  if (end < bytes.length && !isLineEnd(bytes[end])) {
    while (end > 0 && !isBoundary(bytes[end - 1])) end -= 1;
  }
  return end;
}

function sampleOf(bytes) {
  if (bytes.length <= SAMPLE_BYTES) return bytes;
  const headerEnd = firstLineEnd(bytes);
  let total = 0;
  let pieces = 0;
  forEachPiece(bytes, headerEnd, (start, end) => {
    total += end - start + 1;
    pieces += 1;
  });
  const budget = SAMPLE_BYTES - headerEnd;
  const every = total <= budget ? 1 : Math.ceil(total / budget);
  const sample = new Uint8Array(Math.min(SAMPLE_BYTES, headerEnd + total) + PIECE_BYTES * 4);
  sample.set(bytes.subarray(0, headerEnd));
  let length = headerEnd;
  let n = 0;
  forEachPiece(bytes, headerEnd, (start, end) => {
    n += 1;
    if ((n - 1) % every !== 0 || length + end - start + 1 > sample.length) return;
    sample[length] = 0x0a;
    sample.set(bytes.subarray(start, end), length + 1);
    length += end - start + 1;
  });
  return pieces === 0 ? bytes.subarray(0, headerEnd) : sample.subarray(0, length);
}

// The legacy set that reads `bytes` best: of the sets that read the sample without
// error, those whose first line names the most known columns, and of those the one
// whose text is most plausible as writing; a tie goes to the earlier set in
// LEGACY_SETS. Windows-1252 reads any bytes, so there is always one.
// A text that two sets read alike (Russian in KOI8-R and KOI8-U, Greek without Ά in
// Windows-1253 and ISO-8859-7) is weighed once, unless a set weighs it its own way.
const OWN_WEIGHING = new Set(['windows-1252', 'windows-1258', 'euc-jp']);

function guessLegacy(bytes) {
  const sample = sampleOf(bytes);
  const weighed = new Map();
  let best = null;
  for (const id of LEGACY_SETS) {
    const text = readAs(id, sample, true);
    if (text === null) continue;
    const columns = headerColumns(text);
    if (best !== null && columns < best.columns) continue;
    const own = OWN_WEIGHING.has(id);
    const penalty = (own ? undefined : weighed.get(text)) ?? implausibility(text, id);
    if (!own) weighed.set(text, penalty);
    if (best === null || columns > best.columns || penalty < best.penalty) best = { id, columns, penalty };
  }
  return best.id;
}

// `bytes` read whole in the legacy set `id`, and a sentence for the characters that
// did not read in it (as U+FFFD), or '' when all did.
function readLegacy(id, bytes) {
  const text = readAs(id, bytes, true);
  if (text !== null) return { text, unreadable: '' };
  const loose = readAs(id, bytes, false) ?? decodeWindows1252(bytes);
  const n = countOf(loose, '\uFFFD');
  return {
    text: loose,
    unreadable: ` ${n} ${plural(n, 'character of it does not read in that set and shows', 'characters of it do not read in that set and show')} as \uFFFD.`,
  };
}

// Walks the bytes of a file as UTF-8: calls `invalid(start, end)` for each run of
// bytes that are no part of a valid sequence, and returns how many valid multi-byte
// sequences it holds. A sequence cut short is invalid up to the byte that breaks it,
// which starts afresh (as the UTF-8 decoders of the web read it).
function walkUtf8(bytes, invalid) {
  let sequences = 0;
  let i = 0;
  const n = bytes.length;
  while (i < n) {
    while (i < n && bytes[i] < 0x80) i += 1;
    if (i >= n) break;
    const lead = bytes[i];
    let need = 0;
    let low = 0x80;
    let high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) need = 1;
    else if (lead >= 0xe0 && lead <= 0xef) {
      need = 2;
      if (lead === 0xe0) low = 0xa0;
      if (lead === 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
      need = 3;
      if (lead === 0xf0) low = 0x90;
      if (lead === 0xf4) high = 0x8f;
    }
    let k = 1;
    while (k <= need && bytes[i + k] >= low && bytes[i + k] <= high) {
      k += 1;
      low = 0x80;
      high = 0xbf;
    }
    if (need > 0 && k > need) sequences += 1;
    else invalid(i, i + k);
    i += k;
  }
  return sequences;
}

// How many runs of stray bytes the first walk keeps; a file with more is walked again
// for them once it is known to be UTF-8, so a large legacy file is counted in one
// pass and keeps no list of its bytes.
const MAX_RUNS = 4096;

// The bytes of a file that are not UTF-8, as runs of [start, end) offsets, and how many
// they are; or null, unless `force`, when the file is not UTF-8 by the rule of
// `asUtf8`, counted over the whole file.
function strayBytes(bytes, force) {
  let invalid = 0;
  let runs = [];
  const gather = (into) => (start, end) => {
    if (into.length > 0 && into[into.length - 1][1] === start) into[into.length - 1][1] = end;
    else into.push([start, end]);
  };
  const keep = gather(runs);
  const sequences = walkUtf8(bytes, (start, end) => {
    invalid += end - start;
    if (runs !== null) {
      keep(start, end);
      if (runs.length > MAX_RUNS) runs = null;
    }
  });
  if (!force && sequences < 2 * invalid) return null;
  if (runs === null) {
    runs = [];
    walkUtf8(bytes, gather(runs));
  }
  return { runs, invalid };
}

// UTF-8 with the bytes of `runs` read in the legacy set that reads those bytes best
// (Windows-1252 when nothing tells), and the warning that says so.
function repairUtf8(bytes, { runs, invalid }) {
  const stray = [];
  for (const [start, end] of runs) {
    if (stray.length > 0) stray.push(0x0a);
    for (let i = start; i < end; i += 1) stray.push(bytes[i]);
  }
  const joined = Uint8Array.from(stray);
  const id = guessLegacy(joined);
  // No set uses a line-end byte inside a character, so the runs come apart again there.
  const read = (readAs(id, joined, false) ?? decodeWindows1252(joined)).split('\n');
  const utf8 = new TextDecoder('utf-8', { ignoreBOM: true });
  const parts = [];
  let at = 0;
  runs.forEach(([start, end], n) => {
    parts.push(utf8.decode(bytes.subarray(at, start)), read[n]);
    at = end;
  });
  parts.push(utf8.decode(bytes.subarray(at)));
  let line = 1;
  for (let i = 0; i < runs[0][0]; i += 1) if (bytes[i] === 0x0a) line += 1;
  const label = LABELS.get(id);
  const warning =
    invalid === 1
      ? `1 byte of the file is not UTF-8 (on line ${line}); it was read as ${label}.`
      : `${invalid} bytes of the file are not UTF-8 (the first on line ${line}); they were read as ${label}.`;
  return { text: parts.join(''), warning };
}

// A few broken units or bytes in text that is otherwise whole: two, or one in a hundred.
const few = (broken, total) => broken <= 2 || broken * 100 <= total;

// The file as UTF-8: { text, warning }, or null when it is not UTF-8 (with `force`,
// always). It is UTF-8 when it reads as UTF-8, or when its valid multi-byte sequences
// are at least twice as many as its invalid bytes, counted over the whole file: a
// legacy file has invalid bytes in nearly every word that is not ASCII, and valid
// sequences only by chance.
function asUtf8(bytes, force) {
  const text = readAs('utf-8', bytes, true);
  if (text !== null) return { text, warning: null };
  const stray = strayBytes(bytes, force);
  return stray === null ? null : repairUtf8(bytes, stray);
}

// The file as UTF-16 in `encoding`: { text, warning, broken }, each broken unit (half a
// surrogate pair, a last byte alone) read as U+FFFD and counted.
function asUtf16(encoding, bytes) {
  const text = readAs(encoding, bytes, true);
  if (text !== null) return { text, warning: null, broken: 0 };
  const loose = readAs(encoding, bytes, false);
  // A U+FFFD the file itself holds is no broken unit.
  const [first, second] = encoding === 'utf-16le' ? [0xfd, 0xff] : [0xff, 0xfd];
  let held = 0;
  for (let i = 0; i + 1 < bytes.length; i += 2) if (bytes[i] === first && bytes[i + 1] === second) held += 1;
  const broken = countOf(loose, '\uFFFD') - held;
  const warning = `${broken} ${plural(broken, 'character of the file is', 'characters of the file are')} not valid UTF-16 (half of a surrogate pair, or a last byte alone); ${plural(broken, 'it was', 'they were')} read as \uFFFD.`;
  return { text: loose, warning, broken };
}

// How much of the file the guess at UTF-16 without a mark looks at.
const SNIFF_BYTES = 4096;
// Control characters other than tab, line feed, form feed, carriage return and NUL:
// text has none.
const CONTROL = /[\u0001-\u0008\u000b\u000e-\u001f\u007f]/;
// The bytes of a line end and of the usual separators.
const BREAKS = new Set([0x0a, 0x0d, 0x2c, 0x3b, 0x09]);

// UTF-16 without a byte-order mark: 'utf-16le', 'utf-16be' or null. Each unit has a
// high byte, naming the script's block, and a low byte. An export is mostly ASCII,
// whose units have a NUL high byte: after the character in little-endian order,
// before it in big-endian. So the first bytes must hold NULs at one parity on at least
// half of the units, and at the other parity on few (U+0100, or the low half U+DE00 of
// an emoji, has its NUL there). Text in another script (Cyrillic, Greek, CJK) has
// fewer ASCII units, but a CSV still has its line ends and separators: then a
// sixteenth of the units will do when some are line ends or separators, NULs at the
// other parity are at most half as many (a syllable such as U+BC00 has one), the high
// bytes take fewer values than the low ones (they stay in the script's block), and
// the text reads as writing. Legacy text has no NUL bytes at all. A binary file has
// NULs at both parities, or bytes that read as controls or as no writing.
function guessUtf16(bytes) {
  const end = Math.min(bytes.length, SNIFF_BYTES) & ~1;
  const units = end / 2;
  for (const [encoding, high] of [
    ['utf-16le', 1],
    ['utf-16be', 0],
  ]) {
    let nulHigh = 0;
    let nulLow = 0;
    let breaks = 0;
    const highs = new Set();
    const lows = new Set();
    for (let i = 0; i < end; i += 2) {
      const h = bytes[i + high];
      const l = bytes[i + 1 - high];
      if (l === 0) nulLow += 1;
      if (h === 0) {
        nulHigh += 1;
        if (BREAKS.has(l)) breaks += 1;
      } else {
        highs.add(h);
        lows.add(l);
      }
    }
    if (nulHigh === 0) continue;
    const ascii = nulHigh * 2 >= units && nulLow * 8 <= nulHigh;
    const script = nulHigh * 16 >= units && nulLow * 2 <= nulHigh && breaks > 0 && highs.size < lows.size;
    if (!ascii && !script) continue;
    const { text, broken } = asUtf16(encoding, bytes.subarray(0, end));
    if (CONTROL.test(text) || holdsBinary(text) || !few(broken, units)) continue;
    if (!ascii && implausibility(text) * 4 > units) continue;
    return encoding;
  }
  return null;
}

const UTF8_BOM = [0xef, 0xbb, 0xbf];
const UTF16_BOMS = [
  [[0xff, 0xfe], 'utf-16le'],
  [[0xfe, 0xff], 'utf-16be'],
];

// The known set an `encoding` option names, or null.
function chosenSet(encoding) {
  if (typeof encoding !== 'string') return null;
  const id = encoding.trim().toLowerCase();
  return LABELS.has(id) ? id : null;
}

// The file in the set the person chose: UTF-8 reads its invalid bytes as the guess
// does; a legacy set reads every byte, any it cannot read as U+FFFD, and says so.
// null when this decoder does not know the set.
function decodeAs(id, b) {
  const result = (decoded) => ({ text: decoded.text, encoding: id, warning: decoded.warning, guessed: false });
  if (id === 'utf-8') return result(asUtf8(startsWith(b, UTF8_BOM) ? b.subarray(3) : b, true));
  const mark = UTF16_BOMS.find(([, encoding]) => encoding === id);
  if (mark !== undefined) return result(asUtf16(id, startsWith(b, mark[0]) ? b.subarray(2) : b));
  const rest = startsWith(b, UTF8_BOM) ? b.subarray(3) : b;
  if (readAs(id, EMPTY, false) === null) return null;
  const { text, unreadable } = readLegacy(id, rest);
  return result({ text, warning: `The file was read as ${LABELS.get(id)}, the character set chosen.${unreadable}` });
}

// The file's text → { text, encoding, warning, guessed }: `encoding` is the id of the
// set it was read in, `warning` says what was guessed or replaced (null for whole
// UTF-8 or UTF-16), `guessed` is true when neither a byte-order mark nor the person
// named the set. `options.encoding`, an id of CHARACTER_SETS, overrides the guess.
// A byte-order mark names UTF-8 or UTF-16 (and is not part of the text); a UTF-8 mark
// over bytes that are mostly not UTF-8, or a UTF-16 mark over bytes that are not
// UTF-16 but for a few units, goes on to the guesses.
export function decodeText(bytes, options) {
  const b = asBytes(bytes);
  const chosen = chosenSet(options?.encoding);
  if (chosen !== null) {
    const decoded = decodeAs(chosen, b);
    if (decoded !== null) return decoded;
  }
  const legacy = (rest) => {
    const id = guessLegacy(rest);
    const { text, unreadable } = readLegacy(id, rest);
    return { text, encoding: id, warning: notUtf8Warning(id) + unreadable, guessed: true };
  };
  if (startsWith(b, UTF8_BOM)) {
    const rest = b.subarray(UTF8_BOM.length);
    const utf8 = asUtf8(rest, false);
    return utf8 === null ? legacy(rest) : { ...utf8, encoding: 'utf-8', guessed: false };
  }
  for (const [mark, encoding] of UTF16_BOMS) {
    if (!startsWith(b, mark)) continue;
    const rest = b.subarray(mark.length);
    const { text, warning, broken } = asUtf16(encoding, rest);
    if (few(broken, rest.length / 2)) return { text, encoding, warning, guessed: false };
  }
  const utf16 = guessUtf16(b);
  if (utf16 !== null) {
    const { text, warning } = asUtf16(utf16, b);
    return { text, encoding: utf16, warning, guessed: true };
  }
  const utf8 = asUtf8(b, false);
  return utf8 === null ? legacy(b) : { ...utf8, encoding: 'utf-8', guessed: true };
}

// NUL bytes and other control characters (not tab, line feed, form feed or carriage
// return) in the first 64 KiB of a text. A NUL or two is a slip in a text file; a
// binary file holds them throughout.
const BINARY_SAMPLE = 64 * 1024;
const BINARY_CONTROLS = /[\u0000-\u0008\u000b\u000e-\u001f]/g;

// True when a text is mostly binary: more than two controls in its sample, and at
// least one in 256 characters.
export function holdsBinary(text) {
  if (typeof text !== 'string') return false;
  const sample = text.length > BINARY_SAMPLE ? text.slice(0, BINARY_SAMPLE) : text;
  const controls = sample.match(BINARY_CONTROLS)?.length ?? 0;
  return controls > 2 && controls * 256 >= sample.length;
}

// The text without its NUL characters, and a warning naming how many it held (null
// when none): no export writes one, and no reader should meet one.
export function withoutNuls(text) {
  if (!text.includes('\u0000')) return { text, warning: null };
  const parts = text.split('\u0000');
  const n = parts.length - 1;
  return {
    text: parts.join(''),
    warning: `The file held ${n} NUL ${plural(n, 'byte, which was', 'bytes, which were')} left out.`,
  };
}

// A document of tags (an XML export such as KeePass's, or an HTML page), given the
// trimmed text: it starts with a declaration or a tag and ends with a tag. No CSV or
// JSON export does.
const MARKUP_START = /^<(\?xml|!doctype|!--|[a-z][\w:.-]*[\s/>])/i;

export function isMarkup(text) {
  return typeof text === 'string' && MARKUP_START.test(text) && text.endsWith('>');
}
