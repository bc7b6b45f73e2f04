import { describe, expect, it } from 'vitest';
import fc from 'fast-check';
import { isOpenName, namesSecret, parseImportText } from './index.js';

// The import's rule, over files of every reader: a token the file gives no open name
// (a name known to hold no secret) lands in a place the vault keeps hidden (the
// password, the TOTP, a hidden field, the password history) and in no place a person
// sees (the title, user name, address, notes, group, a field's label, a shown field's
// value or a warning). The tokens are distinctive random strings, so finding one is a
// plain search; everything else in the files is drawn from small lists of open words.

const token = fc.stringMatching(/^[A-Za-z0-9]{10}$/).map((s) => `Sx${s}`);
// A one-time-password seed the vault computes codes for, in an otpauth URI.
const seed = fc.stringMatching(/^[A-Z2-7]{16}$/).map((s) => `JBSW${s}`);
const otpauthLine = seed.map((s) => ({ line: `otpauth://totp/Site:helen?secret=${s}&issuer=Site`, tokens: [s] }));

// Labels a file may give a value, none of them an open name: names of secrets, names
// made up, and names that read as a question.
const MADE_UP = [
  'Garage door', 'Locker', 'Kennung', 'Zugangscode', 'Vault ref', 'Door', 'Backup phrase', 'Wrist band',
  'Alarm panel', 'Token X', 'Ref 2', 'Schließfach', 'Clé', 'Shed', 'Safe combo', 'Router admin',
];
const SECRET_NAMES = ['PIN', 'Password', 'Security answer', 'Recovery code', 'Passcode', 'CVV', 'API key', 'Passwort'];
const QUESTIONS = ['What was the name of your first pet?', 'In which city did your parents meet', 'Name of the street you grew up in'];
const hiddenLabels = [...MADE_UP, ...SECRET_NAMES, ...QUESTIONS].filter((label) => !isOpenName(label));
const secretLabels = SECRET_NAMES.filter((label) => namesSecret(label) && !isOpenName(label));
const hiddenLabel = fc.constantFrom(...hiddenLabels);
const secretLabel = fc.constantFrom(...secretLabels);

// Open values: words and addresses that hold no token.
const word = fc.constantFrom('Harbour', 'Forge', 'Mail', 'Bookshop', 'Router', 'Tax', 'Cloud', 'Shed', 'Wiki');
const user = fc.constantFrom('helen', 'hmarsh', 'cust77120', 'helen@example.org', 'admin');
const site = fc.constantFrom('https://mail.example.org/', 'https://forge.example.dev/', 'http://192.168.1.1/');
const sentence = fc.constantFrom('joint account', 'dev account on the old server', 'ask Tom', 'second laptop too');
// A label's colon, with a blank after it or not, or blanks on both sides.
const colon = fc.constantFrom(': ', ':', ':  ', ' : ');

// Every token the file holds, and the file's text; `open` the tokens it may show
// (kept, where a person sees them or not).
const file = (text, tokens, open = []) => ({ text, tokens, open });
// The same file with Windows line ends, or as it is.
const withLineEnds = (files) => fc.tuple(files, fc.boolean()).map(([f, crlf]) => (crlf ? { ...f, text: f.text.replace(/\n/g, '\r\n') } : f));

// Where each token of a result is: shown, kept, or nowhere.
function placesOf(result) {
  const seen = [...result.warnings];
  const kept = [];
  for (const d of result.items) {
    seen.push(d.name, d.username, d.url, d.notes, d.group);
    kept.push(d.password, d.totp);
    for (const f of d.fields) {
      seen.push(f.label);
      (f.hidden ? kept : seen).push(f.value);
    }
    for (const h of d.passwordHistory ?? []) kept.push(typeof h === 'string' ? h : h?.password);
    kept.push(...Object.values(d.data ?? {}));
  }
  return { seen: seen.map(String).join('\n'), kept: kept.map(String).join('\n') };
}

// What breaks the rule for the file: tokens shown and tokens lost.
function breaches({ text, tokens, open = [] }) {
  const { seen, kept } = placesOf(parseImportText(text));
  return {
    shown: tokens.filter((t) => seen.includes(t)),
    lost: [...tokens, ...open].filter((t) => !seen.includes(t) && !kept.includes(t)),
  };
}

