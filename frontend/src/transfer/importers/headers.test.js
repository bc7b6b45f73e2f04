import { describe, expect, it } from 'vitest';
import { CSV_EXPORT_HEADER } from '../exporters/index.js';
import { isHeaderRow, newDraft, parseImportText, readCsv, readsAsValue } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const csv = (...lines) => lines.join('\n');
const NO_HEADER = 'The file has no header row; every cell was kept as a hidden field.';

// A file whose first row is a record: every row is an entry, each non-blank cell a
// hidden field named after its position.
const allHidden = (text) =>
  readCsv(text).map((row) =>
    d({
      name: 'Untitled',
      fields: row.flatMap((cell, i) => (cell.trim() === '' ? [] : [f(`Column ${i + 1}`, cell.trim(), true)])),
    }),
  );

describe('a first row that is a record', () => {
  it.each([
    [
      'a title "Email" beside an address, an e-mail and a password',
      csv(
        '"Bank","Email","alice@example.com","hunter2","https://mail.example.com","",""',
        '"Bank","Savings","alice","b4nk-S3cret!","https://bank.example.com","",""',
      ),
    ],
    ['a title "Email"', csv('Email,ada,hunter2', 'Bank,ada.l,b4nk-pw')],
    ['a title "Login"', csv('Login,ada,Sup3r-pw', 'Bank,ada.l,b4nk-pw')],
    ['a title "note"', csv('note,ada,hunter2', 'Bank,ada.l,b4nk-pw')],
    ['the password "password"', csv('Router,admin,password', 'Bank,ada.l,b4nk-pw')],
    [
      'a TOTP URI',
      csv('GitHub,octo,gh-pw,otpauth://totp/GitHub:octo?secret=JBSWY3DPEHPK3PXP', 'Mail,ada,pw-2,'),
    ],
    [
      'a modem record',
      csv('"Home","Router","admin","password","192.168.1.1","",""', '"Work","Laptop","ada","l4ptop-pw","10.0.0.7","",""'),
    ],
    ['two column names beside a host name', csv('Login,mail.example.com,ada,password', 'Bank,bank.example,ada.l,b4nk-pw')],
    ['two column names beside an e-mail address', csv('Email,ada@example.com,password', 'Bank,ada.l,b4nk-pw')],
    ['two column names beside an IPv6 address', csv('Login,admin,password,fe80::1', 'NAS,root,n4s-pw,fe80::2')],
    ['two column names beside a number', csv('Login,password,1234', 'Bank,b4nk-pw,9876')],
    ['two column names beside a date', csv('Title,Login,2024-01-31,s3cret', 'Bank,ada.l,2023-05-01,b4nk-pw')],
    ['two column names beside a sentence', csv('Note,password,Change it every year.', 'Bank,b4nk-pw,')],
    ['two column names beside a long text', csv(`Login,password,${'x'.repeat(41)}`, 'Bank,b4nk-pw,')],
    ['two column names beside a password of symbols', csv('Title,Login,pa$$word', 'Bank,ada.l,b4nk')],
    ['two column names beside a password ending in "!"', csv('Title,Login,hunter2!', 'Bank,ada.l,b4nk')],
    ['two column names beside a note of two lines', csv('Title,Login,"first\nsecond"', 'Bank,ada.l,b4nk')],
    ['names of one column twice', csv('Email,Login,hunter2', 'Bank,ada.l,b4nk-pw')],
    ['a row that names as many columns as the row under it', csv('Login,ada,password', 'Email,bob,password')],
    ['one known name beside unknown ones', csv('Nickname,Colour,password', 'Mail,blue,pw-1')],
    ['one known name that is ignored', csv('uuid,Nickname', '7,Mail')],
    ['a label/value record naming one known column', csv('Wifi,Password,abc123', 'Alarm,Code,4711')],
    ['one record naming two columns and a password', csv('Login,password,hunter2!')],
    ['one record naming two secrets beside a password', csv('Wifi,Alarm,abc123')],
    ["rows of Keeper's width without its one-time password's label", csv('Home,Router,admin,R0uter-pw,,,,WPA key,tidal-OWL-84', 'Work,Mail,ada,m41l,,,,PIN,1234')],
  ])('%s: every record kept, every cell hidden', (_, text) => {
    const result = parseImportText(text);
    expect(result).toEqual({ format: 'CSV', items: allHidden(text), warnings: [NO_HEADER], skipped: 0, firstRowIsHeader: false });
    expect(result.items).toHaveLength(readCsv(text).length);
  });
});

