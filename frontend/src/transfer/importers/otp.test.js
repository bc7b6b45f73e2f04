import { describe, expect, it } from 'vitest';
import { finishResult, parseImportText } from './index.js';
import { importJsonDocument } from './json/layouts.js';
import { base32OfBytes } from './otp.js';
import { importOtpauthLines, isOtpauthLines } from './otpLines.js';

const SEED = 'JBSWY3DPEHPK3PXP';
// The bytes of SEED: "Hello!" and 0xDEADBEEF.
const SEED_BYTES_TEXT = 'Hello!\xde\xad\xbe\xef';
const hidden = (label, value) => ({ label, value, hidden: true });
const oneWarning = (settings) =>
  `1 one-time password uses settings this vault does not compute (${settings}); its otpauth address was kept in a hidden field.`;
const deepFreeze = (value) => {
  if (value !== null && typeof value === 'object') for (const inner of Object.values(Object.freeze(value))) deepFreeze(inner);
  return value;
};
const pick = ({ name, username, password, totp, fields }) => ({ name, username, password, totp, fields });

// Each kind of one-time password three ways: the query of an otpauth URI, the same
// settings as an authenticator app writes them beside the seed, and the URI the import
// builds from those (null: the vault computes its codes, the seed is the TOTP), with
// the settings the summary names.
const KINDS = [
  ['no settings', '', { type: 'TOTP' }, null],
  ['the usual settings written out', '&digits=6&algorithm=SHA1&period=30', { type: 'totp', digits: 6, algorithm: 'SHA1', period: 30 }, null],
  ['7 digits', '&digits=7', { type: 'TOTP', digits: 7 }, ['&digits=7', '7 digits']],
  ['8 digits', '&digits=8', { type: 'TOTP', digits: 8, algorithm: 'SHA1' }, ['&digits=8', '8 digits']],
  ['SHA-256', '&algorithm=SHA256', { type: 'TOTP', algorithm: 'SHA256' }, ['&algorithm=SHA256', 'SHA-256']],
  ['SHA-512', '&algorithm=sha512', { type: 'TOTP', algorithm: 'SHA512', period: 30 }, ['&algorithm=SHA512', 'SHA-512']],
  ['60 seconds', '&period=60', { type: 'TOTP', period: 60 }, ['&period=60', '60-second period']],
  ['counter-based', '&counter=4', { type: 'HOTP', counter: 4 }, ['&counter=4', 'counter-based (HOTP)'], 'hotp'],
  ['Steam', '&digits=5&encoder=steam', { type: 'STEAM', digits: 5 }, ['&digits=5&encoder=steam', '5 digits, Steam']],
];

