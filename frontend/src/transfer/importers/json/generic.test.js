import { describe, expect, it } from 'vitest';
import { namedField, newDraft, parseImportText } from '../index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value) => namedField(label, value);
const secret = (label, value) => ({ label, value, hidden: true });
const json = (doc) => JSON.stringify(doc);
const result = (items, warnings = [], format = 'JSON') => ({ format, items, warnings, skipped: 0 });

describe('the lists of entries in a document', () => {
  it.each([
    [
      "an entry's own list of old passwords stays the entry's",
      [{ title: 'Bank', password: 'pw', history: [{ password: 'old1' }, { password: 'old2' }] }],
      [d({ name: 'Bank', password: 'pw', fields: [secret('History password', 'old1'), secret('History 2 password', 'old2')] })],
    ],
    [
      'a document that is itself one entry keeps its own lists',
      { title: 'Bank', password: 'pw', history: [{ password: 'old1' }, { password: 'old2' }] },
      [d({ name: 'Bank', password: 'pw', fields: [secret('History password', 'old1'), secret('History 2 password', 'old2')] })],
    ],
    [
      'lists beside each other below the top are all read',
      { vault: { logins: [{ title: 'Mail', password: 'pw' }], cards: [{ title: 'Visa', pin: '1234' }] } },
      [d({ name: 'Mail', password: 'pw' }), d({ name: 'Visa', fields: [secret('Pin', '1234')] })],
    ],
    [
      'lists at different depths are all read',
      { logins: [{ title: 'Mail', password: 'pw' }], more: { notes: [{ title: 'Door', notes: 'in the safe' }] } },
      [d({ name: 'Mail', password: 'pw' }), d({ name: 'Door', notes: 'in the safe' })],
    ],
    [
      'an entry of texts that go nowhere keeps them as fields',
      [{ id: 'a-1', created: '2024-01-01' }],
      [d({ name: 'Untitled', fields: [f('Id', 'a-1'), f('Created', '2024-01-01')] })],
    ],
    [
      'a list of numbers is one field, its values one a line',
      [{ title: 'Draw', numbers: [4, 8, 15, 16, 23, 42], password: 'pw' }],
      [d({ name: 'Draw', password: 'pw', fields: [f('Numbers', '4\n8\n15\n16\n23\n42')] })],
    ],
    [
      "a secret-named key's list is one hidden field, its values as written",
      [{ title: 'Mail', password: 'pw', recovery_codes: ['a1b2 ', 'c3d4', 'e5f6'] }],
      [d({ name: 'Mail', password: 'pw', fields: [secret('Recovery codes', 'a1b2 \nc3d4\ne5f6')] })],
    ],
    [
      'a list of names and values is fields named by their names, hidden unless the name is known to be no secret',
      [
        {
          title: 'Gym',
          password: 'pw',
          fields: [
            { name: 'PIN', value: '4821' },
            { name: 'Colour', value: 'blue' },
          ],
          extra: [
            { label: 'Locker', value: 12 },
            { key: 'E-mail', value: 'ada@example.org' },
            { key: 'Plan', value: ' ' },
          ],
        },
      ],
      [
        d({
          name: 'Gym',
          password: 'pw',
          fields: [secret('PIN', '4821'), f('Colour', 'blue'), secret('Locker', '12'), f('E-mail', 'ada@example.org')],
        }),
      ],
    ],
    ['an entry of a title alone is an item (a note of an empty body)', [{ title: 'Garage code list' }], [d({ name: 'Garage code list' })]],
  ])('%s', (_, doc, items) => {
    expect(parseImportText(json(doc))).toEqual(result(items));
  });

  it('a list of titles alone beside a list of entries names tags, no entries', () => {
    const doc = { logins: [{ title: 'Mail', password: 'pw' }], tags: [{ name: 'Work' }, { name: 'Home' }] };
    expect(parseImportText(json(doc))).toEqual({ ...result([d({ name: 'Mail', password: 'pw' })]), skipped: 2 });
  });

  it('Psono: prefixed keys are read without their prefix, nested folders give the group, the kind a shown field', () => {
    const kind = f('Type', 'website_password');
    const login = (name, extra) => ({
      type: 'website_password',
      name,
      website_password_title: name,
      website_password_username: 'ada',
      website_password_password: `${name}-pw`,
      ...extra,
    });
    const doc = {
      folders: [
        {
          name: 'Work',
          items: [login('Mail', { website_password_url: 'https://mail.example' })],
          folders: [{ name: 'Ops', items: [login('DB', { website_password_notes: 'port 5432' })], folders: [] }],
        },
      ],
      items: [login('Shop')],
    };
    expect(parseImportText(json(doc))).toEqual(
      result(
        [
          d({ name: 'Mail', username: 'ada', password: 'Mail-pw', url: 'https://mail.example', group: 'Work', fields: [kind] }),
          d({ name: 'DB', username: 'ada', password: 'DB-pw', notes: 'port 5432', group: 'Work/Ops', fields: [kind] }),
          d({ name: 'Shop', username: 'ada', password: 'Shop-pw', fields: [kind] }),
        ],
        [],
        'Psono (JSON)',
      ),
    );
  });
});

