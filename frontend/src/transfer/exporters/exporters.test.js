import { describe, expect, it } from 'vitest';
import {
  CSV_EXPORT_HEADER,
  buildCsvExport,
  buildJsonExport,
  collectExportEntries,
  csvQuote,
  exportEntry,
  exportFileName,
} from './index.js';
import { newDraft, parseImportText } from '../importers/index.js';

const FOLDERS = new Map([
  ['fo-1', 'Work'],
  ['fo-2', 'Home'],
]);

// Items as get_item answers them, one per kind, plus the cases that lose their folder.
function item(extra) {
  return {
    id: `id-${extra.name}`,
    sharedFolderId: null,
    type: 'login',
    name: '',
    username: '',
    password: '',
    url: '',
    notes: '',
    totp: '',
    favorite: false,
    folderId: '',
    fields: [],
    passwordHistory: [{ password: 'old', changedAt: '1700000000000' }],
    data: {},
    createdAt: '1700000000000',
    updatedAt: '1700000000001',
    ...extra,
  };
}

const VAULT = [
  item({
    name: 'GitHub',
    username: 'octo',
    password: 'p,w"1',
    url: 'https://github.com',
    notes: 'line 1\nline 2',
    totp: 'JBSWY3DPEHPK3PXP',
    favorite: true,
    folderId: 'fo-1',
    fields: [
      { label: 'PIN', value: '1234', hidden: true },
      { label: 'Colour', value: 'blue', hidden: false },
    ],
    passwordHistory: [
      { password: 'p,w"0', changedAt: '1700000000500' },
      { password: 'first', changedAt: '1600000000000' },
    ],
  }),
  item({ type: 'note', name: 'Snippet', notes: 'SELECT 1;', data: { format: 'code', language: 'sql', snippet: 'SELECT 1;' } }),
  item({
    type: 'apikey',
    name: 'Stripe',
    password: 'sk_live_x',
    folderId: 'fo-2',
    data: { endpoint: 'https://api.stripe.example', environment: 'production', expires: '2030-01-01' },
  }),
  item({
    type: 'card',
    name: 'Visa',
    data: { cardholder: 'Ada Lovelace', number: '4111111111111111', expiry: '12/30', cvv: '123', pin: '9999', zip: 'LS1' },
  }),
  item({
    type: 'bank',
    name: 'Current account',
    fields: [{ label: 'Branch', value: 'Leeds', hidden: false }],
    data: { bankName: 'Bank', accountNumber: '12345678', routingNumber: '12-34-56', iban: 'GB00', swift: 'BANKGB2L' },
  }),
  item({
    type: 'sslcert',
    name: 'example.org',
    data: { certificate: '-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----', privateKey: 'k', chain: '', passphrase: 'pp' },
  }),
  item({ name: 'Shared thing', username: 'team', folderId: 'fo-1', sharedFolderId: 'sf-1' }),
  item({ name: 'Lost folder', username: 'x', folderId: 'gone' }),
  item({ name: 'Empty note', type: 'note', passwordHistory: [] }),
];

const entries = () => VAULT.map((i) => exportEntry(i, FOLDERS));

describe('export entries', () => {
  it('name their personal folder; shared items, the root and unknown folders get none', () => {
    expect(entries().map((e) => e.folder)).toEqual(['Work', '', 'Home', '', '', '', '', '', '']);
  });

  it('leave out ids, times and the shared folder, and carry the password history last', () => {
    const e = entries()[0];
    expect(Object.keys(e)).toEqual([
      'name', 'username', 'password', 'url', 'notes', 'totp', 'favorite', 'folder', 'fields', 'type', 'data',
      'passwordHistory',
    ]);
    expect(e.passwordHistory).toEqual(VAULT[0].passwordHistory);
  });

  it('give an item without a password history an empty one', () => {
    const { passwordHistory, ...bare } = item({ name: 'bare' });
    void passwordHistory;
    expect(exportEntry(bare, FOLDERS).passwordHistory).toEqual([]);
    expect(exportEntry({ ...bare, passwordHistory: null }, FOLDERS).passwordHistory).toEqual([]);
  });
});