describe('one-time passwords the vault computes go to the TOTP slot, any other is kept whole and named', () => {
  it.each(KINDS)('%s, in a CSV TOTP column', (_, query, __, unusual, kind = 'totp') => {
    const uri = `otpauth://${kind}/Forge:ada?secret=${SEED}&issuer=Forge${query}`;
    const { items, warnings } = parseImportText(`name,username,password,totp\nForge,ada,pw,${uri}`);
    expect(items.map(pick)).toEqual([
      unusual === null
        ? { name: 'Forge', username: 'ada', password: 'pw', totp: SEED, fields: [] }
        : { name: 'Forge', username: 'ada', password: 'pw', totp: '', fields: [hidden('totp', uri)] },
    ]);
    expect(warnings).toEqual(unusual === null ? [] : [oneWarning(unusual[1])]);
  });

  it.each(KINDS)('%s, in a JSON entry', (_, query, __, unusual, kind = 'totp') => {
    const uri = `otpauth://${kind}/Forge:ada?secret=${SEED}&issuer=Forge${query}`;
    const { items, warnings } = parseImportText(JSON.stringify([{ title: 'Forge', username: 'ada', password: 'pw', totp: uri }]));
    expect(items.map(pick)).toEqual([
      unusual === null
        ? { name: 'Forge', username: 'ada', password: 'pw', totp: SEED, fields: [] }
        : { name: 'Forge', username: 'ada', password: 'pw', totp: '', fields: [hidden('TOTP', uri)] },
    ]);
    expect(warnings).toEqual(unusual === null ? [] : [oneWarning(unusual[1])]);
  });

  it.each(KINDS)("%s, in an authenticator app's entry", (_, __, settings, unusual, kind = 'totp') => {
    const entry = { secret: SEED, issuer: 'Forge', label: 'ada', ...settings };
    const { items, warnings } = parseImportText(JSON.stringify([entry]));
    const built = unusual === null ? null : `otpauth://${kind}/Forge:ada?secret=${SEED}&issuer=Forge${unusual[0]}`;
    expect(items.map(pick)).toEqual([
      { name: 'Forge', username: 'ada', password: '', totp: built === null ? SEED : '', fields: built === null ? [] : [hidden('TOTP', built)] },
    ]);
    expect(warnings).toEqual(unusual === null ? [] : [oneWarning(unusual[1])]);
  });

  it('one warning counts them all and names each setting once, in the order met', () => {
    const text = [
      'name,totp',
      `a,otpauth://totp/a?secret=${SEED}&digits=8`,
      `b,otpauth://totp/b?secret=${SEED}`,
      `c,otpauth://totp/c?secret=${SEED}&algorithm=SHA256&digits=8`,
    ].join('\n');
    expect(parseImportText(text).warnings).toEqual([
      '2 one-time passwords use settings this vault does not compute (8 digits, SHA-256); their otpauth addresses were kept in a hidden field.',
    ]);
  });
});

