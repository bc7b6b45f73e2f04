import { describe, expect, it } from 'vitest';
import { DraftList, finishResult, isOpenName, newDraft, parseImportText } from './index.js';
import { findAddressPasswords } from './addresses.js';
import { namesSecret } from './names.js';
import { findSecretShapes } from './shapes.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const lines = (...parts) => parts.join('\n');
const shapes = (text) => findSecretShapes(text).map(({ kind, start, end }) => [kind, text.slice(start, end)]);
const guarded = (draft) => {
  const list = new DraftList();
  list.add(d(draft));
  return finishResult(list.result('test')).items[0];
};

const CARD = '4111 1111 1111 1111';
const MIGRATION = 'otpauth-migration://offline?data=CjEKCkhlbGxvId6tvu8SGEV4YW1wbGU6YWxpY2VAZ29vZ2xlLmNvbRoHRXhhbXBsZTAC';
const PUTTY = lines(
  'PuTTY-User-Key-File-3: ssh-ed25519',
  'Encryption: none',
  'Comment: ada@box',
  'Public-Lines: 2',
  'AAAAC3NzaC1lZDI1NTE5AAAAIOh2',
  'b3Bl',
  'Private-Lines: 1',
  'AAAAIGx1cmtpbmcgc2VjcmV0',
  'Private-MAC: 7d2a0c9e4b1f',
);
const SSH2 = lines(
  '---- BEGIN SSH2 ENCRYPTED PRIVATE KEY ----',
  'Comment: "rsa-key-20240101"',
  'P2/56wAAA+gAAAA3aWYtbW9kbntzaWdue3JzYS1wa2NzMS1zaGExfSxlbmNyeXB0e3JzYS',
  '---- END SSH2 ENCRYPTED PRIVATE KEY ----',
);
const AGE = 'AGE-SECRET-KEY-1QYQSZQGPQYQSZQGPQYQSZQGPQYQSZQGPQYQSZQGPQYQSZQGPQYQSZQGP8L5K';
const WIREGUARD_KEY = 'PrivateKey = yAnz5TF+lXXJte14tji3zlMNq+hd2rYUIgJBgB3fBmk=';

describe('names of secrets', () => {
  it.each([
    'Recovery phrase', 'Mnemonic', 'Serial number', 'Serial', 'Activation code', 'License code',
    'Combination', 'Auth key', 'TAN', 'TAN-Liste', 'iTAN', 'xprv', 'WIF', 'PINs', 'Two-factor', 'WLAN', 'WPA2',
    'First pet', 'City of birth', 'Favourite teacher', 'What was the name of your first pet?',
    'In what city did you meet your spouse?', '¿Cómo se llama tu perro?', 'あなたの母校は？',
    // the same in other languages
    'Wiederherstellungsphrase', 'Seriennummer', 'Aktivierungscode', 'Kombination', 'Zwei-Faktor', 'Torcode',
    'Name des ersten Haustiers', 'Lieblingslehrer', 'Phrase de récupération', 'Numéro de série', "Code d'activation",
    'Digicode', 'Code porte', 'Code portail', 'Code alarme', "Code d'immeuble", 'Codice cancello', 'Código puerta',
    'Código portão', 'Ville de naissance', 'Frase semilla', 'Número de serie', 'Código de activación', 'Mascota',
    'Frase di recupero', 'Codice di attivazione', 'Città natale', 'Frase de recuperação', 'Número de série',
    'Herstelzin', 'Serienummer', 'Activeringscode', 'Huisdier', 'Fraza odzyskiwania', 'Numer seryjny',
    'Kod do bramy', 'Återställningsfras', 'Aktiveringskode', 'Kæledyr', 'Palautuslause', 'Sarjanumero',
    'Obnovovací fráze', 'Sériové číslo', 'Сид-фраза', 'Серийный номер', 'Код домофона', 'Кличка питомца',
    'Серійний номер', 'Kurtarma ifadesi', 'Seri numarası', '助记词', '序列号', '激活码', 'シリアル番号',
    'リカバリーフレーズ', '시리얼 번호', '복구 구문',
  ])('%j names a secret, and is no open name', (label) => {
    expect([namesSecret(label), isOpenName(label)]).toEqual([true, false]);
  });

  // Words a secret's name holds, or that ask for one, where they say nothing of it.
  it.each([
    'Security question', 'Security question 2', 'Sicherheitsfrage', 'Question de sécurité', 'Pregunta de seguridad',
    'Контрольный вопрос', 'Date of birth', 'Registreringsnummer', 'Recovery email', 'Favorite', 'Network name',
  ])('%j stays open', (label) => {
    expect([namesSecret(label), isOpenName(label)]).toEqual([false, true]);
  });

  it.each(['Tanzania', 'Stand', 'Standard', 'Constant', 'Titan', 'Favourite?', 'Active?'])('%j names no secret', (label) => {
    expect(namesSecret(label)).toBe(false);
  });

  it('a field a file marks as text is hidden when its name is a secret\'s', () => {
    const text = JSON.stringify({
      encrypted: false,
      items: [{ type: 1, name: 'Wallet', login: { password: 'w4llet' }, fields: [{ name: 'Recovery phrase', value: 'abandon ability able', type: 0 }] }],
    });
    expect(parseImportText(text).items[0].fields).toEqual([f('Recovery phrase', 'abandon ability able', true)]);
  });
});

