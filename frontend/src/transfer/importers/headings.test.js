import { describe, expect, it } from 'vitest';
import { parseImportText } from './index.js';

const read = (text) => parseImportText(text, 'passwords.csv').items;

// Every text of an item the page shows without a click: its name, group, user name
// and the fields it does not hide.
const shown = (item) => [item.name, item.group, item.username, ...item.fields.filter((f) => !f.hidden).map((f) => f.value)].join('\n');

describe("a sheet's titles and heading rows", () => {
  it.each([
    ['a heading row that holds a password in words', 'Site,User,Password\nWifi password is Sunflower\nSlack,ada,Sl!ack99\nJira,ada,Ji#ra77x'],
    [
      "a later table's title that holds a password in words",
      'Site,User,Password\nGmail,ada,Gm!2024x\nBank,ada,Bk#7781z\nRouter admin password Bluebird\nSSID,Passphrase\nHomeNet,Sunny-Day-42',
    ],
    [
      "the file's title that holds a password, a later titled table after it",
      'Wifi password: Sunflower\nSite,User,Password\nGmail,ada,Gm!2024x\nBank,ada,Bk#7781z\nWI-FI\nSSID,Passphrase\nHomeNet,Sunny-Day-42',
    ],
  ])('%s is kept whole, hidden, in the first entry under it', (_, text) => {
    const items = read(text);
    const title = text.split('\n').find((line) => /password/i.test(line) && !line.includes(','));
    const secret = title.split(/\s|:/).at(-1);
    for (const item of items) expect(shown(item)).not.toContain(secret);
    const holders = items.filter((item) => item.fields.some((f) => f.hidden && f.value === title));
    expect(holders).toHaveLength(1);
  });

  it.each(['Passwords', 'Wi-Fi passwords', 'Work'])('a heading "%s" names the group of the rows under it', (heading) => {
    const items = read(`Site,User,Password\n${heading}\nSlack,ada,Sl!ack99\nJira,ada,Ji#ra77x`);
    expect(items.map((item) => item.group)).toEqual([heading, heading]);
  });
});