// One line of a text block: an open label and an open value, or a hidden label and a
// token, with a blank after the colon or not.
const labelledLine = fc.oneof(
  fc.record({ label: hiddenLabel, colon, value: token }).map((l) => ({ line: `${l.label}${l.colon}${l.value}`, tokens: [l.value], takes: true })),
  fc.record({ label: fc.constantFrom('Username', 'Login', 'E-mail'), colon, value: user }).map((l) => ({ line: `${l.label}${l.colon}${l.value}`, tokens: [], takes: false })),
  fc.record({ label: fc.constantFrom('URL', 'Website'), colon, value: site }).map((l) => ({ line: `${l.label}${l.colon}${l.value}`, tokens: [], takes: false })),
);

// A text block: a heading or a lone first line (a token) or none, a title, labelled
// lines, lines without a label under a hidden value (it goes on) or under a shown one
// (a hidden field of its own), and a note at the end or not; a paragraph of a token
// may stand after it when its last value was no note.
const textBlock = fc
  .record({
    kind: fc.option(fc.constantFrom('Websites', 'Applications', 'Credit cards', 'Wi-Fi'), { nil: null }),
    first: fc.option(token, { nil: null }),
    title: word,
    afterTitle: fc.array(token, { maxLength: 1 }),
    lines: fc.array(
      fc.record({ line: labelledLine, after: fc.array(token, { maxLength: 2 }), indent: fc.boolean(), otp: fc.option(otpauthLine, { nil: null }) }),
      { minLength: 1, maxLength: 5 },
    ),
    notes: fc.option(fc.array(sentence, { minLength: 1, maxLength: 3 }), { nil: null }),
    paragraph: fc.option(token, { nil: null }),
  })
  .map((b) => {
    const lines = b.kind === null ? [] : [b.kind, ''];
    const tokens = [];
    if (b.first !== null) {
      lines.push(b.first);
      tokens.push(b.first);
    }
    lines.push(`Title: ${b.title}`, ...b.afterTitle);
    tokens.push(...b.afterTitle);
    for (const { line, after, indent, otp } of b.lines) {
      lines.push(line.line);
      tokens.push(...line.tokens);
      for (const t of after) lines.push(indent ? `  ${t}` : t);
      tokens.push(...after);
      if (otp !== null) {
        lines.push(otp.line);
        tokens.push(...otp.tokens);
      }
    }
    if (b.notes !== null) lines.push(`Notes: ${b.notes[0]}`, ...b.notes.slice(1));
    const paragraph = b.notes === null && b.paragraph !== null ? b.paragraph : null;
    if (paragraph !== null) tokens.push(paragraph);
    return { text: lines.join('\n') + (paragraph === null ? '' : `\n\n${paragraph}`), tokens };
  });
const textBlocks = fc
  .record({ blocks: fc.array(textBlock, { minLength: 1, maxLength: 4 }), between: fc.constantFrom('\n\n', '\n\n---\n\n') })
  .map(({ blocks, between }) => file(blocks.map((b) => b.text).join(between), blocks.flatMap((b) => b.tokens)));

// KeePassX's text export: group lines, blocks indented, labels padded, a comment's
// later lines indented deeper, and a hidden value's later lines too.
const keePassXBlock = fc
  .record({
    title: word,
    user,
    password: token,
    extra: fc.array(fc.record({ label: hiddenLabel, value: token, after: fc.array(token, { maxLength: 2 }) }), { maxLength: 2 }),
    comment: fc.array(sentence, { maxLength: 3 }),
  })
  .map((b) => {
    const pad = (label) => `  ${`${label}:`.padEnd(10)}`;
    const lines = [`${pad('Title')}${b.title}`, `${pad('Username')}${b.user}`, `${pad('Url')}https://${b.title.toLowerCase()}.example/`, `${pad('Password')}${b.password}`];
    const tokens = [b.password];
    for (const x of b.extra) {
      lines.push(`${pad(x.label)}${x.value}`, ...x.after.map((t) => `${' '.repeat(12)}${t}`));
      tokens.push(x.value, ...x.after);
    }
    lines.push(`${pad('Comment')}${b.comment[0] ?? ''}`, ...b.comment.slice(1).map((c) => `${' '.repeat(12)}${c}`));
    return { text: lines.join('\n'), tokens };
  });