describe('JSON export', () => {
  it('writes the document with its keys in order, two-space indented, without a final line end', () => {
    const text = buildJsonExport(entries().slice(0, 1));
    expect(text.endsWith('}')).toBe(true);
    expect(text.startsWith('{\n  "format": "tarnwell",\n  "version": 1,\n  "items": [\n    {\n      "name": "GitHub"')).toBe(true);
    const doc = JSON.parse(text);
    expect(Object.keys(doc)).toEqual(['format', 'version', 'items']);
    expect(Object.keys(doc.items[0])).toEqual([
      'name', 'username', 'password', 'url', 'notes', 'totp', 'favorite', 'folder', 'fields', 'type', 'data',
      'passwordHistory',
    ]);
    expect(doc.items[0].passwordHistory).toEqual([
      { password: 'p,w"0', changedAt: '1700000000500' },
      { password: 'first', changedAt: '1600000000000' },
    ]);
  });

  it('writes an empty vault as an empty list', () => {
    expect(buildJsonExport([])).toBe('{\n  "format": "tarnwell",\n  "version": 1,\n  "items": []\n}');
  });

  it('reads back as our own format with every item, its kind, its values and its password history', () => {
    const result = parseImportText(buildJsonExport(entries()), exportFileName('json'));
    expect(result.format).toBe('Tarnwell (JSON)');
    expect(result.skipped).toBe(0);
    expect(result.warnings).toEqual([]);
    expect(result.items).toEqual(
      VAULT.map((i) => ({
        ...newDraft(),
        name: i.name,
        username: i.username,
        password: i.password,
        url: i.url,
        notes: i.notes,
        totp: i.totp,
        favorite: i.favorite,
        group: i.sharedFolderId ? '' : FOLDERS.get(i.folderId) ?? '',
        fields: i.fields,
        type: i.type,
        data: i.data,
        passwordHistory: i.passwordHistory,
      })),
    );
  });

  // Only entries with a text password and a time of decimal digits come back, in
  // their order, each with those two values alone.
  it.each([
    ['no history', undefined, []],
    ['a history that is not a list', { password: 'a', changedAt: '1' }, []],
    ['entries that are not objects', [null, 'a', 1, ['a', '1']], []],
    ['a password that is not text', [{ password: 1, changedAt: '1' }, { password: null, changedAt: '1' }, { changedAt: '1' }], []],
    [
      'a time that is not decimal text',
      [
        { password: 'a', changedAt: 1700000000000 },
        { password: 'b', changedAt: '17e11' },
        { password: 'c', changedAt: ' 1' },
        { password: 'd', changedAt: '' },
        { password: 'e', changedAt: '-1' },
        { password: 'f', changedAt: '1.5' },
        { password: 'g', changedAt: '١٢' },
        { password: 'h' },
      ],
      [],
    ],
    [
      'valid entries among invalid ones, other keys dropped',
      [
        { password: 'new', changedAt: '1700000000002' },
        { password: 2, changedAt: '1' },
        { password: ' old ', changedAt: '0017', by: 'me' },
      ],
      [
        { password: 'new', changedAt: '1700000000002' },
        { password: ' old ', changedAt: '0017' },
      ],
    ],
  ])('password history: %s', (_, passwordHistory, want) => {
    const text = JSON.stringify({ format: 'tarnwell', version: 1, items: [{ name: 'n', password: 'p', passwordHistory }] });
    expect(parseImportText(text).items[0].passwordHistory).toEqual(want);
  });

  it('other layouts bring no password history', () => {
    const text = JSON.stringify([{ name: 'n', password: 'p', passwordHistory: [{ password: 'a', changedAt: '1' }] }]);
    const [draft] = parseImportText(text).items;
    expect(draft.passwordHistory).toEqual([]);
  });

  it.each([
    ['an older file without kind and values gives logins', { name: 'n', username: 'u' }, 'login', {}],
    ['an unknown kind gives a login', { name: 'n', type: 'folder', data: { a: 'b' } }, 'login', { a: 'b' }],
    ['a kind in other letter case is unknown', { name: 'n', type: 'Card' }, 'login', {}],
    [
      'only text values are kept',
      { name: 'n', type: 'card', data: { number: '4111', cvv: 123, nested: { a: 'b' }, list: ['x'], none: null, ok: '' } },
      'card',
      { number: '4111', ok: '' },
    ],
    ['a data list is no data', { name: 'n', type: 'bank', data: ['x'] }, 'bank', {}],
    ['a key named __proto__ stays a plain value', { name: 'n', type: 'note', data: JSON.parse('{"__proto__":"x"}') }, 'note', JSON.parse('{"__proto__":"x"}')],
  ])('%s', (_, entry, type, data) => {
    const [draft] = parseImportText(JSON.stringify({ format: 'tarnwell', version: 1, items: [entry] })).items;
    expect(draft.type).toBe(type);
    expect(draft.data).toEqual(data);
    expect(Object.getPrototypeOf(draft.data)).toBe(Object.prototype);
  });

  it('keeps every value of our own entries as written and only drops wholly empty ones', () => {
    const text = JSON.stringify({
      format: 'tarnwell',
      version: 1,
      items: [
        { name: '  spaced  ', url: ' https:// ', totp: 'otpauth://totp/x?secret=ABC&digits=8', favorite: true, folder: ' G ', fields: [{ label: '', value: '', hidden: true }, 'junk'] },
        { name: '', username: '', type: 'note' },
        { name: '', data: { cvv: '1' }, type: 'card' },
        null,
      ],
    });
    const r = parseImportText(text);
    expect(r.skipped).toBe(2);
    expect(r.items).toEqual([
      {
        ...newDraft(),
        name: '  spaced  ',
        url: ' https:// ',
        totp: 'otpauth://totp/x?secret=ABC&digits=8',
        favorite: true,
        group: ' G ',
        fields: [{ label: '', value: '', hidden: true }],
      },
      { ...newDraft(), name: 'Untitled', type: 'card', data: { cvv: '1' } },
    ]);
  });

  it('a document without a list of items gives a warning', () => {
    expect(parseImportText('{"format":"tarnwell","items":{}}')).toEqual({
      format: 'Tarnwell (JSON)',
      items: [],
      warnings: ['Could not find a list of entries in the JSON.'],
      skipped: 0,
    });
  });
});

