import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from './index.js';
import appleCsv from './fixtures/apple.csv?raw';
import bitwardenCsv from './fixtures/bitwarden.csv?raw';
import bitwardenJson from './fixtures/bitwarden.json?raw';
import buttercupCsv from './fixtures/buttercup.csv?raw';
import chromeCsv from './fixtures/chrome.csv?raw';
import dashlaneCsv from './fixtures/dashlane.csv?raw';
import enpassCsv from './fixtures/enpass.csv?raw';
import enpassDeCsv from './fixtures/enpass-de.csv?raw';
import enpassJson from './fixtures/enpass.json?raw';
import firefoxCsv from './fixtures/firefox.csv?raw';
import genericJson from './fixtures/generic.json?raw';
import keepassCsv from './fixtures/keepass.csv?raw';
import keepass2Csv from './fixtures/keepass2.csv?raw';
import lastpassCsv from './fixtures/lastpass.csv?raw';
import nordpassCsv from './fixtures/nordpass.csv?raw';
import onePif from './fixtures/onepassword.1pif?raw';
import onePifFolders from './fixtures/onepassword-folders.1pif?raw';
import onePifSingle from './fixtures/onepassword-single.1pif?raw';
import onePifThree from './fixtures/onepassword-three.1pif?raw';
import protonJson from './fixtures/protonpass.json?raw';

const TOTP = 'JBSWY3DPEHPK3PXP';
// The same one-entry file without its separator line: a single JSON document.
const onePifBare = onePifSingle
  .split('\n')
  .filter((line) => line.startsWith('{'))
  .join('\n');
const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });

// One known layout per row: the file, the badge it must get, the drafts it must
// give in file order and how many entries it drops as empty.
const LAYOUTS = [
  {
    name: 'Bitwarden JSON',
    text: bitwardenJson,
    format: 'Bitwarden (JSON)',
    skipped: 1,
    items: [
      d({
        name: 'GitHub',
        username: 'octo',
        password: 'hunter2',
        url: 'https://github.com/login',
        notes: 'recovery codes in the safe',
        totp: 'JBSWY3DP',
        favorite: true,
        group: 'Work',
        // the login's second address is a field of its own
        fields: [
          f('URL 2', 'https://gist.github.com'),
          f('Recovery email', 'me@example.org'),
          f('Backup', 'swordfish', true),
          f('API token', 'ghp_123', true),
        ],
      }),
      d({
        name: 'Visa',
        group: 'Team',
        fields: [
          f('Cardholder Name', 'Ada Lovelace'),
          f('Brand', 'Visa'),
          f('Number', '4111111111111111', true),
          f('Exp Month', '12'),
          f('Exp Year', '2030'),
          f('Code', '123', true),
        ],
      }),
      d({
        name: 'Me',
        group: 'Personal',
        fields: [
          f('Title', 'Dr'),
          f('First Name', 'Ada'),
          f('Ssn', '078-05-1120', true),
          f('Passport Number', 'P1234567', true),
          f('License Number', 'D-99', true),
        ],
      }),
      // a TOTP value that does not read is kept, hidden
      d({ name: 'example.net', password: 'pw', url: 'https://www.example.net/path', fields: [f('TOTP', 'not base32!', true)] }),
    ],
  },
  {
    name: 'Bitwarden CSV',
    text: bitwardenCsv,
    format: 'Bitwarden (CSV)',
    skipped: 0,
    items: [
      d({
        name: 'GitHub',
        username: 'octo',
        password: 'hunter2',
        url: 'https://github.com',
        notes: 'line one\nline two',
        totp: TOTP,
        favorite: true,
        group: 'Work',
        fields: [f('PIN', '1234', true), f('Colour', 'blue', true)],
      }),
      // a kind other than a login is a shown field
      d({ name: 'Wifi', notes: 'The code is "open sesame"', fields: [f('Type', 'note')] }),
      d({ name: 'Router', username: 'admin', password: 'admin', group: 'Home' }),
    ],
  },
  {
    name: 'Proton Pass JSON',
    text: protonJson,
    format: 'Proton Pass (JSON)',
    skipped: 0,
    items: [
      d({
        name: 'Mail',
        username: 'ada@example.org',
        password: 'pw1',
        url: 'https://mail.example.org',
        notes: 'main account',
        totp: TOTP,
        group: 'Personal',
        // a second address and every extra field are kept; a TOTP extra field is a secret
        fields: [
          f('URL 2', 'https://other.example.org'),
          f('Recovery PIN', '2468', true),
          f('Hint', 'blue', true),
          f('Second factor', 'otpauth://totp/x?secret=ABC', true),
        ],
      }),
      // the first non-blank of the user keys is the user name; the other one is kept
      d({ name: 'Bank', username: 'ada', password: 'pw2', group: 'Personal', fields: [f('Email', 'x@y')] }),
      // a note of an empty body is an item
      d({ name: 'Note only', group: 'Work' }),
      d({ name: 'VPN', username: 'ops@example.com', group: 'Work' }),
    ],
  },
  {
    name: 'Enpass JSON',
    text: enpassJson,
    format: 'Enpass (JSON)',
    skipped: 0,
    items: [
      d({
        name: 'Forum',
        username: 'ada@example.org',
        password: 'pw',
        url: 'https://forum.example.org',
        notes: 'old account',
        totp: TOTP,
        fields: [
          f('Username', 'ada'),
          f('Old password', 'oldpw', true),
          f('Question', 'pet'),
          f('Answer', 'rex', true),
          f('Phone number', '+44 1234'),
        ],
      }),
      // the category is the item's kind, no group; a TOTP value that does not read is
      // kept, hidden
      d({
        name: 'Card',
        // a field of neither label nor type: its meaning unknown, it is hidden
        fields: [f('Number', '4111111111111111', true), f('Field', 'loose value', true), f('TOTP', 'short', true)],
      }),
      // a note of an empty body is an item
      d({ name: 'Empty' }),
    ],
  },
  {
    name: '1Password 1PIF',
    text: onePif,
    format: 'JSON',
    // its one folder record is neither an item nor an empty entry
    skipped: 0,
    items: [
      d({
        name: 'Shop',
        username: 'ada',
        password: 'pw',
        url: 'https://shop.example.com/login',
        notes: 'gift cards in the drawer',
        totp: TOTP,
        fields: [
          f('Remember me', '✓'),
          f('Store pin', '1234', true),
          f('mobile', 'https://m.shop.example.com'),
          f('member number', 'M-77', true),
          f('hint', 'blue', true),
          // an address gives a field per part
          f('address city', 'Leeds'),
        ],
      }),
      d({
        name: 'Visa',
        fields: [
          f('cardholder name', 'Ada Lovelace'),
          f('number', '4111111111111111', true),
          f('verification number', '123', true),
          f('expiry date', '203012'),
        ],
      }),
      d({ name: 'Passport', fields: [f('number', 'P1234567', true), f('full name', 'Ada Lovelace')] }),
      d({ name: 'Server', username: 'root', password: 'rootpw', url: 'ssh.example.com' }),
      // an entry without secure contents goes through the generic key mapping
      d({
        name: 'Plain entry',
        username: 'x',
        fields: [f('Location', 'https://plain.example.com'), f('Type Name', 'webforms.WebForm', true)],
      }),
    ],
  },
  // Entries with more form fields (and addresses) than the file has entries.
  ...[
    ['1Password 1PIF of one entry', onePifSingle],
    ['1Password 1PIF of one entry without a separator line', onePifBare],
  ].map(([name, text]) => ({
    name,
    text,
    format: 'JSON',
    skipped: 0,
    items: [
      d({
        name: 'Mail',
        username: 'ada@example.org',
        password: 'mail-pw-1',
        url: 'https://mail.example.org/login',
        fields: [f('Remember', '✓')],
      }),
    ],
  })),
  {
    name: '1Password 1PIF of three entries',
    text: onePifThree,
    format: 'JSON',
    skipped: 0,
    items: [
      d({
        name: 'Forum',
        username: 'ada',
        password: 'forum-pw',
        url: 'https://forum.example.net',
        fields: [f('Confirm', 'forum-pw', true), f('Remember me', '✓')],
      }),
      d({
        name: 'Bank',
        username: 'ada.l',
        password: 'bank-pw',
        url: 'https://bank.example.com/signin',
        notes: 'branch 42',
        fields: [f('Customer number', '12345678', true), f('Pin', '4321', true)],
      }),
      d({
        name: 'Shop',
        username: 'ada@example.org',
        password: 'shop-pw',
        url: 'https://shop.example.org',
        fields: [
          f('Old password', 'shop-pw-old', true),
          f('Country', 'GB'),
          f('account', 'https://shop.example.org/account'),
          f('help', 'https://help.shop.example.org'),
          f('mobile', 'https://m.shop.example.org'),
        ],
      }),
    ],
  },
  {
    name: '1Password 1PIF with folders and a trashed entry',
    text: onePifFolders,
    format: 'JSON',
    // the trashed entries are neither items nor empty entries: the summary names them
    skipped: 0,
    warnings: ['2 deleted entries left out.'],
    items: [
      d({ name: 'Git', username: 'ada', password: 'git-pw', url: 'https://git.example.com', group: 'Work' }),
      d({ name: 'Build box', username: 'root', password: 'box-pw', group: 'Work/Servers' }),
      d({ name: 'Loose', password: 'loose-pw' }),
    ],
  },
  {
    name: 'LastPass CSV',
    text: lastpassCsv,
    format: 'LastPass (CSV)',
    skipped: 0,
    items: [
      d({
        name: 'LP site',
        username: 'ada',
        password: 'pw1',
        url: 'https://www.lastpass.example',
        notes: 'some notes',
        totp: TOTP,
        favorite: true,
        group: 'Email',
      }),
      // a secure note's form: its kind a field, its address "http://sn" none
      d({ name: 'Secure note', fields: [f('Kind', 'Server')], group: 'Notes' }),
    ],
  },
  {
    name: 'Firefox CSV',
    text: firefoxCsv,
    format: 'Firefox (CSV)',
    skipped: 0,
    items: [
      d({ name: 'mozilla.example', username: 'ada', password: 'pw1', url: 'https://www.mozilla.example' }),
      d({ name: 'accounts.example.com', password: 'pw2', url: 'https://accounts.example.com:8443', fields: [f('httpRealm', 'Realm', true)] }),
    ],
  },
  {
    name: 'Chrome CSV',
    text: chromeCsv,
    format: 'Chrome / Edge / Brave (CSV)',
    skipped: 0,
    items: [
      d({
        name: 'accounts.example.com',
        username: 'ada@example.com',
        password: 'pw1',
        url: 'https://accounts.example.com/',
      }),
      d({
        name: 'news.example',
        username: 'reader',
        password: 'pw2',
        url: 'https://www.news.example/login',
        notes: 'two, parts',
      }),
    ],
  },
  {
    name: 'KeePass CSV',
    text: keepassCsv,
    format: 'KeePass (CSV)',
    skipped: 1,
    items: [
      d({
        name: 'Forum',
        username: 'ada',
        password: 'pw1',
        url: 'https://forum.example',
        notes: 'line 1\nline 2',
        totp: TOTP,
        group: 'Root/Internet',
      }),
    ],
  },
  {
    name: 'KeePass 2 CSV',
    text: keepass2Csv,
    format: 'KeePass (CSV)',
    skipped: 0,
    items: [
      d({ name: 'Forum', username: 'ada', password: 'forum-pw', url: 'https://forum.example', notes: 'joined in 2019' }),
      d({ name: 'Router', username: 'admin', password: 'router, "pw"', url: 'http://192.168.0.1' }),
      // a row of a title alone is an item
      d({ name: 'Empty' }),
    ],
  },
  {
    name: 'Buttercup CSV',
    text: buttercupCsv,
    format: 'CSV',
    skipped: 1,
    items: [
      d({
        name: 'Mail',
        username: 'ada@example.org',
        password: 'mail-pw',
        url: 'https://mail.example.org',
        notes: 'main inbox',
        group: 'General/Email',
      }),
      d({ name: 'Bank', username: 'ada.l', password: 'bank-pw', url: 'https://bank.example.com', group: 'Banking' }),
      d({ name: 'Wifi', password: 'wifi-pw', group: 'General' }),
    ],
  },
  {
    name: 'Dashlane CSV',
    text: dashlaneCsv,
    format: 'Dashlane (CSV)',
    skipped: 0,
    items: [
      d({
        name: 'Mail',
        username: 'ada@example.org',
        password: 'pw1',
        url: 'https://mail.example.org',
        totp: TOTP,
        group: 'Email',
        fields: [f('username2', 'ada-alt')],
      }),
      d({ name: 'Empty' }),
    ],
  },
  {
    name: 'NordPass CSV',
    text: nordpassCsv,
    format: 'NordPass (CSV)',
    skipped: 0,
    items: [
      d({ name: 'Shop', username: 'ada', password: 'pw1', url: 'https://shop.example', group: 'Shopping', fields: [f('Type', 'password')] }),
      d({
        name: 'Visa',
        group: 'Cards',
        fields: [
          f('cardholdername', 'Ada Lovelace'),
          f('cardnumber', '4111111111111111', true),
          f('cvc', '123', true),
          f('pin', '9999', true),
          f('expirydate', '12/30'),
          f('Type', 'credit_card'),
        ],
      }),
    ],
  },
  {
    name: 'Apple Passwords CSV',
    text: appleCsv,
    format: 'Apple Passwords / Safari (CSV)',
    skipped: 0,
    items: [
      d({ name: 'example.com (ada)', username: 'ada', password: 'pw1', url: 'https://example.com/', totp: TOTP }),
    ],
  },
  // Enpass's CSV: its first line, then an entry a row in label/value pairs, whatever
  // its kind; a "*" marks a value the user made sensitive.
  {
    name: 'Enpass CSV',
    text: enpassCsv,
    format: 'CSV',
    skipped: 0,
    items: [
      d({
        name: 'Visa',
        username: 'ada.bank',
        password: 'n3t-b4nk',
        fields: [
          f('Cardholder', 'Ada Lovelace'),
          f('Type', 'Visa'),
          f('Number', '4111111111111111', true),
          f('CVC', '123', true),
          f('PIN', '4321', true),
          f('Expiry date', '12/30'),
          f('Transaction password', 'tx-9876', true),
          f('If lost, call', '+44 20 7946 0000', true),
        ],
      }),
      d({
        name: 'Mail',
        username: 'ada',
        password: 'm41l-pw',
        url: 'https://mail.example.org/',
        totp: TOTP,
        notes: 'keep the recovery codes offline',
        fields: [
          f('E-mail', 'ada@example.org'),
          f('Phone number', '+44 1234'),
          f('Security question', 'first pet'),
          f('Security answer', 'rex', true),
        ],
      }),
      d({
        name: 'Me',
        fields: [
          f('First name', 'Ada'),
          f('Last name', 'Lovelace'),
          f('Social Security Number', '078-05-1120', true),
          f('E-mail', 'ada@example.org'),
          f('Secret answer', 'babbage', true),
        ],
      }),
      d({ name: 'Router', username: 'admin', password: 'r0uter-pw', fields: [f('Access', 'LAN only', true), f('CustomField1', 'blue', true)] }),
      d({ name: 'Wifi at home', notes: 'the code is on the router' }),
    ],
  },
  {
    name: 'Enpass CSV in German',
    text: enpassDeCsv,
    format: 'CSV',
    skipped: 0,
    items: [
      d({
        name: 'Tagesgeld',
        username: 'ada.l',
        password: 't4ges-geld',
        url: 'https://bank.example.de',
        fields: [f('Geheimzahl', '2468', true), f('Notizen zur Karte', 'liegt im Safe', true)],
      }),
      d({
        name: 'Kreditkarte',
        notes: 'Neue Karte ab März',
        fields: [
          f('Karteninhaber', 'Ada Lovelace'),
          f('Kartennummer', '5500000000000004', true),
          f('Prüfnummer', '321', true),
          f('Gültig bis', '11/29'),
        ],
      }),
    ],
  },
  // A Markdown table: its header row names the columns, the rule under it is left out.
  {
    name: 'Markdown table',
    text: '| Site | User | Password | PIN |\n|:-----|------|---------:|-----|\n| Mail | ada | Gm:99\\|xx | 4821 |\n| Bank | bob | B4nk!pw |  |',
    format: 'Markdown table',
    skipped: 0,
    items: [
      d({ name: 'Mail', username: 'ada', password: 'Gm:99|xx', fields: [f('PIN', '4821', true)] }),
      d({ name: 'Bank', username: 'bob', password: 'B4nk!pw' }),
    ],
  },
  {
    name: 'Markdown table under a heading, which groups its entries',
    text: '# Meine Zugänge\n\n| Dienst | Benutzer | Passwort |\n|---|---|---|\n| Lidl | ks | lidl\\|plus |',
    format: 'Markdown table',
    skipped: 0,
    items: [d({ name: 'Lidl', username: 'ks', password: 'lidl|plus', group: 'Meine Zugänge' })],
  },
  // A heading that holds a word of signs may hold a password: it groups nothing and is
  // kept whole, hidden, with the entry under it; a heading of words joined by signs
  // ("TV & Wi-Fi") is a group.
  {
    name: 'Markdown headings, one holding a password',
    text: [
      '## Router (admin / Rt!Heading-9)', '| Site | User | Password |', '|---|---|---|', '| NAS | alice | Nas!Md-Net-4 |', '',
      '## TV & Wi-Fi', '| Site | User | Password |', '|---|---|---|', '| Netflix | ada | Nf!lix1 |',
    ].join('\n'),
    format: 'Markdown table',
    skipped: 0,
    items: [
      d({ name: 'NAS', username: 'alice', password: 'Nas!Md-Net-4', fields: [f('Text', '## Router (admin / Rt!Heading-9)', true)] }),
      d({ name: 'Netflix', username: 'ada', password: 'Nf!lix1', group: 'TV & Wi-Fi' }),
    ],
  },
  // A cell that is a span of code whole is the code it holds: its bars are no cell bars.
  {
    name: 'Markdown table whose cells are spans of code, a bar in one',
    text: '| Site | User | Password |\n|---|---|---|\n| Wiki | `kim` | `a | b7` |',
    format: 'Markdown table',
    skipped: 0,
    items: [d({ name: 'Wiki', username: 'kim', password: 'a | b7' })],
  },
  // Headings group the tables under them; a line of prose is kept, hidden, with the
  // entry below it when no entry stands above it under its heading.
  {
    name: 'Markdown tables under a heading and a line of prose, each under a heading of its own',
    text: [
      '# Passwords', '', 'Last updated: 2024-04-02', '',
      '## Work', '| Site | User | Password |', '|---|---|---|', '| Jira | ada | Ji!ra99 |', '',
      '## Home', '', '| Site | User | Password |', '|---|---|---|', '| Netflix | ada | Nf!lix1 |',
    ].join('\n'),
    format: 'Markdown table',
    skipped: 0,
    items: [
      d({ name: 'Jira', username: 'ada', password: 'Ji!ra99', group: 'Passwords/Work', fields: [f('Text', 'Last updated: 2024-04-02', true)] }),
      d({ name: 'Netflix', username: 'ada', password: 'Nf!lix1', group: 'Passwords/Home' }),
    ],
  },
  // A table ends at its last row: the lines under it are kept whole, hidden, with the
  // entry above them (prose names secrets in words: the alarm's code, the safe's); lines
  // that no entry stands below under a heading of their own are an item titled by it.
  {
    name: 'Markdown table with lines under it and a section of lines alone',
    text: [
      '| Site | User | Password |', '|---|---|---|', '| Mail | ada | Ma!l99 |', '',
      'the alarm goes off with 2580', 'Safe combination: 12-34-56', '',
      '## Alarm', 'the panel is by the door', 'Code: 4821',
    ].join('\n'),
    format: 'Markdown table',
    skipped: 0,
    items: [
      d({ name: 'Mail', username: 'ada', password: 'Ma!l99', fields: [f('Text', 'the alarm goes off with 2580\nSafe combination: 12-34-56', true)] }),
      d({ name: 'Alarm', fields: [f('Text', 'the panel is by the door\nCode: 4821', true)] }),
    ],
  },
  // No heading's text is lost: one whose lines no entry stands under goes above them in
  // the next entry's hidden text, and one over a table without rows is an item, the
  // header kept whole, hidden (it may be a row written as one).
  {
    name: 'Markdown headings without entries under them',
    text: [
      '## Alarm', 'the panel is by the door', '',
      '## Work', '| Site | User | Password |', '|---|---|---|', '| Jira | ada | Ji!ra99 |', '',
      '## Old', '| Site | User | Password |', '|---|---|---|',
    ].join('\n'),
    format: 'Markdown table',
    skipped: 0,
    items: [
      d({ name: 'Jira', username: 'ada', password: 'Ji!ra99', group: 'Work', fields: [f('Text', '## Alarm\nthe panel is by the door', true)] }),
      d({ name: 'Old', fields: [f('Field', '| Site | User | Password |', true)] }),
    ],
  },
  // A table written sideways (its corner blank, its first cells the names of columns, a
  // password's among them) is an entry a column, titled by its header cell.
  {
    name: 'Markdown table written sideways, an account a column',
    text: [
      '# Accounts', '', '| | Gmail | Bank |', '|---|---|---|',
      '| User | jane@gmail.com | jd88 |', '| Password | Gm4il-Side! | B@nk-Side! |', '| PIN | | 4821 |', '', 'checked in May',
    ].join('\n'),
    format: 'Markdown table',
    skipped: 0,
    items: [
      d({ name: 'Gmail', username: 'jane@gmail.com', password: 'Gm4il-Side!', group: 'Accounts' }),
      d({ name: 'Bank', username: 'jd88', password: 'B@nk-Side!', group: 'Accounts', fields: [f('PIN', '4821', true), f('Text', 'checked in May', true)] }),
    ],
  },
  // Recovery codes: one item, its codes one hidden field as written, titled by the
  // title line above them, else by the file's name ("export.file").
  {
    name: 'GitHub recovery codes, a code a line',
    text: ['a1b2c-3d4e5', 'f6a7b-8c9d0', '2e4f6-a8b0c', '9d7e5-c3b1a'].join('\n'),
    format: 'Recovery codes (TXT)',
    skipped: 0,
    items: [d({ name: 'export', fields: [f('Recovery codes', 'a1b2c-3d4e5\nf6a7b-8c9d0\n2e4f6-a8b0c\n9d7e5-c3b1a', true)] })],
  },
  {
    name: 'Google backup codes, numbered in columns under a title and an address',
    text: ['Google backup codes', 'ada@gmail.com', '', '1. 1234 5678    4. 2345 6789', '2. 3456 7890    5. 4567 8901', '3. 5678 9012'].join('\n'),
    format: 'Recovery codes (TXT)',
    skipped: 0,
    items: [
      d({
        name: 'Google backup codes',
        username: 'ada@gmail.com',
        fields: [f('Recovery codes', '1. 1234 5678    4. 2345 6789\n2. 3456 7890    5. 4567 8901\n3. 5678 9012', true)],
      }),
    ],
  },
  {
    name: "Google's download: two title lines, the address and hints under the codes",
    text: [
      'SAVE YOUR BACKUP CODES', 'Keep these backup codes somewhere safe.', '',
      '1. 1234 5678\t\t3. 2345 6789', '2. 3456 7890\t\t4. 4567 8901', '', '(ada@gmail.com)', '',
      '* You can only use each backup code once.', '* Generated on: Mar 3, 2024',
    ].join('\n'),
    format: 'Recovery codes (TXT)',
    skipped: 0,
    items: [
      d({
        name: 'SAVE YOUR BACKUP CODES',
        username: 'ada@gmail.com',
        notes: 'Keep these backup codes somewhere safe.\n* You can only use each backup code once.\n* Generated on: Mar 3, 2024',
        fields: [f('Recovery codes', '1. 1234 5678\t\t3. 2345 6789\n2. 3456 7890\t\t4. 4567 8901', true)],
      }),
    ],
  },
  {
    name: 'a recovery phrase under a title and a labelled address',
    text: ['Proton recovery phrase', 'Account: mira@proton.me', '', 'wolf canvas ribbon metal hover spice', 'ocean fabric tiny globe arrow lunar'].join('\n'),
    format: 'Recovery codes (TXT)',
    skipped: 0,
    items: [
      d({
        name: 'Proton recovery phrase',
        username: 'mira@proton.me',
        fields: [f('Recovery codes', 'wolf canvas ribbon metal hover spice\nocean fabric tiny globe arrow lunar', true)],
      }),
    ],
  },
  // A line above the codes that names a password is no title: it is kept hidden.
  {
    name: 'recovery codes under a line that names a password',
    text: ['Master password sunshine', '1234 5678', '2345 6789', '3456 7890', '4567 8901'].join('\n'),
    format: 'Recovery codes (TXT)',
    skipped: 0,
    items: [
      d({
        name: 'export',
        fields: [f('Title line', 'Master password sunshine', true), f('Recovery codes', '1234 5678\n2345 6789\n3456 7890\n4567 8901', true)],
      }),
    ],
  },
  {
    name: 'generic JSON',
    text: genericJson,
    format: 'JSON',
    // the tags list beside the accounts is read too: its one entry holds no text
    skipped: 1,
    items: [
      d({
        name: 'Portal',
        username: 'ada',
        password: 'pw1',
        url: 'https://www.portal.example',
        notes: 'first',
        totp: TOTP,
        favorite: true,
        group: 'Work',
        // a nested object's values are kept under the joined keys
        fields: [
          f('Security Code', '4321', true),
          f('Memo', 'second'),
          f('Extra info nested', 'true', true),
          f('Recovery Email', 'backup@example.org'),
        ],
      }),
      // the label shown reads as a PIN, so the value is hidden
      d({ name: 'intranet.example', url: 'intranet.example', fields: [f('Pin Code', '1234', true)] }),
      // an entry of a title alone is an item
      d({ name: 'Nothing here', favorite: true }),
    ],
  },
];

