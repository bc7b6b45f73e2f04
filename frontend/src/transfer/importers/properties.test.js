import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { parseImportText, readCsv } from './index.js';
import { buildCsvExport, buildJsonExport, csvQuote } from '../exporters/index.js';

// Cell text drawn from the characters that matter to the reader, mixed with any
// other code point (lone surrogates included).
const special = fc.constantFrom('"', ',', '\r', '\n', ' ', '\t', '\uFEFF', ':', '{', '[');
const cellText = fc
  .array(fc.oneof(special, fc.string({ unit: 'binary', maxLength: 4 })), { maxLength: 12 })
  .map((parts) => parts.join(''));

const isBlank = (s) => s.trim() === '';

function isResult(r) {
  return (
    typeof r.format === 'string' &&
    Array.isArray(r.items) &&
    Array.isArray(r.warnings) &&
    Number.isInteger(r.skipped) &&
    r.items.every(
      (d) =>
        ['name', 'username', 'password', 'url', 'notes', 'totp', 'group', 'type'].every((k) => typeof d[k] === 'string') &&
        typeof d.favorite === 'boolean' &&
        Array.isArray(d.fields) &&
        d.fields.every((f) => typeof f.label === 'string' && typeof f.value === 'string' && typeof f.hidden === 'boolean') &&
        Object.values(d.data).every((v) => typeof v === 'string') &&
        d.name !== '',
    )
  );
}

describe('readCsv inverts csvQuote', () => {
  it('for one cell of any text', () => {
    fc.assert(
      fc.property(cellText, (text) => {
        expect(readCsv(csvQuote(text))).toEqual(isBlank(text) ? [] : [[text]]);
      }),
      { numRuns: 2000 },
    );
  });

  it('for rows of cells joined by commas and CR LF', () => {
    fc.assert(
      fc.property(fc.array(fc.array(cellText, { minLength: 1, maxLength: 5 }), { maxLength: 5 }), (rows) => {
        const text = rows.map((r) => r.map(csvQuote).join(',')).join('\r\n');
        expect(readCsv(text)).toEqual(rows.filter((r) => !r.every(isBlank)));
      }),
      { numRuns: 1000 },
    );
  });
});

describe('parseImportText', () => {
  const jsonish = fc.oneof(
    fc.json({ maxDepth: 4 }),
    fc.jsonValue({ maxDepth: 4 }).map((v) => JSON.stringify({ items: [v, { fields: [v], login: v }], folders: v })),
    fc.jsonValue({ maxDepth: 4 }).map((v) => JSON.stringify({ vaults: { a: { name: v, items: [v, { data: v }] } } })),
    fc.jsonValue({ maxDepth: 4 }).map((v) => JSON.stringify({ format: 'tarnwell', items: [v, { data: v, fields: v, type: v }] })),
    fc.jsonValue({ maxDepth: 4 }).map((v) => `${JSON.stringify({ secureContents: { fields: [v], sections: [{ fields: [v] }], URLs: v } })}\n***\n{`),
  );
  const anyText = fc.oneof(fc.string({ unit: 'binary', maxLength: 200 }), jsonish, cellText.map((t) => `name,password,fields,totp\n${t}`));

  it('answers a well-formed result for any text and never throws', () => {
    fc.assert(
      fc.property(anyText, (text) => {
        expect(isResult(parseImportText(text))).toBe(true);
      }),
      { numRuns: 3000 },
    );
  });

  it('gives back what our own exports hold', () => {
    const field = fc.record({ label: cellText, value: cellText, hidden: fc.boolean() });
    const entry = fc.record({
      name: cellText.filter((s) => s.trim() !== ''),
      username: cellText,
      password: cellText,
      url: cellText,
      notes: cellText,
      totp: cellText,
      favorite: fc.boolean(),
      folder: cellText,
      fields: fc.array(field, { maxLength: 3 }),
      type: fc.constantFrom('login', 'note', 'apikey', 'card', 'bank', 'sslcert'),
      data: fc.dictionary(fc.string({ maxLength: 6 }), cellText, { maxKeys: 4 }),
      passwordHistory: fc.array(fc.record({ password: cellText, changedAt: fc.nat().map(String) }), { maxLength: 3 }),
    });
    fc.assert(
      fc.property(fc.array(entry, { maxLength: 5 }), (entries) => {
        const r = parseImportText(buildJsonExport(entries));
        expect(r.items).toEqual(entries.map(({ folder, ...e }) => ({ ...e, group: folder })));
        // the CSV never throws either
        expect(isResult(parseImportText(buildCsvExport(entries)))).toBe(true);
      }),
      { numRuns: 300 },
    );
  });
});