describe('a first row that is a header', () => {
  // Each header with a record of its layout under it; the layouts' whole files are
  // read in layouts.test.js.
  it.each([
    ['our own CSV export', CSV_EXPORT_HEADER, ',false,login,GitHub,,,https://github.com,octo,hunter2,'],
    [
      'Bitwarden, above a row whose type "login" names a column too',
      'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp',
      'Work,1,login,GitHub,,,0,https://github.com,octo,hunter2,',
    ],
    ['LastPass', 'url,username,password,totp,extra,name,grouping,fav', 'http://sn,,,,NoteType:Server,Secure note,Notes,0'],
    ['Chrome', 'name,url,username,password,note', 'accounts.example.com,https://accounts.example.com/,ada,pw1,'],
    [
      'Firefox',
      '"url","username","password","httpRealm","formActionOrigin","guid","timeCreated","timeLastUsed","timePasswordChanged"',
      '"https://www.mozilla.example","ada","pw1",,"https://www.mozilla.example","{aaaa-bbbb}","1600000000000","1","1"',
    ],
    ['Dashlane', 'username,username2,username3,title,password,note,url,category,otpSecret', 'ada,,,Mail,pw1,,,Email,'],
    [
      'NordPass',
      'name,url,additional_urls,username,password,note,cardholdername,cardnumber,cvc,pin,expirydate,zipcode,folder,full_name,phone_number,email,address1,address2,city,country,state,type,custom_fields',
      'Shop,https://shop.example,,ada,pw1,,,,,,,,Shopping,,,,,,,,,password,',
    ],
    ['KeePassXC', '"Group","Title","Username","Password","URL","Notes","TOTP","Icon","Last Modified","Created"', '"Root","Forum","ada","pw1","","","","0","",""'],
    ['KeePass 2', '"Account","Login Name","Password","Web Site","Comments"', '"Router","admin","password","http://192.168.0.1",""'],
    ['Apple Passwords', 'Title,URL,Username,Password,Notes,OTPAuth', 'example.com (ada),https://example.com/,ada,pw1,,'],
    ['Buttercup, above a group row', '!type,!group_id,!group_name,!group_parent,title,username,password,URL,notes', 'group,g1,General,0,,,,,'],
    ['1Password', 'Title,Url,Username,Password,OTPAuth,Favorite,Archived,Tags,Notes', 'Mail,https://mail.example,ada,pw1,,false,false,,'],
    ['Proton Pass', 'name,url,email,username,password,note,totp,createTime,modifyTime,vault', 'Mail,https://mail.example,ada@example.org,,pw1,,,1700000000,1700000000,Personal'],
    ['two names above a record of values', 'name,password', 'Mail,hunter2'],
    ['two names above a record naming one column', 'title,password', 'Email,hunter2'],
    ['two names alone', 'name,password', undefined],
    ['a title beside secrets', 'Name,NIP,Password dispositiva,CVV2', 'Bank,1234,d3v1ce-pw,123'],
    ['a sheet of cards', 'Card,Holder,Card Number,Expiry,CSC,CVN,Card Code,PIN', 'Visa travel,Helen Marsh,4556 7375 8689 9855,03/28,731,,,2290'],
    ['a sheet of Wi-Fi networks', 'Network,WPA key,Guest network,Alarm,Location', 'Home,tidal-OWL-84,Pine&Lake,4417,hall'],
    [
      'known columns beside a security question',
      'name,login_username,login_password,notes,In which city did your parents meet',
      'Mail,ada,pw1,Call at 10:30 tomorrow,Lisbon',
    ],
  ])('%s', (_, header, record) => {
    const [first, next] = readCsv(record === undefined ? header : `${header}\n${record}`);
    expect(isHeaderRow(first, next)).toBe(true);
  });

  it.each([
    ['a card', csv('Card,Name on card,Number,Expiry,CVV,PIN', 'Visa Debit,Ada,4462 0300 0000 0003,07/28,802,5916'), 'Visa Debit'],
    ['"Was" (German: what)', csv('Was;PIN;PUK;Bemerkung', 'Handy Mama;1357;88776655;Telekom'), 'Handy Mama'],
  ])('%s names the title of its row', (_, text, name) => {
    expect(parseImportText(text).items.map((item) => item.name)).toEqual([name]);
  });

  // A title column's cell that holds a card's digits is no title: it is kept whole,
  // out of sight, Luhn or not.
  it.each([
    ['a number that fails the Luhn check', csv('Card,Expiry,CVV,PIN', '4539 1488 0343 6468,11/26,318,4821'), '4539 1488 0343 6468'],
    ['a brand before the number', csv('Card,Security code,PIN', 'Visa 4539 1488 0343 6468,318,4821'), 'Visa 4539 1488 0343 6468'],
    ['a number in one group', csv('Card,Expiry,CVV,PIN', '4539148803436468,11/26,318,4821'), '4539148803436468'],
  ])('a card column of %s is no title', (_, text, card) => {
    const [item] = parseImportText(text).items;
    expect(item.name).toBe('Untitled');
    expect(item.fields).toContainEqual(f('Card', card, true));
  });

  it('a header of secrets that no known column takes reads each row by it, its secrets hidden', () => {
    const text = csv('Network,WPA key,Guest network,Alarm,Location', 'Home,tidal-OWL-84,Pine&Lake,4417,hall');
    expect(parseImportText(text)).toEqual({
      format: 'CSV',
      items: [
        d({
          name: 'Untitled',
          fields: [
            f('Network', 'Home'),
            f('WPA key', 'tidal-OWL-84', true),
            f('Guest network', 'Pine&Lake', true),
            f('Alarm', '4417', true),
            f('Location', 'hall'),
          ],
        }),
      ],
      warnings: [],
      skipped: 0,
      firstRowIsHeader: true,
    });
  });

  it('a header above a row of values that names a column reads the row by it', () => {
    expect(parseImportText(csv('title,password', 'Email,hunter2'))).toEqual({
      format: 'CSV',
      items: [d({ name: 'Email', password: 'hunter2' })],
      warnings: [],
      skipped: 0,
      firstRowIsHeader: true,
    });
  });
});

