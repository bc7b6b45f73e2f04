import { describe, expect, it } from 'vitest';
import {
  COLUMN_RULES,
  detectCsvSource,
  detectSeparator,
  findEntryLists,
  hasContent,
  hostOfUrl,
  isFavoriteValue,
  isSecretLabel,
  mapColumns,
  newDraft,
  normalizeTotp,
  normalizeUrl,
  parseImportText,
  prettifyLabel,
  readCsv,
  toText,
} from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const csv = (...lines) => lines.join('\n');

describe('whole files', () => {
  const empty = (format, warning) => ({ format, items: [], warnings: [warning], skipped: 0 });
  it.each([
    ['an empty file', '', empty('empty', 'The file is empty.')],
    ['blanks and a byte-order mark only', '\uFEFF  \n\t ', empty('empty', 'The file is empty.')],
    ['JSON that does not parse', '{"items": [', empty('JSON', 'The file looks like JSON but could not be parsed.')],
    [
      'JSON lines that all fail: where the first error is',
      '{a}\n{b}',
      empty('JSON', 'The file looks like JSON but could not be parsed; the first error is on line 1.'),
    ],
    ['JSON without a list of objects', '{"a": [1, 2], "b": {"c": []}}', empty('JSON', 'Could not find a list of entries in the JSON.')],
    [
      'lists that mix objects with other values: a list of objects and numbers is one of entries, one holding a list is not',
      '[[1, {"a":1}], [{"a":1}, [2]]]',
      { ...empty('JSON', '1 entry of the list was not an object and was left out.'), items: [d({ name: 'Untitled', fields: [f('A', '1', true)] })] },
    ],
    ['a CSV of a header only', 'name,password\n', { ...empty('CSV', 'No rows found in the CSV.'), firstRowIsHeader: true }],
    [
      'a CSV whose other rows are blank',
      'name,password\n , \n,,\n',
      { ...empty('CSV', 'No rows found in the CSV.'), firstRowIsHeader: true },
    ],
  ])('%s', (_, text, expected) => {
    expect(parseImportText(text)).toEqual(expected);
  });

  it.each([
    ['a leading byte-order mark is removed before detection', '\uFEFF{"items":[{"login":{"username":"u"}}]}', 'Bitwarden (JSON)'],
    ['items beside "encrypted": false', '{"encrypted":false,"folders":[],"items":[{"name":"n","notes":"x"}]}', 'Bitwarden (JSON)'],
    ['no items beside "encrypted": false', '{"encrypted":false,"collections":[],"items":[]}', 'Bitwarden (JSON)'],
    ['items of no Bitwarden mark beside a folder list', '{"folders":[],"items":[{"name":"n","notes":"x"}]}', 'JSON'],
    ['items of a numeric type', '{"items":[{"type":1,"name":"n","notes":"x"}]}', 'Bitwarden (JSON)'],
    ['Bitwarden wins over Enpass', '{"items":[{"type":1,"fields":[]}]}', 'Bitwarden (JSON)'],
    ['vaults as an object', '{"vaults":{}}', 'Proton Pass (JSON)'],
    ['vaults as an array is not Proton Pass', '{"vaults":[{"title":"t","password":"p"}]}', 'JSON'],
    ['items carrying fields lists', '{"items":[{"title":"t"},{"fields":[]}]}', 'Enpass (JSON)'],
    ['Enpass items beside a folder list', '{"folders":[{"uuid":"u","title":"F"}],"items":[{"title":"t","fields":[]}]}', 'Enpass (JSON)'],
    ['Bitwarden items with fields beside a folder list', '{"folders":[],"items":[{"type":1,"fields":[]}]}', 'Bitwarden (JSON)'],
    ['our own export', '{"format":"tarnwell","version":1,"items":[]}', 'Tarnwell (JSON)'],
    ['a top-level array', '[{"title":"t","password":"p"}]', 'JSON'],
    ['text that is not JSON', 'title\tpassword\nx\ty', 'CSV'],
  ])('detection: %s', (_, text, format) => {
    expect(parseImportText(text).format).toBe(format);
  });

  it('reads objects one per line between separator lines, and names the lines that do not parse', () => {
    const text = [
      '{"title":"One","password":"p1"}',
      '***5642bee8-a5ff-11dc-8314-0800200c9a66***',
      '{"title":"Two","password":"p2"',
      '  {"title":"Three","username":"u3"}  ',
      '',
    ].join('\r\n');
    expect(parseImportText(text)).toEqual({
      format: 'JSON',
      items: [d({ name: 'One', password: 'p1' }), d({ name: 'Three', username: 'u3' })],
      warnings: ['Line 3 could not be read and was left out.'],
      skipped: 0,
    });
  });

  it('a list nested inside an entry is that entry\'s, however long', () => {
    const doc = {
      entries: [
        { title: 'outer', password: 'p', history: [{ title: 'a', password: '1' }, { title: 'b', password: '2' }, { title: 'c', password: '3' }] },
        { title: 'outer 2', password: 'q' },
      ],
    };
    expect(parseImportText(JSON.stringify(doc)).items.map((x) => x.name)).toEqual(['outer', 'outer 2']);
  });

  it('lists beside each other are all read, in order; a list inside lists is found', () => {
    const first = [{ a: 1 }, { a: 2 }];
    const second = [{ b: 1 }];
    expect(findEntryLists({ x: first, y: second }).map((found) => found.list)).toEqual([first, second]);
    expect(findEntryLists([[{ a: 1 }]])).toEqual([{ list: [{ a: 1 }], path: [] }]);
  });

  it('an otpauth URI with a malformed escape is kept hidden as it is, and the file goes on', () => {
    const text = csv(
      'name,password,totp',
      'broken,pw1,otpauth://totp/x?secret=AB%ZZCD',
      'fine,pw2,otpauth://totp/y?secret=JBSWY3DPEHPK3PXP',
    );
    expect(parseImportText(text).items).toEqual([
      d({ name: 'broken', password: 'pw1', fields: [f('totp', 'otpauth://totp/x?secret=AB%ZZCD', true)] }),
      d({ name: 'fine', password: 'pw2', totp: 'JBSWY3DPEHPK3PXP' }),
    ]);
    const json = JSON.stringify({ items: [{ login: { username: 'u', totp: 'otpauth://totp/x?secret=%E0%A4%A' } }] });
    expect(parseImportText(json).items).toEqual([
      d({ name: 'u', username: 'u', fields: [f('TOTP', 'otpauth://totp/x?secret=%E0%A4%A', true)] }),
    ]);
  });
});

