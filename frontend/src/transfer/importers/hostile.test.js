import { describe, expect, it } from 'vitest';
import { parseImportText } from './index.js';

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

  it('a 50 MB quoted cell that never closes', () => {
    const r = parseImportText(`name,notes\nx,"${'a""b,\n'.repeat(8 * 1024 * 1024)}`);
    expect(r.items).toHaveLength(1);
    expect(r.items[0].notes.length).toBe(5 * 8 * 1024 * 1024 - 1);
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

  it('a JSON file of empty lines and braces', () => {
    const r = parseImportText(`{\n${'{}\n'.repeat(200_000)}`);
    expect(r).toEqual({ format: 'JSON', items: [], warnings: [], skipped: 200_000 });
  });
});
