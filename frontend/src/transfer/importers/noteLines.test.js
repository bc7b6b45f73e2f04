import { describe, expect, it } from 'vitest';
import { parseImportText } from './index.js';

const f = (label, value, hidden = false) => ({ label, value, hidden });
const lines = (...parts) => parts.join('\n');
const quoted = (text) => `"${text.replaceAll('"', '""')}"`;

const NOTE = lines('SSID: home', 'Password: wifipass99');
const KEPT = 'SSID: home';
const SECRET = f('Password', 'wifipass99', true);

// A tiny file of each reader whose note is `note`.
const READERS = [
  ['CSV', (note) => `name,username,password,notes\nWifi,ada,pw-1,${quoted(note)}`],
  [
    'Bitwarden JSON',
    (note) => JSON.stringify({ encrypted: false, items: [{ type: 1, name: 'Wifi', notes: note, login: { username: 'ada', password: 'pw-1' } }] }),
  ],
  ['generic JSON', (note) => JSON.stringify([{ title: 'Wifi', username: 'ada', password: 'pw-1', notes: note }])],
  [
    '1PIF',
    (note) =>
      `${JSON.stringify({ uuid: 'A1', title: 'Wifi', typeName: 'webforms.WebForm', secureContents: { notesPlain: note, fields: [{ designation: 'password', value: 'pw-1', name: 'password', type: 'P' }] } })}\n***5642bee8-a5ff-11dc-8314-0800200c9a66***`,
  ],
  ['Keeper', (note) => JSON.stringify({ records: [{ title: 'Wifi', login: 'ada', password: 'pw-1', notes: note }] })],
  [
    'Enpass',
    (note) =>
      JSON.stringify({
        folders: [],
        items: [{ title: 'Wifi', note, fields: [{ label: 'Password', type: 'password', value: 'pw-1', sensitive: 1 }] }],
      }),
  ],
  [
    'Proton Pass',
    (note) =>
      JSON.stringify({
        encrypted: false,
        vaults: { v: { name: 'Home', items: [{ data: { type: 'login', metadata: { name: 'Wifi', note }, content: { itemUsername: 'ada', password: 'pw-1' } } }] } },
      }),
  ],
  [
    "LastPass form's Notes:",
    (note) => `url,username,password,totp,extra,name,grouping,fav\nhttp://sn,,,,${quoted(`NoteType:Server\nHostname:nas.home\nPassword:pw-1\nNotes:${note}`)},Wifi,,0`,
  ],
  [
    'Password Safe',
    (note) =>
      `Group/Title\tUsername\tPassword\tURL\tNotes\nHome.Wifi\tada\tpw-1\t\t${quoted(note.replaceAll('\n', '»'))}`,
  ],
  ['label/value CSV', (note) => `"Wifi","Username","ada","Password","pw-1",${quoted(note)}\n"Mail","Username","bob","Password","pw-2",""`],
];

describe('a note\'s secret lines, in every reader', () => {
  it.each(READERS)('%s: the secret line is a hidden field, the others stay as written', (_, build) => {
    const item = parseImportText(build(NOTE)).items.find((i) => i.name === 'Wifi');
    expect(item.notes).toBe(KEPT);
    expect(item.fields).toContainEqual(SECRET);
    expect(JSON.stringify(item.notes)).not.toContain('wifipass99');
  });
});

describe("a note's password line and an item of no password", () => {
  it.each([
    ['CSV', `name,username,password,notes\nWifi,ada,,${quoted(NOTE)}`],
    ['Bitwarden JSON', JSON.stringify({ encrypted: false, items: [{ type: 2, name: 'Wifi', notes: NOTE }] })],
  ])('%s: the line fills the password', (_, text) => {
    const [item] = parseImportText(text).items;
    expect({ password: item.password, notes: item.notes, fields: item.fields.filter((field) => field.label !== 'Type') }).toEqual({
      password: 'wifipass99',
      notes: KEPT,
      fields: [],
    });
  });
  it('the labelled lines under a heading of passwords name their own: none fills the password', () => {
    const note = lines('Passwords:', 'Gmail: Gm!pass1', 'Forum: Fo!rum22', '', 'ask Tom');
    const [item] = parseImportText(`name,username,password,notes\nWifi,ada,,${quoted(note)}`).items;
    expect({ password: item.password, notes: item.notes, fields: item.fields }).toEqual({
      password: '',
      notes: 'ask Tom',
      fields: [f('Passwords', 'Gmail: Gm!pass1\nForum: Fo!rum22', true)],
    });
  });
});

