import { describe, expect, it } from 'vitest';
import { BINARY_FILE, CHARACTER_SETS, decodeText, holdsBinary, notAnExport } from './decode.js';
import { parseImportBytes, parseImportText } from './index.js';

// Bytes from parts: arrays of byte values, Uint8Arrays, and strings as UTF-8.
const bytes = (...parts) =>
  Uint8Array.from(
    parts.flatMap((p) => (typeof p === 'string' ? [...Buffer.from(p, 'utf8')] : [...p])),
  );
const utf16le = (text) => Buffer.from(text, 'utf16le');
const utf16be = (text) => Buffer.from(text, 'utf16le').swap16();

const CSV = 'name,password\r\nBank,Paßwört1 €😀\r\n';
const read = (set) => `The file is not UTF-8 text; it was read as ${set}.`;
const CP1252 = read('Windows-1252 (Western European)');
const broken = (n) =>
  n === 1
    ? '1 character of the file is not valid UTF-16 (half of a surrogate pair, or a last byte alone); it was read as \uFFFD.'
    : `${n} characters of the file are not valid UTF-16 (half of a surrogate pair, or a last byte alone); they were read as \uFFFD.`;

describe('decodeText', () => {
  it.each([
    ['an empty file', bytes(), '', 'utf-8', null],
    ['UTF-8 without a mark', bytes(CSV), CSV, 'utf-8', null],
    ['UTF-8 with a mark, which is not text', bytes([0xef, 0xbb, 0xbf], CSV), CSV, 'utf-8', null],
    ['UTF-8 with two marks: the second is text', bytes([0xef, 0xbb, 0xbf], '\uFEFFa'), '\uFEFFa', 'utf-8', null],
    ['UTF-16LE with a mark', bytes([0xff, 0xfe], utf16le(CSV)), CSV, 'utf-16le', null],
    ['UTF-16BE with a mark', bytes([0xfe, 0xff], utf16be(CSV)), CSV, 'utf-16be', null],
    ['UTF-16LE without a mark', bytes(utf16le(CSV)), CSV, 'utf-16le', null],
    ['UTF-16BE without a mark', bytes(utf16be(CSV)), CSV, 'utf-16be', null],
    ['Windows-1252', bytes([0x50, 0x61, 0xdf, 0x77, 0xf6, 0x72, 0x74, 0x31]), 'Paßwört1', 'windows-1252', CP1252],
    [
      "Windows-1252's own characters at 0x80–0x9F",
      bytes([0x80, 0x20, 0x99, 0x20, 0x93, 0x6f, 0x6b, 0x94]),
      '€ ™ “ok”',
      'windows-1252',
      CP1252,
    ],
    ['a UTF-8 mark over bytes that are not UTF-8', bytes([0xef, 0xbb, 0xbf, 0x50, 0x61, 0xdf, 0x77]), 'Paßw', 'windows-1252', CP1252],
    ['a single é and no UTF-8 sequence', bytes('name,password\nCaf', [0xe9], ',pw\n'), 'name,password\nCafé,pw\n', 'windows-1252', CP1252],
  ])('%s', (_, input, text, encoding, warning) => {
    const decoded = decodeText(input);
    expect(decoded).toMatchObject({ text, encoding, warning });
    expect(decoded.text).not.toContain('\uFFFD');
  });

  // Each set's word for "password" (or a line of its text), written byte by byte.
  it.each([
    ['windows-1250', 'Windows-1250 (Central European)', bytes([0x48, 0x61, 0x73, 0xb3, 0x6f]), 'Hasło'],
    ['windows-1251', 'Windows-1251 (Cyrillic)', bytes([0xcf, 0xe0, 0xf0, 0xee, 0xeb, 0xfc]), 'Пароль'],
    ['windows-1253', 'Windows-1253 (Greek)', bytes([0xca, 0xf9, 0xe4, 0xe9, 0xea, 0xfc, 0xf2]), 'Κωδικός'],
    ['windows-1253', 'Windows-1253 (Greek)', bytes([0xa2, 0xeb, 0xf6, 0xe1]), 'Άλφα'],
    ['iso-8859-7', 'ISO-8859-7 (Greek)', bytes([0xb6, 0xeb, 0xf6, 0xe1]), 'Άλφα'],
    ['windows-1254', 'Windows-1254 (Turkish)', bytes([0xde, 0x69, 0x66, 0x72, 0x65]), 'Şifre'],
    ['windows-1257', 'Windows-1257 (Baltic)', bytes('Slapta', [0xfe], 'odis'), 'Slaptažodis'],
    ['macintosh', 'Mac Roman (Western, Mac)', bytes('name,password\nBank,f', [0x9f], 'r K', [0x8a], 'se\n'), 'name,password\nBank,für Käse\n'],
    ['shift_jis', 'Shift_JIS (Japanese)', bytes([0x83, 0x70, 0x83, 0x58, 0x83, 0x8f, 0x81, 0x5b, 0x83, 0x68]), 'パスワード'],
    ['euc-jp', 'EUC-JP (Japanese)', bytes([0xa5, 0xd1, 0xa5, 0xb9, 0xa5, 0xef, 0xa1, 0xbc, 0xa5, 0xc9]), 'パスワード'],
    ['euc-jp', 'EUC-JP (Japanese)', bytes([0xa4, 0xd2, 0xa4, 0xdf, 0xa4, 0xc4]), 'ひみつ'],
    ['gbk', 'GBK (Simplified Chinese)', bytes([0xc3, 0xdc, 0xc2, 0xeb]), '密码'],
    ['big5', 'Big5 (Traditional Chinese)', bytes([0xb1, 0x4b, 0xbd, 0x58]), '密碼'],
    ['euc-kr', 'EUC-KR (Korean)', bytes([0xba, 0xf1, 0xb9, 0xd0, 0xb9, 0xf8, 0xc8, 0xa3]), '비밀번호'],
  ])('%s is read letter for letter, and named', (encoding, label, input, text) => {
    expect(decodeText(input)).toEqual({ text, encoding, warning: read(label), guessed: true });
  });

  it.each([
    [
      'one stray byte keeps the UTF-8 around it',
      bytes('name,password\nBank,pässwörd€\nShop,', [0x96], 'x\n'),
      'name,password\nBank,pässwörd€\nShop,–x\n',
      '1 byte of the file is not UTF-8 (on line 3); it was read as Windows-1252 (Western European).',
    ],
    [
      'stray bytes of Cyrillic are read as Cyrillic',
      bytes('заметка,пароль\nБанк,секрет€\n\nx,', [0xcf, 0xe0, 0xf0, 0xee, 0xeb, 0xfc], '\n'),
      'заметка,пароль\nБанк,секрет€\n\nx,Пароль\n',
      '6 bytes of the file are not UTF-8 (the first on line 4); they were read as Windows-1251 (Cyrillic).',
    ],
  ])('UTF-8 with a few bytes that are not: %s', (_, input, text, warning) => {
    expect(decodeText(input)).toMatchObject({ text, encoding: 'utf-8', warning });
  });

  const CYRILLIC = 'Сайт,Логин,Пароль\r\nБанк,иван,Секрет\r\n';
  it.each([
    ['a lone surrogate, with a mark', bytes([0xff, 0xfe], utf16le('pw:'), [0x00, 0xd8], utf16le('!\n')), 'utf-16le', 'pw:\uFFFD!\n', 1],
    ['a lone surrogate, without a mark', bytes(utf16be('name,password\nx,'), [0xdc, 0x00], utf16be('y\n')), 'utf-16be', 'name,password\nx,\uFFFDy\n', 1],
    ['a stray last byte, with a mark', bytes([0xff, 0xfe, 0x41, 0x00, 0x42]), 'utf-16le', 'A\uFFFD', 1],
    ['a stray last byte, without a mark', bytes(utf16le(CSV), [0x0a]), 'utf-16le', `${CSV}\uFFFD`, 1],
    ['a lone surrogate at the start, with a mark', bytes([0xfe, 0xff, 0xdc, 0x00, 0x00, 0x41]), 'utf-16be', '\uFFFDA', 1],
    ['Cyrillic, little-endian without a mark', bytes(utf16le(CYRILLIC)), 'utf-16le', CYRILLIC, 0],
    ['Cyrillic, big-endian without a mark', bytes(utf16be(CYRILLIC)), 'utf-16be', CYRILLIC, 0],
    ['Japanese without a mark', bytes(utf16le('名前,パスワード\n銀行,ひみつ\n')), 'utf-16le', '名前,パスワード\n銀行,ひみつ\n', 0],
    ['Korean without a mark, a syllable with a NUL byte', bytes(utf16be('이름,비밀번호\n은행,비밀\n')), 'utf-16be', '이름,비밀번호\n은행,비밀\n', 0],
  ])('UTF-16: %s', (_, input, encoding, text, units) => {
    expect(decodeText(input)).toMatchObject({ text, encoding, warning: units === 0 ? null : broken(units) });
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
    expect(decoded).toMatchObject(expected);
    expect(holdsBinary(decoded.text)).toBe(true);
  });

  it.each([
    ['a legacy set over the guess', bytes([0xcf, 0xe0, 0xf0, 0xee, 0xeb, 0xfc]), 'windows-1253', 'Οΰπξλό', 'The file was read as Windows-1253 (Greek), the character set chosen.'],
    ['a legacy set over UTF-8', bytes('Größe'), 'windows-1252', 'GrÃ¶ÃŸe', 'The file was read as Windows-1252 (Western European), the character set chosen.'],
    [
      'a legacy set that cannot read a byte',
      bytes([0x41, 0xd2, 0x42]),
      'windows-1253',
      'A\uFFFDB',
      'The file was read as Windows-1253 (Greek), the character set chosen. 1 character of it does not read in that set and shows as \uFFFD.',
    ],
    [
      'Windows-1252, whose unassigned bytes read as the C1 controls of the same number',
      bytes([0x80, 0x81, 0x8d, 0x8f, 0x90, 0x9d]),
      'windows-1252',
      '€\u0081\u008d\u008f\u0090\u009d',
      'The file was read as Windows-1252 (Western European), the character set chosen.',
    ],
    ['UTF-8 over legacy bytes', bytes('Caf', [0xe9]), 'utf-8', 'Café', '1 byte of the file is not UTF-8 (on line 1); it was read as Windows-1252 (Western European).'],
    ['UTF-16 over UTF-8', bytes('ok'), 'UTF-16LE', '歯', null],
  ])('the set chosen is read: %s', (_, input, encoding, text, warning) => {
    expect(decodeText(input, { encoding })).toEqual({ text, encoding: encoding.toLowerCase(), warning, guessed: false });
  });

  it.each(CHARACTER_SETS.map((set) => [set.label, set.id]))('%s can be chosen', (_, id) => {
    expect(decodeText(bytes('ok'), { encoding: id })).toMatchObject({ encoding: id, guessed: false });
  });

  it('reads an ArrayBuffer, and anything else as an empty file', () => {
    expect(decodeText(bytes('ok').buffer)).toMatchObject({ text: 'ok', warning: null });
    expect(decodeText(undefined)).toMatchObject({ text: '', warning: null });
    expect(decodeText('PK', null)).toMatchObject({ text: '', warning: null });
    expect(decodeText(bytes('ok'), { encoding: 'klingon' })).toMatchObject({ text: 'ok', encoding: 'utf-8' });
  });
});

