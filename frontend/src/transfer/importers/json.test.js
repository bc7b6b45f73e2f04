import { describe, expect, it } from 'vitest';
import { namedField, newDraft, parseImportText } from './index.js';
import keeper from './fixtures/json-keeper.json?raw';
import protonKinds from './fixtures/json-protonpass-kinds.json?raw';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const json = (doc) => JSON.stringify(doc);
const bitwarden = (...items) => json({ encrypted: false, folders: [], items });
const enpass = (...items) => json({ folders: [], items });
const proton = (...items) => json({ encrypted: false, vaults: { v: { name: 'V', items } } });
const protonItem = (content, extraFields = [], type = 'login') => ({
  itemId: 'i',
  data: { metadata: { name: 'P', note: '' }, extraFields, type, content },
});
const onePif = (entry) => `${json(entry)}\n***5642bee8-a5ff-11dc-8314-0800200c9a66***\n`;

describe('Enpass', () => {
  const item = (extra, fields) => ({ title: 'T', category: 'login', note: '', fields, ...extra });
  const pet = (sensitive) => ({ label: 'Pet', type: 'text', value: 'rex', ...sensitive });

  it.each([
    [1, true],
    [true, true],
    [0, false],
  ])('a field marked sensitive %j is hidden: %s', (sensitive, hidden) => {
    expect(parseImportText(enpass(item({}, [pet({ sensitive })]))).items[0].fields).toEqual([f('Pet', 'rex', hidden)]);
  });

  it("a field's earlier values: the password's are its history, another's fields of their own", () => {
    const old = (value, at) => ({ value, updated_at: at });
    const fields = [
      { label: 'Password', type: 'password', value: 'now', sensitive: 1, history: [old('Yah00:old', 1600000000), old('oldest', null), old('', 1)] },
      { label: 'PIN', type: 'pin', value: '', sensitive: 1, history: [old('4821', 1500000000)] },
      { label: 'Username', type: 'username', value: 'rita', sensitive: 0, history: [old('rita.old', 1500000000)] },
    ];
    expect(parseImportText(enpass(item({}, fields))).items[0]).toEqual(
      d({
        name: 'T',
        username: 'rita',
        password: 'now',
        passwordHistory: [
          { password: 'Yah00:old', changedAt: '1600000000000' },
          { password: 'oldest', changedAt: '0' },
        ],
        fields: [f('PIN (old)', '4821', true), f('Username (old)', 'rita.old')],
      }),
    );
  });

  it.each([
    ['1', 1],
    ['true', true],
  ])('items in the trash (trashed %s) are left out and counted; archived ones stay', (_, trashed) => {
    const pw = (value) => [{ label: 'Password', type: 'password', value }];
    const one = enpass(item({ title: 'Live', archived: 1 }, pw('a')), item({ title: 'Gone', trashed }, pw('b')));
    expect(parseImportText(one)).toEqual({
      format: 'Enpass (JSON)',
      items: [d({ name: 'Live', password: 'a' })],
      warnings: ['1 deleted entry left out.'],
      skipped: 0,
    });
    const two = enpass(item({ trashed }, pw('b')), item({ trashed, title: 'Empty too' }, []), item({ trashed: 0 }, pw('c')));
    expect(parseImportText(two).warnings).toEqual(['2 deleted entries left out.']);
    expect(parseImportText(two).items.map((x) => x.password)).toEqual(['c']);
  });
});

// A field the file gives no name is hidden: nothing tells what its value is.
describe('unnamed fields', () => {
  it.each([
    ['Bitwarden', bitwarden({ type: 1, name: 'N', fields: [{ name: '', value: 'v', type: 0 }] })],
    ['Proton Pass', proton(protonItem({}, [{ fieldName: '', type: 'text', data: { content: 'v' } }]))],
    ['Enpass', enpass({ title: 'N', fields: [{ label: '', type: '', value: 'v' }] })],
    ['1PIF section', onePif({ title: 'N', typeName: 'x', secureContents: { sections: [{ fields: [{ k: 'string', n: '', v: 'v', t: '' }] }] } })],
    ['1PIF form', onePif({ title: 'N', typeName: 'x', secureContents: { fields: [{ value: 'v', type: 'T' }] } })],
    ['generic JSON', json([{ title: 'N', '': 'v' }])],
  ])('%s', (_, text) => {
    expect(parseImportText(text).items[0].fields).toEqual([f('Field', 'v', true)]);
  });
});