// Text exports whose note goes on over lines without a label: "PIN=4821" is one.
const pad = (label) => `  ${`${label}:`.padEnd(10)}`;
describe("a text export's note", () => {
  it.each([
    [
      "KeePassX's comment",
      `*** Group: Home ***\n\n${pad('Title')}Wifi\n${pad('Password')}pw-1\n${pad('Comment')}SSID home\n            PIN=4821\n            floor 2`,
      'SSID home',
      '4821\nfloor 2',
    ],
    ['a text block\'s comment', 'Websites\n\nWebsite name: Wifi\nPassword: pw-1\nComment: SSID home\nPIN=4821\n\n---\n', 'SSID home', '4821'],
  ])('%s: the secret line is a hidden field, with the lines under it', (_, text, notes, pin) => {
    const [item] = parseImportText(text).items;
    expect(item.notes).toBe(notes);
    expect(item.fields).toContainEqual(f('PIN', pin, true));
  });
});

const OTP = 'otpauth://totp/My Bank:ada?secret=JBSWY3DPEHPK3PXP&issuer=My Bank';
const KEY = lines('-----BEGIN OPENSSH PRIVATE KEY-----', 'b3BlbnNzaC1rZXktdjEAAAAABG5vbmU=', '-----END OPENSSH PRIVATE KEY-----');