// A first row of column names is the header only when the rows under it fit it: its
// address column holds addresses, its TOTP column TOTP URIs or keys.
describe('the rows under a first row of column names', () => {
  it.each([
    ['a record "Website", "user", "letmein"', csv('Website,user,letmein,,', 'Bank,ada,b4nk-pw,,', 'Mail,ada.l,m41l-pw,,')],
    [
      'a Keeper record in the folder "Email" titled "Website"',
      csv('"Email","Website","admin","letmein","","",""', '"Home","Router","admin","r0uter-pw","","",""'),
    ],
    ['a title "Website" above titles, an e-mail column beside it', csv('Website,Email,letmein', 'Bank,ada,b4nk-pw', 'Mail,ada.l,m41l-pw')],
  ])('do not fit: %s — every row an entry, every cell hidden', (_, text) => {
    expect(parseImportText(text)).toEqual({
      format: 'CSV',
      items: allHidden(text),
      warnings: [NO_HEADER],
      skipped: 0,
      firstRowIsHeader: false,
    });
  });

  // A column whose cells are not what its name says loses that reading alone: it is
  // a field under the hiding rule, and the rest of the header stands.
  it.each([
    [
      'an address column of titles, one of them an address',
      csv('name,url,password', 'x,Bank,b4nk-pw', 'y,mail.example.com,pw', 'z,Shop,pw'),
      [
        d({ name: 'x', password: 'b4nk-pw', fields: [f('url', 'Bank')] }),
        d({ name: 'y', password: 'pw', fields: [f('url', 'mail.example.com')] }),
        d({ name: 'z', password: 'pw', fields: [f('url', 'Shop')] }),
      ],
    ],
    [
      'a TOTP column of passwords',
      csv('Title,OTP,Login', 'Bank,b4nk-pw,ada', 'Mail,JBSWY3DPEHPK3PXP,ada'),
      [
        d({ name: 'Bank', username: 'ada', fields: [f('OTP', 'b4nk-pw', true)] }),
        d({ name: 'Mail', username: 'ada', fields: [f('OTP', 'JBSWY3DPEHPK3PXP', true)] }),
      ],
    ],
    [
      "Notion's 2FA column of Yes and No",
      csv('Name,Email,Password,2FA,URL', 'Bank,ada@example.org,b4nk-pw,Yes,https://bank.example', 'Mail,bob@example.org,m41l-pw,No,'),
      [
        d({ name: 'Bank', username: 'ada@example.org', password: 'b4nk-pw', url: 'https://bank.example', fields: [f('2FA', 'Yes', true)] }),
        d({ name: 'Mail', username: 'bob@example.org', password: 'm41l-pw', fields: [f('2FA', 'No', true)] }),
      ],
    ],
  ])('a misfit column: %s', (_, text, items) => {
    expect(parseImportText(text)).toEqual({ format: 'CSV', items, warnings: [], skipped: 0, firstRowIsHeader: true });
  });

  it.each([
    ['addresses of every kind', csv('name,url', 'a,https://a.example', 'b,mail.example.com:8443/x', 'c,192.168.1.1', 'd,localhost', 'e,\\\\nas\\docs', 'f,bücher.de')],
    ['most cells addresses', csv('name,url', 'a,https://a.example', 'b,intranet', 'c,c.example')],
    ['an address column with nothing under it', csv('name,url,password', 'a,,pw')],
    ['TOTP URIs and keys, in groups or not', csv('name,totp', 'a,otpauth://totp/a?secret=JBSWY3DPEHPK3PXP', 'b,jbsw y3dp ehpk 3pxp', 'c,steam://ABCDE')],
  ])('fit: %s', (_, text) => {
    expect(parseImportText(text).firstRowIsHeader).toBe(true);
  });

  // A sheet kept by hand names its sites under "Site" and has no title column.
  it.each([
    ['Site,User,Password,Notes', 'Zürich Bank,hmarsh,Grüezi-Konto9!,Konto privat', 'Café,helen@example.org,Crème-77,'],
    ['Сайт;Логин;Пароль;Заметки', 'Zürich Bank;hmarsh;Grüezi-Konto9!;Konto privat', 'Café;helen@example.org;Crème-77;'],
  ])('a "Site" column of names beside the password is the title: %s', (...lines) => {
    expect(parseImportText(csv(...lines))).toEqual({
      format: 'CSV',
      items: [
        d({ name: 'Zürich Bank', username: 'hmarsh', password: 'Grüezi-Konto9!', notes: 'Konto privat' }),
        d({ name: 'Café', username: 'helen@example.org', password: 'Crème-77' }),
      ],
      warnings: [],
      skipped: 0,
      firstRowIsHeader: true,
    });
  });

  // The person importing has the last word, either way.
  it('the choice overrides the guess', () => {
    const record = csv('Website,user,letmein', 'Bank,ada,b4nk-pw');
    expect(parseImportText(record, '', { firstRowIsHeader: true })).toEqual({
      format: 'CSV',
      items: [d({ name: 'bank', url: 'Bank', username: 'ada', fields: [f('letmein', 'b4nk-pw', true)] })],
      warnings: [],
      skipped: 0,
      firstRowIsHeader: true,
    });
    const header = csv('name,password', 'Bank,b4nk-pw');
    expect(parseImportText(header, '', { firstRowIsHeader: false })).toEqual({
      format: 'CSV',
      items: allHidden(header),
      warnings: [NO_HEADER],
      skipped: 0,
      firstRowIsHeader: false,
    });
  });
});