describe('Bitwarden', () => {
  it('an SSH key item alone is kept, its private key hidden', () => {
    const key = '-----BEGIN OPENSSH PRIVATE KEY-----\nmadeup\n-----END OPENSSH PRIVATE KEY-----';
    const text = bitwarden({
      id: 'k',
      organizationId: null,
      folderId: null,
      type: 5,
      reprompt: 0,
      name: 'Deploy key',
      sshKey: { privateKey: key, publicKey: 'ssh-ed25519 AAAAmadeup', keyFingerprint: 'SHA256:madeup' },
      collectionIds: null,
      revisionDate: '2024-05-01T10:00:00.000Z',
      creationDate: '2024-05-01T10:00:00.000Z',
      deletedDate: null,
    });
    expect(parseImportText(text)).toEqual({
      format: 'Bitwarden (JSON)',
      items: [
        d({
          name: 'Deploy key',
          fields: [
            // the key's values are named, not marked: none is a name known to be open
            f('Private Key', key, true),
            f('Public Key', 'ssh-ed25519 AAAAmadeup'),
            f('Key Fingerprint', 'SHA256:madeup'),
          ],
        }),
      ],
      warnings: [],
      skipped: 0,
    });
  });

  it("every object of the item gives fields, the item's own bookkeeping none", () => {
    const text = bitwarden({
      id: 'n',
      type: 2,
      name: 'Note',
      secureNote: { type: 0, extra: 'kept' },
      vehicle: { plate: 'AB-12', pin: '7788', colour: '' },
      revisionDate: '2024-05-01T10:00:00.000Z',
    });
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Note', fields: [f('Extra', 'kept', true), f('Plate', 'AB-12', true), f('Pin', '7788', true)] }),
    ]);
  });

  it('the first address is the address, later ones "URL 2", "URL 3"', () => {
    const uris = ['https://a.example', ' ', 'https://b.example', 'https://c.example'].map((uri) => ({ match: null, uri }));
    expect(parseImportText(bitwarden({ type: 1, name: 'N', login: { uris } })).items[0]).toEqual(
      d({ name: 'N', url: 'https://a.example', fields: [f('URL 2', 'https://b.example'), f('URL 3', 'https://c.example')] }),
    );
  });

  it('the old passwords become the password history', () => {
    const passwordHistory = [
      { lastUsedDate: '2024-03-01T12:00:00.000Z', password: 'newer' },
      { lastUsedDate: 'last spring', password: 'undated' },
      { lastUsedDate: null, password: 'no date' },
      { lastUsedDate: '1', password: 'a number is no date' },
      { lastUsedDate: '2023-01-01T00:00:00.000Z', password: '' },
      { lastUsedDate: '2023-01-01T00:00:00.000Z' },
      { lastUsedDate: '2023-01-01T00:00:00.000Z', password: 7 },
      'junk',
    ];
    const item = parseImportText(bitwarden({ type: 1, name: 'N', login: { password: 'now' }, passwordHistory })).items[0];
    expect(item.passwordHistory).toEqual([
      { password: 'newer', changedAt: String(Date.UTC(2024, 2, 1, 12)) },
      { password: 'undated', changedAt: '0' },
      { password: 'no date', changedAt: '0' },
      { password: 'a number is no date', changedAt: '0' },
    ]);
  });

  const WARNING = 'This Bitwarden export is encrypted; export it again unencrypted as CSV or JSON.';
  it.each([
    [
      'by the account',
      {
        encrypted: true,
        encKeyValidation_DO_NOT_EDIT: '2.aaa==|bbb==|ccc==',
        folders: [{ id: 'f', name: '2.ddd==|eee==|fff==' }],
        items: [{ id: 'i', type: 1, name: '2.ggg==|hhh==|iii==', login: { username: '2.jjj==|kkk==|lll==', password: '2.mmm==|nnn==|ooo==' } }],
      },
    ],
    [
      'by a password',
      {
        encrypted: true,
        passwordProtected: true,
        salt: 'c2FsdA==',
        kdfType: 0,
        kdfIterations: 600000,
        encKeyValidation_DO_NOT_EDIT: '2.aaa==|bbb==|ccc==',
        data: '2.ppp==|qqq==|rrr==',
      },
    ],
  ])('an export encrypted %s imports nothing and says why', (_, doc) => {
    expect(parseImportText(json(doc))).toEqual({ format: 'Bitwarden (JSON)', items: [], warnings: [WARNING], skipped: 0 });
  });
});