describe('the TOTP slot takes a seed only where the file names one', () => {
  it.each([
    [
      'a value that is the title written again is no seed',
      JSON.stringify([{ title: 'FORGEAUTHENTICATOR', password: 'pw', totp: 'FORGEAUTHENTICATOR' }]),
      { name: 'FORGEAUTHENTICATOR', username: '', password: 'pw', totp: '', fields: [hidden('TOTP', 'FORGEAUTHENTICATOR')] },
    ],
    [
      "a one-time password's title beside its code",
      JSON.stringify([{ totp_title: 'FORGE2FA', totp_code: 'FORGE2FA', username: 'ada' }]),
      { name: 'ada', username: 'ada', password: '', totp: '', fields: [hidden('Totp title', 'FORGE2FA'), hidden('TOTP', 'FORGE2FA')] },
    ],
    [
      'base32 of 8 characters is too short for a seed',
      JSON.stringify([{ title: 'Forge', password: 'pw', totp: 'FORGE2FA' }]),
      { name: 'Forge', username: '', password: 'pw', totp: '', fields: [hidden('TOTP', 'FORGE2FA')] },
    ],
    [
      'base32 of 15 characters, blanks and hyphens aside, is too short',
      JSON.stringify([{ title: 'Forge', password: 'pw', otp: 'jbsw-y3dp ehpk 3px' }]),
      { name: 'Forge', username: '', password: 'pw', totp: '', fields: [hidden('TOTP', 'jbsw-y3dp ehpk 3px')] },
    ],
    [
      'base32 of 16 characters is a seed, its padding aside',
      'name,password,totp\nForge,pw,jbsw y3dp-ehpk 3pxp==',
      { name: 'Forge', username: '', password: 'pw', totp: SEED, fields: [] },
    ],
    [
      "a 2FA column's words are no seed",
      'name,username,password,2FA\nBank,ada,pw,Google Authenticator',
      { name: 'Bank', username: 'ada', password: 'pw', totp: '', fields: [hidden('2FA', 'Google Authenticator')] },
    ],
    [
      "a two-factor column's sentence in one case is no seed",
      'name,username,password,two-factor\nBank,ada,pw,text message to mobile',
      { name: 'Bank', username: 'ada', password: 'pw', totp: '', fields: [hidden('two-factor', 'text message to mobile')] },
    ],
    [
      "an MFA key's words are no seed",
      JSON.stringify([{ title: 'Bank', password: 'pw', MFA: 'authenticator app on phone' }]),
      { name: 'Bank', username: '', password: 'pw', totp: '', fields: [hidden('TOTP', 'authenticator app on phone')] },
    ],
    [
      "a 2FA line's words are no seed",
      'Username: ada\nPassword: pw\n2FA: Google Authenticator\n',
      { name: 'ada', username: 'ada', password: 'pw', totp: '', fields: [hidden('2FA', 'Google Authenticator')] },
    ],
    [
      'base32 of mixed case is no seed',
      `name,password,totp\nForge,pw,JbSwY3DpEhPk3PxP`,
      { name: 'Forge', username: '', password: 'pw', totp: '', fields: [hidden('totp', 'JbSwY3DpEhPk3PxP')] },
    ],
    [
      'base32 in groups of unequal lengths is no seed',
      `name,password,totp\nForge,pw,JBSWY3DPEHPK 3PXP`,
      { name: 'Forge', username: '', password: 'pw', totp: '', fields: [hidden('totp', 'JBSWY3DPEHPK 3PXP')] },
    ],
    [
      'base32 in groups of four and a shorter last one is a seed',
      'name,password,totp\nForge,pw,ejan fhuh og64 dltx wgal 6fqj wk',
      { name: 'Forge', username: '', password: 'pw', totp: 'EJANFHUHOG64DLTXWGAL6FQJWK', fields: [] },
    ],
    [
      'base32 in groups of eight and a shorter last one, in a 2FA column, is a seed',
      'Site,Username,Password,2FA\nForge,ada,pw,L5EBAMH6 FI5PAP7Y SQMG',
      { name: 'Forge', username: 'ada', password: 'pw', totp: 'L5EBAMH6FI5PAP7YSQMG', fields: [] },
    ],
    [
      'base32 in groups and a shorter last one, under a JSON key, is a seed',
      JSON.stringify([{ title: 'Forge', password: 'pw', totp: 'HGUS-XTUY-VENQ-JE6C-6AOU-77JT-56' }]),
      { name: 'Forge', username: '', password: 'pw', totp: 'HGUSXTUYVENQJE6C6AOU77JT56', fields: [] },
    ],
    [
      'one long word and a shorter one is no seed',
      'name,password,totp\nForge,pw,AUTHENTICATOR APP',
      { name: 'Forge', username: '', password: 'pw', totp: '', fields: [hidden('totp', 'AUTHENTICATOR APP')] },
    ],
    [
      'words in groups and a shorter last one, no digit among them, are no seed',
      JSON.stringify([{ title: 'Wi-Fi', account: 'home', secret: 'quiet-river-under-moon' }]),
      { name: 'Wi-Fi', username: 'home', password: 'quiet-river-under-moon', totp: '', fields: [] },
    ],
    [
      'base32 in groups with a shorter one before the last is no seed',
      'name,password,totp\nForge,pw,JBSW Y3DP EHP K3PXP',
      { name: 'Forge', username: '', password: 'pw', totp: '', fields: [hidden('totp', 'JBSW Y3DP EHP K3PXP')] },
    ],
    [
      "a phrase under an authenticator's secret beside an account is the password",
      JSON.stringify([{ title: 'Home Wi-Fi', account: 'home', secret: 'correct horse battery staple' }]),
      { name: 'Home Wi-Fi', username: 'home', password: 'correct horse battery staple', totp: '', fields: [] },
    ],
  ])('%s', (_, text, item) => {
    expect(parseImportText(text).items.map(pick)).toEqual([item]);
  });
});