describe('reading a file in its character set', () => {
  it.each([
    [
      'a Turkish header',
      bytes('name,Kullan', [0xfd], 'c', [0xfd], ',', [0xde], 'ifre\nBanka,ay', [0xfe], 'e,G', [0xfc, 0xe7], 'l', [0xfc, 0xf0], '\n'),
      'windows-1254',
      'ayşe',
      'Güçlüğ',
    ],
    [
      'a Polish header',
      bytes('Nazwa,U', [0xbf], 'ytkownik,Has', [0xb3], 'o\nBank,', [0xa3], 'ukasz,', [0x9f], 'd', [0x9f], 'b', [0xb3], 'o\n'),
      'windows-1250',
      'Łukasz',
      'źdźbło',
    ],
  ])('%s names the password column, and the passwords stay as written', (_, input, set, username, password) => {
    const r = parseImportBytes(input, 'export.csv');
    expect(r.items).toHaveLength(1);
    expect(r.items[0]).toMatchObject({ username, password, fields: [] });
    expect(r.warnings[0]).toMatch(/^The file is not UTF-8 text; it was read as/);
    expect(r.characterSet).toBe(set);
  });

  it('names the set for the page when it was guessed or chosen, not for whole UTF-8', () => {
    const file = bytes('name,password\nBank,', [0xcf, 0xe0, 0xf0, 0xee, 0xeb, 0xfc], '\n');
    expect(parseImportBytes(file).characterSet).toBe('windows-1251');
    const chosen = parseImportBytes(file, 'x.csv', { encoding: 'windows-1252' });
    expect(chosen).toMatchObject({ characterSet: 'windows-1252', items: [{ password: 'Ïàðîëü' }] });
    expect(parseImportBytes(bytes('name,password\nBank,пароль\n'))).not.toHaveProperty('characterSet');
  });

  it.each([
    ['bytes', (text) => parseImportBytes(bytes(text))],
    ['text', (text) => parseImportText(text)],
  ])('a NUL in a text file is left out, and said (from %s)', (_, parse) => {
    const r = parse('name,password\nBank,pw\u0000d\n');
    expect(r.items[0].password).toBe('pwd');
    expect(r.warnings[0]).toBe('The file held 1 NUL byte, which was left out.');
  });

  it('a binary file is still refused', () => {
    const png = bytes([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52]);
    expect(parseImportBytes(png)).toMatchObject({ format: BINARY_FILE.format, items: [] });
  });
});

describe('holdsBinary', () => {
  it.each([
    ['a NUL', 'a\u0000b', false],
    ['NULs throughout', 'a\u0000b\u0000c\u0000', true],
    ['three NULs in a long text', `${'a,b\n'.repeat(1000)}\u0000\u0000\u0000`, false],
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