describe('Proton Pass', () => {
  it('every kind of item keeps all its values, the secret ones hidden', () => {
    const { items } = parseImportText(protonKinds);
    const home = (fields) => d({ group: 'Home', ...fields });
    expect(items).toEqual([
      home({
        name: 'Forum',
        username: 'ada',
        password: 'forum-pw',
        url: 'https://forum.example.org',
        totp: 'JBSWY3DPEHPK3PXP',
        favorite: true,
        fields: [
          f('E-mail', 'ada@example.org'),
          f('URL 2', 'https://m.forum.example.org'),
          // a passkey's site is shown, the rest of it hidden
          f('Passkey Key Id', 'k-1', true),
          f('Passkey Content', 'cGFzc2tleS1zZWNyZXQ=', true),
          f('Passkey Domain', 'forum.example.org'),
          f('Backup code', 'KRUGS4ZANFZSAYLO', true),
          f('Colour', 'green'),
        ],
      }),
      home({
        name: 'Visa',
        fields: [
          f('Cardholder Name', 'Ada Lovelace'),
          f('Card Type', '0'),
          f('Number', '4111111111111111', true),
          f('Verification Code', '321', true),
          f('Expiration Date', '2030-12'),
          f('Pin', '9876', true),
        ],
      }),
      home({ name: 'Home Wi-Fi', password: 'wifi-pw', fields: [f('Ssid', 'HomeNet'), f('Security', '2', true)] }),
      home({
        name: 'Build key',
        fields: [
          f('Private Key', '-----BEGIN OPENSSH PRIVATE KEY-----\nmadeup\n-----END OPENSSH PRIVATE KEY-----', true),
          f('Public Key', 'ssh-ed25519 AAAAmadeup build@example'),
        ],
      }),
      home({
        name: 'Me',
        username: 'ada@example.org',
        fields: [
          f('Full Name', 'Ada Lovelace'),
          f('Nickname', 'Countess'),
          f('Social Security Number', '078-05-1120', true),
          f('Work Details company', 'Engines Ltd', true),
          f('Work Details job Title', 'Analyst', true),
          f('Badge', 'B-42', true),
          f('Card', 'L-7'),
        ],
      }),
      home({ name: 'Router', fields: [f('Address', '192.168.0.1'), f('Admin key', 'r-key', true)] }),
      home({ name: 'Shopping alias', username: 'shop.x1@alias.example' }),
    ]);
  });

  it.each([
    ['a user name beside an e-mail', { itemUsername: 'ada', itemEmail: 'a@x' }, 'ada', [f('E-mail', 'a@x')]],
    ['an empty user name beside an e-mail', { itemUsername: '', itemEmail: 'a@x' }, 'a@x', []],
  ])('%s', (_, content, username, fields) => {
    expect(parseImportText(proton(protonItem({ password: 'pw', ...content }))).items[0]).toEqual(
      d({ name: 'P', group: 'V', username, password: 'pw', fields }),
    );
  });

  it('items in the trash (state 2) are left out and counted', () => {
    const item = (name, state) => {
      const base = protonItem({ password: name });
      return { ...base, state, data: { ...base.data, metadata: { name, note: '' } } };
    };
    expect(parseImportText(proton(item('Live', 1), item('Gone', 2), item('Also gone', 2)))).toEqual({
      format: 'Proton Pass (JSON)',
      items: [d({ name: 'Live', group: 'V', password: 'Live' })],
      warnings: ['2 deleted entries left out.'],
      skipped: 0,
    });
  });

  it('a TOTP address that does not read is kept, hidden', () => {
    expect(parseImportText(proton(protonItem({ totpUri: 'not a seed!' }))).items[0].fields).toEqual([
      f('TOTP', 'not a seed!', true),
    ]);
  });
});

