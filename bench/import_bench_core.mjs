// The files and the timing loop of the import benchmark, shared by the Node run
// (import_bench.mjs) and the WebKit run (import_bench_webkit.sh): plain modules only.

import { buildCsvExport, buildJsonExport } from '../frontend/src/transfer/exporters/index.js';
import { parseImportBytes, parseImportText } from '../frontend/src/transfer/importers/index.js';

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

// `text` is the file's text, or its bytes (a Uint8Array) as the page reads a chosen
// file: decoded first, then read.
export function measure(label, text, expected, now) {
  const parse = typeof text === 'string' ? parseImportText : parseImportBytes;
  const times = [];
  for (let i = 0; i < WARMUP + RUNS; i += 1) {
    const t0 = now();
    const result = parse(text);
    const ms = now() - t0;
    if (result.items.length !== expected) throw new Error(`${label}: ${result.items.length} items, expected ${expected}`);
    if (i >= WARMUP) times.push(ms);
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  const mb = ((typeof text === 'string' ? text.length : text.byteLength) / 1024 / 1024).toFixed(1);
  return `${label.padEnd(28)} ${String(expected).padStart(6)} entries  ${mb.padStart(5)} MB  median ${median.toFixed(1)} ms  max ${times.at(-1).toFixed(1)} ms`;
}


// Every measured line for `rows` entries.
export function runAll(rows, now) {
  const list = entries(rows);
  const csv = buildCsvExport(list);
  return [
    measure('CSV (Bitwarden layout)', csv, rows, now),
    measure('CSV as bytes (decoded)', new TextEncoder().encode(csv), rows, now),
    measure('JSON (our own format)', buildJsonExport(list), rows, now),
    measure('JSON (generic list)', generic(list), rows, now),
    measure('CSV (label/value pairs)', labelValue(list), rows, now),
  ];
}

// An ordinary CSV of about `size` characters, to set beside a hostile file of that
// size: a hostile file should cost no more than twice as much.
function ordinaryCsv(size) {
  const row = 'Site,https://www.example.com/login,user@example.com,p@ss-w0rd\n';
  return `name,url,username,password\n${row.repeat(Math.ceil(size / row.length))}`;
}

// One run each of the hostile files the page must survive (not a target, a ceiling:
// how long the window would stall on them).
export function runHostile(now) {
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
  return files.map(([label, text]) => {
    const t0 = now();
    const result = parseImportText(text);
    return `${label.padEnd(28)} ${String(result.items.length).padStart(7)} entries  ${(now() - t0).toFixed(1)} ms`;
  });
}
