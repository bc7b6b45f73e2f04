import { describe, expect, it } from 'vitest';
import {
  KEEPASS1_ESCAPES_WARNING,
  NO_ESCAPES_WARNING,
  SEPARATORS,
  detectSeparator,
  readCsvRows,
} from './csvRows.js';
import { importCsv } from './csv.js';
import { isOpenName, newDraft, parseImportText } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const csv = (...lines) => lines.join('\n');
const KEEPASS1 = '"Account","Login Name","Password","Web Site","Comments"';

describe('blanks at the edges of a cell', () => {
  it.each([
    ['a quoted password keeps its blanks', csv('name,username,password', 'Forge,helen,"  lead-and-trail  "'), { password: '  lead-and-trail  ' }],
    ['a quoted password keeps its tabs', csv('name,username,password', 'Tabs,helen,"\tTabbed1"'), { password: '\tTabbed1' }],
    [
      'an unquoted password keeps its blanks in a file that writes none after its separators',
      csv('name,url,username,password,note', 'Forge,https://forge.example.dev/,helen,  leading-and-trailing  ,'),
      { password: '  leading-and-trailing  ' },
    ],
    ['an unquoted password keeps its tabs', csv('name,username,password', 'Tabs,helen,\ttab\tpw\t'), { password: '\ttab\tpw\t' }],
    [
      "an unquoted password at the file's very end keeps its blanks",
      `${csv('name,username,password', 'Forge,helen,trailing-blanks  ')}\n\n`,
      { password: 'trailing-blanks  ' },
    ],
    [
      'a quoted password keeps its blanks in a file that writes one after its separators',
      csv('name, username, password', 'Forge, helen, "  pw  "'),
      { password: '  pw  ' },
    ],
    [
      'a quoted cell of a secret-named column keeps its blanks',
      csv('name,password,PIN', 'Bank,b4nk,"  4821 "'),
      { password: 'b4nk', fields: [f('PIN', '  4821 ', true)] },
    ],
    [
      'a quoted cell of an unknown column keeps its blanks',
      csv('name,password,Colour', 'Bank,b4nk," blue\t"'),
      { password: 'b4nk', fields: [f('Colour', ' blue\t', true)] },
    ],
    [
      'a quoted cell past the header keeps its blanks',
      csv('name,username,password', 'Bank,ada,b4nk," extra "'),
      { username: 'ada', password: 'b4nk', fields: [f('Column 4', ' extra ', true)] },
    ],
  ])('%s', (_, text, want) => {
    const [item] = parseImportText(text).items;
    expect(item).toMatchObject(want);
  });

  it('a label/value export keeps the blanks of its quoted password and hidden values, not of its shown ones', () => {
    const text = csv(
      '"Title","Field","Value","Field","Value","Field","Value","Field","Value"',
      '"Bank","Username"," ada ","Password","  pw-1 ","PIN"," 4821 ","E-mail"," ada@example.org "',
    );
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: '  pw-1 ', fields: [f('PIN', ' 4821 ', true), f('E-mail', 'ada@example.org')] }),
    ]);
  });

  it('a quoted cell of a file without a header keeps its blanks', () => {
    const text = csv('Bank,ada," b4nk "', 'Mail,bob," m4il "');
    expect(parseImportText(text).items.map((item) => item.fields[2])).toEqual([f('Column 3', ' b4nk ', true), f('Column 3', ' m4il ', true)]);
  });

  it.each([
    ['names, user names and addresses', csv('name, url, username, password', 'Mail, https://mail.example, ada, m4il ')],
    ['a tab-separated file', csv('name\t url\t username\t password', 'Mail\t https://mail.example\t ada\t  m4il ')],
  ])('a file that writes a blank after its separators is read without them: %s', (_, text) => {
    expect(parseImportText(text).items).toEqual([d({ name: 'Mail', url: 'https://mail.example', username: 'ada', password: 'm4il' })]);
  });
});