describe('generic JSON', () => {
  it("Aegis's export: a time-based seed is the TOTP, a counter-based one hidden with its settings as an otpauth address; the first group names the group, its id not kept beside it", () => {
    const doc = {
      version: 1,
      header: { slots: null, params: null },
      db: {
        version: 2,
        entries: [
          {
            type: 'totp',
            uuid: 'u-1',
            name: 'GitHub',
            issuer: 'GitHub',
            note: '',
            icon: null,
            info: { secret: 'JBSWY3DPEHPK3PXP', digits: 6, period: 30, algo: 'SHA1' },
            groups: ['g-1', 'g-2'],
          },
          { type: 'hotp', uuid: 'u-2', name: '', issuer: 'Shop', info: { secret: 'KRUGS4ZANFZSAYLO', counter: 3 }, groups: [] },
        ],
        groups: [{ uuid: 'g-1', name: 'Work' }],
      },
    };
    expect(parseImportText(json(doc))).toEqual({
      format: 'Aegis (JSON)',
      items: [
        d({ name: 'GitHub', totp: 'JBSWY3DPEHPK3PXP', group: 'Work', fields: [f('Groups', 'g-2', true)] }),
        d({ name: 'Shop', fields: [f('TOTP', 'otpauth://hotp/Shop?secret=KRUGS4ZANFZSAYLO&issuer=Shop&counter=3', true)] }),
      ],
      warnings: [
        '1 one-time password uses settings this vault does not compute (counter-based (HOTP)); its otpauth address was kept in a hidden field.',
      ],
      skipped: 0,
    });
  });

  it.each([
    [
      'a nested login goes to its places by the joined keys',
      { title: 'Mail', login: { username: 'ada', password: 'pw', uris: ['https://mail.example', 'https://m.mail.example'] } },
      d({ name: 'Mail', username: 'ada', password: 'pw', url: 'https://mail.example', fields: [f('Login uris 2', 'https://m.mail.example')] }),
    ],
    [
      'deeper nesting is joined further, a secret anywhere on the way hides the value',
      { title: 'T', info: { a: { b: 'x' } }, passwords: { old: 'o' }, card: { number: '4111' }, private: { key: 'k' } },
      d({
        name: 'T',
        fields: [f('Info a b', 'x', true), f('Passwords old', 'o', true), f('Card number', '4111', true), f('Private key', 'k', true)],
      }),
    ],
    [
      'a list of values is one value, one a line; in a slot of one value, the first takes it',
      { title: 'T', tags: ['Work', 'Mail', ' Home '], codes: [[1, 2], []] },
      d({ name: 'T', group: 'Work', fields: [f('Tags 2', 'Mail\nHome'), f('Codes', '1\n2', true)] }),
    ],
    [
      'an entry of nested values only is no empty entry',
      { meta: { note: 'kept' } },
      d({ name: 'Untitled', fields: [f('Meta note', 'kept', true)] }),
    ],
    [
      "a fields entry's text is read as a note is: a secret's line hidden, a field of nothing else hidden whole",
      {
        title: 'Router',
        password: 'Rt!pass1',
        fields: [
          { name: 'Notes', value: 'wifi password: Sunny!day7' },
          { name: 'Comment', value: 'SSID home\nPIN: 4821' },
        ],
      },
      d({ name: 'Router', password: 'Rt!pass1', fields: [f('Notes', 'wifi password: Sunny!day7', true), f('Comment', 'SSID home'), f('PIN', '4821', true)] }),
    ],
  ])('%s', (_, entry, draft) => {
    expect(parseImportText(json([entry]))).toEqual({ format: 'JSON', items: [draft], warnings: [], skipped: 0 });
  });

  it('a value nested 10,000 deep is kept, hidden, under a label of a few keys', () => {
    const deep = `${'{"a":'.repeat(10_000)}"x"${'}'.repeat(10_000)}`;
    const wide = `${'{"v":1,"a":'.repeat(10_000)}"x"${'}'.repeat(10_000)}`;
    const t0 = performance.now();
    const one = parseImportText(`[{"title":"T","deep":${deep}}]`).items[0];
    const many = parseImportText(`[{"title":"T","deep":${wide}}]`).items[0];
    expect(performance.now() - t0).toBeLessThan(2000);
    expect(one.fields).toEqual([f('Deep a a a a a …', 'x', true)]);
    expect(many.fields).toHaveLength(10_001);
    expect(many.fields.slice(0, 2)).toEqual([f('Deep v', '1', true), f('Deep a v', '1', true)]);
    expect(many.fields.slice(5).every((x) => x.hidden && x.label === 'Deep a a a a a …')).toBe(true);
  });
});

