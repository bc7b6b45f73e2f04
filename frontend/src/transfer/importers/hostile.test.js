import { describe, expect, it, vi } from 'vitest';
import { parseImportBytes, parseImportText } from './index.js';

// Files built to hurt: each must come back as an ordinary result (no exception, no
// stack overflow, no endless loop) so the page stays usable. The generous time limit
// only bounds a hang on a busy machine; the speed itself is the benchmark's business.
describe('hostile files', { timeout: 120_000 }, () => {
  it('a 50 MB CSV', () => {
    const row = 'Site,https://www.example.com/login,"user, ""quoted""",p\u00e4ss\n';
    const text = `name,url,username,password\n${row.repeat(Math.ceil((50 * 1024 * 1024) / row.length))}`;
    expect(text.length).toBeGreaterThan(50 * 1024 * 1024);
    const r = parseImportText(text);
    expect(r.format).toBe('Chrome / Edge / Brave (CSV)');
    expect(r.items.length).toBe(text.split('\n').length - 2);
    expect(r.items[0].username).toBe('user, "quoted"');
  });

  it('a 50 MB UTF-8 file whose last line holds a byte that is not UTF-8', () => {
    const encode = (text) => [...new TextEncoder().encode(text)];
    const header = encode('name,url,username,password\n');
    const row = encode('Site,https://www.example.com/login,user,p\u00e4ss\n');
    const last = [...encode('Last,,user,p'), 0xe9, ...encode('ss\n')];
    const rows = Math.ceil((50 * 1024 * 1024) / row.length);
    const bytes = new Uint8Array(header.length + rows * row.length + last.length);
    bytes.set(header);
    for (let i = 0; i < rows; i += 1) bytes.set(row, header.length + i * row.length);
    bytes.set(last, bytes.length - last.length);
    const r = parseImportBytes(bytes);
    expect(r.items).toHaveLength(rows + 1);
    expect([r.items[0].password, r.items[rows].password]).toEqual(['p\u00e4ss', 'p\u00e9ss']);
    expect(r.warnings[0]).toBe(
      `1 byte of the file is not UTF-8 (on line ${rows + 2}); it was read as Windows-1252 (Western European).`,
    );
  });

  it('a megabyte of noise', () => {
    let seed = 1;
    const noise = Uint8Array.from({ length: 1024 * 1024 }, () => {
      seed = (seed * 1103515245 + 12345) % 2 ** 31;
      return seed >>> 16;
    });
    expect(parseImportBytes(noise)).toMatchObject({ format: 'Binary file', items: [] });
  });

  it('a 40 MB quoted cell that never closes', () => {
    const cell = `"${'a""b '.repeat(8 * 1024 * 1024)}`;
    const r = parseImportText(`name,notes\nx,${cell}\ny,z`);
    expect(r.items).toHaveLength(2);
    expect(r.items[0].notes).toBe(cell.trim());
  });

  it.each([
    ['a KeePass 1.x cell of 5.6 MB of backslashes', `"Account","Login Name","Password","Web Site","Comments"\r\n"x","u","${'\\\\'.repeat(2_800_000)}","",""`, 1],
    ['20 MB of quotes', '"'.repeat(20 * 1024 * 1024), 1],
  ])('%s', (_, text, entries) => {
    expect(parseImportText(text).items).toHaveLength(entries);
  });

  it('a line of a million commas', () => {
    expect(parseImportText(','.repeat(1_000_000))).toEqual({
      format: 'CSV',
      items: [],
      warnings: ['No rows found in the CSV.'],
      skipped: 0,
    });
    const wide = parseImportText(`${'h,'.repeat(1_000_000)}name,password\n${','.repeat(1_000_000)}x,pw`);
    expect(wide.items).toHaveLength(1);
    expect(wide.items[0].password).toBe('pw');
  });

  it.each([
    ['arrays', (n) => `${'['.repeat(n)}${']'.repeat(n)}`],
    ['objects', (n) => `${'{"a":'.repeat(n)}1${'}'.repeat(n)}`],
    ['objects around a list', (n) => `${'{"a":'.repeat(n)}[{"password":"p"}]${'}'.repeat(n)}`],
    ['unbalanced', (n) => '['.repeat(n)],
  ])('JSON nested 10,000 deep: %s', (_, make) => {
    const r = parseImportText(make(10_000));
    expect(r.format).toBe('JSON');
    expect(r.items.length).toBeLessThanOrEqual(1);
  });

  it('deep values inside Bitwarden, Proton Pass and our own documents', () => {
    const deep = `${'['.repeat(10_000)}${']'.repeat(10_000)}`;
    const deepObject = `${'{"a":'.repeat(10_000)}1${'}'.repeat(10_000)}`;
    for (const text of [
      `{"folders":${deep},"items":[${deep},{"login":${deepObject},"fields":${deep},"card":{"a":${deep}}}]}`,
      `{"vaults":{"v":{"name":${deepObject},"items":[{"data":{"content":${deepObject},"extraFields":${deep}}}]}}}`,
      `{"format":"tarnwell","items":[{"name":"n","fields":${deep},"data":{"a":${deepObject}}}]}`,
      `{"items":[{"title":"t","fields":[${deepObject}]}]}`,
    ]) {
      const r = parseImportText(text);
      expect(r.items.length).toBeLessThanOrEqual(1);
      expect(r.warnings).toEqual([]);
    }
  });

  it('invalid UTF-8, as the file reader decodes it', () => {
    const bytes = new Uint8Array([
      ...new TextEncoder().encode('name,password\nok,'),
      0xff, 0xfe, 0xc3, 0x28, 0xed, 0xa0, 0x80, 0x0a,
    ]);
    const r = parseImportText(new TextDecoder('utf-8').decode(bytes));
    expect(r.items).toHaveLength(1);
    expect(r.items[0].password).toMatch(/^\uFFFD+\(\uFFFD+$/);
  });

  it('a byte-order mark in the middle', () => {
    const r = parseImportText('\uFEFFname,url,pass\uFEFFword\nx\uFEFF,,y');
    expect(r.items[0].name).toBe('x\uFEFF'.trim());
    expect(r.items[0].fields).toEqual([{ label: 'pass\uFEFFword', value: 'y', hidden: true }]);
    expect(parseImportText('\uFEFF\uFEFF[{"password":"p"}]').items).toHaveLength(1);
  });

  // A megabyte of the beginnings of secret shapes that never complete: digit groups
  // too short or glued to a letter or a "+", key lines of other blocks, otpauth cut
  // short. Read as it stands; and behind the first line of a private key, whole.
  const almostSecrets = ['1 ', '111 ', '-----BEGIN CERTIFICATE-----\n', '-----END CERTIFICATE-----', 'otpauth:/', '+4111111111111111 ', 'a4111 ']
    .map((part) => part.repeat(Math.ceil(150_000 / part.length)))
    .join('')
    .trim();
  it.each([
    ['stays in the note', almostSecrets, { notes: almostSecrets, fields: [] }],
    [
      'behind a private key line is that key',
      `-----BEGIN OPENSSH PRIVATE KEY-----\n${almostSecrets}`,
      { notes: '', fields: [{ label: 'Private key', value: `-----BEGIN OPENSSH PRIVATE KEY-----\n${almostSecrets}`, hidden: true }] },
    ],
  ])('a megabyte note of almost-secrets %s', (_, note, expected) => {
    const [item] = parseImportText(`name,password,notes\nBox,pw,"${note}"`).items;
    expect({ notes: item.notes, fields: item.fields }).toEqual(expected);
  });

  it.each([
    ['a list of brackets never closed', '['.repeat(2_000_000)],
    ['an object whose list never closes', `{"items":${'['.repeat(2_000_000)}`],
    ['a list never closed after a line of entries', `[\n{"title":"a","password":"1"},${'['.repeat(2_000_000)}`],
  ])('%s is not handed whole to the parser', (_, text) => {
    const parse = vi.spyOn(JSON, 'parse');
    try {
      const r = parseImportText(text);
      expect(r.items).toEqual([]);
      expect(parse.mock.calls.filter(([arg]) => arg.length >= 2_000_000)).toHaveLength(0);
    } finally {
      parse.mockRestore();
    }
  });

  it('an entry of a list of a million numbers gives one field of them, one a line', () => {
    const numbers = Array.from({ length: 1_000_000 }, (_, i) => i % 10);
    const [item] = parseImportText(JSON.stringify([{ title: 'Draw', password: 'pw', values: numbers }])).items;
    expect(item.fields).toHaveLength(1);
    expect(item.fields[0].value).toBe(numbers.join('\n'));
  });

  it("a text block's note of half a megabyte of blanks, then of short labels", () => {
    const labels = 'a: '.repeat(170_000);
    const [item] = parseImportText(`Title: Bank\nPassword: pw-1\nNotes:${' '.repeat(512 * 1024)}${labels}`).items;
    expect([item.name, item.password, item.notes]).toEqual(['Bank', 'pw-1', labels.trim()]);
  });

  it('a JSON file of empty lines and braces', () => {
    const r = parseImportText(`{\n${'{}\n'.repeat(200_000)}`);
    expect(r).toEqual({ format: 'JSON', items: [], warnings: ['Line 1 could not be read and was left out.'], skipped: 200_000 });
  });
});