describe('the bar as a separator', () => {
  it('is tried after comma, semicolon and tab', () => {
    expect(SEPARATORS).toEqual([',', ';', '\t', '|']);
  });

  it.each([
    ['a file of bars', csv('name|username|password', 'Mail|ada|m4il'), '|'],
    ['bars and commas that split alike: comma first', csv('a,b|c', 'd,e|f'), ','],
  ])('%s', (_, text, separator) => {
    expect(detectSeparator(text)).toBe(separator);
  });

  it('reads the entries of a file of bars', () => {
    expect(parseImportText(csv('name|username|password|url', 'Mail|ada|m4il|https://mail.example')).items).toEqual([
      d({ name: 'Mail', username: 'ada', password: 'm4il', url: 'https://mail.example' }),
    ]);
  });
});

describe('backslash escapes', () => {
  it.each([
    [
      "KeePass 1.x's header above a \\\\: read with escapes, and said so",
      `${KEEPASS1}\r\n"Work","CORP\\\\alovelace","pw","",""`,
      ['Work', 'CORP\\alovelace', 'pw', '', ''],
      [KEEPASS1_ESCAPES_WARNING],
    ],
    [
      'a file that reads both ways, its \\\\ in a quoted cell: read as written, and said so',
      csv('name,url', 'Share,"\\\\nas\\docs"'),
      ['Share', '\\\\nas\\docs'],
      [NO_ESCAPES_WARNING],
    ],
  ])('%s', (_, text, row, warnings) => {
    expect(readCsvRows(text)[1]).toEqual(row);
    expect(importCsv(text).warnings.slice(0, warnings.length)).toEqual(warnings);
  });
});

describe('an ID column', () => {
  // Only record ids are left out: numbers that count the rows, and UUIDs.
  it.each([
    ['numbers that count the rows from 1', ['1', '2'], []],
    ['numbers that count the rows from 0', ['0', '1'], []],
    ['record ids', ['6f1c2d3e-8a4b-4c5d-9e6f-7a8b9c0d1e2f', ''], []],
    ['numbers that do not count the rows', ['3', '17'], ['3', '17']],
  ])('of %s is no user name', (_, ids, kept) => {
    const rows = ids.map((id, i) => `Site ${i},${id},pw-${i}`);
    const { items } = parseImportText(csv('Title,ID,Password', ...rows));
    expect(items.map((item) => item.username)).toEqual(ids.map(() => ''));
    expect(items.flatMap((item) => item.fields)).toEqual(kept.map((id) => f('ID', id, true)));
  });

  // Any cell that is no record id makes it the user name of a file without one.
  it.each([
    ['one name among numbers', 'Title,ID,Password', ['ada', '1002', '1003']],
    ['names, phone numbers and a long number', 'サイト名,URL,ID,パスワード,メモ', ['taro.yamada', '1234567890', '090-1234-5678', 'hanako']],
  ])('of %s is the user name', (_, header, ids) => {
    const width = header.split(',').length;
    const rows = ids.map((id, i) =>
      width === 3 ? `Site ${i},${id},pw-${i}` : `Site ${i},https://s${i}.example.jp,${id},pw-${i},`,
    );
    const { items } = parseImportText(csv(header, ...rows));
    expect(items.map((item) => [item.username, item.password])).toEqual(ids.map((id, i) => [id, `pw-${i}`]));
  });

  // Beside a user-name column, an ID column of anything but record ids is kept, and
  // so is a cell of a column of record ids that is none.
  it.each([
    ['of names beside a user name', ['taro', '3'], ['taro', '3']],
    ['of member numbers beside a user name', ['731942', '120045', '88031'], ['731942', '120045', '88031']],
    ['of numbers with a name past the rows it is judged by', [...Array.from({ length: 200 }, (_, i) => `${i + 1}`), 'hanako'], ['hanako']],
  ])('%s keeps its cells', (_, ids, kept) => {
    const rows = ids.map((id, i) => `Site ${i},user${i},${id},pw-${i}`);
    const { items } = parseImportText(csv('Title,User,ID,Password', ...rows));
    expect(items.flatMap((item) => item.fields)).toEqual(kept.map((id) => f('ID', id, true)));
  });
});