describe('CSV mapping', () => {
  it.each([
    [
      'two password columns: the first is the password, the second a hidden field',
      csv('name,password,Password', 'x,one,two'),
      [d({ name: 'x', password: 'one', fields: [f('Password', 'two', true)] })],
    ],
    [
      'Secret, OTP Secret, Hostname, Tags, Created and Security Code',
      csv('Title,Secret,OTP Secret,Hostname,Tags,Created,Security Code', 'T,s3cret,jbsw y3dp ehpk 3pxp,db.example,Servers,2024-01-01,999'),
      [
        d({
          name: 'T',
          password: 's3cret',
          totp: 'JBSWY3DPEHPK3PXP',
          url: 'db.example',
          group: 'Servers',
          fields: [f('Security Code', '999', true)],
        }),
      ],
    ],
    [
      'a row with only a name is an item; one with only a URL is named after its host',
      csv('name,url', 'lonely,', ',https://www.shop.example/cart'),
      [d({ name: 'lonely' }), d({ name: 'shop.example', url: 'https://www.shop.example/cart' })],
    ],
    [
      'a tab-separated file is split at its tabs',
      csv('title\tusername\tpassword', 'a\tb\tc'),
      [d({ name: 'a', username: 'b', password: 'c' })],
    ],
    [
      'a header of unknown names beside known ones: the unknown ones are custom fields',
      csv('Nickname,Colour,name,password', 'Mail,blue,Inbox,pw-1'),
      [d({ name: 'Inbox', password: 'pw-1', fields: [f('Nickname', 'Mail'), f('Colour', 'blue', true)] })],
    ],
    [
      'Account alone is the user name',
      csv('Account,Password,Title', 'ada,pw,Forum'),
      [d({ name: 'Forum', username: 'ada', password: 'pw' })],
    ],
    [
      'Account beside Login Name is the title, Login Name the user name',
      csv('Login Name,Account,Password', 'ada,Forum,pw'),
      [d({ name: 'Forum', username: 'ada', password: 'pw' })],
    ],
    [
      'Account and Login Name beside a title column: the title stays the title',
      csv('Title,Account,Login Name,Password', 'Forum,ada,ada2,pw'),
      [d({ name: 'Forum', username: 'ada', password: 'pw', fields: [f('Login Name', 'ada2')] })],
    ],
    [
      'fields column lines: label and value split at the first colon, a hidden "Field" for a line without a label or a blank one',
      csv('name,fields', 'x,"url: https://a:8080\r\nnote\n\n : \n: lone value\nAPI Token:abc"'),
      [
        d({
          name: 'x',
          url: 'https://a:8080',
          fields: [f('Field', 'note', true), f('Field', 'lone value', true), f('API Token', 'abc', true)],
        }),
      ],
    ],
    [
      "fields column lines fill the slots the row's own columns left empty; a column of its own wins",
      csv('name,fields,login_password', 'x,"Password: from-line\nUser Name: ada",col-pw', 'y,"Password: only-line",'),
      [
        d({ name: 'x', username: 'ada', password: 'col-pw', fields: [f('Password', 'from-line', true)] }),
        d({ name: 'y', password: 'only-line' }),
      ],
    ],
    [
      'a blank header gives a hidden field named "Field"; cells are trimmed; missing cells are empty',
      csv('name, ,password', '  x  ,  v  ', 'y'),
      [d({ name: 'x', fields: [f('Field', 'v', true)] }), d({ name: 'y' })],
    ],
    [
      'an address that is only a scheme is no address',
      csv('url,username', 'https://,ada'),
      [d({ name: 'ada', username: 'ada' })],
    ],
    [
      'favourite values',
      csv('name,password,starred', 'a,p,Yes', 'b,p,0', 'c,p,favourite', 'd,p, on '),
      ['a', 'b', 'c', 'd'].map((name, i) => d({ name, password: 'p', favorite: i !== 1 })),
    ],
    [
      'an entry without name, address or user is "Untitled"',
      csv('memo,tags', 'just a note,'),
      [d({ name: 'Untitled', notes: 'just a note' })],
    ],
    [
      'an address column of no addresses: a connection string and a user-info password written without a scheme',
      csv('name,url,username,password', 'Db,"Server=db1;User Id=sa;Password=Db!pass77",bob,Xy7!kq29', 'Nas,admin:Rtr!pass9@192.168.0.1,bob,Xy7!kq30'),
      [
        d({ name: 'Db', username: 'bob', password: 'Xy7!kq29', fields: [f('url', 'Server=db1;User Id=sa;'), f('Password', 'Db!pass77', true)] }),
        d({ name: 'Nas', username: 'bob', password: 'Xy7!kq30', fields: [f('url', 'admin@192.168.0.1'), f('Password', 'Rtr!pass9', true)] }),
      ],
    ],
  ])('%s', (_, text, items) => {
    expect(parseImportText(text).items).toEqual(items);
  });

  // A TOTP column of nothing but such values would make the first row a record: the
  // person importing says it is a header. A TOTP value that does not read is no TOTP,
  // but it may be a seed: it is kept, hidden, under its column's name.
  it('a short TOTP or one outside base32 is kept as a hidden field', () => {
    const text = csv('name,password,2fa', 'a,p,abcd-efg', 'b,p,JBSWY3DPEHPK3PX1');
    expect(parseImportText(text, '', { firstRowIsHeader: true }).items).toEqual([
      d({ name: 'a', password: 'p', fields: [f('2fa', 'abcd-efg', true)] }),
      d({ name: 'b', password: 'p', fields: [f('2fa', 'JBSWY3DPEHPK3PX1', true)] }),
    ]);
  });

  // A first row that names no known column is a record: every row is an entry whose
  // cells are all kept as hidden fields named after their position, and the summary
  // warns once.
  const hiddenColumns = (...cells) =>
    d({
      name: 'Untitled',
      fields: cells.flatMap((value, i) => (value === '' ? [] : [f(`Column ${i + 1}`, value, true)])),
    });
  it.each([
    [
      'the first record has every cell',
      csv('GitHub,https://github.com,octo,hunter2', 'Mail,https://mail.example,ada,pw-2', 'Bank,,ada.l,pw-3'),
      [
        hiddenColumns('GitHub', 'https://github.com', 'octo', 'hunter2'),
        hiddenColumns('Mail', 'https://mail.example', 'ada', 'pw-2'),
        hiddenColumns('Bank', '', 'ada.l', 'pw-3'),
      ],
    ],
    [
      'the first record is short',
      csv('Mail,ada', 'GitHub,https://github.com,octo,hunter2,JBSWY3DPEHPK3PXP', 'Bank,ada.l,pw-3'),
      [
        hiddenColumns('Mail', 'ada'),
        hiddenColumns('GitHub', 'https://github.com', 'octo', 'hunter2', 'JBSWY3DPEHPK3PXP'),
        hiddenColumns('Bank', 'ada.l', 'pw-3'),
      ],
    ],
    [
      'a one-cell title line above five-cell rows',
      csv(
        'My Passwords',
        'GitHub,https://github.com,octo,hunter2,JBSWY3DPEHPK3PXP',
        'Mail,https://mail.example,ada,pw-2,',
      ),
      [
        hiddenColumns('My Passwords'),
        hiddenColumns('GitHub', 'https://github.com', 'octo', 'hunter2', 'JBSWY3DPEHPK3PXP'),
        hiddenColumns('Mail', 'https://mail.example', 'ada', 'pw-2'),
      ],
    ],
    ['a single record', csv(' GitHub ,, hunter2 '), [hiddenColumns('GitHub', '', 'hunter2')]],
  ])('no header row: %s', (_, text, items) => {
    expect(parseImportText(text)).toEqual({
      format: 'CSV',
      items,
      warnings: ['The file has no header row; every cell was kept as a hidden field.'],
      skipped: 0,
      firstRowIsHeader: false,
    });
  });

  // Cells beyond the header are kept as hidden fields named after their position,
  // and the summary warns once for the whole file.
  it.each([
    [
      'a header naming three of five columns',
      csv(
        'name,url,username',
        'GitHub,https://github.com,octo,hunter2,JBSWY3DPEHPK3PXP',
        'Mail,https://mail.example,ada',
        'Bank,https://bank.example,ada,, pw-3 ',
      ),
      [
        d({
          name: 'GitHub',
          url: 'https://github.com',
          username: 'octo',
          fields: [f('Column 4', 'hunter2', true), f('Column 5', 'JBSWY3DPEHPK3PXP', true)],
        }),
        d({ name: 'Mail', url: 'https://mail.example', username: 'ada' }),
        d({ name: 'Bank', url: 'https://bank.example', username: 'ada', fields: [f('Column 5', 'pw-3', true)] }),
      ],
      2,
    ],
    [
      'blank extra cells (trailing commas) keep nothing and warn of nothing',
      csv('name,password', 'a,p,,', 'b,q, '),
      [d({ name: 'a', password: 'p' }), d({ name: 'b', password: 'q' })],
      0,
    ],
  ])('%s', (_, text, items, wider) => {
    const warning = `${wider} row(s) had more cells than the header; the extra cells were kept as hidden fields.`;
    expect(parseImportText(text)).toEqual({
      format: 'CSV',
      items,
      warnings: wider > 0 ? [warning] : [],
      skipped: 0,
      firstRowIsHeader: true,
    });
  });

  it('counts the rows it drops', () => {
    const r = parseImportText(csv('name,password,folder,fav', 'a,,G,1', ',,,1', 'c,p,,'));
    expect(r.skipped).toBe(2);
    expect(r.items.map((x) => x.name)).toEqual(['c']);
  });
});