describe('Keeper', () => {
  it('every record comes in with its folder, custom fields and TOTP; the sharing settings are named as left out', () => {
    expect(parseImportText(keeper)).toEqual({
      format: 'Keeper (JSON)',
      items: [
        d({
          name: 'Bank',
          username: 'ada',
          password: 'bank-pw',
          url: 'https://bank.example',
          notes: 'call first',
          group: 'Money\\Bank',
          // an untyped field goes by its name
          fields: [f('Member no', 'M-1', true), f('Security answer', 'rex', true)],
        }),
        d({
          name: 'Shop',
          username: 'ada@example.org',
          password: 'shop-pw',
          url: 'https://shop.example',
          totp: 'JBSWY3DPEHPK3PXP',
          group: 'Money',
          fields: [f('PIN', '2468', true), f('Folder 2', 'Team')],
        }),
        d({
          name: 'Router',
          password: 'router-pw',
          group: 'Clients\\Acme\\Network',
          fields: [
            f('TOTP', '1019', true),
            f('Pin Code', '9753', true),
            f('Model', 'RX-1'),
            f('Admin Host Name', '192.168.0.1'),
            f('Admin Port', '8443'),
          ],
        }),
      ],
      warnings: ["The shared folders' sharing settings (who may see and change them) were left out."],
      skipped: 0,
    });
  });
});

describe('passkeys', () => {
  it('a Bitwarden login keeps each passkey, all but its site and user names hidden', () => {
    const passkey = (n) => ({
      credentialId: `cred-${n}`,
      keyType: 'public-key',
      keyAlgorithm: 'ECDSA',
      keyCurve: 'P-256',
      keyValue: `MIGHmadeupkey${n}`,
      rpId: 'login.example',
      userHandle: `aGFuZGxl${n}`,
      userName: 'ada',
      counter: '0',
      rpName: 'Example',
      userDisplayName: 'Ada L.',
      discoverable: 'true',
      creationDate: '2024-10-01T10:00:00.000Z',
    });
    const login = { username: 'ada', password: null, totp: null, fido2Credentials: [passkey(1), passkey(2)] };
    const { fields } = parseImportText(bitwarden({ type: 1, name: 'N', login })).items[0];
    const one = (p, n) => [
      f(`${p} Credential Id`, `cred-${n}`, true),
      f(`${p} Key Type`, 'public-key', true),
      f(`${p} Key Algorithm`, 'ECDSA', true),
      f(`${p} Key Curve`, 'P-256', true),
      f(`${p} Key Value`, `MIGHmadeupkey${n}`, true),
      f(`${p} Rp Id`, 'login.example'),
      f(`${p} User Handle`, `aGFuZGxl${n}`, true),
      f(`${p} User Name`, 'ada'),
      f(`${p} Counter`, '0', true),
      f(`${p} Rp Name`, 'Example'),
      f(`${p} User Display Name`, 'Ada L.'),
      f(`${p} Discoverable`, 'true', true),
      f(`${p} Creation Date`, '2024-10-01T10:00:00.000Z', true),
    ];
    expect(fields).toEqual([...one('Passkey', 1), ...one('Passkey 2', 2)]);
  });
});