describe('CSV export', () => {
  it('writes the header alone for an empty vault', () => {
    expect(buildCsvExport([])).toBe(CSV_EXPORT_HEADER);
  });

  it('writes one login row per item, CR LF between lines and none after the last', () => {
    const text = buildCsvExport(entries().slice(0, 2));
    expect(text.split('\r\n')).toEqual([
      CSV_EXPORT_HEADER,
      'Work,1,login,GitHub,"line 1\nline 2","PIN: 1234\nColour: blue",https://github.com,octo,"p,w""1",JBSWY3DPEHPK3PXP',
      ',,login,Snippet,SELECT 1;,,,,,',
    ]);
  });

  it('leaves out the kind and the type-specific values', () => {
    const text = buildCsvExport(entries());
    for (const secret of ['4111111111111111', '12345678', 'sk_live', 'BEGIN CERTIFICATE', 'production']) {
      expect(text.includes(secret)).toBe(secret === 'sk_live');
    }
    expect(text.includes('card') || text.includes('sslcert') || text.includes('apikey')).toBe(false);
  });

  it('reads back as Bitwarden CSV with every login value; fields hidden by their labels alone', () => {
    const result = parseImportText(buildCsvExport(entries()));
    expect(result.format).toBe('Bitwarden (CSV)');
    expect(result.skipped).toBe(3);
    expect(result.items).toEqual([
      {
        ...newDraft(),
        name: 'GitHub',
        username: 'octo',
        password: 'p,w"1',
        url: 'https://github.com',
        notes: 'line 1\nline 2',
        totp: 'JBSWY3DPEHPK3PXP',
        favorite: true,
        group: 'Work',
        fields: [
          { label: 'PIN', value: '1234', hidden: true },
          { label: 'Colour', value: 'blue', hidden: true },
        ],
      },
      { ...newDraft(), name: 'Snippet', notes: 'SELECT 1;' },
      { ...newDraft(), name: 'Stripe', password: 'sk_live_x', group: 'Home' },
      { ...newDraft(), name: 'Current account', fields: [{ label: 'Branch', value: 'Leeds', hidden: false }] },
      { ...newDraft(), name: 'Shared thing', username: 'team' },
      { ...newDraft(), name: 'Lost folder', username: 'x' },
    ]);
  });

  it('a field value with a line break comes back as two fields, the line without a label hidden; a label with a colon splits at its first colon', () => {
    const e = exportEntry(
      item({ name: 'x', fields: [{ label: 'Address', value: 'Street 1\nCity', hidden: false }, { label: 'a:b', value: 'c', hidden: false }] }),
      FOLDERS,
    );
    const [draft] = parseImportText(buildCsvExport([e])).items;
    expect(draft.fields).toEqual([
      { label: 'Address', value: 'Street 1', hidden: false },
      { label: 'Field', value: 'City', hidden: true },
      { label: 'a', value: 'b: c', hidden: true },
    ]);
  });
});

