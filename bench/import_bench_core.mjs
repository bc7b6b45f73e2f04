// The files and the timing loop of the import benchmark, shared by the Node run
// (import_bench.mjs) and the WebKit run (import_bench_webkit.sh): plain modules only.

import { buildCsvExport, buildJsonExport } from '../frontend/src/transfer/exporters/index.js';
import * as ownImporters from '../frontend/src/transfer/importers/index.js';

const { parseImportText } = ownImporters;

const WARMUP = 3;
const RUNS = 15;

export function entries(n) {
  const list = [];
  for (let i = 0; i < n; i += 1) {
    list.push({
      name: `Site ${i}`,
      username: `user${i}@example.com`,
      password: `p@ss"w,rd-${i}`,
      url: `https://www.site${i}.example.com/login`,
      notes: i % 3 === 0 ? `First line ${i}\nSecond, with a comma` : '',
      totp: i % 4 === 0 ? 'JBSWY3DPEHPK3PXP' : '',
      favorite: i % 10 === 0,
      folder: `Group ${i % 25}`,
      fields: i % 2 === 0 ? [{ label: 'PIN', value: String(i), hidden: true }, { label: 'Colour', value: 'blue', hidden: false }] : [],
      type: 'login',
      data: {},
    });
  }
  return list;
}

export function generic(list) {
  return JSON.stringify({
    exported: 'elsewhere',
    accounts: list.map((e) => ({ title: e.name, login: e.username, pass: e.password, site: e.url, memo: e.notes, otp: e.totp, tags: e.folder })),
  });
}

// A label/value export without a first line: the title, then label and value pairs,
// the note last.
export function labelValue(list) {
  const quote = (text) => `"${String(text).replaceAll('"', '""')}"`;
  return list
    .map((e) =>
      [e.name, 'Username', e.username, 'Password', e.password, 'URL', e.url, 'PIN', e.fields[0]?.value ?? '', e.notes]
        .map(quote)
        .join(','),
    )
    .join('\n');
}

// A text export of label/value blocks, one an entry, parted by blank lines: the
// title, then a line for each value the entry has.
export function labelBlocks(list) {
  return list
    .map((e) =>
      [
        e.name,
        `Username: ${e.username}`,
        `Password: ${e.password}`,
        `URL: ${e.url}`,
        ...(e.fields[0] ? [`PIN: ${e.fields[0].value}`] : []),
        ...(e.notes ? [`Notes: ${e.notes.split('\n')[0]}`] : []),
      ].join('\n'),
    )
    .join('\n\n');
}

// A note of about 2 KB as people keep them: sentences, a few labelled lines, a list.
function longNote(i) {
  const lines = [
    `Opened in 20${String(10 + (i % 14))} for the household; renewed every year since.`,
    `Account number: ${String(10_000_000 + i)}`,
    'Support phone: +1 555 0100 (weekdays 8-18)',
    '',
  ];
  for (let k = 0; lines.join('\n').length < 2000; k += 1) {
    lines.push(
      k % 5 === 4
        ? `- statement ${k} arrives on the ${(k % 28) + 1}th, paid by direct debit`
        : `The plan changed in month ${k} and the price went up a little again, as the letter said it would.`,
    );
  }
  return lines.join('\n');
}

// Bitwarden's JSON export of `list`, each login with a note of about 2 KB.
export function bitwardenLongNotes(list) {
  const folders = [...new Set(list.map((e) => e.folder))].map((name, i) => ({ id: `f${i}`, name }));
  const folderIds = new Map(folders.map((f) => [f.name, f.id]));
  const items = list.map((e, i) => ({
    id: `i${i}`,
    folderId: folderIds.get(e.folder) ?? null,
    type: 1,
    name: e.name,
    notes: longNote(i),
    favorite: e.favorite,
    login: { username: e.username, password: e.password, totp: e.totp || null, uris: [{ match: null, uri: e.url }] },
  }));
  return JSON.stringify({ encrypted: false, folders, items }, null, 2);
}

