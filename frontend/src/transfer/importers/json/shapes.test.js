import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from '../index.js';

// Shapes of JSON that people and scripts write beside the managers' own exports:
// each is read whole, nothing in it lost and no secret on show.

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const json = (doc) => JSON.stringify(doc);
const result = (items, warnings = [], format = 'JSON') => ({ format, items, warnings, skipped: 0 });

const login = (title, password, extra = {}) => ({ title, password, ...extra });

// A chain of folders `depth` deep, each holding an entry and the next folder.
function folderChain(depth, key) {
  let inner = [login(`e${depth}`, 'pw')];
  for (let i = depth - 1; i >= 0; i -= 1) inner = [login(`e${i}`, 'pw'), { name: `f${i}`, [key]: inner }];
  return inner;
}
const chainGroup = (levels) => Array.from({ length: levels }, (_, i) => `f${i}`).join('/');

describe('lists of entries with other values among them', () => {
  it.each([
    [
      'a null between two entries',
      json([login('A', 'p'), null, login('B', 'q')]),
      result([d({ name: 'A', password: 'p' }), d({ name: 'B', password: 'q' })], ['1 entry of the list was not an object and was left out.']),
    ],
    [
      'a null, a number and a text beside an entry under a key',
      json({ items: [null, 3, 'x', login('A', 'p')] }),
      result([d({ name: 'A', password: 'p' })], ['3 entries of the list were not objects and were left out.']),
    ],
  ])('%s', (_, text, expected) => {
    expect(parseImportText(text)).toEqual(expected);
  });
});

describe('folders holding their entries under a key of their own', () => {
  it.each([
    [
      'groups of accounts',
      {
        groups: [
          { name: 'Work', accounts: [{ title: 'Mail', username: 'ada', password: 'pw' }] },
          { name: 'Home', accounts: [login('Bank', 'b')] },
        ],
      },
      [d({ name: 'Mail', username: 'ada', password: 'pw', group: 'Work' }), d({ name: 'Bank', password: 'b', group: 'Home' })],
    ],
    [
      'vaults of credentials, a group inside a group',
      {
        vaults: [
          { title: 'Personal', credentials: [login('Shop', 's')], groups: [{ name: 'Old', credentials: [login('Forum', 'f')] }] },
        ],
      },
      [d({ name: 'Shop', password: 's', group: 'Personal' }), d({ name: 'Forum', password: 'f', group: 'Personal/Old' })],
    ],
    [
      "an entry's own old passwords stay its own, a note makes an entry of a folder's shape",
      [{ title: 'Safe', notes: 'in the hall', history: [{ password: 'old' }] }],
      [d({ name: 'Safe', notes: 'in the hall', fields: [f('History password', 'old', true)] })],
    ],
    [
      'an entry of nested values with an empty list of group ids is no folder',
      [{ title: 'Mail', login: { username: 'ada', password: 'pw' }, groups: [] }],
      [d({ name: 'Mail', username: 'ada', password: 'pw' })],
    ],
  ])('%s', (_, doc, items) => {
    expect(parseImportText(json(doc))).toEqual(result(items));
  });

  it.each([
    ['items', 'a folder key'],
    ['accounts', 'a key of its own'],
  ])('a tree of folders 40 deep under %s (%s): every entry read, the group cut after 32 folders', (key) => {
    const { items, warnings } = parseImportText(json(folderChain(40, key)));
    expect(items).toHaveLength(41);
    expect(items.map((item) => item.name)).toEqual(Array.from({ length: 41 }, (_, i) => `e${i}`));
    expect([items[0].group, items[5].group, items[32].group, items[40].group]).toEqual([
      '',
      chainGroup(5),
      chainGroup(32),
      chainGroup(32),
    ]);
    expect(warnings).toEqual([
      'Some folders lie deeper than a group reaches (32 folders or 1,000 characters): their entries are in the deepest folder kept.',
    ]);
  });

  it('a chain of Enpass folders 40 deep: the group keeps the outermost 32', () => {
    const folders = Array.from({ length: 40 }, (_, i) => ({ uuid: `u${i}`, title: `f${i}`, parent_uuid: i === 0 ? '' : `u${i - 1}` }));
    const items = ['u3', 'u39'].map((folder) => ({ title: folder, folders: [folder], fields: [{ type: 'password', value: 'pw' }] }));
    expect(parseImportText(json({ folders, items })).items.map((item) => item.group)).toEqual([chainGroup(4), chainGroup(32)]);
  });
});