describe('shapes of secrets', () => {
  it.each([
    ['an otpauth-migration URI', `import:\n${MIGRATION}\n`, [['otpMigration', MIGRATION]]],
    ['a PuTTY key file to its MAC line', `box key\n${PUTTY}\nport 22`, [['privateKey', PUTTY]]],
    ['an SSH2 key block', `${SSH2}\n`, [['privateKey', SSH2]]],
    ['an age key', `# created: 2024\n${AGE}`, [['privateKey', AGE]]],
    ['an age key in lower case', AGE.toLowerCase(), [['privateKey', AGE.toLowerCase()]]],
    ['a WireGuard key line', `[Interface]\n  ${WIREGUARD_KEY}\nAddress = 10.0.0.2/32`, [['privateKey', WIREGUARD_KEY]]],
    ['a card number grouped by dots', 'card 4111.1111.1111.1111 exp', [['cardNumber', '4111.1111.1111.1111']]],
    ['a card number beside an address', `https://bank.example/card ${CARD}`, [['cardNumber', CARD]]],
    ['by slashes', 'n 4111/1111/1111/1111', [['cardNumber', '4111/1111/1111/1111']]],
    ['by thin spaces', 'n 4111\u20091111\u20091111\u20091111', [['cardNumber', '4111\u20091111\u20091111\u20091111']]],
    ['by narrow no-break spaces', 'n 4111\u202f1111\u202f1111\u202f1111', [['cardNumber', '4111\u202f1111\u202f1111\u202f1111']]],
    ['by double spaces', 'n 4111  1111  1111  1111', [['cardNumber', '4111  1111  1111  1111']]],
    ['by spaced dashes', 'n 4111 - 1111 - 1111 - 1111', [['cardNumber', '4111 - 1111 - 1111 - 1111']]],
    ['in full-width digits', 'カード番号：４１１１　１１１１　１１１１　１１１１', [['cardNumber', '４１１１　１１１１　１１１１　１１１１']]],
    [
      'an otpauth URI with blanks in its name, to the end of its line',
      'otp otpauth://totp/My Bank:ada?secret=JBSWY3DPEHPK3PXP&issuer=My Bank \nnext',
      [['otpauth', 'otpauth://totp/My Bank:ada?secret=JBSWY3DPEHPK3PXP&issuer=My Bank']],
    ],
  ])('%s is found', (_, text, expected) => {
    expect(shapes(text)).toEqual(expected);
  });

  // Numbers that pass the Luhn check without being a card's.
  it.each([
    ['a German IBAN', 'IBAN: DE86 9243 6621 6027 7435 22'],
    ['a German IBAN without its word', 'Konto DE90 4905 6167 5084 4871 83 bei der Sparkasse'],
    ['a French IBAN', 'IBAN FR92 6220 8903 3781 2163 5926 996'],
    ['a French IBAN on a line of its own', 'Banque:\nFR49 0036 8156 5143 1621 1858 891'],
    ['an IMEI', 'IMEI: 356938035643809'],
    ['an order number', 'Bestellnummer 1234567812345670'],
    ['a French order', 'Commande n° 1234 5678 1234 5670'],
    ['a tracking number', 'tracking: 1234567812345670'],
    ['a time in milliseconds', 'saved 1700000000004'],
  ])('%s is none', (_, text) => {
    expect(shapes(text)).toEqual([]);
  });

  it('a card number after a card word stays one, whatever came before it', () => {
    expect(shapes(`Order 12: paid by card ${CARD}`)).toEqual([['cardNumber', CARD]]);
  });

  it.each([
    [
      'an IBAN under its label is a hidden field, with the lines of an IMEI and an order under it whole',
      'IBAN: DE86 9243 6621 6027 7435 22\nIMEI 356938035643809\nOrder 1234567812345670',
      '',
      [f('IBAN', 'DE86 9243 6621 6027 7435 22\nIMEI 356938035643809\nOrder 1234567812345670', true)],
    ],
    ['a dotted card number in a note moves with its line', 'Visa 4111.1111.1111.1111 exp 12/29', '', [f('Card number', 'Visa 4111.1111.1111.1111 exp 12/29', true)]],
  ])('%s', (_, notes, kept, fields) => {
    const text = `name,password,notes\nBank,b4nk-pw,"${notes}"`;
    const [item] = parseImportText(text).items;
    expect({ notes: item.notes, fields: item.fields }).toEqual({ notes: kept, fields });
  });

  it('an otpauth-migration URI in a shown field is hidden under TOTP, out of the TOTP slot', () => {
    expect(guarded({ name: 'Phone', notes: MIGRATION, fields: [f('Export', MIGRATION)] })).toEqual(
      d({ name: 'Phone', fields: [f('Export', MIGRATION, true), f('TOTP', MIGRATION, true)] }),
    );
  });
});

