import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from './index.js';
import { ARMOUR_HEADERS_NAME, OUTSIDE_WARNING, SIGNED_WARNING } from './signed.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const lines = (...rows) => rows.join('\n');

const SIGNATURE = ['-----BEGIN PGP SIGNATURE-----', '', 'iHUEARYIAB0WIQTz5b2Xq1f0a9P6yR2x', '=AbCd', '-----END PGP SIGNATURE-----'];
const signed = (...text) => ['-----BEGIN PGP SIGNED MESSAGE-----', 'Hash: SHA256', '', ...text, ...SIGNATURE];
const MAIL = ['name,password', 'Mail,Ma!l99'];

describe('a text signed in the clear', () => {
  it('is read as its signed text, its dashes unescaped, the signature left out and said so', () => {
    // the line of dashes between the blocks is written escaped, "- " before it
    const text = lines(
      '-----BEGIN PGP SIGNED MESSAGE-----', 'Hash: SHA256', '',
      'Gmail', 'user: jane@gmail.com', 'password: Gm4il!', '- -----', 'Bank', 'user: jd88', 'password: B@nk-2',
      ...SIGNATURE,
    );
    const result = parseImportText(text);
    expect(result.warnings).toContain(SIGNED_WARNING);
    expect(result.items).toEqual([
      d({ name: 'Gmail', username: 'jane@gmail.com', password: 'Gm4il!' }),
      d({ name: 'Bank', username: 'jd88', password: 'B@nk-2' }),
    ]);
  });

  it('without a hash line reads as its signed text', () => {
    const result = parseImportText(lines('-----BEGIN PGP SIGNED MESSAGE-----', '', 'name,password', 'Mail,Ma!l99', ...SIGNATURE));
    expect(result.items).toEqual([d({ name: 'Mail', password: 'Ma!l99' })]);
  });

  it.each([
    ['without a signature', lines('-----BEGIN PGP SIGNED MESSAGE-----', 'Hash: SHA256', '', 'Mail', 'password: Ma!l99')],
    ['without the blank line under its headers', lines('-----BEGIN PGP SIGNED MESSAGE-----', 'Hash: SHA256', 'Mail', 'password: Ma!l99', ...SIGNATURE)],
  ])('only in part (%s) is read as any other text', (_, text) => {
    const result = parseImportText(text);
    expect(result.warnings).not.toContain(SIGNED_WARNING);
    expect(JSON.stringify(result.items)).toContain('-----BEGIN PGP SIGNED MESSAGE-----');
  });

  it.each([
    ['a row appended after the signature', lines(...signed(...MAIL), 'Bank,B@nk-2'), OUTSIDE_WARNING],
    ['a second signed text after it', lines(...signed(...MAIL), ...signed('name,password', 'Bank,B@nk-2')), expect.stringContaining('2 texts')],
    ['a signature without its end line, then a row', lines(...signed(...MAIL).slice(0, -1), 'Bank,B@nk-2'), OUTSIDE_WARNING],
    ['an unescaped signature line in its text', lines(...signed(...MAIL, SIGNATURE[0], 'Bank,B@nk-2')), SIGNED_WARNING],
  ])('with %s loses no line but the signature', (_, text, warning) => {
    const result = parseImportText(text);
    expect(result.warnings).toContainEqual(warning);
    const entries = result.items.map(({ name, password }) => ({ name, password }));
    expect(entries).toEqual(expect.arrayContaining([{ name: 'Mail', password: 'Ma!l99' }, { name: 'Bank', password: 'B@nk-2' }]));
  });

  it('keeps a note after the signature out of sight', () => {
    const result = parseImportText(lines(...signed(...MAIL), 'PS the wifi password is Casa-Wifi-7!'));
    expect(result.items).toContainEqual(d({ name: 'Untitled', fields: [{ label: 'name', value: 'PS the wifi password is Casa-Wifi-7!', hidden: true }] }));
  });

  it('reads a line after a signed block of labels apart from the block, out of sight', () => {
    const text = lines(...signed('Title: Nationwide', 'Username: alice.nw', 'Password: N4tion!Wide'), '', 'PS the safe code is 5530');
    const result = parseImportText(text);
    expect(result.items[0]).toEqual(d({ name: 'Nationwide', username: 'alice.nw', password: 'N4tion!Wide' }));
    expect(JSON.stringify(result.items.slice(1))).toContain('PS the safe code is 5530');
    for (const item of result.items) expect([item.name, item.notes, item.username].join(' ')).not.toContain('5530');
  });

  it.each([
    ['a comment above the text', ['-----BEGIN PGP SIGNED MESSAGE-----', 'Hash: SHA256', 'Comment: vault PIN 4821', '', ...MAIL, ...SIGNATURE], 'Comment'],
    ['a hash line that names more than digests', ['-----BEGIN PGP SIGNED MESSAGE-----', 'Hash: SHA256 PIN 4821', '', ...MAIL, ...SIGNATURE], 'Hash'],
    ['a comment in the signature', ['-----BEGIN PGP SIGNED MESSAGE-----', '', ...MAIL, SIGNATURE[0], 'Comment: vault PIN 4821', ...SIGNATURE.slice(1)], 'Comment'],
  ])('keeps %s hidden', (_, text, label) => {
    const result = parseImportText(lines(...text));
    const value = label === 'Hash' ? 'SHA256 PIN 4821' : 'vault PIN 4821';
    expect(result.items).toContainEqual(d({ name: ARMOUR_HEADERS_NAME, fields: [{ label, value, hidden: true }] }));
    expect(result.warnings.join(' ')).not.toContain('4821');
  });
});