describe('JSON that does not parse whole', () => {
  const a = d({ name: 'a', password: '1' });
  const e = d({ name: 'e', password: '5' });
  it.each([
    [
      'a document with a bad escape gives nothing and says where',
      '{"items":[\n{"title":"a","password":"1"},\n{"title":"b","password":"2\\x"},\n{"title":"c","password":"3"}\n]}',
      result([], ['The file looks like JSON but could not be parsed; the first error is on line 3.']),
    ],
    [
      'a document of hand-edited lines with trailing commas is read',
      '[\n{"title":"a","password":"1"},\n{"title":"e","password":"5",},\n]',
      result([a, e]),
    ],
    [
      "a document whose note holds a raw line break is read",
      '[{"title":"a","password":"1","notes":"first\nsecond"}]',
      result([d({ name: 'a', password: '1', notes: 'first\nsecond' })]),
    ],
    [
      "JSON Lines: a note's raw line break is read, a broken line is named",
      '{"title":"a","password":"1"}\n{"title":"b","password":"2","notes":"first\nsecond"}\n{"title":"c","password":"3\\x"}\n{"title":"e","password":"5"}',
      result([a, d({ name: 'b', password: '2', notes: 'first\nsecond' }), e], ['Line 4 could not be read and was left out.']),
    ],
    [
      'JSON Lines: the lines left out are counted',
      '{"title":"a","password":"1"}\n{"title":"b",\n{"title":"c","password":"3"}\n{x}\n{"title":"e","password":"5"}',
      result([a, d({ name: 'c', password: '3' }), e], ['2 lines could not be read and were left out (lines 2, 4).']),
    ],
  ])('%s', (_, text, expected) => {
    expect(parseImportText(text)).toEqual(expected);
  });
});

describe('authenticator apps', () => {
  it.each([
    [
      '2FAS, time-based: the seed is the TOTP, the account the user name',
      { name: 'GitHub', secret: 'JBSWY3DPEHPK3PXP', otp: { issuer: 'GitHub', account: 'ada', digits: 6, tokenType: 'TOTP' } },
      d({ name: 'GitHub', username: 'ada', totp: 'JBSWY3DPEHPK3PXP' }),
      [],
    ],
    [
      '2FAS, counter-based: named by its issuer, in its group, the seed hidden',
      { secret: 'KRUGS4ZANFZSAYLO', otp: { issuer: 'Shop', account: 'bob', counter: 3, tokenType: 'HOTP' }, groupId: 'g' },
      d({
        name: 'Shop',
        username: 'bob',
        group: 'Work',
        fields: [f('Group Id', 'g'), secret('TOTP', 'otpauth://hotp/Shop:bob?secret=KRUGS4ZANFZSAYLO&issuer=Shop&counter=3')],
      }),
      [
        '1 one-time password uses settings this vault does not compute (counter-based (HOTP)); its otpauth address was kept in a hidden field.',
      ],
    ],
  ])('%s', (_, service, draft, warnings) => {
    const doc = { schemaVersion: 4, services: [service], groups: [{ id: 'g', name: 'Work' }] };
    expect(parseImportText(json(doc))).toEqual(result([draft], warnings, '2FAS (JSON)'));
  });
});
