import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from './index.js';
import { SIGNED_WARNING } from './signed.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const lines = (...rows) => rows.join('\n');

const SIGNATURE = ['-----BEGIN PGP SIGNATURE-----', '', 'iHUEARYIAB0WIQTz5b2Xq1f0a9P6yR2x', '=AbCd', '-----END PGP SIGNATURE-----'];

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
});