describe('columns the table no longer leaves out', () => {
  it('"Type" is a name that holds no secret', () => {
    expect(isOpenName('Type')).toBe(true);
  });

  it.each([
    ['type', 'card', f('Type', 'card')],
    ['Kind', 'Wi-Fi', f('Type', 'Wi-Fi')],
    ['timezone', 'Europe/Berlin', f('timezone', 'Europe/Berlin')],
    ['timeout', '30', f('timeout', '30', true)],
    ['scope', 'read:user', f('scope', 'read:user', true)],
    ['window title', 'Bank - Firefox', f('window title', 'Bank - Firefox', true)],
    ['httpRealm', 'Corp Intranet', f('httpRealm', 'Corp Intranet', true)],
    ['http_realm', 'Corp Intranet', f('http_realm', 'Corp Intranet', true)],
    // a hidden cell of one line whose start reads as a secret's label stays whole
    ['Door', 'x-Cvv9:70', f('Door', 'x-Cvv9:70', true)],
  ])('a %j column is a field', (column, value, field) => {
    const { items } = parseImportText(csv(`name,password,${column}`, `Bank,b4nk,${value}`));
    expect(items).toEqual([d({ name: 'Bank', password: 'b4nk', fields: [field] })]);
  });

  it("Bitwarden's kind of a note is a field", () => {
    const text = csv(
      'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp',
      ',,note,Door,code in the safe,,0,,,,',
    );
    expect(parseImportText(text).items).toEqual([d({ name: 'Door', notes: 'code in the safe', fields: [f('Type', 'note')] })]);
  });
});

describe("Buttercup's groups", () => {
  it.each([
    ['named on each entry\'s row', csv('!group_id,!group_name,title,username,password', '1,General,Kraken,lee,K:r:a', '2,Work,Jenkins,ci,j3nk')],
    ['named on group rows', csv('!type,!group_id,!group_name,!group_parent,title,username,password', 'group,1,General,0,,,', 'group,2,Work,0,,,', 'entry,1,,,Kraken,lee,K:r:a', 'entry,2,,,Jenkins,ci,j3nk')],
  ])('%s are the groups', (_, text) => {
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Kraken', username: 'lee', password: 'K:r:a', group: 'General' }),
      d({ name: 'Jenkins', username: 'ci', password: 'j3nk', group: 'Work' }),
    ]);
  });
});

describe('a title line above the header', () => {
  const ROWS = ['name,username,password', 'Mail,ada,m4il', 'Bank,bob,b4nk'];
  it.each([
    ['names a secret', 'WiFi password: hunter22'],
    ['names a secret among other words', 'Office door code 4821 – do not share'],
    ['holds a card number', 'Card 4111 1111 1111 1111'],
    ['holds a word of letters and digits', 'Laptop login: Tr0ub4dor&3'],
    ['holds a word with a symbol inside', 'Router pa$$word'],
  ])('that %s is no warning but a hidden field of the first item', (_, line) => {
    const result = parseImportText(csv(line, ...ROWS));
    expect(result.warnings).toEqual([]);
    expect(result.items).toEqual([
      d({ name: 'Mail', username: 'ada', password: 'm4il', fields: [f('Title line', line, true)] }),
      d({ name: 'Bank', username: 'bob', password: 'b4nk' }),
    ]);
  });
});