describe('known layouts', () => {
  // The first row of every CSV layout but Enpass's label/value pairs names its columns.
  it.each(LAYOUTS)('$name gives its badge and drafts', ({ name, text, format, items, skipped, warnings = [] }) => {
    const header = format.includes('CSV') && !name.startsWith('Enpass') ? { firstRowIsHeader: true } : {};
    expect(parseImportText(text, 'export.file')).toEqual({ format, items, warnings, skipped, ...header });
  });

  // Its rows read alike without the first line: the "*" before a label does not make
  // the label read as a value.
  it('Enpass CSV without its first line reads the same', () => {
    const rows = enpassCsv.split('\n').slice(1).join('\n');
    expect(parseImportText(rows)).toEqual(parseImportText(enpassCsv));
    expect(parseImportText(rows).items).toHaveLength(5);
  });

  // Every entry of a 1PIF file comes in once, under its own title, and no value the
  // file keeps in a password field shows in a visible custom field.
  it.each([
    ['six entries', onePif],
    ['one entry', onePifSingle],
    ['one entry without a separator line', onePifBare],
    ['three entries', onePifThree],
    ['folders and a trashed entry', onePifFolders],
  ])('1PIF of %s: one item per entry neither folder nor trashed, no password in sight', (_, text) => {
    const entries = text
      .split('\n')
      .filter((line) => line.startsWith('{'))
      .map((line) => JSON.parse(line));
    const passwords = new Set(
      entries.flatMap((e) =>
        (e.secureContents?.fields ?? []).filter((x) => x.type === 'P').map((x) => x.value),
      ),
    );
    const { items } = parseImportText(text, 'export.1pif');
    const kept = entries
      .filter((e) => e.typeName !== 'system.folder.Regular' && e.trashed !== true)
      .map((e) => e.title);
    expect(items.map((x) => x.name)).toEqual(kept);
    for (const item of items) {
      for (const field of item.fields) {
        if (passwords.has(field.value)) expect(field.hidden, `${item.name}: ${field.label}`).toBe(true);
      }
    }
  });

  // Folders inside folders give the path of their names; a loop of parents, a folder
  // that is its own parent and a parent that is not there end the path, and blank
  // names are left out.
  describe('nested folders', () => {
    const FOLDERS = [
      ['A', 'Alpha', 'B'],
      ['B', 'Beta', 'A'],
      ['S', 'Self', 'S'],
      ['T', 'Top', ''],
      ['M', '  ', 'T'],
      ['L', 'Leaf', 'M'],
    ];
    const ENTRIES = [
      ['in a loop', 'A', 'Beta/Alpha'],
      ['in its own parent', 'S', 'Self'],
      ['under a blank name', 'L', 'Top/Leaf'],
      ['in a missing folder', 'X', ''],
    ];
    const want = ENTRIES.map(([name, , group]) => d({ name, password: 'pw', group }));

    it('in 1PIF', () => {
      const lines = [
        ...FOLDERS.map(([uuid, title, parent]) => ({
          uuid,
          title,
          ...(parent ? { folderUuid: parent } : {}),
          typeName: 'system.folder.Regular',
          secureContents: {},
        })),
        ...ENTRIES.map(([title, folderUuid]) => ({
          title,
          folderUuid,
          typeName: 'passwords.Password',
          secureContents: { password: 'pw' },
        })),
      ];
      const text = lines.map((l) => JSON.stringify(l)).join('\n***5642bee8-a5ff-11dc-8314-0800200c9a66***\n');
      expect(parseImportText(text)).toEqual({ format: 'JSON', items: want, warnings: [], skipped: 0 });
    });

    it('in a Buttercup CSV', () => {
      const text = [
        '!type,!group_id,!group_name,!group_parent,title,password',
        ...FOLDERS.map(([id, name, parent]) => `group,${id},${name},${parent || '0'},,`),
        ...ENTRIES.map(([title, id]) => `entry,${id},,,${title},pw`),
      ].join('\n');
      expect(parseImportText(text)).toEqual({ format: 'CSV', items: want, warnings: [], skipped: 0, firstRowIsHeader: true });
    });
  });

  it('the badge does not depend on the file name', () => {
    expect(parseImportText(chromeCsv, 'passwords.json').format).toBe('Chrome / Edge / Brave (CSV)');
    expect(parseImportText(bitwardenJson, 'vault.csv').format).toBe('Bitwarden (JSON)');
  });
});

