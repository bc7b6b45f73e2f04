import { describe, expect, it } from 'vitest';
import { DraftList, finishResult, isOpenName, newDraft, parseImportText } from './index.js';
import { namesSecret } from './names.js';
import { findSecretShapes, secretShape } from './shapes.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const csv = (...lines) => lines.join('\n');

const TOTP = 'JBSWY3DPEHPK3PXP';
const OTPAUTH = `otpauth://totp/Bank:ada?secret=${TOTP}&issuer=Bank`;
const OPENSSH = ['-----BEGIN OPENSSH PRIVATE KEY-----', 'b3BlbnNzaC1rZXktdjEAAAAA', '-----END OPENSSH PRIVATE KEY-----'].join('\n');
const PGP = ['-----BEGIN PGP PRIVATE KEY BLOCK-----', '', 'lQOYBF0AAAAB', '=AbCd', '-----END PGP PRIVATE KEY BLOCK-----'].join('\n');

describe('names known to hold no secret', () => {
  it.each([
    // English, as columns and as JSON keys
    'Email', 'E-mail address', 'Phone', 'Mobile number', 'Company', 'First name', 'cardholderName', 'Name on card',
    'postal_code', 'ZIP', 'Exp Month', 'expiryDate', 'Date of birth', 'Security question', 'Bank name', 'Sort code',
    'SWIFT', 'Routing number', 'Hostname', 'Port', 'SSID', 'Address 2', 'addressLine1', 'Notes', 'Time zone',
    'Public Key', 'Key Fingerprint', 'Digits', 'Period', 'Algorithm',
    // German, French, Spanish, Russian, Japanese
    'Vorname', 'Postleitzahl', 'Karteninhaber', 'Gültig bis', 'Sicherheitsfrage',
    'Prénom', 'Code postal', 'Date d’expiration', 'Question de sécurité',
    'Apellido', 'Código postal', 'Fecha de vencimiento', 'Pregunta de seguridad',
    'Фамилия', 'Почтовый индекс', 'Срок действия', 'Контрольный вопрос',
    '氏名', '郵便番号', '有効期限', 'セキュリティ質問',
  ])('%j is open', (label) => {
    expect(isOpenName(label)).toBe(true);
  });

  it.each([
    // a name of no known meaning, a part of an open name, or an open name with more to it
    'Colour', 'Field 1', 'Info', 'Phone PIN', 'Email password', 'Street of my childhood', 'Code', 'Account', '',
    // names of secrets that open words would not cover
    'PW', 'PWD', 'PUK', 'Pincode', 'Pinkod', 'PIN-Code', 'PIN1', 'Code confidentiel', 'Einmalcode', 'Backup-Codes',
    'CSC', 'CVN', 'Card Code', 'WPA key', 'Network key', 'Recovery key', 'SSH key', 'Memorable word',
    "Mother's maiden name", 'Secret question', 'Door code',
    'Geheimzahl', 'Mädchenname', 'Clé WPA', 'Clave', 'Ключ восстановления', 'Девичья фамилия', '暗証番号', '旧姓',
  ])('%j is not open', (label) => {
    expect(isOpenName(label)).toBe(false);
  });

  // A field the file marks visible is still hidden when its name says secret.
  it.each([
    'PW', 'PWD', 'PUK', 'PUK1', 'Pincode', 'Pinkod', 'PIN-Code', 'PIN1', 'PIN 2', 'Code confidentiel', 'Einmalcode',
    'Backup-Codes', 'CSC', 'CVN', 'Card Code', 'WPA key', 'Network key', 'Recovery key', 'SSH key', 'Memorable word',
    "Mother's maiden name", 'Pre-shared key',
  ])('%j names a secret', (label) => {
    expect(namesSecret(label)).toBe(true);
  });
});