describe('readsAsValue', () => {
  it.each([
    ['Login Name', false],
    ['login_uri', false],
    ['!group_id', false],
    ['2fa', false],
    ['username2', false],
    ['Favourite?', false],
    ['E-mail', false],
    ['Time Password Changed', false],
    ['', false],
    ['https://x', true],
    ['ada@example.org', true],
    ['www.example.com', true],
    ['10.0.0.1', true],
    ['host 10.0.0.1', true],
    ['::1', true],
    ['[fe80::1%eth0]', true],
    ['42', true],
    ['12/30', true],
    ['+44 20 7946 0000', true],
    ['pa$$', true],
    ['S3cret!', true],
    ['why?not', true],
    ['one two three four five', true],
    ['Keep it safe.', true],
    ['x'.repeat(41), true],
  ])('%j: %s', (cell, value) => {
    expect(readsAsValue(cell)).toBe(value);
  });
});

describe('label/value files', () => {
  const RECORDS = [
    '"GitHub","Username","alice","Password","gh-Pw-123","URL","https://github.com",""',
    '"Bank","login","ada.l","PASSWORD","b4nk-pw","Website","bank.example.com","PIN","4321","branch 42"',
    '"Mail","E-mail","ada@example.org","Password","m41l-pw","Recovery phone","+44 1234","Secret answer","rex"',
    '"Server","Password","root-pw","User","root","Host","ssh.example.com","OTP","JBSWY3DPEHPK3PXP","Colour","blue",""',
    '"Wifi note","","","","","the code is on the router"',
  ];
  const ITEMS = [
    d({ name: 'GitHub', username: 'alice', password: 'gh-Pw-123', url: 'https://github.com' }),
    d({
      name: 'Bank',
      username: 'ada.l',
      password: 'b4nk-pw',
      url: 'bank.example.com',
      notes: 'branch 42',
      fields: [f('PIN', '4321', true)],
    }),
    d({
      name: 'Mail',
      username: 'ada@example.org',
      password: 'm41l-pw',
      fields: [f('Recovery phone', '+44 1234'), f('Secret answer', 'rex', true)],
    }),
    d({
      name: 'Server',
      username: 'root',
      password: 'root-pw',
      url: 'ssh.example.com',
      totp: 'JBSWY3DPEHPK3PXP',
      fields: [f('Colour', 'blue', true)],
    }),
    d({ name: 'Wifi note', notes: 'the code is on the router' }),
  ];

  it.each([
    ['with the first line', csv('"Title","Field","Value","Field","Value","Field","Value","Note"', ...RECORDS)],
    ["with Enpass's first line, a cell of dots before the note", csv('"Title","Field","Value","Field","Value",.........,"Note"', ...RECORDS)],
    ['with a first line whose dots end it', csv('Title,Field,Value,...', ...RECORDS)],
    ['with a first line of an ellipsis and no note', csv('"Title","Field","Value","…",""', ...RECORDS)],
    ['with a first line of other letter case and trailing blanks', csv('title,FIELD,value,Field,Value,notes,,', ...RECORDS)],
    ['without a first line', csv(...RECORDS)],
  ])('%s: each label goes to its place, the rest are fields, an odd last cell is the note', (_, text) => {
    expect(parseImportText(text)).toEqual({ format: 'CSV', items: ITEMS, warnings: [], skipped: 0 });
  });

  // The first line is never an item and never a header, whatever entry comes first.
  it.each([
    ['a note', '"Wifi","the code is on the router"', d({ name: 'Wifi', notes: 'the code is on the router' })],
    [
      'a card',
      '"Visa","Cardholder","Ada","Number","4111111111111111","CVC","123",""',
      d({ name: 'Visa', fields: [f('Cardholder', 'Ada'), f('Number', '4111111111111111', true), f('CVC', '123', true)] }),
    ],
  ])("Enpass's first line above %s", (_, first, draft) => {
    const text = csv('"Title","Field","Value","Field","Value",.........,"Note"', first, RECORDS[0]);
    expect(parseImportText(text)).toEqual({ format: 'CSV', items: [draft, ITEMS[0]], warnings: [], skipped: 0 });
  });

  // Enpass marks a value its user made sensitive with a "*" before the label: it is
  // hidden wherever it would land in sight, and still fills a hidden slot.
  it('a starred label hides its value', () => {
    const text = csv('Title,Field,Value,Note', 'Mail,*E-mail,ada@example.org,*Password,m41l-pw,*Website,mail.example,');
    expect(parseImportText(text).items).toEqual([
      d({
        name: 'Mail',
        password: 'm41l-pw',
        fields: [f('E-mail', 'ada@example.org', true), f('Website', 'mail.example', true)],
      }),
    ]);
  });

  it('with the first line, a value beside a blank label is a hidden field and a record of only a title is skipped', () => {
    const text = csv('Title,Field,Value,Field,Value,Note', 'Safe,,12-34-56,Password,s4fe', 'Nothing');
    expect(parseImportText(text)).toEqual({
      format: 'CSV',
      items: [d({ name: 'Safe', password: 's4fe', fields: [f('Field', '12-34-56', true)] })],
      warnings: [],
      skipped: 1,
    });
  });

  it.each([
    ['the first line alone', 'Title,Field,Value,Note', {}],
    ['a header alone, whose cells at every other place are labels', 'name,url,username,password,notes', { firstRowIsHeader: true }],
  ])('%s: there are no rows', (_, text, header) => {
    expect(parseImportText(text)).toEqual({
      format: 'CSV',
      items: [],
      warnings: ['No rows found in the CSV.'],
      skipped: 0,
      ...header,
    });
  });

  // Without the first line, every row must read so; otherwise no cell's meaning is known.
  it.each([
    ['a row whose second cell is a value', csv(RECORDS[0], '"Mail","https://mail.example","ada","m41l-pw"')],
    ['a row whose labels name no known column', csv(RECORDS[0], '"Safe","Combination","12-34-56","Colour","blue"')],
    ['a value beside a blank label', csv(RECORDS[0], '"Safe","","12-34-56","Password","s4fe"')],
  ])('not read in pairs: %s', (_, text) => {
    expect(parseImportText(text)).toEqual({ format: 'CSV', items: allHidden(text), warnings: [NO_HEADER], skipped: 0, firstRowIsHeader: false });
  });
});