// The ordinary files of `rows` entries: [label, the file's text or its bytes (a
// Uint8Array, as the page reads a chosen file: decoded first, then read), its entries].
export function ordinaryFiles(rows) {
  const list = entries(rows);
  const csv = buildCsvExport(list);
  return [
    ['CSV (Bitwarden layout)', csv, rows],
    ['CSV as bytes (decoded)', new TextEncoder().encode(csv), rows],
    ['JSON (our own format)', buildJsonExport(list), rows],
    ['JSON (generic list)', generic(list), rows],
    ['CSV (label/value pairs)', labelValue(list), rows],
    ['text (label/value blocks)', labelBlocks(list), rows],
    ['Bitwarden JSON, 2 KB notes', bitwardenLongNotes(list), rows],
  ];
}

// The reader of `importers` (an importers' index module) for `text`: of the text, or
// of the bytes.
const readerOf = (importers, text) => (typeof text === 'string' ? importers.parseImportText : importers.parseImportBytes);

const size = (text) => (typeof text === 'string' ? text.length : text.byteLength);
const mbOf = (text) => (size(text) / 1024 / 1024).toFixed(1);
const medianOf = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

// The median and the slowest of RUNS reads of `text` by this checkout's importers,
// after WARMUP reads.
export function measure(label, text, expected, now) {
  const parse = readerOf(ownImporters, text);
  const times = [];
  for (let i = 0; i < WARMUP + RUNS; i += 1) {
    const t0 = now();
    const result = parse(text);
    const ms = now() - t0;
    if (result.items.length !== expected) throw new Error(`${label}: ${result.items.length} items, expected ${expected}`);
    if (i >= WARMUP) times.push(ms);
  }
  const slowest = Math.max(...times);
  return `${label.padEnd(28)} ${String(expected).padStart(6)} entries  ${mbOf(text).padStart(5)} MB  median ${medianOf(times).toFixed(1)} ms  max ${slowest.toFixed(1)} ms`;
}

// Every measured line for `rows` entries.
export function runAll(rows, now) {
  return ordinaryFiles(rows).map(([label, text, expected]) => measure(label, text, expected, now));
}

// The ordinary files read by this checkout's importers and by `others` ([{ name,
// importers }]) in turn, round after round in one process, so that the machine's load
// and the collector fall on each alike: per file, this checkout's median and each
// other's, with the ratio of this one's to it (above 1: this one is slower). An entry
// count that differs from the file's is shown beside the time. `collect()` runs before
// each read (Node passes a garbage collection, so that no read pays for the last one's).
export function compareOrdinary(rows, others, now, collect = () => {}) {
  const readers = [{ name: 'this checkout', importers: ownImporters }, ...others];
  return ordinaryFiles(rows).map(([label, text, expected]) => {
    const times = readers.map(() => []);
    const counts = readers.map(() => expected);
    for (let round = 0; round < WARMUP + RUNS; round += 1) {
      readers.forEach(({ importers }, k) => {
        const parse = readerOf(importers, text);
        collect();
        const t0 = now();
        const result = parse(text);
        const ms = now() - t0;
        counts[k] = result.items.length;
        if (round >= WARMUP) times[k].push(ms);
      });
    }
    const medians = times.map(medianOf);
    const parts = readers.map(({ name }, k) => {
      const count = counts[k] === expected ? '' : ` (${counts[k]} entries)`;
      const ratio = k === 0 ? '' : ` ×${(medians[0] / medians[k]).toFixed(2)}`;
      return `${name} ${medians[k].toFixed(1)} ms${count}${ratio}`;
    });
    return `${label.padEnd(28)} ${String(expected).padStart(6)} entries  ${mbOf(text).padStart(5)} MB  ${parts.join(' · ')}`;
  });
}

// An ordinary CSV of about `size` characters, to set beside a hostile file of that
// size: a hostile file should cost no more than twice as much.
function ordinaryCsv(size) {
  const row = 'Site,https://www.example.com/login,user@example.com,p@ss-w0rd\n';
  return `name,url,username,password\n${row.repeat(Math.ceil(size / row.length))}`;
}

// An ordinary generic JSON list of about `size` characters, beside a hostile JSON file.
function ordinaryJson(size) {
  const per = generic(entries(100)).length / 100;
  return generic(entries(Math.max(1, Math.round(size / per))));
}