describe('readCsv', () => {
  it.each([
    ['plain cells', 'a,b\nc,d', [['a', 'b'], ['c', 'd']]],
    ['a quote in the middle of a cell is a character', 'a"b,c"d,e', [['a"b', 'c"d', 'e']]],
    ['doubled quotes are one quote', '"say ""hi""",x', [['say "hi"', 'x']]],
    ['line ends inside quotes are kept, CR LF outside ends the row', '"a\r\nb",c\r\nd,e\r\n', [['a\r\nb', 'c'], ['d', 'e']]],
    ['a final line end adds no row', 'a\n', [['a']]],
    ['blank rows are dropped', 'a\n\n , \nb', [['a'], ['b']]],
    ['a trailing comma keeps an empty last cell', 'a,', [['a', '']]],
    ['an unterminated quote is a character', 'a,"b\nc', [['a', '"b'], ['c']]],
    ['a lone empty quoted cell is a blank row', '""', []],
    ['tabs and semicolons are not separators', 'a;b\tc', [['a;b\tc']]],
    ['a byte-order mark in the middle is a character', 'a\uFEFFb,c', [['a\uFEFFb', 'c']]],
  ])('%s', (_, text, rows) => {
    expect(readCsv(text)).toEqual(rows);
  });
});

describe('helpers', () => {
  it.each([
    ['', ''],
    ['   ', ''],
    ['jbsw y3dp-ehpk 3pxp', 'JBSWY3DPEHPK3PXP'],
    ['JBSWY3DPEHPK3PXP====', 'JBSWY3DPEHPK3PXP'],
    ['JBSWY3DPEHPK3PX', ''],
    ['JBSWY3D1', ''],
    ['==JBSWY3DP', ''],
    ['otpauth://totp/A?secret=jbsw%20y3dp&issuer=A', 'JBSWY3DP'],
    ['OTPAUTH://TOTP/A?issuer=A&Secret=ab2', 'AB2'],
    ['OTPAUTH://hotp/A?issuer=A&Secret=ab2', ''],
    ['otpauth://totp/A?secret=abc def', 'ABCDEF'],
    ['otpauth://totp/A?secret=ab1', ''],
    ['otpauth://totp/A?issuer=A', ''],
    ['otpauth://totp/A?mysecret=JBSWY3DP', ''],
    ['otpauth://totp/A?secret=%ZZ', ''],
    [12345678, ''],
  ])('normalizeTotp(%j) is %j', (value, expected) => {
    expect(normalizeTotp(value)).toBe(expected);
  });

  it.each([
    ['https://www.example.com/a', 'example.com'],
    ['www.example.com', 'example.com'],
    ['www.www.example.com', 'www.example.com'],
    ['Example.COM:8080/x', 'example.com'],
    ['ftp://files.example.org', 'files.example.org'],
    ['android_app://com.example', 'android_app://com.example'],
    ['ssh://root@www.host.example:22', 'host.example'],
    ['not a url', 'not a url'],
    ['file:///etc/passwd', 'file:///etc/passwd'],
  ])('hostOfUrl(%j) is %j', (value, expected) => {
    expect(hostOfUrl(value)).toBe(expected);
  });

  it.each([
    ['cardholderName', 'Cardholder Name'],
    ['security_code', 'Security code'],
    ['__a--b__', 'A b'],
    ['  two   spaces ', 'Two spaces'],
    ['URLs', 'URLs'],
    ['', ''],
  ])('prettifyLabel(%j) is %j', (value, expected) => {
    expect(prettifyLabel(value)).toBe(expected);
  });

  it.each([
    [null, ''],
    [undefined, ''],
    ['  x ', '  x '],
    [{ a: 1 }, ''],
    [[1], ''],
    [42, '42'],
    [true, 'true'],
    [false, 'false'],
  ])('toText(%j) is %j', (value, expected) => {
    expect(toText(value)).toBe(expected);
  });

  it.each([
    ['', ''],
    ['  http://  ', ''],
    ['https://', ''],
    [' example.com ', 'example.com'],
    ['HTTP://', 'HTTP://'],
  ])('normalizeUrl(%j) is %j', (value, expected) => {
    expect(normalizeUrl(value)).toBe(expected);
  });

  it.each([
    ['Password', true],
    ['passcode', true],
    ['PIN', true],
    ['pin code', true],
    ['pinCode', true],
    ['spinning', false],
    ['CVV', true],
    ['Security Code', true],
    ['securitycode', true],
    ['api token', true],
    ['Private key', true],
    ['seed phrase', true],
    ['Email', false],
  ])('isSecretLabel(%j) is %s', (label, expected) => {
    expect(isSecretLabel(label)).toBe(expected);
  });

  it.each([
    ['1', true],
    [' TRUE ', true],
    ['y', true],
    ['on', true],
    ['favorite', true],
    ['Favourite', true],
    ['fav', true],
    ['star', false],
    ['starred', true],
    ['no', false],
    ['0', false],
  ])('isFavoriteValue(%j) is %s', (value, expected) => {
    expect(isFavoriteValue(value)).toBe(expected);
  });

  it('hasContent ignores a name, a group and a favourite mark', () => {
    expect(hasContent(d({ name: 'n', group: 'g', favorite: true }))).toBe(false);
    for (const key of ['username', 'password', 'totp', 'url', 'notes']) {
      expect(hasContent(d({ [key]: 'x' }))).toBe(true);
    }
    expect(hasContent(d({ fields: [f('a', '')] }))).toBe(true);
  });
});