describe("a seed's settings in columns or keys of their own go with it", () => {
  const uri = (query, label = 'Bank') => `otpauth://totp/${label}?secret=${SEED}&issuer=Bank${query}`;
  it.each([
    [
      'CSV digits, period and algorithm columns',
      `name,totp secret,digits,period,algorithm\nBank,${SEED},8,60,SHA256`,
      [hidden('TOTP', uri('&algorithm=SHA256&digits=8&period=60'))],
      '8 digits, SHA-256, 60-second period',
    ],
    ['CSV settings the vault computes, written out', `name,totp,TOTP Digits,otp_period,type\nBank,${SEED},6,30,TOTP`, [], null],
    [
      'a CSV counter column and an OTP type',
      `name,username,otp secret,otp type,counter\nBank,ada,${SEED},HOTP,7`,
      [hidden('TOTP', `otpauth://hotp/Bank:ada?secret=${SEED}&issuer=Bank&counter=7`)],
      'counter-based (HOTP)',
    ],
    [
      "a CSV entry's kind is no setting",
      `name,totp,type,digits\nBank,${SEED},server,8`,
      [{ label: 'Type', value: 'server', hidden: false }, hidden('TOTP', uri('&digits=8'))],
      '8 digits',
    ],
    [
      'a bare counter beside a time-based seed counts something else',
      `name,totp,counter\nBank,${SEED},12`,
      [{ label: 'counter', value: '12', hidden: false }],
      null,
    ],
    [
      'an OTP counter alone makes the seed counter-based',
      `name,totp,otp counter\nBank,${SEED},3`,
      [hidden('TOTP', `otpauth://hotp/Bank?secret=${SEED}&issuer=Bank&counter=3`)],
      'counter-based (HOTP)',
    ],
    [
      'a JSON totp beside totp_digits',
      JSON.stringify([{ title: 'Bank', totp: SEED, totp_digits: 8 }]),
      [hidden('TOTP', uri('&digits=8'))],
      '8 digits',
    ],
    [
      'settings without a seed stay fields',
      JSON.stringify([{ title: 'Bank', password: 'pw', totp_digits: 8, otp_algorithm: 'SHA256' }]),
      [hidden('Totp digits', '8'), hidden('Otp algorithm', 'SHA256')],
      null,
    ],
  ])('%s', (_, text, fields, unusual) => {
    const { items, warnings } = parseImportText(text);
    const totp = fields.some((f) => f.label === 'TOTP') || !text.includes(SEED) ? '' : SEED;
    expect(items.map(({ totp: slot, fields: kept }) => ({ totp: slot, fields: kept }))).toEqual([{ totp, fields }]);
    expect(warnings).toEqual(unusual === null ? [] : [oneWarning(unusual)]);
  });
});

