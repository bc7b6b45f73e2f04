import { describe, expect, it } from 'vitest';
import { isTextBlocks, newDraft, parseImportText } from './index.js';
import kasperskyTxt from './fixtures/kaspersky.txt?raw';
import lastpassNotesCsv from './fixtures/lastpass-notes.csv?raw';
import passwordSafeTxt from './fixtures/passwordsafe.txt?raw';
import roboformCsv from './fixtures/roboform.csv?raw';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const utc = (...parts) => String(Date.UTC(...parts));

// Other managers' own shapes: the file, its badge and the drafts it must give.
const SOURCES = [
  {
    name: 'LastPass secure notes',
    text: lastpassNotesCsv,
    format: 'LastPass (CSV)',
    items: [
      d({
        name: 'Visa Gold',
        group: 'Secure Notes\\Finance',
        // the note runs to the end, a line of the "Label:" shape included
        notes: 'Contactless limit 50 EUR\nLimit: raised in May',
        fields: [
          f('Kind', 'Credit Card'),
          f('Language', 'en-US'),
          f('Name on Card', 'Ada Lovelace'),
          f('Type', 'Visa'),
          f('Number', '4111111111111111', true),
          f('Security Code', '737', true),
          f('Expiration Date', 'March,2027'),
        ],
      }),
      d({
        name: 'Checking',
        group: 'Secure Notes',
        fields: [
          f('Kind', 'Bank Account'),
          f('Language', 'en-US'),
          f('Bank Name', 'First Bank'),
          f('Account Type', 'Checking'),
          f('Routing Number', '021000021'),
          f('Account Number', '000123456789', true),
          f('SWIFT Code', 'FBNKUS33'),
          f('Pin', '4629', true),
          // a line without a label after a shown value is a hidden field of its own
          f('Branch Address', '1 Main St'),
          f('Field', 'Springfield', true),
          f('Branch Phone', '555-0100', true),
        ],
      }),
      d({
        name: 'Home Wi-Fi',
        password: 'c0rrect-h0rse',
        favorite: true,
        fields: [f('Kind', 'Wi-Fi Password'), f('Language', 'en-US'), f('SSID', 'HomeNet')],
      }),
      d({
        name: 'Deploy key',
        // the key's passphrase is its password, its host its address
        password: 's4lt-and-p3pper',
        url: 'git.example.com',
        fields: [
          f('Kind', 'SSH Key'),
          f('Language', 'en-US'),
          f(
            'Private Key',
            '-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\nProc-Type: 4,ENCRYPTED\nQyNTUxOQAAACBxyzAbCdEfGh\n-----END OPENSSH PRIVATE KEY-----',
            true,
          ),
          f('Date', '2024-01-05'),
        ],
      }),
      d({
        name: 'DB server',
        username: 'root',
        password: 'Tr0ub4dor&3',
        url: 'db1.example.com',
        notes: 'Rack 4\nReboot on Sundays',
        group: 'Servers',
        fields: [f('Kind', 'Server'), f('Language', 'en-US')],
      }),
    ],
  },
  {
    name: 'RoboForm CSV',
    text: roboformCsv,
    format: 'RoboForm (CSV)',
    items: [
      d({
        name: 'Mail',
        url: 'https://mail.example/login',
        username: 'ada@example.org',
        password: 'H4lf-L1fe_3?',
        group: 'Work/Mail',
        // the form's user name and password are not kept twice
        fields: [f('Company', 'Analytical Engines, Ltd'), f('Security answer', 'Babbage', true), f('PIN', '4711', true)],
      }),
    ],
  },
  {
    name: 'Password Safe text export',
    text: passwordSafeTxt,
    format: 'Password Safe (TXT)',
    items: [
      d({
        name: 'Online Bank',
        group: 'Finance/Banks',
        username: 'ada',
        password: 'N3w-Pass!',
        url: 'https://bank.example',
        notes: 'First line\nSecond line',
        fields: [f('e-mail', 'ada@example.org')],
        passwordHistory: [
          { password: 'Old Pass #2!', changedAt: utc(2022, 0, 1, 0, 0, 0) },
          { password: 'Old-Pass1', changedAt: utc(2021, 2, 4, 5, 6, 7) },
        ],
      }),
      d({
        name: 'Build.Box',
        group: 'Work/Team.io',
        username: 'ci',
        password: 'b0x-Pass',
        // a history whose length runs past its end is kept whole, hidden
        fields: [f('Symbols', '#$%', true), f('History', '1 05 01 2021/03/04 05:06:07 00ff short', true)],
      }),
    ],
  },
  {
    name: 'Kaspersky text export',
    text: kasperskyTxt,
    format: 'Kaspersky (TXT)',
    items: [
      d({
        name: 'Mail',
        url: 'https://mail.example',
        username: 'ada',
        password: 'm41l-Pa55',
        notes: 'first line\nsecond line',
        fields: [f('Kind', 'Websites'), f('Login name', 'Work')],
      }),
      d({
        name: 'Shop',
        url: 'https://shop.example',
        username: 'ada.l',
        password: 'sh0p-Pa55',
        fields: [f('Kind', 'Websites')],
      }),
      d({ name: 'Chat', username: 'ada_chat', password: 'ch4t-Pa55', fields: [f('Kind', 'Applications')] }),
      d({ name: 'Locker', notes: 'Locker 12\n\ncode 3-1-4', fields: [f('Kind', 'Notes')] }),
    ],
  },
  {
    name: 'Label: value blocks parted by blank lines',
    text: 'Title: Router\nUsername: admin\nPassword: r0uter-pw\nNotes: in the hall\n\nTitle: NAS\nUsername: ada\nPassword: n4s-pw\n',
    format: 'Text (label: value)',
    items: [
      d({ name: 'Router', username: 'admin', password: 'r0uter-pw', notes: 'in the hall' }),
      d({ name: 'NAS', username: 'ada', password: 'n4s-pw' }),
    ],
  },
];

describe("other managers' own shapes", () => {
  it.each(SOURCES)('$name', ({ text, format, items }) => {
    const result = parseImportText(text, 'export.file');
    expect(result.format).toBe(format);
    expect(result.items).toEqual(items);
    expect(result.warnings).toEqual([]);
  });
});

describe('a text of "Label: value" blocks', () => {
  it.each([
    ['a Kaspersky export', kasperskyTxt, true],
    ['a CSV whose cells hold colons', 'name,url,username,password\nMail: work,https://mail.example,ada,pw1\n', false],
    ['a note naming no known column', 'Meeting: 10:30\nRoom: 4\nBring: laptop\n', false],
    ['lines that are mostly prose', 'Login: ada\nPassword: pw\nthis is a long line of prose, not a value\nmore prose here, and more\nstill more prose, on and on\n', false],
  ])('%s', (_, text, expected) => {
    expect(isTextBlocks(text)).toBe(expected);
  });
});