describe('a row of a title alone', () => {
  it.each([
    ['under a header', csv('name,username,password', 'Mail,ada,m4il', 'Shopping list,,'), ['Mail', 'Shopping list']],
    ['of one cell', csv('Title;Login;Password', 'Mail;ada;m4il', 'Garage'), ['Mail', 'Garage']],
    ['of marks alone', csv('name,username,password', '>>>', 'Mail,ada,m4il'), ['Mail']],
    ['above another', csv('name,username,password', 'Garage,,', 'Banking,,', 'Bank,ada,b4nk'), ['Garage', 'Bank']],
    ['above entries in a sheet of groups', csv('name,username,password,group', 'Banking,,,', 'Bank,ada,b4nk,'), ['Banking', 'Bank']],
  ])('%s is an item, unless it names nothing or heads the entries under it', (_, text, names) => {
    const result = parseImportText(text);
    expect(result.items.map((item) => item.name)).toEqual(names);
    expect(result.skipped).toBe(names.length === 1 ? 1 : 0);
  });

  // A sheet with no group column parts its entries by a row of a heading alone.
  it.each([
    [
      'headings above their entries, a title alone at the end',
      csv('Name,Username,Password,URL', 'Banking,,,', 'Harbour Bank,hm,Tr!pw7,', 'Savings,hm2,Tr!pw8,', 'Email,,,', 'Posteo,helen,Tr!pw9,', 'Netflix (cancelled),,,'),
      [['Harbour Bank', 'Banking'], ['Savings', 'Banking'], ['Posteo', 'Email'], ['Netflix (cancelled)', 'Email']],
    ],
    [
      'a German sheet of semicolons',
      csv('Name;Benutzername;Passwort;URL;Notiz;', 'Arbeit;;;;;', 'Intranet;hm;In!pw1;;;'),
      [['Intranet', 'Arbeit']],
    ],
  ])('%s: a heading groups the rows under it', (_, text, groups) => {
    const result = parseImportText(text);
    expect(result.items.map((item) => [item.name, item.group])).toEqual(groups);
    expect(result.skipped).toBe(0);
  });

  // A sheet of several tables, each under a title and a header row of its own.
  it.each([
    [
      'groups the entries of the table under it',
      csv('Card,Number,CVV', 'Visa,4147 2020 1234 5678,662', 'LOGINS,,', 'Site,User,Password', 'Chase,jdoe,Ch@se!1'),
      [
        d({ name: 'Visa', fields: [f('Number', '4147 2020 1234 5678', true), f('CVV', '662', true)] }),
        d({ name: 'Chase', username: 'jdoe', password: 'Ch@se!1', group: 'LOGINS' }),
      ],
    ],
    [
      'of one known name among others, the file titling the first',
      csv('LOGINS,,', 'Site,User,Password', 'Chase,jdoe,Ch@se!1', 'WI-FI,,', 'SSID,Passphrase,Band', 'Home-5G,correct horse battery,5GHz'),
      [
        d({ name: 'Chase', username: 'jdoe', password: 'Ch@se!1', group: 'LOGINS' }),
        d({ name: 'Untitled', password: 'correct horse battery', group: 'WI-FI', fields: [f('SSID', 'Home-5G'), f('Band', '5GHz', true)] }),
      ],
    ],
    [
      'whose columns do not all fit their names',
      csv('Name,Username,Password', 'Yahoo,ada,Yah00!new', 'OLD PASSWORDS,,', 'Site,Password,', 'Yahoo,Yah00-old!,'),
      [
        d({ name: 'Yahoo', username: 'ada', password: 'Yah00!new' }),
        d({ name: 'Untitled', password: 'Yah00-old!', group: 'OLD PASSWORDS', fields: [f('Site', 'Yahoo')] }),
      ],
    ],
    [
      'that may give a secret away is a hidden field of its first entry',
      csv('Card,Number,CVV', 'Visa,4147 2020 1234 5678,662', 'PIN 4821,,', 'Site,User,Password', 'Chase,jdoe,Ch@se!1'),
      [
        d({ name: 'Visa', fields: [f('Number', '4147 2020 1234 5678', true), f('CVV', '662', true)] }),
        d({ name: 'Chase', username: 'jdoe', password: 'Ch@se!1', fields: [f('Title line', 'PIN 4821', true)] }),
      ],
    ],
  ])('over a header row of its own %s', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });

  // A secret's name alone over a row of its value alone: the value is no title.
  it('that names a secret, over a value alone, keeps the value hidden under the name', () => {
    const result = parseImportText(
      csv('Site,User,Password', 'Gmail,jane,Gm4il!', 'Wifi password,,', 'Purple Elephant Dance,,', 'Alarm code,,', '2580,,', 'Garage door,,', 'Netflix,,'),
    );
    expect(result.items).toEqual([
      d({ name: 'Gmail', username: 'jane', password: 'Gm4il!' }),
      d({ name: 'Wifi password', fields: [f('Wifi password', 'Purple Elephant Dance', true)] }),
      d({ name: 'Alarm code', fields: [f('Alarm code', '2580', true)] }),
      d({ name: 'Garage door' }),
      d({ name: 'Netflix' }),
    ]);
  });

  // A secret's name beside its value alone.
  it('that names a secret, its value in the next cell, keeps the value hidden under the name', () => {
    const result = parseImportText(csv('Name,Username,Password,URL', 'Wifi password,Hom3-W1fi-2024,,', 'Gmail,ada@example.com,,'));
    expect(result.items).toEqual([
      d({ name: 'Wifi password', fields: [f('Wifi password', 'Hom3-W1fi-2024', true)] }),
      d({ name: 'Gmail', username: 'ada@example.com' }),
    ]);
  });

  // A title that may give a secret away is no name nor group on show.
  it.each([
    ['an item', csv('Name,Username,Password', 'Router,admin,R0uter!1', 'Alarm code 4821,,'), [d({ name: 'Router', username: 'admin', password: 'R0uter!1' }), d({ name: 'Untitled', fields: [f('Name', 'Alarm code 4821', true)] })]],
    [
      'a heading',
      csv('Name,Username,Password', 'Safe: 12-34-56,,', 'Peacock,ada,P3acock#TV'),
      [d({ name: 'Peacock', username: 'ada', password: 'P3acock#TV', fields: [f('Title line', 'Safe: 12-34-56', true)] })],
    ],
  ])('as %s is kept hidden', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });
});