describe("authenticator apps' entries, their keys however named", () => {
  it.each([
    ['secretKey, account, timer', { secretKey: 'jbsw y3dp ehpk 3pxp', issuer: 'Mail', account: 'ada', timer: 30 }, 'Mail', 'ada'],
    ['seed beside issuerExt and algo', { seed: SEED, issuerExt: 'Mail', label: 'ada', algo: 'SHA1' }, 'Mail', 'ada'],
    ['totpSecret beside an issuer', { totpSecret: SEED, issuer: 'Mail', label: 'Mail:ada' }, 'Mail', 'ada'],
    ['key beside digits and an interval', { key: SEED, name: 'Mail', digits: '6', interval: '30' }, 'Mail', ''],
    ['secret beside a kind', { secret: SEED, kind: 'totp', name: 'ada', issuer: 'Mail' }, 'Mail', 'ada'],
    ['tokenType, a label without an issuer', { secret: SEED, tokenType: 'TOTP', label: 'Mail:ada' }, 'Mail', 'ada'],
    ["Aegis's seed in its info", { type: 'totp', name: 'ada', issuer: 'Mail', info: { secret: SEED, algo: 'SHA1', digits: 6, period: 30 } }, 'Mail', 'ada'],
    ["FreeOTP's bytes", { type: 'TOTP', issuerExt: 'Mail', label: 'ada', secret: [72, 101, 108, 108, 111, 33, -34, -83, -66, -17], counter: 0, period: 30 }, 'Mail', 'ada'],
  ])('%s: the seed is the TOTP, never the password', (_, entry, name, username) => {
    const { items } = parseImportText(JSON.stringify([entry]));
    expect(items.map(pick)).toEqual([{ name, username, password: '', totp: SEED, fields: [] }]);
  });

  it.each([
    [
      "a seed in 2FAS's otp beside a password",
      [{ title: 'Bank', password: 'pw', otp: { secret: SEED, period: 30, digits: 6, algorithm: 'SHA1' } }],
      { name: 'Bank', username: '', password: 'pw', totp: SEED, fields: [] },
    ],
    ["a seed in 2FAS's otp alone", [{ title: 'Bank', otp: { secret: SEED } }], { name: 'Bank', username: '', password: '', totp: SEED, fields: [] }],
    [
      "a seed in Aegis's info beside a note",
      [{ type: 'totp', name: 'ada', issuer: 'Mail', note: 'n', info: { secret: SEED, digits: 6 } }],
      { name: 'Mail', username: 'ada', password: '', totp: SEED, fields: [] },
    ],
  ])('%s is read from a document left as the file wrote it', (_, doc, item) => {
    const text = JSON.stringify(doc);
    const frozen = deepFreeze(JSON.parse(text));
    const { items } = finishResult(importJsonDocument(frozen));
    expect(items.map(pick)).toEqual([item]);
    expect(JSON.stringify(frozen)).toBe(text);
  });

  it('a key beside an account alone is no seed', () => {
    const { items } = parseImportText(JSON.stringify([{ name: 'Cloud', account: 'ada', key: 'AKIAIOSFODNN7EXAMPLE' }]));
    expect(items.map(pick)).toEqual([
      { name: 'Cloud', username: 'ada', password: '', totp: '', fields: [hidden('Key', 'AKIAIOSFODNN7EXAMPLE')] },
    ]);
  });
});