describe('values as the file writes them', () => {
  it.each([
    ['a number longer than a float holds', '12345678901234567890', '12345678901234567890'],
    ['a 19-digit card number', '4111111111111111113', '4111111111111111113'],
    ['a trailing zero', '1.10', '1.10'],
    ['an exponent', '1e3', '1e3'],
    ['a negative zero', '-0', '-0'],
  ])('%s', (_, literal, value) => {
    const text = `[{"title":"Phone","password":"pw","serial number":${literal}}]`;
    expect(parseImportText(text).items[0].fields).toEqual([f('Serial number', value, true)]);
  });

  it.each([
    [
      'a generic entry',
      json([login('A', ' spaced ', { 'secret answer': '  blue  ', city: '  Oslo ' })]),
      [f('Secret answer', '  blue  ', true), f('City', 'Oslo')],
    ],
    [
      'a 1PIF entry',
      json({
        title: 'A',
        typeName: 'webforms.WebForm',
        secureContents: {
          fields: [{ designation: 'password', value: ' spaced ' }],
          sections: [{ fields: [{ k: 'concealed', n: 'answer', t: 'Answer', v: '  blue  ' }, { k: 'string', n: 'city', t: 'City', v: '  Oslo ' }] }],
        },
      }),
      [f('Answer', '  blue  ', true), f('City', 'Oslo')],
    ],
  ])('a password and a hidden value keep their blanks, a shown one is trimmed: %s', (_, text, fields) => {
    const [item] = parseImportText(text).items;
    expect({ password: item.password, fields: item.fields }).toEqual({ password: ' spaced ', fields });
  });
});

describe('documents written by hand or by scripts', () => {
  it.each([
    [
      'entries keyed by their titles',
      json({ Gmail: { username: 'ada', password: 'pw' }, Bank: { pin: '1234' } }),
      result([d({ name: 'Gmail', username: 'ada', password: 'pw' }), d({ name: 'Bank', fields: [f('Pin', '1234', true)] })]),
    ],
    [
      'entries keyed by their ids keep their own titles',
      json({ '3f2a9c1e-2b4d-4e6f-8a1b-0c2d3e4f5a6b': { title: 'Gmail', password: 'pw' } }),
      result([d({ name: 'Gmail', password: 'pw' })]),
    ],
    [
      'objects printed one after another over many lines',
      `${JSON.stringify(login('A', 'p1'), null, 2)}\n${JSON.stringify(login('B', 'p2'), null, 2)}\n`,
      result([d({ name: 'A', password: 'p1' }), d({ name: 'B', password: 'p2' })]),
    ],
    [
      'objects one after another, one of them broken',
      `${JSON.stringify(login('A', 'p1'), null, 2)}\n{\n  "title": "B",\n  "password" "p2"\n}\n${JSON.stringify(login('C', 'p3'), null, 2)}`,
      {
        ...result([d({ name: 'A', password: 'p1' }), d({ name: 'C', password: 'p3' })]),
        warnings: ['Lines 5–8 could not be read and were left out.'],
      },
    ],
    [
      'comments',
      '[\n  // the mail account\n  {"title": "Mail", /* old: x */ "password": "p", // changed in May\n   "url": "https://mail.example//inbox"}\n]',
      result([d({ name: 'Mail', password: 'p', url: 'https://mail.example//inbox' })]),
    ],
    [
      'a LastPass record whose note is a card form',
      json([
        {
          name: 'Visa',
          url: 'http://sn',
          username: '',
          password: '',
          extra: 'NoteType:Credit Card\nName on Card:Ada\nSecurity Code:123\nNotes:blue card',
          grouping: 'Cards',
        },
      ]),
      result([
        d({
          name: 'Visa',
          group: 'Cards',
          notes: 'blue card',
          fields: [f('Kind', 'Credit Card'), f('Name on Card', 'Ada'), f('Security Code', '123', true)],
        }),
      ]),
    ],
  ])('%s', (_, text, expected) => {
    expect(parseImportText(text)).toEqual(expected);
  });
});

describe('encrypted files', () => {
  it.each([
    ['version 1.1', '$ANSIBLE_VAULT;1.1;AES256\n3338396136623739\n6261336133383364\n'],
    ['version 1.2 with a label', '$ANSIBLE_VAULT;1.2;AES256;prod\r\n3338396136623739\r\n'],
  ])('Ansible Vault, %s, is refused', (_, text) => {
    expect(parseImportText(text)).toEqual(
      result([], ['This Ansible Vault export is encrypted; export it again unencrypted as CSV or JSON.'], 'Ansible Vault (encrypted)'),
    );
  });
});