// A number written in the letters a–z: 0 "a", 25 "z", 26 "ba".
function lettersOf(number) {
  let text = '';
  let rest = number;
  do {
    text = String.fromCharCode(97 + (rest % 26)) + text;
    rest = Math.floor(rest / 26);
  } while (rest > 0);
  return text;
}

// Hostile files that grow with `n`: each is read at a quarter of its size and whole
// (`whole` is its n), and set beside an ordinary file of its whole size. A reader that
// is linear reads the whole file within five times the quarter's time (or a quarter of
// the ordinary file's, when the quarter is read faster than that), and within
// twice the ordinary file's (or, when it makes more entries than that one, twice its
// time per entry). Every text is built by loops, none by recursion, so a deep one costs
// no stack here. Each whole file is about 4 MB, where an ordinary file takes a few
// hundred milliseconds: at a few milliseconds the clock and the collector decide the
// verdicts, which then differ from run to run.
export const GROWING_HOSTILE = [
  {
    // A header of ID columns without a user-name column, over rows that number
    // themselves in the first ID column and leave the others blank.
    label: 'ID columns × rows',
    whole: 210_000,
    ordinary: 'csv',
    build: (n) => {
      const lines = [`password,${Array(n).fill('ID').join(',')}`];
      for (let i = 1; i <= n; i += 1) lines.push(`pw-${i},${i}`);
      return lines.join('\n');
    },
  },
  {
    // One row of n "E-mail" columns (the first the user name, the others shown
    // fields, their addresses of letters alone, so no PIN is part of one) and n "PIN"
    // columns (hidden fields).
    label: 'e-mail and PIN columns',
    whole: 100_000,
    ordinary: 'csv',
    build: (n) => {
      const header = ['name', 'password'];
      const row = ['Many', 'pw'];
      for (let i = 0; i < n; i += 1) {
        header.push('E-mail');
        row.push(`user.${lettersOf(i)}@example.com`);
      }
      for (let i = 0; i < n; i += 1) {
        header.push('PIN');
        row.push(String(100_000 + i));
      }
      return `${header.join(',')}\n${row.join(',')}`;
    },
  },
  {
    // Buttercup's CSV: n groups, each the child of the one before, and n entries in
    // the deepest.
    label: 'Buttercup nested groups',
    whole: 55_000,
    ordinary: 'csv',
    build: (n) => {
      const lines = ['!type,!group_id,!group_name,!group_parent,title,username,password'];
      for (let i = 0; i < n; i += 1) lines.push(`group,g${i},Group ${i},${i === 0 ? '0' : `g${i - 1}`},,,`);
      for (let i = 0; i < n; i += 1) lines.push(`entry,g${n - 1},,,Entry ${i},user${i},pw-${i}`);
      return lines.join('\n');
    },
  },
  {
    // Enpass's JSON: n folders, each the child of the one before, and n items in the
    // deepest.
    label: 'Enpass nested folders',
    whole: 15_000,
    ordinary: 'json',
    build: (n) => {
      const folders = [];
      for (let i = 0; i < n; i += 1) folders.push({ uuid: `f${i}`, title: `Folder ${i}`, parent_uuid: i === 0 ? '' : `f${i - 1}` });
      const items = [];
      for (let i = 0; i < n; i += 1) {
        items.push({
          title: `Item ${i}`,
          category: 'login',
          folders: [`f${n - 1}`],
          fields: [
            { label: 'Username', type: 'username', value: `user${i}`, sensitive: 0 },
            { label: 'Password', type: 'password', value: `pw-${i}`, sensitive: 1 },
          ],
        });
      }
      return JSON.stringify({ folders, items });
    },
  },
  {
    label: 'cells that never close',
    whole: 1_300_000,
    ordinary: 'csv',
    build: (n) => '"a,'.repeat(n),
  },
  {
    // RoboForm's CSV whose folder holds a run of slashes between two letters: a trim
    // of the slashes at its ends that tries every start in the run takes its square.
    label: 'RoboForm folder of slashes',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) =>
      `Name,Url,MatchUrl,Login,Pwd,Note,Folder,RfFieldsV2\nSite,https://site.example,,ada,pw,,x${'/'.repeat(n)}x,`,
  },
  {
    // Bitwarden's CSV whose `fields` cell holds n "name: value" lines that fill no
    // slot: their labels name the user name, which the row's own column fills.
    label: 'fields cell of lines',
    whole: 200_000,
    ordinary: 'csv',
    build: (n) => {
      const lines = [];
      for (let i = 0; i < n; i += 1) lines.push(`username: user${i}`);
      return [
        'folder,favorite,type,name,notes,fields,reprompt,login_uri,login_username,login_password,login_totp',
        `,,login,Site,,"${lines.join('\n')}",0,https://site.example,ada,pw,`,
      ].join('\n');
    },
  },
  {
    // A generic JSON tree: n folders, each inside the one before, with an entry at
    // every level.
    label: 'generic JSON folders deep',
    whole: 63_000,
    ordinary: 'json',
    build: (n) =>
      '{"name":"f","items":[{"title":"t","password":"p"}],"folders":['.repeat(n) + ']}'.repeat(n),
  },
  {
    // A JSON document of n list brackets opened and never closed.
    label: 'JSON list never closed',
    whole: 4_000_000,
    ordinary: 'json',
    build: (n) => '['.repeat(n),
  },
  {
    // One JSON entry whose list holds n numbers of one digit.
    label: 'JSON list of numbers',
    whole: 2_000_000,
    ordinary: 'json',
    build: (n) => {
      const digits = [];
      for (let i = 0; i < n; i += 1) digits.push(i % 10);
      return JSON.stringify([{ title: 'Numbers', password: 'pw', values: digits }]);
    },
  },
  {
    // A shown cell of one long run of punctuation between two letters, beside a
    // hidden PIN: a trim of the marks at its ends that tries every start in the run
    // takes its square.
    label: 'shown cell of punctuation',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) => `name,password,PIN,E-mail,E-mail\nBox,pw,4821,ada@example.org,a${'!'.repeat(n)}a`,
  },
  {
    // A TOTP seed of n/2 characters beside n/64 shown fields: a seed folded again for
    // every field takes their product.
    label: 'long seed, many shown fields',
    whole: 4_300_000,
    ordinary: 'csv',
    build: (n) => {
      const fields = Math.max(1, Math.round(n / 64));
      const header = ['name', 'password', 'totp'];
      const row = ['Many', 'pw', 'JBSWY3DP'.repeat(Math.round(n / 16))];
      for (let i = 0; i <= fields; i += 1) {
        header.push('E-mail');
        row.push(`user.${lettersOf(i)}@example.com`);
      }
      return `${header.join(',')}\n${row.join(',')}`;
    },
  },
  {
    // KeePassX's text: a group whose name of n/2 characters holds a card number, over
    // n/800 entries: a group read again for each entry takes their product.
    label: 'KeePassX group with a card',
    whole: 6_200_000,
    ordinary: 'csv',
    build: (n) => {
      const pad = (label) => `  ${`${label}:`.padEnd(10)}`;
      const blocks = [];
      for (let i = 0; i < Math.round(n / 800); i += 1) {
        blocks.push(
          [`${pad('Title')}Site ${i}`, `${pad('Username')}user${i}`, `${pad('Url')}https://site${i}.example/`, `${pad('Password')}pw-${i}`, `${pad('Comment')}`].join('\n'),
        );
      }
      return `*** Group: Cards 4111 1111 1111 1111 ${'x'.repeat(Math.round(n / 2))} ***\n\n${blocks.join('\n\n')}`;
    },
  },
  {
    // Bitwarden's JSON: a folder whose name of n/2 characters holds a card number,
    // holding n/200 items.
    label: 'Bitwarden folder with a card',
    whole: 4_000_000,
    ordinary: 'json',
    build: (n) => {
      const items = [];
      for (let i = 0; i < Math.round(n / 200); i += 1) {
        items.push({ type: 1, name: `Site ${i}`, folderId: 'f', login: { username: `user${i}`, password: `pw-${i}` } });
      }
      const name = `Cards 4111 1111 1111 1111 ${'x'.repeat(Math.round(n / 2))}`;
      return JSON.stringify({ encrypted: false, folders: [{ id: 'f', name }], items });
    },
  },
  {
    // Bitwarden's JSON: a collection whose name is n/2 characters, on n/200 items of
    // a folder, each a shown field of it.
    label: 'Bitwarden long collection',
    whole: 3_600_000,
    ordinary: 'json',
    build: (n) => {
      const items = [];
      for (let i = 0; i < Math.round(n / 200); i += 1) {
        items.push({ type: 1, name: `Site ${i}`, folderId: 'f', collectionIds: ['c'], login: { username: `user${i}`, password: `pw-${i}` } });
      }
      const collections = [{ id: 'c', name: `Team ${'x'.repeat(Math.round(n / 2))}` }];
      return JSON.stringify({ encrypted: false, folders: [{ id: 'f', name: 'Work' }], collections, items });
    },
  },
  {
    // A first line shaped like an e-mail address whose domain is n/2 dots, and a blank
    // and a word after it: a pattern that tries the rest of the domain from every dot
    // takes its square (every text that is not JSON is asked whether it is a file of
    // recovery codes).
    label: 'address of many dots',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) => `a@${'b.'.repeat(Math.round(n / 2))}b x\nname,password\nSite,pw`,
  },
  {
    // The same after a label ("Account: a@b.b.b… x").
    label: 'labelled address of many dots',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) => `Account: a@${'b.'.repeat(Math.round(n / 2))}b x\nname,password\nSite,pw`,
  },
  {
    // A text block whose "Notes:" line holds n/2 blanks, then n/6 words each before a
    // colon: a label inside the value that looks back past the blanks at every colon
    // takes their product.
    label: 'note of blanks and colons',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) =>
      `Site\nUsername: ada\nPassword: pw\nNotes:${' '.repeat(Math.round(n / 2))}${' a:'.repeat(Math.round(n / 6))}`,
  },
  {
    // An address whose query holds n/2 parameters without "=" and one with: each
    // parameter that looks for the next "=" past its own end takes their square.
    label: 'query of bare parameters',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) => `name,url,username,password\nSite,https://site.example/?${'a&'.repeat(Math.round(n / 2))}x=1,ada,pw`,
  },
  {
    // Authenticator Pro's backup: n/300 authenticators, each in two categories, the
    // second named by n/2 characters (a shown field of every entry).
    label: 'Authenticator Pro category',
    whole: 3_100_000,
    ordinary: 'json',
    build: (n) => {
      const Authenticators = [];
      const AuthenticatorCategories = [];
      for (let i = 0; i < Math.round(n / 300); i += 1) {
        const Secret = `JBSWY3DPEHPK${lettersOf(i).toUpperCase().replace(/[^A-Z]/g, 'A')}`;
        Authenticators.push({ Type: 2, Issuer: `Site ${i}`, Username: `user${i}`, Secret, Algorithm: 0, Digits: 6, Period: 30 });
        AuthenticatorCategories.push({ CategoryId: 'a', AuthenticatorSecret: Secret }, { CategoryId: 'b', AuthenticatorSecret: Secret });
      }
      const Categories = [
        { Id: 'a', Name: 'Work' },
        { Id: 'b', Name: `Team ${'x'.repeat(Math.round(n / 2))}` },
      ];
      return JSON.stringify({ Authenticators, Categories, AuthenticatorCategories });
    },
  },
  {
    // Aegis's plain export: n/300 entries, each listing one group named by n/2
    // characters three times.
    label: 'Aegis long group, listed thrice',
    whole: 3_800_000,
    ordinary: 'json',
    build: (n) => {
      const entries = [];
      for (let i = 0; i < Math.round(n / 300); i += 1) {
        entries.push({
          type: 'totp',
          uuid: `e${i}`,
          name: `user${i}`,
          issuer: `Site ${i}`,
          info: { secret: 'JBSWY3DPEHPK3PXP', algo: 'SHA1', digits: 6, period: 30 },
          groups: ['g', 'g', 'g'],
        });
      }
      const groups = [{ uuid: 'g', name: `Team ${'x'.repeat(Math.round(n / 2))}` }];
      return JSON.stringify({ version: 1, header: { slots: null, params: null }, db: { version: 3, entries, groups } });
    },
  },
  {
    // Text blocks whose last label is a hundred words of one letter (as long as a label
    // may be), n/300 of them: a label read for a title at every split of its words
    // takes the square of its words.
    label: 'labels of a hundred words',
    whole: 4_600_000,
    ordinary: 'csv',
    build: (n) => {
      const label = Array.from({ length: 100 }, (_, i) => 'abcdefghij'[i % 10]).join(' ');
      const blocks = [];
      for (let i = 0; i < Math.round(n / 300); i += 1) {
        blocks.push(`Site ${i}\nUsername: user${i}\nPassword: pw-${i}\n${label}: value ${i}`);
      }
      return blocks.join('\n\n');
    },
  },
  {
    // A Steam Guard file whose shared secret is n characters of base64.
    label: 'Steam long shared secret',
    whole: 4_000_000,
    ordinary: 'json',
    build: (n) =>
      JSON.stringify({ shared_secret: 'QUJD'.repeat(Math.round(n / 4)), account_name: 'ada', revocation_code: 'R12345' }),
  },
  {
    // A Markdown table whose password cell is n characters.
    label: 'Markdown long cell',
    whole: 4_000_000,
    ordinary: 'csv',
    build: (n) => `| Site | Username | Password |\n|---|---|---|\n| Mail | ada | ${'x'.repeat(n)} |\n`,
  },
  {
    // A sheet of n tables, each a title, a header row and an entry.
    label: 'sheet of many tables',
    whole: 30_000,
    ordinary: 'csv',
    build: (n) => {
      const lines = ['Site,User,Password', 'Mail,ada,pw-0'];
      for (let i = 1; i <= n; i += 1) lines.push(`Part ${lettersOf(i)},,`, i % 2 ? 'Name,Login,Password' : 'Site,User,Password', `Entry ${i},u${i},pw-${i}`);
      return lines.join('\n');
    },
  },
  {
    // A Markdown table written sideways, 700 entries wide, over n short rows that each
    // name a column and hold no entry's value: turned, every entry has a cell in every
    // row, blank ones and all.
    label: 'sideways table, short rows',
    whole: 500_000,
    ordinary: 'csv',
    build: (n) => {
      const lines = [`| |${Array.from({ length: 700 }, (_, i) => `e${i}|`).join('')}`, `|-|${'-|'.repeat(700)}`];
      for (let i = 0; i < n; i += 1) lines.push('| PIN |');
      return `${lines.join('\n')}\n`;
    },
  },
];

