import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const hidden = (label, value) => ({ label, value, hidden: true });
const lines = (...text) => text.join('\n');
const TABLE = ['| Site | User | Password |', '|---|---|---|'];

// What a Markdown note's lines become: its headings, its blocks of code and the lines
// around its tables.
const NOTES = [
  // A heading that holds a secret groups nothing: it is kept as written, hidden, with
  // the first entry under it, not with the entry above it.
  {
    name: 'a heading naming a PIN between two tables',
    text: lines(
      'Accounts kept by Ada.', '', ...TABLE, '| Mail | ada | M@il-Pass-1 |', '',
      '### Bank PIN 4921', '', ...TABLE, '| Chase | ada1990 | Ch@se-Pw-7 |',
    ),
    items: [
      d({ name: 'Mail', username: 'ada', password: 'M@il-Pass-1', fields: [hidden('Text', 'Accounts kept by Ada.')] }),
      d({ name: 'Chase', username: 'ada1990', password: 'Ch@se-Pw-7', fields: [hidden('Text', '### Bank PIN 4921')] }),
    ],
  },
  {
    name: 'a heading holding a Wi-Fi password, under a heading and a line of prose',
    text: lines('# Home', '', 'Updated in May.', '', '## Wifi password: Sunny-Day-2024', ...TABLE, '| Mail | ada | Mailb0x! |'),
    items: [
      d({
        name: 'Mail', username: 'ada', password: 'Mailb0x!', group: 'Home',
        fields: [hidden('Text', 'Updated in May.\n## Wifi password: Sunny-Day-2024')],
      }),
    ],
  },
  {
    name: 'a heading ending in a code with a hash mark',
    text: lines('Intro.', '', '## Gate code 1234#', ...TABLE, '| Mail | ada | Mailb0x! |'),
    items: [d({ name: 'Mail', username: 'ada', password: 'Mailb0x!', fields: [hidden('Text', 'Intro.\n## Gate code 1234#')] })],
  },
  // A block of code holds neither headings nor rows: its lines are kept whole, hidden.
  {
    name: 'a shell comment in a block of code above the table',
    text: lines('# Server notes', '', '```sh', '# root password: Tr0ub4dor&3', 'ssh root@db1', '```', '', '| Host | User | Password |', '|---|---|---|', '| db1 | root | R00t!db1 |'),
    items: [
      d({
        name: 'db1', username: 'root', password: 'R00t!db1', group: 'Server notes',
        fields: [hidden('Text', '```sh\n# root password: Tr0ub4dor&3\nssh root@db1\n```')],
      }),
    ],
  },
  {
    name: 'a line of cells in a block of code right under the table',
    text: lines(...TABLE, '| Mail | ada | Mailb0x! |', '~~~', '| admin | Adm!n-42 |', '~~~'),
    items: [d({ name: 'Mail', username: 'ada', password: 'Mailb0x!', fields: [hidden('Text', '~~~\n| admin | Adm!n-42 |\n~~~')] })],
  },
  // A table ends at a blank line: a line of cells under it is a row of none, kept
  // whole, hidden, and so is a header with no row under it.
  {
    name: 'a line of cells a blank line under the table',
    text: lines('# Home', '', 'Updated in May.', '', ...TABLE, '| Mail | ada | Mailb0x! |', '', '| Home router | Sunny-Day-42 |'),
    items: [
      d({ name: 'Mail', username: 'ada', password: 'Mailb0x!', group: 'Home', fields: [hidden('Text', 'Updated in May.')] }),
      d({ name: 'Home', fields: [hidden('Field', '| Home router | Sunny-Day-42 |')] }),
    ],
  },
  {
    name: 'a row written as a header over its rule',
    text: lines('## Wifi', '', '| HomeNet | Sunny-Day-42 |', '|---|---|'),
    items: [d({ name: 'Wifi', fields: [hidden('Field', '| HomeNet | Sunny-Day-42 |')] })],
  },
];

describe('Markdown notes', () => {
  it.each(NOTES)('$name', ({ text, items }) => {
    expect(parseImportText(text)).toEqual({ format: 'Markdown table', items, warnings: [], skipped: 0 });
  });
});

// A table in an entry's note makes no Markdown note of the export that holds it: each
// entry is read by the export's own reader.
const NOTE_TABLE = ['| env | port |', '|-----|------|', '| prod | 5432 |'];
const EXPORTS = [
  {
    name: 'LastPass CSV, a table in a secure note',
    text: lines(
      'url,username,password,totp,extra,name,grouping,fav',
      'http://sn,,,,"NoteType:Server', 'Hostname:db1', ...NOTE_TABLE, 'Password:Db-Pr0d!Pass",DB server,Work,0',
      'https://github.com,ada,Gh!Ada-2023,,,GitHub,Work,0',
    ),
    format: 'LastPass (CSV)',
    entries: [['DB server', 'Db-Pr0d!Pass'], ['GitHub', 'Gh!Ada-2023']],
  },
  {
    name: 'Bitwarden CSV, a table in the first note',
    text: lines(
      'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp',
      'Servers,,login,Proxmox,"Nodes:', ...NOTE_TABLE, '",,0,https://10.0.0.11:8006,root,Pr0xm0x!Root,',
      'Web,,login,Gmail,,,0,https://mail.google.com,ada@gmail.com,Gm@il-2019!,',
    ),
    format: 'Bitwarden (CSV)',
    entries: [['Proxmox', 'Pr0xm0x!Root'], ['Gmail', 'Gm@il-2019!']],
  },
  {
    name: 'Chrome CSV, a note of more table lines than the file has entries',
    text: lines(
      'name,url,username,password,note',
      'Router,http://192.168.1.1,admin,R0ut3r!Home,"| Port | Service |', '|---|---|', '| 22 | ssh |', '| 443 | https |"',
      'NAS,http://nas.local:5000,alice,N4s-Backup#1,',
    ),
    format: 'Chrome / Edge / Brave (CSV)',
    entries: [['Router', 'R0ut3r!Home'], ['NAS', 'N4s-Backup#1']],
  },
  {
    name: 'a sheet of named columns, a table of codes in a note',
    text: lines('name,password,notes', 'GitHub,Gh!Ada-2023,"Recovery:', '| # | code |', '|---|------|', '| 1 | 8842-1937 |"', 'Gmail,Gm@il-2019!,'),
    format: 'CSV',
    entries: [['GitHub', 'Gh!Ada-2023'], ['Gmail', 'Gm@il-2019!']],
  },
  {
    name: "Kaspersky's text, a table in a comment",
    text: lines(
      'Websites', '', 'Website name: Gmail', 'Website URL: https://mail.google.com', 'Login: ada@gmail.com',
      'Password: Gm@il-2019!', 'Comment: ports', ...NOTE_TABLE, '---', '',
      'Website name: Bank', 'Website URL: https://bank.example', 'Login: ada1990', 'Password: B4nk$$Secure', 'Comment:', '---',
    ),
    format: 'Kaspersky (TXT)',
    entries: [['Gmail', 'Gm@il-2019!'], ['Bank', 'B4nk$$Secure']],
  },
];

describe('exports whose note holds a Markdown table', () => {
  it.each(EXPORTS)('$name', ({ text, format, entries }) => {
    const read = parseImportText(text);
    expect(read.format).toBe(format);
    expect(read.items.map((item) => [item.name, item.password])).toEqual(entries);
    // a table of codes in a note is kept out of sight
    for (const item of read.items) expect(item.notes).not.toContain('8842-1937');
  });
});