const keePassX = fc
  .array(fc.tuple(fc.constantFrom('Internet', 'eMail', 'Banking'), fc.array(keePassXBlock, { minLength: 1, maxLength: 3 })), { minLength: 1, maxLength: 3 })
  .map((groups) =>
    file(
      groups.map(([group, blocks]) => `*** Group: ${group} ***\n\n${blocks.map((b) => b.text).join('\n\n')}`).join('\n\n'),
      groups.flatMap(([, blocks]) => blocks.flatMap((b) => b.tokens)),
    ),
  );

// A password store's dump: a path line or none, the password on the first line, then
// `login:`, `url:` and labelled lines, an unlabelled token after the address.
const storeEntry = fc
  .record({
    path: fc.option(fc.tuple(fc.constantFrom('== ', ':', '[', ''), word, word), { nil: null }),
    password: token,
    login: user,
    url: site,
    extra: fc.array(fc.record({ label: hiddenLabel, colon, value: token }), { maxLength: 2 }),
    free: fc.option(token, { nil: null }),
  })
  .map((e) => {
    const lines = [];
    if (e.path !== null) {
      const [mark, a, b] = e.path;
      const path = `${a.toLowerCase()}/${b.toLowerCase()}`;
      lines.push(mark === '[' ? `[${path}]` : mark === ':' ? `${path}:` : `${mark}${path}`);
    }
    lines.push(e.password, `login: ${e.login}`, `url: ${e.url}`);
    if (e.free !== null) lines.push(e.free);
    for (const x of e.extra) lines.push(`${x.label}${x.colon}${x.value}`);
    return { text: lines.join('\n'), tokens: [e.password, ...(e.free === null ? [] : [e.free]), ...e.extra.map((x) => x.value)] };
  });
const passwordStore = fc.array(storeEntry, { minLength: 1, maxLength: 4 }).map((es) => file(es.map((e) => e.text).join('\n\n'), es.flatMap((e) => e.tokens)));

const csvCell = (s) => `"${s.replace(/"/g, '""')}"`;

// Lines of "Label: value" in a cell: one names a secret, so the cell is read line by
// line; the values of lines under labels not open are tokens, and a hidden value may
// go on over lines of its own (recovery codes).
const labelCell = fc
  .record({
    secret: fc.record({ label: secretLabel, colon, value: token }),
    more: fc.array(fc.record({ label: hiddenLabel, colon, value: token, after: fc.array(token, { maxLength: 2 }) }), { maxLength: 3 }),
    open: fc.option(fc.record({ label: fc.constantFrom('Username', 'E-mail', 'Website'), value: user, after: fc.array(token, { maxLength: 1 }) }), { nil: null }),
  })
  .map((c) => {
    const lines = [`${c.secret.label}${c.secret.colon}${c.secret.value}`];
    const tokens = [c.secret.value];
    for (const m of c.more) {
      lines.push(`${m.label}${m.colon}${m.value}`, ...m.after);
      tokens.push(m.value, ...m.after);
    }
    if (c.open !== null) {
      lines.push(`${c.open.label}: ${c.open.value}`, ...c.open.after);
      tokens.push(...c.open.after);
    }
    return { text: lines.join('\n'), tokens, secret: c.secret.value };
  });