describe('column mapping', () => {
  it('keeps the rules in their order', () => {
    expect(COLUMN_RULES.map((r) => r.target)).toEqual([
      'password', 'totp', 'username', 'url', 'name', 'notes', 'group', 'favorite', 'type', 'ignore',
    ]);
  });

  it.each([
    [['Login Password', 'passphrase', 'pwd'], ['password', 'field', 'field']],
    [['OTP', 'otp_secret', 'One-Time Password', 'authenticator key'], ['totp', 'field', 'field', 'field']],
    // the first matching rule decides: "secret" is a password, "otp secret" a TOTP column
    [['One-Time Password', 'secret', 'otp secret'], ['totp', 'password', 'field']],
    [['E-mail', 'user_name', 'Sign In'], ['username', 'field', 'field']],
    [['URIs', 'web site address', 'domain'], ['url', 'field', 'field']],
    [['Display Name', 'item_name'], ['name', 'field']],
    [['Remarks', 'secure note'], ['notes', 'field']],
    [['grouping', 'vault', 'path'], ['group', 'field', 'field']],
    [['favourite', 'star'], ['favorite', 'field']],
    [['GUID', 'time_created', 'timeLastUsed', 'Last Modified', 'id', 'ID'], ['ignore', 'ignore', 'ignore', 'ignore', 'ignore', 'ignore']],
    [['  Title  ', 'PASSWORD', 'nickname'], ['name', 'password', 'field']],
  ])('mapColumns(%j)', (names, targets) => {
    expect(mapColumns(names)).toEqual(targets);
  });

  it.each([
    [['login_password'], 'Bitwarden (CSV)'],
    [['login_username', 'login_uri'], 'Bitwarden (CSV)'],
    [['login_username'], 'CSV'],
    [['login_password', 'otpSecret'], 'Bitwarden (CSV)'],
    [['otpSecret'], 'Dashlane (CSV)'],
    [['username2'], 'Dashlane (CSV)'],
    [['grouping', 'extra'], 'LastPass (CSV)'],
    [['grouping'], 'CSV'],
    [['httpRealm'], 'Firefox (CSV)'],
    [['formActionOrigin'], 'Firefox (CSV)'],
    [['cardnumber', 'folder'], 'NordPass (CSV)'],
    [['Title', 'Username', 'Password', 'URL', 'Group'], 'KeePass (CSV)'],
    [['Title', 'Username', 'Password', 'URL', 'TOTP'], 'KeePass (CSV)'],
    [['Title', 'URL', 'Username', 'Password', 'OTPAuth'], 'Apple Passwords / Safari (CSV)'],
    [['Title', 'URL', 'Username', 'Password'], 'CSV'],
    [[' name ', 'url', 'username', 'password'], 'Chrome / Edge / Brave (CSV)'],
    [['a', 'b'], 'CSV'],
  ])('detectCsvSource(%j) is %j', (header, badge) => {
    expect(detectCsvSource(header)).toBe(badge);
  });
});