describe('a cell of a column of its own that reads as a label line', () => {
  it.each([
    ['a secret word inside it and no value', 'Sx2faA9:', [f('Door', 'Sx2faA9:', true)]],
    ['a secret word inside it and a value', 'Sx2faA9:x', [f('Door', 'Sx2faA9:x', true)]],
    ['a PIN line', 'PIN: 4821', [f('Door', 'PIN: 4821', true)]],
  ])('%s: a hidden column keeps it whole under its name', (_, cell, fields) => {
    const [item] = parseImportText(csv('name,login_username,login_password,Door', `Shed,ada,pw-1,"${cell}"`)).items;
    expect(item.fields).toEqual(fields);
  });

  it('a shown column hides its secret line as a field of its own', () => {
    const [item] = parseImportText(csv('name,login_username,login_password,Comment', 'Shed,ada,pw-1,"PIN: 4821"')).items;
    expect(item.fields).toEqual([f('PIN', '4821', true)]);
  });
});

describe('a note of "label: value" lines', () => {
  it.each([
    [
      'with a password line under KeePass 1.x\'s header',
      `${KEEPASS1}\n"NAS","admin","N4s-Shelf!Oak","http://nas.home/","Host: nas.home\nPassword: R00t-Cellar#2"`,
      'Host: nas.home',
      [f('Password', 'R00t-Cellar#2', true)],
    ],
    ['with a PIN line', csv('name,password,notes', 'Bank,b4nk,"Branch: Leeds\nPIN:4821"'), 'Branch: Leeds', [f('PIN', '4821', true)]],
  ])('%s keeps the secret line hidden, the others in the note', (_, text, notes, fields) => {
    const [item] = parseImportText(text).items;
    expect(item.notes).toBe(notes);
    expect(item.fields).toEqual(fields);
  });
});

describe('RoboForm folders', () => {
  const HEADER = 'Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2';
  it.each([
    ['a long run of slashes inside it', `/Work${'/'.repeat(160_000)}Mail/`, 'Work/Mail'],
  ])('a folder with %s', (_, folder, group) => {
    const [item] = parseImportText(csv(HEADER, `Mail,https://mail.example,,ada,m4il,,${folder},`)).items;
    expect(item.group).toBe(group);
  });
});

describe('a file that begins with "["', () => {
  it('without a header keeps every cell hidden', () => {
    const result = importCsv(csv('[Work] Bank,ada,b4nk', '[Home] Mail,bob,m4il'));
    expect(result.items.map((item) => item.fields.map((field) => field.value))).toEqual([
      ['[Work] Bank', 'ada', 'b4nk'],
      ['[Home] Mail', 'bob', 'm4il'],
    ]);
    expect(result.items.every((item) => item.fields.every((field) => field.hidden))).toBe(true);
  });
});