describe("authenticator apps' exports: their folders are groups, their codes read as the app writes them", () => {
  const item = (name, username, totp, group, fields = []) => ({ name, username, password: '', totp, group, fields });
  const bytes = [...SEED_BYTES_TEXT].map((c) => c.charCodeAt(0));
  it.each([
    [
      "Authenticator Pro's numbered kinds and algorithms, its categories",
      {
        Authenticators: [
          { Type: 2, Issuer: 'Mail', Username: 'ada', Secret: SEED, Algorithm: 0, Digits: 6, Period: 30, Counter: 0 },
          { Type: 1, Issuer: 'Shop', Username: 'bob', Secret: 'KRUGS4ZANFZSAYLO', Algorithm: 1, Digits: 6, Period: 30, Counter: 7 },
        ],
        Categories: [
          { Id: 'c1', Name: 'Work' },
          { Id: 'c2', Name: 'Home' },
        ],
        AuthenticatorCategories: [
          { CategoryId: 'c1', AuthenticatorSecret: SEED },
          { CategoryId: 'c2', AuthenticatorSecret: SEED },
        ],
      },
      'Authenticator Pro (JSON)',
      [
        item('Mail', 'ada', SEED, 'Work', [{ label: 'Category 2', value: 'Home', hidden: false }]),
        item('Shop', 'bob', '', '', [hidden('TOTP', 'otpauth://hotp/Shop?secret=KRUGS4ZANFZSAYLO&issuer=Shop&algorithm=SHA256&counter=7')]),
      ],
      [oneWarning('counter-based (HOTP), SHA-256')],
    ],
    [
      "Aegis's groups: names kept to a group's bounds, the further ones by their names",
      {
        version: 1,
        header: { slots: null, params: null },
        db: {
          version: 3,
          entries: ['ada', 'bob'].map((name) => ({ type: 'totp', uuid: name, name, issuer: 'Mail', info: { secret: SEED }, groups: ['g', 'g', 'h'] })),
          groups: [
            { uuid: 'g', name: Array(40).fill('Team').join('/') },
            { uuid: 'h', name: 'Home' },
          ],
        },
      },
      'Aegis (JSON)',
      ['ada', 'bob'].map((name) =>
        item('Mail', name, SEED, Array(32).fill('Team').join('/'), [hidden('Groups', `${Array(32).fill('Team').join('/')}\nHome`)]),
      ),
      [],
    ],
    [
      "Authenticator Pro's categories: names kept to a group's bounds",
      {
        Authenticators: [{ Type: 2, Issuer: 'Mail', Username: 'ada', Secret: SEED, Algorithm: 0, Digits: 6, Period: 30 }],
        Categories: [
          { Id: 'c1', Name: 'Work' },
          { Id: 'c2', Name: Array(40).fill('Home').join('/') },
        ],
        AuthenticatorCategories: [
          { CategoryId: 'c1', AuthenticatorSecret: SEED },
          { CategoryId: 'c2', AuthenticatorSecret: SEED },
        ],
      },
      'Authenticator Pro (JSON)',
      [item('Mail', 'ada', SEED, 'Work', [{ label: 'Category 2', value: Array(32).fill('Home').join('/'), hidden: false }])],
      [],
    ],
    [
      "LastPass Authenticator's folders",
      {
        version: 3,
        accounts: [
          { issuerName: 'Mail', userName: 'ada', secret: SEED, timeStep: 30, digits: 6, algorithm: 'SHA1', folderData: { folderId: 1, position: 0 } },
          // a seed shorter than most is a seed all the same
          { issuerName: 'Duo', userName: 'rob', secret: 'OBQXG43XN5ZGI', timeStep: 30, digits: 8, algorithm: 'SHA1', folderData: { folderId: 0, position: 0 } },
        ],
        folders: [
          { id: 0, name: 'Favorites', isOpened: true },
          { id: 1, name: 'Other Accounts', isOpened: true },
        ],
      },
      'LastPass Authenticator (JSON)',
      [
        item('Mail', 'ada', SEED, 'Other Accounts'),
        item('Duo', 'rob', '', 'Favorites', [hidden('TOTP', 'otpauth://totp/Duo?secret=OBQXG43XN5ZGI&issuer=Duo&digits=8')]),
      ],
      [oneWarning('8 digits')],
    ],
    [
      "Bitwarden Authenticator's labels keep their accounts, beside a Steam seed",
      {
        encrypted: false,
        items: [
          { id: 'i1', name: 'GitHub', folderId: null, type: 1, login: { totp: `otpauth://totp/GitHub:ada%40example.org?secret=${SEED}&issuer=GitHub` }, favorite: false },
          { id: 'i2', name: 'Steam', folderId: null, type: 1, login: { totp: `steam://${SEED}` }, favorite: false },
        ],
      },
      'Bitwarden Authenticator (JSON)',
      [item('GitHub', 'ada@example.org', SEED, ''), item('Steam', '', '', '', [hidden('TOTP', `steam://${SEED}`)])],
      [oneWarning('Steam')],
    ],
    [
      "a Steam Guard maFile: a Steam seed, its recovery codes and session hidden",
      {
        shared_secret: btoa(String.fromCharCode(...bytes)),
        serial_number: '123',
        revocation_code: 'R12345',
        uri: `otpauth://totp/Steam:ada?secret=${SEED}&issuer=Steam`,
        account_name: 'ada',
        identity_secret: 'aWQ=',
        secret_1: 'czE=',
        Session: { SessionID: 'sid', OAuthToken: 'tok' },
      },
      'Steam Guard (maFile)',
      [
        item('Steam', 'ada', '', '', [
          hidden('TOTP', `otpauth://totp/Steam:ada?secret=${SEED}&issuer=Steam&encoder=steam`),
          hidden('Serial number', '123'),
          hidden('Revocation code', 'R12345'),
          hidden('Identity secret', 'aWQ='),
          hidden('Secret 1', 'czE='),
          hidden('Session SessionID', 'sid'),
          hidden('Session OAuthToken', 'tok'),
        ]),
      ],
      [oneWarning('Steam')],
    ],
  ])('%s', (_, doc, format, items, warnings) => {
    // read from a document that cannot be changed: no reader changes the file it reads
    const result = finishResult(importJsonDocument(deepFreeze(doc)));
    expect(result.format).toBe(format);
    expect(result.items.map((entry) => ({ ...pick(entry), group: entry.group }))).toEqual(items);
    expect(result.warnings).toEqual(warnings);
  });
});