describe('separators and quoting', () => {
  // The separator is the one of comma, semicolon and tab that splits the first rows
  // into as many cells each, more than one; comma when none does.
  it.each([
    ['commas', 'name,password\nBank,b4nk;pw', ','],
    ['semicolons, as spreadsheets write them in many languages', 'name;password;url\nBank;b4nk,pw;bank.example\nMail;m,1;', ';'],
    ['tabs', 'name\tpassword\nBank\tb4nk,pw;1', '\t'],
    ['semicolons inside quoted cells do not count', 'name,password\n"a;b;c",x\n"d",y', ','],
    ['of two that split evenly, the one that gives more cells', 'a;b,c;d\ne;f,g;h', ';'],
    ['none splits evenly: commas', 'name;password\nBank;pw;extra\nMail', ','],
    ['a line of one cell under the header is passed over', 'Titel;Wachtwoord;URL\n>>>\nBank;b4nk;bank.example', ';'],
    ['rows of different widths, one of them with a semicolon: commas', 'a,b\nc,d,e\nf;g\nh,i', ','],
    ['one cell a line: commas', 'just text\nmore text', ','],
  ])('%s', (_, text, separator) => {
    expect(detectSeparator(text)).toBe(separator);
  });

  it.each([
    ['a semicolon file', 'Name;Login;Password;URL\nBank;ada;b4nk,pw;https://bank.example'],
    ['a Dutch semicolon file with a line of ">>>"', 'Titel;Gebruikersnaam;Wachtwoord;URL\n>>>\nBank;ada;b4nk,pw;https://bank.example'],
    ['a tab file', 'Name\tLogin\tPassword\tURL\nBank\tada\tb4nk,pw\thttps://bank.example'],
  ])('%s reads by its header, commas in cells kept', (_, text) => {
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Bank', username: 'ada', password: 'b4nk,pw', url: 'https://bank.example' }),
    ]);
  });

  // KeePass 1.x writes a quote inside a cell as \" and a backslash as \\.
  const KEEPASS1 = '"Account","Login Name","Password","Web Site","Comments"';
  it.each([
    [
      'a quote in a note',
      [KEEPASS1, '"Safe","ada","s4fe","","Safe deposit box 10\\" wide"', '"Bank","ada.l","b4nk","https://bank.example",""'],
      [
        d({ name: 'Safe', username: 'ada', password: 's4fe', notes: 'Safe deposit box 10" wide' }),
        d({ name: 'Bank', username: 'ada.l', password: 'b4nk', url: 'https://bank.example' }),
      ],
    ],
    [
      'a password with quotes and backslashes, and a backslash at the end of a cell',
      [KEEPASS1, '"Mail","ada","p\\"w\\\\\\"d","","C:\\\\Users\\\\"', '"Bank","ada.l","b4nk","",""'],
      [
        d({ name: 'Mail', username: 'ada', password: 'p"w\\"d', notes: 'C:\\Users\\' }),
        d({ name: 'Bank', username: 'ada.l', password: 'b4nk' }),
      ],
    ],
    [
      'a backslash before another character stays',
      [KEEPASS1, '"Share","ada","s\\h\\"are","\\\\\\\\nas\\\\docs",""'],
      [d({ name: 'Share', username: 'ada', password: 's\\h"are', fields: [], url: '\\\\nas\\docs' })],
    ],
    [
      'a file that reads evenly with "" keeps its backslashes',
      ['name,password', 'Mail,"a\\""b"', 'Bank,"c\\"'],
      [d({ name: 'Mail', password: 'a\\"b' }), d({ name: 'Bank', password: 'c\\' })],
    ],
  ])('backslash escapes: %s', (_, lines, items) => {
    expect(parseImportText(lines.join('\r\n')).items).toEqual(items);
  });
});