describe('layouts read as their own', () => {
  const csv = (...lines) => lines.join('\n');
  const MSECURE_ROWS = [
    ' Mail|345234543263,Login,,,Website|2|https://mail.example,Username|236432|ada@example.org,Password|236432|m41l|pw,',
    'My Visa|32463262,Credit Card,Finance,"Blue card\\nkept at home",Card Number|324632|4111 1111 1111 1111,Expiration Date|31|12/29,Name on Card|2364|Ada Lovelace,PIN|324632|4321,Security Code|23462|123,',
  ];
  const MSECURE_ITEMS = [
    d({ name: 'Mail', username: 'ada@example.org', password: 'm41l|pw', url: 'https://mail.example' }),
    d({
      name: 'My Visa',
      group: 'Finance',
      notes: 'Blue card\\nkept at home',
      fields: [
        f('Type', 'Credit Card'),
        f('Card Number', '4111 1111 1111 1111', true),
        f('Expiration Date', '12/29'),
        f('Name on Card', 'Ada Lovelace'),
        f('PIN', '4321', true),
        f('Security Code', '123', true),
      ],
    }),
  ];
  const SPLASHID_HEADER = 'Type,Field 1,Field 2,Field 3,Field 4,Field 5,Field 6,Field 7,Field 8,Field 9,Date Modified,Notes,Category';

  it.each([
    ['mSecure, under its first line', csv('mSecure6 CSV export file', ...MSECURE_ROWS), 'mSecure (CSV)', MSECURE_ITEMS],
    ['mSecure, without it', csv(...MSECURE_ROWS), 'mSecure (CSV)', MSECURE_ITEMS],
    [
      'mSecure, a secure note without value cells among its rows',
      csv(...MSECURE_ROWS, 'Home Alarm|7743,Secure Note,Home,"ADT account 88-40217, technician visits yearly",'),
      'mSecure (CSV)',
      [
        ...MSECURE_ITEMS,
        d({ name: 'Home Alarm', group: 'Home', notes: 'ADT account 88-40217, technician visits yearly', fields: [f('Type', 'Secure Note')] }),
      ],
    ],
    [
      'mSecure without quotes: the bars inside its cells do not part them',
      csv(
        'mSecure6 CSV export file',
        'Bank|1,Login,Personal,PIN: 4821,Website|2|https://bank.example,Username|7|ada,Password|8|Pw!one',
        'Mail|2,Login,Personal,,Website|2|https://mail.example,Username|7|ada,Password|8|Pw!two',
      ),
      'mSecure (CSV)',
      [
        d({ name: 'Bank', username: 'ada', password: 'Pw!one', url: 'https://bank.example', group: 'Personal', fields: [f('PIN', '4821', true)] }),
        d({ name: 'Mail', username: 'ada', password: 'Pw!two', url: 'https://mail.example', group: 'Personal' }),
      ],
    ],
    [
      'SplashID, each field by its record type',
      csv(
        SPLASHID_HEADER,
        'Web Logins,Mail,ada@example.org,M41l!pw,https://mail.example,,,,,,2015-01-10,main inbox,Personal',
        'Bank Accounts,Savings,12-3456-78,8616,Ada Lovelace,Leeds,,,,,2015-01-10,,Finance',
        'Recipes,Cake,flour,,,,,,,,,,',
      ),
      'SplashID (CSV)',
      [
        d({
          name: 'Mail',
          username: 'ada@example.org',
          password: 'M41l!pw',
          url: 'https://mail.example',
          notes: 'main inbox',
          group: 'Personal',
          fields: [f('Type', 'Web Logins')],
        }),
        d({
          name: 'Savings',
          group: 'Finance',
          fields: [f('Type', 'Bank Accounts'), f('Account #', '12-3456-78', true), f('PIN', '8616', true), f('Name', 'Ada Lovelace'), f('Branch', 'Leeds')],
        }),
        // a type of the user's own names none of its fields
        d({ name: 'Cake', fields: [f('Type', 'Recipes'), f('Field 2', 'flour', true)] }),
      ],
    ],
    [
      'Keeper, without a header, its one-time password named "TFC:Keeper"',
      csv(
        'Finance,Bank,ada,B4nk!pw,https://bank.example/,Joint,,TFC:Keeper,otpauth://totp/Bank:ada?secret=JBSWY3DPEHPK3PXP,Memorable word,lighthouse',
        'Home,Router,admin,R0uter-pw,http://192.168.1.1/,,,WPA key,tidal-OWL-84,Location,hall',
        ',Alarm,,7731#0,,Master code,,,',
      ),
      'Keeper (CSV)',
      [
        d({
          name: 'Bank',
          username: 'ada',
          password: 'B4nk!pw',
          url: 'https://bank.example/',
          notes: 'Joint',
          totp: TOTP,
          group: 'Finance',
          fields: [f('Memorable word', 'lighthouse', true)],
        }),
        d({
          name: 'Router',
          username: 'admin',
          password: 'R0uter-pw',
          url: 'http://192.168.1.1/',
          group: 'Home',
          fields: [f('WPA key', 'tidal-OWL-84', true), f('Location', 'hall')],
        }),
        d({ name: 'Alarm', password: '7731#0', notes: 'Master code' }),
      ],
    ],
    [
      '1Password 8',
      csv('Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes', 'Mail,https://mail.example,ada,M41l!pw,,true,false,Email,inbox'),
      '1Password (CSV)',
      [d({ name: 'Mail', url: 'https://mail.example', username: 'ada', password: 'M41l!pw', favorite: true, group: 'Email', notes: 'inbox' })],
    ],
  ])('%s', (_, text, format, items) => {
    const result = parseImportText(text);
    expect(result.format).toBe(format);
    expect(result.items).toEqual(items);
    expect(result.warnings).toEqual([]);
  });
});