describe('a password in an address', () => {
  it.each([
    ['https://admin:pw@host/', [[':pw', 'pw']]],
    ['postgres://u:pg-s3cret@db.example:5432/app', [[':pg-s3cret', 'pg-s3cret']]],
    ['ftp://ada:p%40ss@files', [[':p%40ss', 'p@ss']]],
    ['https://:t0ken@host', [[':t0ken@', 't0ken']]],
    ['ssh://git@github.com:22/x https://host:8443/a@b', []],
    ['https://192.168.1.1/login.cgi?username=admin&password=Hunter22x', [['&password=Hunter22x', 'Hunter22x']]],
    ['https://h/cgi?PWD=a%21b&lang=en#top', [['PWD=a%21b&', 'a!b']]],
    ['https://h/?passwd=x1&token=t2', [['?passwd=x1', 'x1'], ['&token=t2', 't2']]],
    ['https://mail.example/?_user=ada&_pass=W3bm-1&user_password=x2', [['&_pass=W3bm-1', 'W3bm-1'], ['&user_password=x2', 'x2']]],
    ['https://h/?sort_key=name&bypass=1', []],
    ['https://h/?a&b;debug&pass=x1&c=&pwd', [['&pass=x1', 'x1']]],
  ])('in %j', (text, expected) => {
    expect(findAddressPasswords(text).map(({ start, end, password }) => [text.slice(start, end), password])).toEqual(expected);
  });

  it.each([
    [
      'the address\'s password fills an empty password slot',
      { url: 'https://admin:adm1n-pw@router.lan/' },
      { url: 'https://admin@router.lan/', password: 'adm1n-pw' },
    ],
    [
      'beside another password it is a hidden field',
      { url: 'https://admin:adm1n-pw@router.lan/', password: 'other' },
      { url: 'https://admin@router.lan/', password: 'other', fields: [f('Password', 'adm1n-pw', true)] },
    ],
    [
      'one in the note',
      { password: 'p', notes: 'db: postgres://app:pg-s3cret@db.lan/app' },
      { password: 'p', notes: 'db: postgres://app@db.lan/app', fields: [f('Password', 'pg-s3cret', true)] },
    ],
    [
      'the same one twice is kept once',
      { password: 'p', url: 'https://app:pg-s3cret@db.lan/', notes: 'also postgres://app:pg-s3cret@db.lan/app' },
      { password: 'p', url: 'https://app@db.lan/', notes: 'also postgres://app@db.lan/app', fields: [f('Password', 'pg-s3cret', true)] },
    ],
    [
      "the password of an address's query fills an empty slot, the query keeps the rest",
      { url: 'https://192.168.1.1/login.cgi?username=admin&password=Hunter22x' },
      { url: 'https://192.168.1.1/login.cgi?username=admin', password: 'Hunter22x' },
    ],
    [
      "a query's password beside another, and its token, are hidden fields",
      { password: 'p', notes: 'see https://nas.lan/api?Pass=n4s-pw&Token=ab12cd&v=2', fields: [f('Admin', 'https://nas.lan/?key=k3y-99')] },
      {
        password: 'p',
        notes: 'see https://nas.lan/api?v=2',
        fields: [f('Admin', 'https://nas.lan/'), f('Password', 'n4s-pw', true), f('Token', 'ab12cd', true), f('key', 'k3y-99', true)],
      },
    ],
    [
      'one in a shown field',
      { password: 'p', fields: [f('Server', 'postgres://app:pg-s3cret@db.lan/app')] },
      { password: 'p', fields: [f('Server', 'postgres://app@db.lan/app'), f('Password', 'pg-s3cret', true)] },
    ],
    [
      'one of an address written without its scheme, in an address column',
      { password: 'p', url: 'admin:Rtr!pass9@192.168.0.1', fields: [f('Website', 'bob:W3b!pw@nas.lan:5001/')] },
      { password: 'p', url: 'admin@192.168.0.1', fields: [f('Website', 'bob@nas.lan:5001/'), f('Password', 'Rtr!pass9', true), f('Password', 'W3b!pw', true)] },
    ],
    [
      'a connection string in the address slot',
      { url: 'Server=db1;User Id=sa;Password=Db!pass77' },
      { url: 'Server=db1;User Id=sa;', fields: [f('Password', 'Db!pass77', true)] },
    ],
  ])('%s', (_, draft, expected) => {
    expect(guarded({ name: 'Box', ...draft })).toEqual(d({ name: 'Box', ...expected }));
  });
});

