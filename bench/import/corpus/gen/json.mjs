// JSON shapes of home-made and lesser-known exports: entries with a history list,
// sibling lists below the top level, a document with one bad line, JSON Lines with a
// raw line break inside a note, and nested secret keys.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
export default function write(add) {
  add(
    'json/entries-with-history.json',
    json([
      { title: 'Harbour Savings', username: 'cust77120', password: 'Anch0r!Tide', url: 'https://online.harbour.example/', history: [{ password: 'Zp4!rTyu7', changed: '2022-01-09' }, { password: 'Kq8#wLmz2Xa', changed: '2021-03-04' }] },
      { title: 'Example Mail', username: 'helen@example.org', password: 'Mailb0x!Fern', url: 'https://mail.example.org/', history: [{ password: 'OldMail#01', changed: '2020-01-01' }] },
    ]),
    { entries: 2, secrets: ['Zp4!rTyu7', 'Kq8#wLmz2Xa', 'OldMail#01'], passwords: ['Anch0r!Tide', 'Mailb0x!Fern'] },
  );
  add(
    'json/sibling-lists.json',
    json({
      app: 'Vaultkeeper', version: 2,
      export: {
        logins: [
          { name: 'Harbour Savings', login: 'cust77120', password: 'Anch0r!Tide', website: 'https://online.harbour.example/' },
          { name: 'Forge', login: 'helen', password: 'F0rge-Anvil#3', website: 'https://forge.example.dev/', otp: 'GEZDGNBVGY3TQOJQ' },
        ],
        cards: [{ name: 'Visa travel', holder: 'Helen Marsh', number: '4556737586899855', cvv: '731', pin: '2290', expiry: '03/28' }],
        notes: [{ name: 'Alarm', text: 'Panel in the hall' }],
      },
    }),
    { entries: 4, secrets: ['GEZDGNBVGY3TQOJQ', '4556737586899855', '731', '2290'], passwords: ['Anch0r!Tide', 'F0rge-Anvil#3'] },
  );
  add(
    'json/one-bad-line.json',
    `[
  {"title": "Harbour Savings", "username": "cust77120", "password": "Anch0r!Tide", "url": "https://online.harbour.example/"},
  {"title": "Example Mail", "username": "helen@example.org", "password": "Mailb0x!Fern", "url": "https://mail.example.org/",},
  {"title": "Forge", "username": "helen", "password": "F0rge-Anvil#3", "url": "https://forge.example.dev/"}
]
`,
    { entries: 3, passwords: ['Anch0r!Tide', 'Mailb0x!Fern', 'F0rge-Anvil#3'] },
  );
  add(
    'json/lines-raw-break.jsonl',
    `{"title": "Harbour Savings", "username": "cust77120", "password": "Anch0r!Tide", "notes": "joint"}
{"title": "Router", "username": "admin", "password": "Rout3r-Admin!Q", "notes": "WPA key on the sticker
in the hall"}
{"title": "Forge", "username": "helen", "password": "F0rge-Anvil#3", "totp": "GEZDGNBVGY3TQOJQ"}
`,
    { entries: 3, secrets: ['GEZDGNBVGY3TQOJQ'], passwords: ['Anch0r!Tide', 'Rout3r-Admin!Q', 'F0rge-Anvil#3'] },
  );
  add(
    'json/nested-secret-keys.json',
    json({
      entries: [
        { name: 'Harbour Savings', user: 'cust77120', secret: 'Anch0r!Tide', extra: { pin: '6402', memorable_word: 'lighthouse', branch: 'Quay Street' } },
        { name: 'Cloud backup', user: 'helen@example.org', secret: 'Cl0ud-Drift#22', extra: { recovery_key: 'RK-7Q2W-9E4R-1T6Y-3U8I', seed: 'orbit canal maple tiger frost ladder' } },
      ],
    }),
    { entries: 2, secrets: ['6402', 'lighthouse', 'RK-7Q2W-9E4R-1T6Y-3U8I', 'orbit canal maple tiger frost ladder'], passwords: ['Anch0r!Tide', 'Cl0ud-Drift#22'] },
  );
}