describe('bytes as base32', () => {
  // RFC 4648's examples without their padding, and a byte written signed
  it.each([
    ['f', 'MY'],
    ['foob', 'MZXW6YQ'],
    ['foobar', 'MZXW6YTBOI'],
    [[-1, 0], '74AA'],
  ])('%j', (bytes, base32) => {
    expect(base32OfBytes(typeof bytes === 'string' ? new TextEncoder().encode(bytes) : bytes)).toBe(base32);
  });
});

// A protocol-buffer message written by hand: varints, and length-delimited fields.
function varint(n) {
  const out = [];
  let v = BigInt(n);
  do {
    let byte = Number(v & 0x7fn);
    v >>= 7n;
    if (v > 0n) byte |= 0x80;
    out.push(byte);
  } while (v > 0n);
  return out;
}
const bytesField = (field, bytes) => [...varint((field << 3) | 2), ...varint(bytes.length), ...bytes];
const textField = (field, text) => bytesField(field, [...new TextEncoder().encode(text)]);
const numberField = (field, n) => [...varint(field << 3), ...varint(n)];
// "Hello!" and 0xDEADBEEF: base32 JBSWY3DPEHPK3PXP.
const SEED_BYTES = [72, 101, 108, 108, 111, 33, 222, 173, 190, 239];
const account = (name, issuer, settings = []) => bytesField(1, [...bytesField(1, SEED_BYTES), ...textField(2, name), ...textField(3, issuer), ...settings]);
const migration = (bytes, urlSafe = false) => {
  const base64 = btoa(String.fromCharCode(...bytes));
  const data = urlSafe ? base64.replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '') : encodeURIComponent(base64);
  return `otpauth-migration://offline?data=${data}`;
};
const PAYLOAD = [
  ...account('Mail:ada@example.org', 'Mail', [...numberField(4, 1), ...numberField(5, 1), ...numberField(6, 2)]),
  ...account('bob', 'Bank', [...numberField(4, 2), ...numberField(5, 2), ...numberField(6, 2)]),
  ...account('Shop:cy', '', [...numberField(6, 1), ...numberField(7, 7)]),
  ...numberField(2, 1),
  ...numberField(3, 1),
  ...numberField(4, 0),
  ...numberField(5, -5),
];

const BROKEN_MIGRATIONS = [
  'otpauth-migration://offline?data=CgUK%ZZ',
  'otpauth-migration://offline?data=Cg$U',
  migration([...numberField(1, 3)]),
  migration([...numberField(2, 1)]),
  'otpauth-migration://offline',
  migration([...bytesField(1, [...textField(2, 'no seed')])]),
];