// The fastest of a few reads of `text` (more for a quick one, one for a slow one):
// { ms, items }.
export function timeRead(parse, text, now) {
  let best = Infinity;
  let items = 0;
  let spent = 0;
  for (let run = 0; run < 7 && (run === 0 || spent < 500); run += 1) {
    const t0 = now();
    const result = parse(text);
    const ms = now() - t0;
    spent += ms;
    best = Math.min(best, ms);
    items = result.items.length;
  }
  return { ms: best, items };
}

// The file of line `line` (an index of GROWING_HOSTILE) at `size`: "quarter", "whole"
// or "ordinary" (an ordinary file as large as the whole one).
export function growingText(line, size) {
  const { build, whole, ordinary } = GROWING_HOSTILE[line];
  if (size === 'quarter') return build(Math.round(whole / 4));
  const text = build(whole);
  if (size === 'whole') return text;
  return ordinary === 'json' ? ordinaryJson(text.length) : ordinaryCsv(text.length);
}

const kb = (chars) => `${(chars / 1024).toFixed(0)} KB`;

// One line of the growing files' table from their three measures (each { ms, items,
// chars } and, read in a process of its own, the process's peak memory `mb`; or
// { failed: text } for a read that did not end).
export function growingLine(label, quarter, whole, ordinary) {
  const memory = (m) => (m.mb === undefined ? '' : ` ${m.mb.toFixed(0)} MB`);
  const show = (m) => (m.failed ? m.failed : `${m.ms.toFixed(1)} ms ${m.items} entries${memory(m)}`);
  const parts = [
    `${label.padEnd(28)} ${kb(quarter.chars ?? 0).padStart(8)}: ${show(quarter)}`,
    `${kb(whole.chars ?? 0)}: ${show(whole)}`,
    `ordinary ${kb(ordinary.chars ?? 0)}: ${show(ordinary)}`,
  ];
  if (!quarter.failed && !whole.failed) {
    // A quarter read faster than a quarter of the ordinary file (a few tens of
    // milliseconds for a cheap shape) is taken at that time: below it the collector,
    // whose work grows with the heap, decides the ratio, not the reader. Below a
    // millisecond the clock decides; a millisecond is the floor.
    const floor = Math.max(1, ordinary.failed ? 0 : ordinary.ms / 4);
    const ratio = whole.ms / Math.max(quarter.ms, floor);
    parts.push(`×${ratio.toFixed(1)} for ×4: ${ratio <= 5 ? 'linear' : 'NOT linear'}`);
  } else parts.push('NOT linear');
  if (!whole.failed && !ordinary.failed) {
    const ratio = whole.ms / Math.max(ordinary.ms, 1);
    const allowed = 2 * Math.max(1, whole.items / Math.max(ordinary.items, 1));
    parts.push(`×${ratio.toFixed(1)} of ordinary: ${ratio <= allowed ? 'within' : 'NOT within'} ×${allowed.toFixed(1)}`);
  } else parts.push('NOT within');
  return parts.join(' · ');
}