describe('secret shapes', () => {
  it.each([
    [OTPAUTH, 'otpauth'],
    [OPENSSH, 'privateKey'],
    [PGP, 'privateKey'],
    ['-----BEGIN RSA PRIVATE KEY-----\nMIIEpAIB', 'privateKey'],
    ['4111 1111 1111 1111', 'cardNumber'],
    ['4111-1111-1111-1111', 'cardNumber'],
    ['  4111111111111111 ', 'cardNumber'],
    ['3782 822463 10005', 'cardNumber'],
    ['4111111111111112', null],
    ['41111111111111110', null],
    ['+44 20 7946 0000', null],
    ['+4915112345678', null],
    ['2024-01-15', null],
    ['15.01.2024 10:30', null],
    ['-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----', null],
    ['ref 4111111111111111', null],
  ])('secretShape(%j) is %j', (text, kind) => {
    expect(secretShape(text)).toBe(kind);
  });

  it.each([
    ['an otpauth URI in a note', `Scan this:\n${OTPAUTH}\nthanks`, [['otpauth', OTPAUTH]]],
    ['a key block among lines', `server: a\n${OPENSSH}\nport 22`, [['privateKey', OPENSSH]]],
    ['a key block cut short runs to the end', 'key:\n-----BEGIN EC PRIVATE KEY-----\nMHcC', [['privateKey', '-----BEGIN EC PRIVATE KEY-----\nMHcC']]],
    ['a card number before its expiry', 'Visa 4111 1111 1111 1111 12/29 cvv on back', [['cardNumber', '4111 1111 1111 1111']]],
    ['two card numbers', '4111111111111111, 5500 0000 0000 0004', [['cardNumber', '4111111111111111'], ['cardNumber', '5500 0000 0000 0004']]],
    ['a card number within letters or a longer number', 'id4111111111111111 or 44111111111111111', []],
    ['phone numbers and dates', 'call +1 415 555 2671 or 020 7946 0000 from 2024-01-15 to 2024-02-01', []],
  ])('%s', (_, text, expected) => {
    expect(findSecretShapes(text).map(({ kind, start, end }) => [kind, text.slice(start, end)])).toEqual(expected);
  });
});

describe('the guard over every draft', () => {
  const guarded = (draft, options) => {
    const list = new DraftList(options);
    list.add(d(draft));
    return finishResult(list.result('test')).items[0];
  };

  it.each([
    [
      'a shown field holding the password is hidden',
      { name: 'Bank', password: 'b4nk-pw', fields: [f('Email', 'old: b4nk-pw'), f('Email', 'ada@x')] },
      { name: 'Bank', password: 'b4nk-pw', fields: [f('Email', 'old: b4nk-pw', true), f('Email', 'ada@x')] },
    ],
    [
      'a shown field holding a hidden field\'s value is hidden; a short one does not count',
      { name: 'Bank', fields: [f('PIN', '4821', true), f('Phone', '0800 4821'), f('Code', '12', true), f('City', '12 Oaks')] },
      { name: 'Bank', fields: [f('PIN', '4821', true), f('Phone', '0800 4821', true), f('Code', '12', true), f('City', '12 Oaks')] },
    ],
    [
      'a key block is cut out of the note, the blank lines it leaves closed up',
      { name: 'Server', notes: `root login\n\n${OPENSSH}\n\nport 22` },
      { name: 'Server', notes: 'root login\n\nport 22', fields: [f('Private key', OPENSSH, true)] },
    ],
    [
      'an otpauth URI in the note becomes the TOTP; a second one a hidden field',
      { name: 'Bank', notes: `codes:\n${OTPAUTH}\n${OTPAUTH.replace(TOTP, 'KRUGS4ZANFZSAYLO')}` },
      { name: 'Bank', notes: 'codes:', totp: TOTP, fields: [f('TOTP', OTPAUTH.replace(TOTP, 'KRUGS4ZANFZSAYLO'), true)] },
    ],
    [
      'a name that is a card number leaves it, and the name falls back',
      { name: '4111 1111 1111 1111', username: 'ada' },
      { name: 'ada', username: 'ada', fields: [f('Card number', '4111 1111 1111 1111', true)] },
    ],
    [
      'a card number in the name is cut out of it',
      { name: 'Visa 4111111111111111', notes: 'x' },
      { name: 'Visa', notes: 'x', fields: [f('Card number', '4111111111111111', true)] },
    ],
    [
      'an address that is an otpauth URI becomes the TOTP',
      { name: 'Bank', url: OTPAUTH },
      { name: 'Bank', totp: TOTP },
    ],
    [
      'a shown field that is an otpauth URI becomes the TOTP; a shown field holding a key is hidden',
      { name: 'Box', fields: [f('Email', OTPAUTH), f('Notes', OPENSSH)] },
      { name: 'Box', totp: TOTP, fields: [f('Notes', OPENSSH, true)] },
    ],
  ])('%s', (_, draft, expected) => {
    expect(guarded(draft)).toEqual(d(expected));
  });

  it('our own export keeps every value where it was', () => {
    const draft = { name: 'Bank', password: 'b4nk-pw', notes: OPENSSH, fields: [f('Email', 'b4nk-pw')] };
    expect(guarded(draft, { guard: false })).toEqual(d(draft));
  });
});