// Cells of columns the table does not know that hold more than one value: a JSON
// object or list, or "label: value" lines. Some managers keep extra fields so, PINs
// and passwords among them.
describe('cells that hold fields', () => {
  const HEADER = 'name,password,Others';
  it.each([
    [
      'a JSON list of extra fields is kept whole, hidden',
      '"[{""label"":""pin"",""value"":""4629"",""secret"":false}]"',
      [f('Others', '[{"label":"pin","value":"4629","secret":false}]', true)],
    ],
    ['JSON that holds no value is not kept', '"{""extraFields"":[]}"', []],
    ['"label: value" lines with a secret label are fields of their own', '"pin:4629\nBranch: 42"', [f('pin', '4629', true), f('Branch', '42')]],
    ['lines without a secret label stay one field', '"Branch: 42\nFloor: 3"', [f('Others', 'Branch: 42\nFloor: 3', true)]],
    ['an address is no label', 'https://intranet.example:8443/pin', [f('Others', 'https://intranet.example:8443/pin', true)]],
    ['text in brackets that is no JSON stays as it is', '[draft]', [f('Others', '[draft]', true)]],
  ])('%s', (_, cell, fields) => {
    expect(parseImportText(csv(HEADER, `Bank,b4nk,${cell}`)).items).toEqual([d({ name: 'Bank', password: 'b4nk', fields })]);
  });

  // Dashlane's payment export: a card's code and a bank account's number.
  it('a card code and an account number are hidden', () => {
    const text = csv(
      'type,account_name,account_holder,cc_number,code,routing_number,account_number',
      'credit_card,Visa,Ada,4111111111111111,123,,',
      'bank,Savings,Ada,,,021000021,000123456789',
    );
    expect(parseImportText(text, '', { firstRowIsHeader: true }).items).toEqual([
      d({
        name: 'Visa',
        fields: [f('Type', 'credit_card'), f('account_holder', 'Ada'), f('cc_number', '4111111111111111', true), f('code', '123', true)],
      }),
      d({
        name: 'Savings',
        fields: [
          f('Type', 'bank'),
          f('account_holder', 'Ada'),
          f('routing_number', '021000021'),
          f('account_number', '000123456789', true),
        ],
      }),
    ]);
  });
});

describe('files that are no export', () => {
  it.each([
    ['a KeePass XML export', '<?xml version="1.0" encoding="utf-8"?>\n<KeePassFile><Root/></KeePassFile>'],
    ['an XML file without a declaration', '<FPM><PasswordList><PasswordItem/></PasswordList></FPM>'],
    ['an HTML page', '<!DOCTYPE html>\n<html><body><table></table></body></html>'],
  ])('%s imports nothing and says what it is', (_, text) => {
    expect(parseImportText(text)).toEqual({
      format: 'XML',
      items: [],
      warnings: ['This is an XML or HTML file, which is not read here; export your vault from the other manager as CSV or JSON and choose that file.'],
      skipped: 0,
    });
  });

  it('a CSV whose first cell starts with "<" is still a CSV', () => {
    expect(parseImportText(csv('name,password', '<none>,pw')).items).toEqual([d({ name: '<none>', password: 'pw' })]);
  });
});
