import { describe, expect, it } from 'vitest';
import { BINARY_FILE, decodeText, holdsBinary, notAnExport } from './decode.js';

// Bytes from parts: arrays of byte values, Uint8Arrays, and strings as UTF-8.
const bytes = (...parts) =>
  Uint8Array.from(
    parts.flatMap((p) => (typeof p === 'string' ? [...Buffer.from(p, 'utf8')] : [...p])),
  );
const utf16le = (text) => Buffer.from(text, 'utf16le');
const utf16be = (text) => Buffer.from(text, 'utf16le').swap16();

const CSV = 'name,password\r\nBank,Paßwört1 €😀\r\n';
const CP1252 = 'The file is not UTF-8 text; it was read as Windows-1252 (Western European).';

describe('decodeText', () => {
  it.each([
    ['an empty file', bytes(), '', null],
    ['UTF-8 without a mark', bytes(CSV), CSV, null],
    ['UTF-8 with a mark, which is not text', bytes([0xef, 0xbb, 0xbf], CSV), CSV, null],
    ['UTF-8 with two marks: the second is text', bytes([0xef, 0xbb, 0xbf], '\uFEFFa'), '\uFEFFa', null],
    ['UTF-16LE with a mark', bytes([0xff, 0xfe], utf16le(CSV)), CSV, null],
    ['UTF-16BE with a mark', bytes([0xfe, 0xff], utf16be(CSV)), CSV, null],
    ['UTF-16LE without a mark', bytes(utf16le(CSV)), CSV, null],
    ['UTF-16BE without a mark', bytes(utf16be(CSV)), CSV, null],
    ['Windows-1252', bytes([0x50, 0x61, 0xdf, 0x77, 0xf6, 0x72, 0x74, 0x31]), 'Paßwört1', CP1252],
    [
      "Windows-1252's own characters at 0x80–0x9F, and one it leaves unassigned",
      bytes([0x80, 0x20, 0x99, 0x20, 0x93, 0x6f, 0x6b, 0x94, 0x20, 0x81]),
      '€ ™ “ok” \u0081',
      CP1252,
    ],
    ['a UTF-8 mark over bytes that are not UTF-8', bytes([0xef, 0xbb, 0xbf, 0x50, 0x61, 0xdf, 0x77]), 'Paßw', CP1252],
    ['a UTF-16LE mark over an odd number of bytes', bytes([0xff, 0xfe, 0x41, 0x00, 0x42]), 'ÿþA\u0000B', CP1252],
    ['a UTF-16BE mark over a lone surrogate', bytes([0xfe, 0xff, 0xdc, 0x00, 0x00, 0x41]), 'þÿÜ\u0000\u0000A', CP1252],
  ])('%s', (_, input, text, warning) => {
    const decoded = decodeText(input);
    expect(decoded).toEqual({ text, warning });
    expect(decoded.text).not.toContain('\uFFFD');
  });

  it.each([
    [
      'NULs at both parities',
      bytes([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52]),
      { text: '‰PNG\r\n\u001a\n\u0000\u0000\u0000\rIHDR', warning: CP1252 },
    ],
    [
      'small 16-bit numbers, NULs at the odd positions only',
      bytes([0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x04, 0x00]),
      { text: '\u0001\u0000\u0002\u0000\u0003\u0000\u0004\u0000', warning: null },
    ],
  ])('a binary blob (%s) is not taken for UTF-16 and keeps its NULs', (_, input, expected) => {
    const decoded = decodeText(input);
    expect(decoded).toEqual(expected);
    expect(holdsBinary(decoded.text)).toBe(true);
  });

  it('reads an ArrayBuffer, and anything else as an empty file', () => {
    expect(decodeText(bytes('ok').buffer)).toEqual({ text: 'ok', warning: null });
    expect(decodeText(undefined)).toEqual({ text: '', warning: null });
    expect(decodeText('PK')).toEqual({ text: '', warning: null });
  });
});

describe('holdsBinary', () => {
  it.each([
    ['a NUL', 'a\u0000b', true],
    ['text with tabs and line ends', 'a\tb\r\n', false],
    ['other control characters alone', '\u0001\u001f', false],
    ['no text', undefined, false],
  ])('%s', (_, text, expected) => {
    expect(holdsBinary(text)).toBe(expected);
  });

  it('comes with the words for a binary file', () => {
    expect(BINARY_FILE).toEqual({
      format: 'Binary file',
      warning:
        'This file holds binary data, not a text export; export your vault from the other manager as CSV or JSON and choose that file.',
    });
  });
});

describe('notAnExport', () => {
  const ZIP = {
    format: 'ZIP archive',
    warning:
      "This is a ZIP archive (such as 1Password's .1pux or a zipped export), not a text export; export your vault from the other manager as CSV or JSON and choose that file.",
  };
  const KEEPASS = {
    format: 'KeePass database',
    warning: 'This is a KeePass database, not a text export; export it from KeePass as CSV and choose that file.',
  };
  const KEEPASS_MARK = [0x03, 0xd9, 0xa2, 0x9a];

  it.each([
    ['a ZIP archive', bytes('PK', [0x03, 0x04, 0x14, 0x00], 'export.data'), ZIP],
    ['an empty ZIP archive', bytes('PK', [0x05, 0x06], new Uint8Array(18)), ZIP],
    ['a spanned ZIP archive', bytes('PK', [0x07, 0x08, 0x50, 0x4b, 0x03, 0x04]), ZIP],
    ['a KeePass 2 database', bytes(KEEPASS_MARK, [0x67, 0xfb, 0x4b, 0xb5, 0x01, 0x00, 0x04, 0x00]), KEEPASS],
    ['a KeePass 1 database', bytes(KEEPASS_MARK, [0x65, 0xfb, 0x4b, 0xb5, 0x03, 0x00, 0x00, 0x00]), KEEPASS],
    ['a CSV whose first cell starts with PK', bytes('PK,name\n1,a\n'), null],
    ['the start of a ZIP mark alone', bytes('PK', [0x03]), null],
    ['the KeePass mark without a version it names', bytes(KEEPASS_MARK, [0x00, 0xfb, 0x4b, 0xb5]), null],
    ['the KeePass mark cut short', bytes(KEEPASS_MARK, [0x67, 0xfb, 0x4b]), null],
    ['a UTF-16 export', bytes([0xff, 0xfe], utf16le(CSV)), null],
    ['an empty file', bytes(), null],
    ['no bytes at all', undefined, null],
  ])('%s', (_, input, expected) => {
    expect(notAnExport(input)).toEqual(expected);
  });
});
