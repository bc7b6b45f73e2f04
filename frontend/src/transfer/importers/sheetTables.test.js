import { describe, expect, it } from 'vitest';
import { newDraft, parseImportText } from './index.js';

const d = (fields) => ({ ...newDraft(), ...fields });
const f = (label, value, hidden = false) => ({ label, value, hidden });
const csv = (...lines) => lines.join('\n');
const LOGINS = ['Site,User,Password', 'Gmail,ada,Gm!2024x'];
const slots = (items) => items.map(({ name, username, password, group }) => [name, username, password, group]);

describe('a row under a heading alone in a sheet', () => {
  // A row heads a table of its own only when it names a secret the header above does
  // not: its names become labels, so an entry read so would lose its values.
  it.each([
    [
      'of plain words is an entry',
      csv(...LOGINS, 'Home', 'Email,ada,sunflower', 'Bank,ada,Bk#7782z'),
      [['Gmail', 'ada', 'Gm!2024x', ''], ['Email', 'ada', 'sunflower', 'Home'], ['Bank', 'ada', 'Bk#7782z', 'Home']],
    ],
    [
      'whose password is the word "password" is an entry',
      csv(...LOGINS, 'Network', 'Router,admin,password', 'NAS,admin,Nas!2024x'),
      [['Gmail', 'ada', 'Gm!2024x', ''], ['Router', 'admin', 'password', 'Network'], ['NAS', 'admin', 'Nas!2024x', 'Network']],
    ],
    [
      'naming another secret heads a table',
      csv(...LOGINS, 'HOUSE', 'Thing,Where,Code', 'Garage,side door,7731'),
      [['Gmail', 'ada', 'Gm!2024x', ''], ['Untitled', '', '', 'HOUSE']],
    ],
  ])('%s', (_, text, read) => {
    expect(slots(parseImportText(text).items)).toEqual(read);
  });
});

describe("a sheet's title over its first table of several", () => {
  // The table's group column groups its entries, as it does under a later title.
  it('keeps the title hidden in the first entry when the table has a group column', () => {
    const text = csv('PERSONAL,,,', 'Folder,Site,User,Password', 'Mail,Gmail,ada,Gm!2024x', 'WORK,,,', 'Folder,Site,User,Password', 'Dev,Jira,ada,J1ra!x');
    expect(parseImportText(text).items).toEqual([
      d({ name: 'Gmail', username: 'ada', password: 'Gm!2024x', group: 'Mail', fields: [f('Title line', 'PERSONAL', true)] }),
      d({ name: 'Jira', username: 'ada', password: 'J1ra!x', group: 'Dev', fields: [f('Title line', 'WORK', true)] }),
    ]);
  });
});