// A CSV file with the usual columns and made-up ones holding tokens, and a column of
// "Label: value" lines: Bitwarden's `fields`, or the notes.
const csvFile = (linesColumn) =>
  fc
    .record({
      columns: fc.uniqueArray(hiddenLabel, { minLength: 1, maxLength: 3 }),
      separator: fc.constantFrom(',', ';', '\t', '|'),
      rows: fc.array(fc.record({ name: word, user, url: site, password: token, cells: fc.array(token, { minLength: 3, maxLength: 3 }), lines: labelCell }), { minLength: 1, maxLength: 4 }),
    })
    .map((f) => {
    const extra = f.columns.map(csvCell);
    const header = ['name', 'login_username', 'login_password', 'login_uri', linesColumn, ...extra].join(f.separator);
    const tokens = [];
    const open = [];
    const rows = f.rows.map((r) => {
      // a note's lines that name no secret stay in it, as written
      if (linesColumn === 'notes') {
        tokens.push(r.password, r.lines.secret, ...r.cells.slice(0, f.columns.length));
        open.push(...r.lines.tokens.filter((t) => t !== r.lines.secret));
      } else tokens.push(r.password, ...r.lines.tokens, ...r.cells.slice(0, f.columns.length));
      return [r.name, r.user, csvCell(r.password), r.url, csvCell(r.lines.text), ...r.cells.slice(0, f.columns.length).map(csvCell)].join(f.separator);
    });
    return file([header, ...rows].join('\n'), tokens, open);
  });

// A label/value sheet: each row an entry's title, then labels each followed by its
// value, no header.
const labelValueRow = fc
  .record({
    title: word,
    user,
    password: token,
    extra: fc.array(fc.record({ label: hiddenLabel, value: token }), { minLength: 1, maxLength: 3 }),
  })
  .map((r) => ({
    text: [r.title, 'Username', r.user, 'Password', csvCell(r.password), ...r.extra.flatMap((x) => [csvCell(x.label), csvCell(x.value)])].join(','),
    tokens: [r.password, ...r.extra.map((x) => x.value)],
  }));
const labelValueSheet = fc.array(labelValueRow, { minLength: 2, maxLength: 4 }).map((rs) => file(rs.map((r) => r.text).join('\n'), rs.flatMap((r) => r.tokens)));

// LastPass secure notes of a kind, with lines of labels the kind does not list and
// lines of no label.
const NOTE_KINDS = {
  'Credit Card': ['Name on Card:Helen Marsh', 'Type:Visa', 'Number:#', 'Security Code:#', 'Start Date:,', 'Expiration Date:March,2028'],
  'Bank Account': ['Bank Name:Harbour', 'Account Type:Checking', 'Account Number:#', 'Pin:#', 'Branch Address:Quay Street'],
  Server: ['Hostname:db1.internal', 'Username:postgres', 'Password:#'],
  'Wi-Fi Password': ['SSID:Marsh-5G', 'Password:#', 'Connection Type:WPA2'],
};
const lastPassNote = fc
  .record({
    kind: fc.constantFrom(...Object.keys(NOTE_KINDS)),
    values: fc.array(token, { minLength: 3, maxLength: 3 }),
    extra: fc.array(fc.record({ label: fc.option(hiddenLabel, { nil: null }), colon, value: token, at: fc.nat(6) }), { minLength: 1, maxLength: 3 }),
    notes: fc.option(sentence, { nil: null }),
    name: word,
  })
  .map((n) => {
    const tokens = [];
    let next = 0;
    const lines = [`NoteType:${n.kind}`, 'Language:en-US'];
    const kindLines = NOTE_KINDS[n.kind];
    for (let i = 0; i <= kindLines.length; i += 1) {
      for (const x of n.extra.filter((e) => Math.min(e.at, kindLines.length) === i)) {
        lines.push(x.label === null ? x.value : `${x.label}${x.colon}${x.value}`);
        tokens.push(x.value);
      }
      const line = kindLines[i];
      if (line === undefined) continue;
      if (line.endsWith('#')) {
        const t = n.values[next];
        next += 1;
        tokens.push(t);
        lines.push(line.replace('#', t));
      } else lines.push(line);
    }
    lines.push(`Notes:${n.notes ?? ''}`);
    return { text: `http://sn,,,,${csvCell(lines.join('\n'))},${n.name},Wallet,0`, tokens };
  });
const lastPass = fc
  .array(lastPassNote, { minLength: 1, maxLength: 3 })
  .map((ns) => file(['url,username,password,totp,extra,name,grouping,fav', ...ns.map((n) => n.text)].join('\n'), ns.flatMap((n) => n.tokens)));

