import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText, readCsvRows } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const KEEPASS1 = '"Account","Login Name","Password","Web Site","Comments"';

describe('the rows of a CSV file', () => {
  it.each([
    ['a quote inside an unquoted cell is a character', 'name,password\nMail,My"Secret1', [['name', 'password'], ['Mail', 'My"Secret1']]],
    [
      'a quoted cell that never closes is read as written, and the rows after it stay rows',
      'name,password\nMail,"m4il\nBank,b4nk',
      [['name', 'password'], ['Mail', '"m4il'], ['Bank', 'b4nk']],
    ],
    [
      'a closing quote with more of its cell after it opened no quoted cell',
      'name,password\nMail,"m4"il,x',
      [['name', 'password'], ['Mail', '"m4"il', 'x']],
    ],
    ['blanks before a quoted cell are dropped', 'a, "b, c" ,d', [['a', 'b, c', 'd']]],
    ['a quote after blanks that never closes is a character', 'a, "b,c', [['a', ' "b', 'c']]],
    ['CR alone ends a line (classic Mac)', 'name,password\rMail,m4il\rBank,b4nk', [['name', 'password'], ['Mail', 'm4il'], ['Bank', 'b4nk']]],
    ['CR LF is one line end', 'name,password\r\nMail,m4"il\r\n\r\nBank,b4nk\r\n', [['name', 'password'], ['Mail', 'm4"il'], ['Bank', 'b4nk']]],
    ['a quoted cell keeps its line ends as written', 'name,notes\rMail,"one\rtwo\r\nthree"', [['name', 'notes'], ['Mail', 'one\rtwo\r\nthree']]],
    ['a "sep=;" line names the separator and is no row', 'sep=;\nname;password\nMail;m4,il', [['name', 'password'], ['Mail', 'm4,il']]],
    ['a quoted "SEP=" line in capitals too', '"SEP=\t"\r\nname\tpassword\r\nMail\tm4;il', [['name', 'password'], ['Mail', 'm4;il']]],
    ['semicolons, CR alone', 'name;password;url\rMail;m4,il;mail.example', [['name', 'password', 'url'], ['Mail', 'm4,il', 'mail.example']]],
    ['tabs, a quote in a cell', 'name\tnotes\nTV\t55" screen\nBank\t"a\tb"', [['name', 'notes'], ['TV', '55" screen'], ['Bank', 'a\tb']]],
    [
      "KeePass 1.x's header means backslash escapes, with no \\\" in the file",
      `${KEEPASS1}\r\n"Work","CORP\\\\alovelace","pw","",""`,
      [['Account', 'Login Name', 'Password', 'Web Site', 'Comments'], ['Work', 'CORP\\alovelace', 'pw', '', '']],
    ],
    [
      'a backslash before any other character stays',
      `${KEEPASS1}\r\n"Share","a\\lovelace","p\\\\\\w","\\\\\\\\nas\\\\docs",""`,
      [['Account', 'Login Name', 'Password', 'Web Site', 'Comments'], ['Share', 'a\\lovelace', 'p\\\\w', '\\\\nas\\docs', '']],
    ],
  ])('%s', (_, text, rows) => {
    expect(readCsvRows(text)).toEqual(rows);
  });
});

describe('quoted cells far along a row', () => {
  // The marks of quoted cells are kept alike in a row's first columns and past them.
  const names = Array.from({ length: 20 }, (_, i) => `c${i}`);
  it.each([
    ['the password past the first columns', 17, 3],
    ['the password among the first columns, a quoted cell past them', 3, 17],
    ['the password in the last packed column', 14, 19],
  ])('%s keeps its blanks', (_, passwordAt, otherAt) => {
    const header = names.map((n, i) => (i === passwordAt ? 'password' : n));
    const row = names.map((_n, i) => (i === passwordAt ? '"  pw  "' : i === otherAt ? '" x "' : `v${i}`));
    const [item] = parseImportText(`name,${header.slice(1).join(',')}\nMail,${row.slice(1).join(',')}`).items;
    expect(item.password).toBe('  pw  ');
    expect(item.fields.find((field) => field.label === names[otherAt]).value).toBe(' x ');
  });
});

describe('the layout around the rows', () => {
  const ROWS = Array.from({ length: 8 }, (_, i) => `Site ${i},user${i},pw-${i}`);

  it('a stray quote in one cell keeps every entry', () => {
    const lines = ['name,username,password', ...ROWS];
    lines[3] = 'Site 2,user2,pw"2';
    const { items } = parseImportText(lines.join('\n'));
    expect(items).toHaveLength(8);
    expect(items[2].password).toBe('pw"2');
  });

  it.each([
    ['a sheet title', ['Logins – exported 2026-03-01,,']],
    ['a table name above a sheet title', ['Table 1', 'Accounts']],
  ])('%s above the header is the file\'s title', (_, titles) => {
    const r = parseImportText([...titles, 'name,username,password', ...ROWS].join('\n'));
    expect(r.items).toHaveLength(8);
    expect(r.items[0]).toEqual(d({ name: 'Site 0', username: 'user0', password: 'pw-0' }));
    expect(r.warnings).toEqual(
      titles.map((line) => `The line "${line.replace(/,+$/, '')}" above the column names was taken for the file's title.`),
    );
  });

  it.each([
    ['ID', 'alovelace', 'alovelace'],
    ['Login ID', 'alovelace', 'alovelace'],
    ['ＩＤ', 'alovelace', 'alovelace'],
    ['ID', '6f1c2d3e-8a4b-4c5d-9e6f-7a8b9c0d1e2f', ''],
    ['ID', '{6F1C2D3E-8A4B-4C5D-9E6F-7A8B9C0D1E2F}', ''],
  ])('a column %j of %j in a file without a user-name column', (name, id, username) => {
    const r = parseImportText(`タイトル,${name},パスワード\nBank,${id},b4nk\nMail,${id === 'alovelace' ? 'ada' : id},m4il`);
    expect(r.items[0]).toMatchObject({ name: 'Bank', username, password: 'b4nk' });
  });
});