describe('a user name that holds a password after it', () => {
  it.each([
    ['marketing / Mc!InLogin-7', '', [f('Username', 'marketing / Mc!InLogin-7', true)]],
    ['user: jd99 pass: Qq!88ww', '', [f('Username', 'user: jd99 pass: Qq!88ww', true)]],
    ['jane@x.com / PIN 5561', '', [f('Username', 'jane@x.com / PIN 5561', true)]],
    ['mail: ada@x.com', 'mail: ada@x.com', []],
    ['ada | Kq8#river', '', [f('Username', 'ada | Kq8#river', true)]],
    ['jd99 / letmein', '', [f('Username', 'jd99 / letmein', true)]],
    ['Sales and Marketing / EMEA', 'Sales and Marketing / EMEA', []],
    ['ada / ada.lovelace99@mail.example', 'ada / ada.lovelace99@mail.example', []],
  ])('%j', (username, shown, fields) => {
    const item = guarded({ name: 'Mailchimp', username });
    expect({ username: item.username, fields: item.fields }).toEqual({ username: shown, fields });
  });
});

describe('a hidden value inside a shown one', () => {
  it.each(['PIN-4821', 'ada/4821', 'code_4821', 'x+4821', 'pin#4821!'])('%j is hidden beside a hidden PIN 4821', (value) => {
    const item = guarded({ name: 'Bank', fields: [f('PIN', '4821', true), f('Note', value)] });
    expect(item.fields).toEqual([f('PIN', '4821', true), f('Note', value, true)]);
  });
});

describe('the seed in a shown field', () => {
  it.each(['jbsw y3dp ehpk 3pxp', 'JBSW-Y3DP-EHPK-3PXP', 'seed: Jbswy3dpEhpk3pxp'])('%j is hidden', (value) => {
    const item = guarded({ name: 'Bank', totp: 'JBSWY3DPEHPK3PXP', fields: [f('Comment', value)] });
    expect(item.fields).toEqual([f('Comment', value, true)]);
  });
});

describe('Enpass values marked sensitive', () => {
  it.each([
    ['username', 'Login', 'ada'],
    ['email', 'E-mail', 'ada@example.org'],
    ['url', 'Admin page', 'https://intra.example/admin'],
  ])('a %s field is a hidden field, not a shown slot', (type, label, value) => {
    const text = JSON.stringify({
      folders: [],
      items: [{ title: 'T', category: 'login', note: '', fields: [{ label, type, value, sensitive: 1 }, { label: 'Password', type: 'password', value: 'pw' }] }],
    });
    expect(parseImportText(text).items).toEqual([d({ name: 'T', password: 'pw', fields: [f(label, value, true)] })]);
  });
});

describe('a group shared by many entries', () => {
  it("is read once, and each entry gets its own copies of the secrets it gives away", () => {
    const text = JSON.stringify({
      encrypted: false,
      folders: [{ id: 'f', name: 'Cards 4111 1111 1111 1111 https://ada:s3cret-pw@nas.lan/' }],
      items: [1, 2].map((i) => ({ type: 1, name: `Site ${i}`, folderId: 'f', login: { username: 'ada', password: i === 1 ? '' : 'pw-2' } })),
    });
    const items = parseImportText(text).items;
    expect(items.map(({ group, password, fields }) => ({ group, password, fields }))).toEqual([
      { group: 'Cards https://ada@nas.lan/', password: 's3cret-pw', fields: [f('Card number', CARD, true)] },
      { group: 'Cards https://ada@nas.lan/', password: 'pw-2', fields: [f('Password', 's3cret-pw', true), f('Card number', CARD, true)] },
    ]);
    expect(items[0].fields[0]).not.toBe(items[1].fields[1]);
  });

  it("a Bitwarden collection's name is kept to a group's bounds", () => {
    const name = Array(40).fill('Team').join('/');
    const text = JSON.stringify({
      encrypted: false,
      folders: [{ id: 'f', name: 'Work' }],
      collections: [{ id: 'c', name }],
      items: [{ type: 1, name: 'Site', folderId: 'f', collectionIds: ['c'], login: { username: 'ada', password: 'pw' } }],
    });
    expect(parseImportText(text).items[0].fields).toEqual([f('Collection', Array(32).fill('Team').join('/'))]);
  });
});
