// Turning the bytes of a chosen file into text before any importer reads it. Exports
// come as UTF-8, UTF-16 (spreadsheets' "Unicode text") or Windows-1252 (spreadsheets'
// plain CSV on Windows); a file of another kind (an archive, a database) is named so
// the page can say what to choose instead. Nothing here throws, and no character is
// ever replaced by U+FFFD: a byte that does not read in one encoding sends the whole
// file on to the next.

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

export const WINDOWS_1252_WARNING = 'The file is not UTF-8 text; it was read as Windows-1252 (Western European).';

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

// The text of `bytes` in `encoding`, or null when they do not read in it. `ignoreBOM`
// keeps a U+FEFF at the start: a mark the caller found has already been cut off, and
// a second one is text.
function decodeStrict(encoding, bytes) {
  try {
    return new TextDecoder(encoding, { fatal: true, ignoreBOM: true }).decode(bytes);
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

// How much of the file the guess at UTF-16 without a mark looks at.
const SNIFF_BYTES = 4096;
// Control characters other than tab, line feed and carriage return: text has none.
const CONTROL = /[\u0000-\u0008\u000b\u000c\u000e-\u001f\u007f]/;

// UTF-16 without a byte-order mark. An export is mostly ASCII, whose characters have
// one NUL byte each: after the character in little-endian order, before it in
// big-endian. So the first bytes must hold NULs at one parity on at least half of the
// characters, and at the other parity on few (a character such as U+0100, or the low
// half U+DE00 of an emoji, has its NUL there); and their text must hold no control
// characters. A binary file has NULs at both parities, or bytes that read as controls
// (a run of small 16-bit numbers looks like UTF-16 by its NULs alone). null when the
// file does not look like UTF-16 or does not read as it.
function guessUtf16(bytes) {
  const end = Math.min(bytes.length, SNIFF_BYTES) & ~1;
  if (end === 0) return null;
  let even = 0;
  let odd = 0;
  for (let i = 0; i < end; i += 1) {
    if (bytes[i] !== 0) continue;
    if (i & 1) odd += 1;
    else even += 1;
  }
  const units = end / 2;
  const likely = (nuls, others) => nuls * 2 >= units && others * 8 <= nuls;
  let encoding = null;
  if (likely(odd, even)) encoding = 'utf-16le';
  else if (likely(even, odd)) encoding = 'utf-16be';
  if (encoding === null) return null;
  const text = decodeStrict(encoding, bytes);
  if (text === null || CONTROL.test(text.slice(0, units))) return null;
  return text;
}

const UTF8_BOM = [0xef, 0xbb, 0xbf];
const UTF16LE_BOM = [0xff, 0xfe];
const UTF16BE_BOM = [0xfe, 0xff];

// The file's text → { text, warning }. A byte-order mark names the encoding (and is
// not part of the text); without one, UTF-16 is recognised by its NUL bytes, then
// UTF-8 is tried, then Windows-1252, which reads any bytes, with a warning. A UTF-8
// mark over bytes that are not UTF-8 goes straight to Windows-1252; a UTF-16 mark over
// bytes that are not UTF-16 was no mark, and the whole file goes on to the guesses.
export function decodeText(bytes) {
  const b = asBytes(bytes);
  if (startsWith(b, UTF8_BOM)) {
    const rest = b.subarray(UTF8_BOM.length);
    const text = decodeStrict('utf-8', rest);
    if (text !== null) return { text, warning: null };
    return { text: decodeWindows1252(rest), warning: WINDOWS_1252_WARNING };
  }
  for (const [mark, encoding] of [
    [UTF16LE_BOM, 'utf-16le'],
    [UTF16BE_BOM, 'utf-16be'],
  ]) {
    if (!startsWith(b, mark)) continue;
    const text = decodeStrict(encoding, b.subarray(mark.length));
    if (text !== null) return { text, warning: null };
  }
  const utf16 = guessUtf16(b);
  if (utf16 !== null) return { text: utf16, warning: null };
  const utf8 = decodeStrict('utf-8', b);
  if (utf8 !== null) return { text: utf8, warning: null };
  return { text: decodeWindows1252(b), warning: WINDOWS_1252_WARNING };
}

// True when decoded text still holds a NUL: no export writes one, a binary file does.
export function holdsBinary(text) {
  return typeof text === 'string' && text.includes('\u0000');
}

// A document of tags (an XML export such as KeePass's, or an HTML page), given the
// trimmed text: it starts with a declaration or a tag and ends with a tag. No CSV or
// JSON export does.
const MARKUP_START = /^<(\?xml|!doctype|!--|[a-z][\w:.-]*[\s/>])/i;

export function isMarkup(text) {
  return typeof text === 'string' && MARKUP_START.test(text) && text.endsWith('>');
}