// A CSV note (the item's password "Hunter22!") and what stays of it: the notes, the
// fields, the TOTP.
describe('the lines of a note', () => {
  it.each([
    ['a full-width colon', lines('支付密码：482193', 'bank: ICBC'), 'bank: ICBC', [f('支付密码', '482193', true)]],
    ['a Japanese PIN', lines('暗証番号：4821', '支店: 渋谷'), '支店: 渋谷', [f('暗証番号', '4821', true)]],
    ['an equals sign, the line under it carried', lines('PIN=4821', 'floor 3'), '', [f('PIN', '4821\nfloor 3', true)]],
    ['two pairs on one line', 'Guest: guest Password: Gu99!!xx', 'Guest: guest', [f('Password', 'Gu99!!xx', true)]],
    ['a connection string', 'Server=db.lan;User Id=sa;Password=Secr3t;', 'Server=db.lan;User Id=sa;', [f('Password', 'Secr3t;', true)]],
    ["the item's own password", lines('same as bank: Hunter22!', 'ok'), 'ok', [f('same as bank', 'Hunter22!', true)]],
    [
      "the item's own password that ends in a colon and reads as a secret's name",
      'same as bank: x-Cvv9:',
      '',
      [f('same as bank', 'x-Cvv9:', true)],
      '',
      'x-Cvv9:',
    ],
    ['an otpauth URI with blanks, the TOTP', lines('backup:', OTP), 'backup:', [], 'JBSWY3DPEHPK3PXP'],
    ['an otpauth URI amid words, the TOTP beside its line', `phone ${OTP} (old)`, '', [f('TOTP', `phone ${OTP} (old)`, true)], 'JBSWY3DPEHPK3PXP'],
    [
      'a card line with its expiry and code',
      lines('Visa 4111 1111 1111 1111 exp 01/27 CVV: 123', 'call 0800 if lost'),
      'call 0800 if lost',
      [f('Card number', 'Visa 4111 1111 1111 1111 exp 01/27 CVV: 123', true)],
    ],
    [
      "a secret's name and a code without a separator; a sentence stays",
      lines('Password changed in spring', 'Digicode parking 1984A', 'PIN 4821', 'Code porte: 4B27'),
      'Password changed in spring',
      [f('Digicode parking', 'Digicode parking 1984A', true), f('PIN', 'PIN 4821', true), f('Code porte', '4B27', true)],
    ],
    ['a time beside a secret line', lines('Call at 10:30 tomorrow', 'PIN: 4821'), 'Call at 10:30 tomorrow', [f('PIN', '4821', true)]],
    [
      "a secret's name and its value parted by a dash; a count stays",
      lines('Floor - 3', 'PIN - 5173', 'Kennwort – Gelb!Baum7'),
      'Floor - 3',
      [f('PIN', 'PIN - 5173', true), f('Kennwort', 'Kennwort – Gelb!Baum7', true)],
    ],
    ['an alarm panel\'s disarming code, the line under it carried', lines('Disarm code: 8531', 'panel in the hall'), '', [f('Disarm code', '8531\npanel in the hall', true)]],
    [
      'an answer under its question; an answer under no question stays',
      lines('Q: Name of first school?', 'A: Hillcrest Elementary', 'A: see above'),
      lines('Q: Name of first school?', 'A: see above'),
      [f('Name of first school?', 'Hillcrest Elementary', true)],
    ],
    [
      'blank lines kept, a key of many lines moved as one',
      lines('root login', '', KEY, '', 'port 22', '', 'PIN: 4821', '', 'rack 4'),
      lines('root login', '', 'port 22', '', 'rack 4'),
      [f('Private key', KEY, true), f('PIN', '4821', true)],
    ],
    ['a secret label alone, its value on the lines below', lines('Recovery codes:', '1111-2222', '3333-4444', '', 'ok'), 'ok', [f('Recovery codes', '1111-2222\n3333-4444', true)]],
    [
      "a secret's line carries the lines under it, up to a blank line",
      lines('Recovery codes: 1234-5678', '2345-6789', '3456-7890', '', 'Ask IT for more'),
      'Ask IT for more',
      [f('Recovery codes', '1234-5678\n2345-6789\n3456-7890', true)],
    ],
    [
      'a password and the prose under it',
      lines('Password: Tr0ub4dor&3', 'old one was Hunter2!x', 'Email: ada@example.com'),
      'Email: ada@example.com',
      [f('Password', 'Tr0ub4dor&3\nold one was Hunter2!x', true)],
    ],
    [
      'a label naming a secret by its last word',
      lines('WiFi key: Lantern-Owl-84', 'guest key: Pine-Cone-77'),
      '',
      [f('WiFi key', 'Lantern-Owl-84', true), f('guest key', 'Pine-Cone-77', true)],
    ],
    [
      'a secret label alone, a blank line, then its lines',
      lines('Backup codes:', '', '1234 5678', '2345 6789', '', 'printed in May'),
      'printed in May',
      [f('Backup codes', '1234 5678\n2345 6789', true)],
    ],
    [
      'labelled lines under a secret heading, up to an open label',
      lines('PINs:', 'Visa: 1234', 'Mastercard: 5678', 'Email: ada@example.com'),
      'Email: ada@example.com',
      [f('PINs', 'Visa: 1234\nMastercard: 5678', true)],
    ],
    [
      'a question answered later on its line, whole',
      'Security question: first teacher? Answer: Miss Lavender 1987',
      '',
      [f('Security question', 'Security question: first teacher? Answer: Miss Lavender 1987', true)],
    ],
    [
      "a TOTP line's seed fills the empty slot, the line it carries a hidden field",
      lines('TOTP: PTWU3Y52JY4SOR4F4LJET5GYLNBV33WB', 'renewed 2024'),
      '',
      [f('TOTP', 'renewed 2024', true)],
      'PTWU3Y52JY4SOR4F4LJET5GYLNBV33WB',
    ],
    [
      "a sentence of a secret's name, a \"to be\" and its code; one of no secret's name stays",
      lines('The office is 4', 'SIM card PIN is 680952'),
      'The office is 4',
      [f('SIM card PIN', 'SIM card PIN is 680952', true)],
    ],
    [
      "the item's own password of a colon moves whole: its first part is no label",
      lines('Tiger:Lily42x', 'changed 2023'),
      'changed 2023',
      [f('Password', 'Tiger:Lily42x', true)],
      '',
      'Tiger:Lily42x',
    ],
    [
      "the item's own password of a colon after a label moves whole; the line under it stays",
      lines('same as the bank: SxgTze2jlPWd9: vs8', 'Router in the hall cupboard'),
      'Router in the hall cupboard',
      [f('same as the bank', 'SxgTze2jlPWd9: vs8', true)],
      '',
      'SxgTze2jlPWd9: vs8',
    ],
    [
      "a secret's name and its code as a line's last clause or its first words, each line whole",
      lines('Floor 3, room 12', 'SSID AcmeGuest, key Acme-Guest-2024!', 'PIN 4829 for the self-checkout', 'プライム会員、暗証番号 5521', 'host key 482913'),
      'Floor 3, room 12',
      [
        f('key', 'SSID AcmeGuest, key Acme-Guest-2024!', true),
        f('PIN', 'PIN 4829 for the self-checkout', true),
        f('暗証番号', 'プライム会員、暗証番号 5521', true),
        f('host key', 'host key 482913', true),
      ],
    ],
    [
      'two lines of one-time passwords fill no slot: the note does not say which one is used',
      lines('old TOTP: DHEB 53L5 LREP AIPO', 'new TOTP: WHPO D4DQ 5ZOQ WRTQ'),
      '',
      [f('old TOTP', 'DHEB 53L5 LREP AIPO', true), f('new TOTP', 'WHPO D4DQ 5ZOQ WRTQ', true)],
    ],
    [
      "a secret's name and its code opening a line of a note of more lines",
      lines('closed in 2022', 'PIN 4829 for the self-checkout'),
      'closed in 2022',
      [f('PIN', 'PIN 4829 for the self-checkout', true)],
    ],
    [
      "a secret's name and its code as a line's last words",
      'account closed long ago and the old password was Old!Bank-99',
      '',
      [f('password', 'account closed long ago and the old password was Old!Bank-99', true)],
    ],
    [
      "a secret's name alone on its line, without a colon, takes the lines under it",
      lines('Office', '', 'backup codes', '2938 1104', '5561 0092', '', 'Password', 'hunter2!', '', 'PIN'),
      'Office\n\nPIN',
      [f('backup codes', '2938 1104\n5561 0092', true), f('Password', 'hunter2!', true)],
    ],
    ["a secret's name alone in another script, a digit in its first word", lines('2단계 인증 백업코드', '1234 5678', '8765 4321'), '', [f('2단계 인증 백업코드', '1234 5678\n8765 4321', true)]],
    [
      "a time of day's colon and an address's port part no name from its value; a label that names no secret stands before a pair",
      lines(
        'Door code 4412 after 18:00, visitors ring',
        'Former site https://legacy.example.com:8080 - password is Leg@cy-8080',
        'IMAP: imaps://mail.example:993 password Imap#993x',
        'Mot de passe - 10:20:30',
        '',
        'Appointment 10:30, bring card',
        'Backup ran 02:15:00',
      ),
      lines('Appointment 10:30, bring card', 'Backup ran 02:15:00'),
      [
        f('Door code', 'Door code 4412 after 18:00, visitors ring', true),
        f('password', 'Former site https://legacy.example.com:8080 - password is Leg@cy-8080', true),
        f('password', 'IMAP: imaps://mail.example:993 password Imap#993x', true),
        f('Mot de passe', 'Mot de passe - 10:20:30', true),
      ],
    ],
    [
      "a secret's name and its code after an address, whose colon parts no name from its value",
      lines('see https://bank.example/help', 'https://old.bank.example  password was Old!Bank-99'),
      'see https://bank.example/help',
      [f('password', 'https://old.bank.example  password was Old!Bank-99', true)],
    ],
    [
      'a question answered later on its line by an answer\'s label moves whole',
      lines("Q: mother's maiden name A: Kowalski", 'Q: first school A: Lincoln'),
      '',
      [f('Q', "Q: mother's maiden name A: Kowalski", true), f('Q', 'Q: first school A: Lincoln', true)],
    ],
    [
      'a heading of security questions takes the questions and answers under it',
      lines('Security questions:', 'First pet? Rex', 'Street? Elm', '', 'call the bank'),
      'call the bank',
      [f('Security questions', 'First pet? Rex\nStreet? Elm', true)],
    ],
    [
      'a table whose column names a secret moves whole; one that names none stays',
      lines('Recovery:', '| # | code |', '|---|------|', '| 1 | 8842-1937 |', '| 2 | 5521-0098 |', '', '| env | port |', '|-----|------|', '| prod | 5432 |'),
      lines('Recovery:', '', '| env | port |', '|-----|------|', '| prod | 5432 |'),
      [f('code', lines('| # | code |', '|---|------|', '| 1 | 8842-1937 |', '| 2 | 5521-0098 |'), true)],
    ],
    ['a two-factor key in groups fills the empty slot', '2FA key: wc7v vbzh 2gxh dtms mp6u 33cm s5m5 jc3n', '', [], 'WC7VVBZH2GXHDTMSMP6U33CMS5M5JC3N'],
    ['a code in digits of another script, a blank of another script after it', lines('PIN ٤٨٢١\u3000', '', 'see you'), 'see you', [f('PIN', 'PIN ٤٨٢١', true)]],
    [
      "a secret's pair in an address's query, after a parameter that names none",
      'Docs: https://x.example/?ref=1&pin=4821',
      'Docs: https://x.example/?ref=1&',
      [f('pin', '4821', true)],
    ],
    [
      "a secret's name and its code under a line of an address",
      lines('Wiki: https://x.example/a?page=2', 'Door code 4711'),
      'Wiki: https://x.example/a?page=2',
      [f('Door code', 'Door code 4711', true)],
    ],
  ])('%s', (_, note, notes, fields, totp = '', password = 'Hunter22!') => {
    const [item] = parseImportText(`name,password,notes\nBank,${quoted(password)},${quoted(note)}`).items;
    expect({ notes: item.notes, fields: item.fields, totp: item.totp }).toEqual({ notes, fields, totp });
  });
});