// Measures line `line` at its three sizes in this process.
export function measureGrowing(line, parse, now) {
  const measures = ['quarter', 'whole', 'ordinary'].map((size) => {
    const text = growingText(line, size);
    return { ...timeRead(parse, text, now), chars: text.length };
  });
  return growingLine(GROWING_HOSTILE[line].label, ...measures);
}

// One run each of the hostile files the page must survive (not a target, a ceiling:
// how long the window would stall on them), then the growing ones in this process
// unless `growing` is false (Node reads them apart, each in a process it can stop).
export function runHostile(now, growing = true) {
  const row = 'Site,https://www.example.com/login,"user, ""quoted""",p\u00e4ss\n';
  const tinyJson = `[${Array.from({ length: 2_000_000 }, (_, i) => `{"a":"${i}"}`).join(',')}]`;
  // KeePass 1.x writes a backslash as \\: 5.6 MB, most of it one cell.
  const keepassBackslashes = `"Account","Login Name","Password","Web Site","Comments"\r\n"x","u","${'\\\\'.repeat(2_800_000)}","",""`;
  const files = [
    ['CSV of 50 MB', `name,url,username,password\n${row.repeat(Math.ceil((50 * 1024 * 1024) / row.length))}`],
    ['a million commas', ','.repeat(1_000_000)],
    [
      'KeePass 1.x CSV, 200,000 rows',
      [
        '"Account","Login Name","Password","Web Site","Comments"',
        '"Safe","ada","s4fe","","box 10\\" wide"',
        ...Array.from({ length: 200_000 }, (_, i) => `"Site ${i}","user${i}","pw-${i}","https://s${i}.example","note ${i}"`),
      ].join('\r\n'),
    ],
    ['KeePass 1.x CSV, long cell of \\\\', keepassBackslashes],
    ['ordinary CSV of that size', ordinaryCsv(keepassBackslashes.length)],
    ['20 MB of quotes', '"'.repeat(20 * 1024 * 1024)],
    ['ordinary CSV of 20 MB', ordinaryCsv(20 * 1024 * 1024)],
    ['JSON nested 10,000 deep', `${'{"a":'.repeat(10_000)}[{"password":"p"}]${'}'.repeat(10_000)}`],
    ['2 M tiny JSON entries', tinyJson],
    // an ordinary export as large as the tiny entries' file
    ['JSON list of the same size', generic(entries(Math.round(tinyJson.length / (generic(entries(100)).length / 100))))],
  ];
  const once = files.map(([label, text]) => {
    const t0 = now();
    const result = parseImportText(text);
    return `${label.padEnd(28)} ${String(result.items.length).padStart(7)} entries  ${(now() - t0).toFixed(1)} ms`;
  });
  return growing ? [...once, ...GROWING_HOSTILE.map((_, line) => measureGrowing(line, parseImportText, now))] : once;
}