describe('a text of otpauth lines', () => {
  const item = (name, username, totp, fields = []) => ({ name, username, password: '', totp, fields });
  it.each([
    [
      'one item per line, titled by the issuer, else the label; comments and blank lines aside',
      [
        '# my codes',
        `otpauth://totp/GitHub:ada%40example.org?secret=${SEED}&issuer=Git%20Hub`,
        '',
        `otpauth://totp/Mail:bob?secret=${SEED}`,
        `otpauth://totp/solo?secret=${SEED}`,
        `otpauth://totp/cy%20d?secret=${SEED}&issuer=Shop&digits=8`,
      ],
      [
        item('Git Hub', 'ada@example.org', SEED),
        item('Mail', 'bob', SEED),
        item('solo', '', SEED),
        item('Shop', 'cy d', '', [hidden('TOTP', `otpauth://totp/cy%20d?secret=${SEED}&issuer=Shop&digits=8`)]),
      ],
      [oneWarning('8 digits')],
    ],
    [
      'a line of something else is kept hidden with the item above it (the first line with the first item)',
      ['my codes', `otpauth://totp/Mail:bob?secret=${SEED}`, 'backup 1234 5678', `otpauth://totp/Shop?secret=${SEED}`, `otpauth://totp/Bank?secret=${SEED}`],
      [item('Mail', 'bob', SEED, [hidden('Line', 'my codes'), hidden('Line', 'backup 1234 5678')]), item('Shop', '', SEED), item('Bank', '', SEED)],
      [],
    ],
    [
      'a migration address: an item per account, each under the same rules',
      [migration(PAYLOAD)],
      [
        item('Mail', 'ada@example.org', SEED),
        item('Bank', 'bob', '', [hidden('TOTP', `otpauth://totp/Bank:bob?secret=${SEED}&issuer=Bank&algorithm=SHA256&digits=8`)]),
        item('Shop', 'cy', '', [hidden('TOTP', `otpauth://hotp/cy?secret=${SEED}&counter=7`)]),
      ],
      ['2 one-time passwords use settings this vault does not compute (8 digits, SHA-256, counter-based (HOTP)); their otpauth addresses were kept in a hidden field.'],
    ],
    [
      'a migration address in URL-safe base64 without padding, one part of two',
      [migration([...account('x', 'Y'), ...numberField(3, 2), ...numberField(4, 1)], true)],
      [item('Y', 'x', SEED)],
      ["The file holds 1 of the 2 parts of an authenticator's transfer (line 1); the accounts of the other parts are not in it."],
    ],
    [
      'a migration address that does not read is kept whole as an item of its own, and named',
      [`otpauth://totp/Mail:bob?secret=${SEED}`, 'otpauth-migration://offline?data=CgUKAwEC'],
      [item('Mail', 'bob', SEED), item('Authenticator transfer', '', '', [hidden('TOTP', 'otpauth-migration://offline?data=CgUKAwEC')])],
      ['Line 2 holds an otpauth-migration address that could not be read; it was kept whole in a hidden field.'],
    ],
    [
      'migration addresses broken every way: escape, base64, wire type, no accounts, no data',
      BROKEN_MIGRATIONS,
      BROKEN_MIGRATIONS.map((line) => item('Authenticator transfer', '', '', [hidden('TOTP', line)])),
      ['6 lines hold otpauth-migration addresses that could not be read; each was kept whole in a hidden field (lines 1, 2, 3, 4, 5, …).'],
    ],
  ])('%s', (_, lines, items, warnings) => {
    const text = lines.join('\n');
    expect(isOtpauthLines(text)).toBe(true);
    const result = finishResult(importOtpauthLines(text));
    expect({ ...result, items: result.items.map(pick) }).toEqual({ format: 'otpauth (TXT)', items, warnings, skipped: 0 });
  });

  it.each([
    ['a CSV of otpauth cells', `name,totp\na,otpauth://totp/a?secret=${SEED}`],
    ['more other lines than addresses', `notes\nmore notes\notpauth://totp/a?secret=${SEED}`],
  ])('%s is no such text', (_, text) => {
    expect(isOtpauthLines(text)).toBe(false);
  });
});