// A value the file gives as a TOTP seed that does not read as one, or a second seed,
// is kept hidden as "TOTP".
describe('TOTP values that do not go to the TOTP slot', () => {
  const TOTP = 'JBSWY3DPEHPK3PXP';
  const enpassTotp = (...values) => enpass({ title: 'N', fields: values.map((value) => ({ label: 'One-time code', type: 'totp', value })) });
  it.each([
    ['Bitwarden', bitwarden({ type: 1, name: 'N', login: { totp: '1019' } }), '', [f('TOTP', '1019', true)]],
    ['Enpass', enpassTotp('1019'), '', [f('TOTP', '1019', true)]],
    ['Enpass, a second seed', enpassTotp(TOTP, 'KRUGS4ZANFZSAYLO'), TOTP, [f('TOTP', 'KRUGS4ZANFZSAYLO', true)]],
    ['Enpass, the same seed twice', enpassTotp(TOTP, TOTP.toLowerCase()), TOTP, []],
    [
      '1PIF',
      onePif({ title: 'N', typeName: 'x', secureContents: { sections: [{ fields: [{ k: 'string', n: 'TOTP_1', v: 'otpauth://totp/x', t: 'code' }] }] } }),
      '',
      [f('TOTP', 'otpauth://totp/x', true)],
    ],
    ['generic JSON', json([{ title: 'N', otp: '1019' }]), '', [f('TOTP', '1019', true)]],
  ])('%s', (_, text, totp, fields) => {
    const item = parseImportText(text).items[0];
    expect([item.totp, item.fields]).toEqual([totp, fields]);
  });
});

describe('encrypted exports', () => {
  const said = (app) => `This ${app} export is encrypted; export it again unencrypted as CSV or JSON.`;
  it.each([
    [
      'Aegis',
      {
        version: 1,
        header: {
          slots: [{ type: 1, uuid: 's-1', key: 'a1b2c3', key_params: { nonce: 'n1', tag: 't1' }, n: 32768, r: 8, p: 1, salt: 'c4d5' }],
          params: { nonce: 'n2', tag: 't2' },
        },
        db: 'bWFkZS11cCBjaXBoZXJ0ZXh0',
      },
    ],
    ['2FAS', { services: [], groups: [], schemaVersion: 4, servicesEncrypted: 'bWFkZQ==:dXA=:aXY=', reference: 'cmVm:dXA=:aXY=' }],
    [
      'Padlock',
      { version: 1, cipher: 'aes', mode: 'ccm', keySize: 256, iter: 50000, ts: 64, salt: 'c2FsdA==', iv: 'aXY=', adata: 'YQ==', ct: 'Y3Q=' },
    ],
  ])('%s: nothing is imported and the summary says why', (app, doc) => {
    expect(parseImportText(json(doc))).toEqual({ format: `${app} (JSON)`, items: [], warnings: [said(app)], skipped: 0 });
  });
});

describe('authenticator apps', () => {
  // FreeOTP writes the seed as signed bytes: these are base32 "AEBAGBAF777P37H3".
  const bytes = [1, 2, 3, 4, 5, -1, -2, -3, -4, -5];
  it.each([
    [
      'andOTP, time-based: the seed is the TOTP, the issuer the name, the label the user name',
      { secret: 'KRUGS4ZANFZSAYLO', issuer: 'Shop', label: 'ada@example.org', digits: 6, type: 'TOTP', algorithm: 'SHA1', period: 30 },
      d({ name: 'Shop', username: 'ada@example.org', totp: 'KRUGS4ZANFZSAYLO' }),
    ],
    [
      'andOTP, counter-based: the seed is a hidden otpauth address, not the password',
      { secret: 'KRUGS4ZANFZSAYLO', label: 'bob', digits: 6, type: 'hotp', counter: 4 },
      d({ name: 'bob', fields: [f('TOTP', 'otpauth://hotp/bob?secret=KRUGS4ZANFZSAYLO&counter=4', true)] }),
    ],
    [
      "FreeOTP: the seed's bytes in base32",
      { algo: 'SHA1', digits: 6, issuerExt: 'Shop', label: 'ada', period: 30, secret: bytes, type: 'TOTP' },
      d({ name: 'Shop', username: 'ada', totp: 'AEBAGBAF777P37H3' }),
    ],
  ])('%s', (_, entry, draft) => {
    expect(parseImportText(json([entry])).items).toEqual([draft]);
  });
});