// JSON entries with the usual keys, keys of no open name holding tokens, lists of
// tokens (recovery codes) and objects nested under unknown keys.
const jsonKey = fc.constantFrom('zorblat', 'garage_door', 'kennung', 'vaultRef', 'safeCombo', 'pin', 'recovery', 'wristBand');
const jsonEntry = fc
  .record({
    title: word,
    username: user,
    url: site,
    password: token,
    unknown: fc.dictionary(jsonKey, token, { maxKeys: 3 }),
    codes: fc.option(fc.tuple(jsonKey, fc.array(token, { minLength: 1, maxLength: 3 })), { nil: null }),
    nested: fc.option(fc.tuple(jsonKey, jsonKey, token), { nil: null }),
    number: fc.option(fc.tuple(jsonKey, fc.bigInt({ min: 10n ** 11n, max: 10n ** 12n - 1n })), { nil: null }),
    fields: fc.array(fc.record({ name: hiddenLabel, value: token }), { maxLength: 2 }),
  })
  .map((e) => {
    const o = { title: e.title, username: e.username, url: e.url, password: e.password, ...e.unknown };
    const tokens = [e.password, ...Object.values(e.unknown)];
    if (e.codes !== null && !(e.codes[0] in o)) {
      o[e.codes[0]] = e.codes[1];
      tokens.push(...e.codes[1]);
    }
    if (e.nested !== null && !(e.nested[0] in o)) {
      o[e.nested[0]] = { [e.nested[1]]: e.nested[2], note: 'kept here' };
      tokens.push(e.nested[2]);
    }
    if (e.number !== null && !(e.number[0] in o)) {
      // a number of twelve digits, written as a JSON number (its quotes are taken
      // off when the text is made)
      o[e.number[0]] = `#${e.number[1]}#`;
      tokens.push(String(e.number[1]));
    }
    if (e.fields.length > 0) {
      o.fields = e.fields;
      tokens.push(...e.fields.map((f) => f.value));
    }
    return { o, tokens };
  });
// The entries as a list, a list under a key, objects keyed by their titles, objects
// one after another as `jq '.[]'` prints them, or lists of entries in a list of
// groups.
function jsonText(list, wrap) {
  if (wrap === 'entries') return JSON.stringify({ version: 1, entries: list }, null, 2);
  if (wrap === 'jq') return list.map((o) => JSON.stringify(o, null, 2)).join('\n');
  if (wrap === 'tree') return JSON.stringify({ groups: [{ name: 'Work', entries: list.slice(0, 1) }, { name: 'Home', entries: list.slice(1) }] }, null, 2);
  if (wrap === 'keyed') return JSON.stringify(Object.fromEntries(list.map(({ title, ...o }, i) => [`${title} ${i}`, o])), null, 2);
  return JSON.stringify(list, null, 2);
}
const jsonFile = fc
  .record({ entries: fc.array(jsonEntry, { minLength: 1, maxLength: 4 }), wrap: fc.constantFrom('list', 'entries', 'jq', 'keyed', 'tree') })
  .map(({ entries, wrap }) => file(jsonText(entries.map((e) => e.o), wrap).replace(/"#(\d+)#"/g, '$1'), entries.flatMap((e) => e.tokens)));

const RUNS = 100;

const holdsTheRule = (files) =>
  fc.assert(
    fc.property(files, (f) => {
      expect(breaches(f)).toEqual({ shown: [], lost: [] });
    }),
    { numRuns: RUNS },
  );

describe('no token the file gives no open name is shown or lost', () => {
  it.each([
    ['text blocks with headings, lone first lines, paragraphs and continuation lines', withLineEnds(textBlocks)],
    ["a password store's dump", withLineEnds(passwordStore)],
    ["KeePassX's text export", withLineEnds(keePassX)],
    ['a label/value sheet', labelValueSheet],
    ['CSV (any separator) with made-up columns and fields cells of label lines over several lines', csvFile('fields')],
    ['LastPass notes with labels their kind does not list', lastPass],
    ['JSON with unknown keys and nested lists, as a list, under a key, keyed by title, one object after another or in groups', jsonFile],
  ])('%s', (_, files) => holdsTheRule(files));

  it('CSV whose notes hold label lines, one of them naming a secret, the others kept', () => holdsTheRule(csvFile('notes')));
});