// Values that showed in a file's visible places.
describe('secrets in files', () => {
  it.each([
    'Pincode', 'Pinkod', 'PIN1', 'PUK', 'Code confidentiel', 'Einmalcode', 'Backup-Codes', 'CSC', 'CVN',
    'Card Code', 'WPA key', 'Network key', 'Recovery key', 'SSH key', 'Memorable word', "Mother's maiden name",
  ])('a %j column is a hidden field', (column) => {
    const text = csv(`name,password,"${column}"`, 'Bank,b4nk-pw,4821-x');
    expect(parseImportText(text).items).toEqual([d({ name: 'Bank', password: 'b4nk-pw', fields: [f(column, '4821-x', true)] })]);
  });

  it('a PW column is the password', () => {
    expect(parseImportText(csv('name,username,PW', 'Bank,ada,b4nk-pw')).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: 'b4nk-pw' }),
    ]);
  });

  it('the lines of a Bitwarden fields column are hidden unless their name is open', () => {
    const text = csv(
      'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp',
      ',,,Home,,"Door code: 4821\nEmail: ada@example.org\nColour: blue",0,,ada,h0me-pw,',
    );
    expect(parseImportText(text).items[0].fields).toEqual([
      f('Door code', '4821', true),
      f('Email', 'ada@example.org'),
      f('Colour', 'blue', true),
    ]);
  });

  it('a first row taken for the header by hand: its record words name hidden fields', () => {
    const r = parseImportText(csv('Shop,ada,letmein', 'Mail,bob,b4nk-pw'), 'x.csv', { firstRowIsHeader: true });
    expect(r.items).toEqual([d({ name: 'Untitled', fields: [f('Shop', 'Mail', true), f('ada', 'bob', true), f('letmein', 'b4nk-pw', true)] })]);
  });

  it.each([
    ['an otpauth URI under a JSON note key', JSON.stringify([{ title: 'T', password: 'p', extra: OTPAUTH }]), { totp: TOTP }],
    [
      'a private key in a CSV note',
      csv('name,password,notes', `Box,p,"${OPENSSH}\nport 22"`),
      { notes: 'port 22', fields: [f('Private key', OPENSSH, true)] },
    ],
    [
      'a card number in a CSV note',
      csv('name,password,notes', 'Box,p,card 4111 1111 1111 1111 exp 12/29'),
      { fields: [f('Card number', 'card 4111 1111 1111 1111 exp 12/29', true)] },
    ],
  ])('%s leaves it', (_, text, expected) => {
    const [item] = parseImportText(text).items;
    expect({ totp: item.totp, notes: item.notes, fields: item.fields }).toEqual({ totp: '', notes: '', fields: [], ...expected });
  });
});