describe('several lists of entries in one document', () => {
  it.each([
    [
      'Dashlane: every kind of entry',
      {
        AUTHENTIFIANT: [{ domain: 'https://forum.example', email: '', login: 'ada', note: '', password: 'pw', title: 'Forum' }],
        EMAIL: [{ email: 'ada@example.org' }],
      },
      [d({ name: 'Forum', username: 'ada', password: 'pw', url: 'https://forum.example' }), d({ name: 'ada@example.org', username: 'ada@example.org' })],
      0,
    ],
    [
      'Blur: accounts and notes; an address written "undefined" is none',
      {
        dntmeExport: true,
        accounts: [
          { id: 'A1', domain: 'undefined', label: 'Mail', username: 'ada', password: 'pw' },
          { id: 'A2', domain: 'https://shop.example', label: 'Shop', username: 'bob', password: 'pw2' },
        ],
        cards: [],
        notes: [{ id: 'N1', label: 'Door', domain: 'undefined', description: 'code is in the safe' }],
      },
      [
        d({ name: 'Mail', username: 'ada', password: 'pw' }),
        d({ name: 'Shop', username: 'bob', password: 'pw2', url: 'https://shop.example' }),
        d({ name: 'Door', notes: 'code is in the safe' }),
      ],
      0,
    ],
    [
      'a list of folder ids: each keeps its text, an entry of a number alone is empty',
      { folders: [{ id: 'f-1' }, { id: 2 }], entries: [{ title: 'A', password: '1' }, { title: 'B', password: '2' }] },
      [d({ name: 'Untitled', fields: [namedField('Id', 'f-1')] }), d({ name: 'A', password: '1' }), d({ name: 'B', password: '2' })],
      1,
    ],
  ])('%s', (_, doc, items, skipped) => {
    expect(parseImportText(json(doc))).toEqual({ format: 'JSON', items, warnings: [], skipped });
  });

  // A tree of groups holding the entries: the groups are no entries.
  it('a longer list deeper down is still the one read', () => {
    const entries = ['A', 'B', 'C'].map((title) => ({ title, password: title }));
    const doc = { tags: [{ name: 'x' }], groups: [{ title: 'G', entries }] };
    expect(parseImportText(json(doc)).items.map((x) => x.name)).toEqual(['A', 'B', 'C']);
  });
});

describe('Enpass folders', () => {
  const folders = [
    { uuid: 'f-1', title: 'Money', parent_uuid: '' },
    { uuid: 'f-2', title: 'Bank', parent_uuid: 'f-1' },
    { uuid: 'f-3', title: 'Shared', parent_uuid: '' },
  ];
  const item = (extra) => ({ title: 'T', category: 'login', fields: [{ label: 'Password', type: 'password', value: 'pw' }], ...extra });
  it.each([
    ['a folder gives its path', { folders: ['f-2'] }, { group: 'Money/Bank' }],
    ['a further folder is a field', { folders: ['f-3', 'f-2'] }, { group: 'Shared', fields: [f('Folder 2', 'Money/Bank')] }],
    ['no folder: no group, the category is not one', { folders: [] }, {}],
    ['a favourite', { favorite: 1 }, { favorite: true }],
  ])('%s', (_, extra, want) => {
    expect(parseImportText(json({ folders, items: [item(extra)] })).items).toEqual([d({ name: 'T', password: 'pw', ...want })]);
  });
});