describe('csvQuote', () => {
  it.each([
    ['plain', 'plain'],
    ['  spaced  ', '  spaced  '],
    ['', ''],
    [undefined, ''],
    [null, ''],
    ['a,b', '"a,b"'],
    ['say "hi"', '"say ""hi"""'],
    ['a\nb', '"a\nb"'],
    ['a\rb', '"a\rb"'],
    ['"', '""""'],
    ['tab\there', 'tab\there'],
  ])('csvQuote(%j) is %j', (value, expected) => {
    expect(csvQuote(value)).toBe(expected);
  });
});

describe('file name', () => {
  it.each([
    ['json', '2026-03-04T23:59:59Z', 'tarnwell-export-2026-03-04.json'],
    ['csv', '2026-12-31T00:00:00Z', 'tarnwell-export-2026-12-31.csv'],
    // the date is UTC's, whatever the local zone says
    ['csv', '2026-01-01T01:30:00+02:00', 'tarnwell-export-2025-12-31.csv'],
    ['json', '0999-05-06T12:00:00Z', 'tarnwell-export-0999-05-06.json'],
  ])('%s at %s', (format, when, name) => {
    expect(exportFileName(format, new Date(when))).toBe(name);
  });

  it('is the same for two exports on one day, so the second replaces the first', () => {
    expect(exportFileName('json', new Date('2026-05-01T00:00:01Z'))).toBe(
      exportFileName('json', new Date('2026-05-01T23:59:59Z')),
    );
  });
});

describe('collecting the vault', () => {
  it('reads every listed item one at a time, in list order', async () => {
    let inFlight = 0;
    const order = [];
    const backend = {
      listItems: async () => [{ id: 'b' }, { id: 'a' }],
      getItem: async (id) => {
        inFlight += 1;
        expect(inFlight).toBe(1);
        await new Promise((r) => setTimeout(r, 1));
        inFlight -= 1;
        order.push(id);
        return item({ name: id, folderId: 'fo-2' });
      },
    };
    const got = await collectExportEntries(backend, [{ id: 'fo-2', name: 'Home' }]);
    expect(order).toEqual(['b', 'a']);
    expect(got.map((e) => [e.name, e.folder])).toEqual([['b', 'Home'], ['a', 'Home']]);
  });

  it('stops at the first failing read', async () => {
    const backend = {
      listItems: async () => [{ id: 'a' }, { id: 'b' }, { id: 'c' }],
      getItem: async (id) => {
        if (id === 'b') throw 'item not found';
        return item({ name: id });
      },
    };
    await expect(collectExportEntries(backend, [])).rejects.toBe('item not found');
  });
});
