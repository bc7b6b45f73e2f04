// Files of every reader drawn at random for the import's rule, shared by the rule's
// property test and the check that compares the importers with a landed commit
// (bench/import_diff.mjs). Each file is { text, tokens, notes?, kept?, slots? }:
// `tokens` are values the file gives no open name (a name known to hold no secret),
// which must land out of sight and never where a person sees them; `notes` are lines
// that must stay in some entry's notes as written; `kept` are values that must stand
// whole in some place, shown or not; `slots` maps a one-time-password seed to whether
// the vault computes its codes (in the TOTP slot) or not (kept whole out of sight, and
// never in the slot). The tokens are distinctive random strings, so finding one is a
// plain search; everything else in the files is drawn from small lists of open words.

import fc from 'fast-check';
import { isOpenName, namesSecret } from '../transfer/importers/index.js';

// A token mixes letters with digits, so no reader takes a line of one for a title.
const bareWord = fc.stringMatching(/^[A-Za-z0-9]{10}$/).map((s) => `Sx${s}9`);
// What people's passwords hold beside letters and digits: colons, blanks, words (a
// passphrase), quotes, signs and letters of other languages.
const ODD = [':', ': ', ':/', '://', ' ', ' horse battery', '"', "'", '€', '£', '§', 'ß', 'ő', '#!', '&', '=', 'é', '«»', '±×'];
const oddToken = fc
  .tuple(bareWord, fc.constantFrom(...ODD), fc.stringMatching(/^[a-z0-9]{0,4}$/))
  .map(([t, odd, tail]) => `${t}${odd}${tail}`.trimEnd());
// A token that stands after a label or in a cell of its own, and one that stands on a
// line of its own, where a colon or an equals sign would make it a label.
const token = fc.oneof(bareWord, oddToken);
const bare = fc.oneof(bareWord, oddToken.filter((t) => !/[:=]/.test(t)));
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

// Every token the file holds, and the file's text.
const file = (text, tokens) => ({ text, tokens });
// The same file with Windows line ends, or as it is.
const withLineEnds = (files) => fc.tuple(files, fc.boolean()).map(([f, crlf]) => (crlf ? { ...f, text: f.text.replace(/\n/g, '\r\n') } : f));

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
    first: fc.option(bare, { nil: null }),
    title: word,
    afterTitle: fc.array(bare, { maxLength: 1 }),
    lines: fc.array(
      fc.record({ line: labelledLine, after: fc.array(bare, { maxLength: 2 }), indent: fc.boolean(), otp: fc.option(otpauthLine, { nil: null }) }),
      { minLength: 1, maxLength: 5 },
    ),
    notes: fc.option(fc.array(sentence, { minLength: 1, maxLength: 3 }), { nil: null }),
    paragraph: fc.option(bare, { nil: null }),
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
    extra: fc.array(fc.record({ label: hiddenLabel, value: token, after: fc.array(bare, { maxLength: 2 }) }), { maxLength: 2 }),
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

// A password store's dump: a path line on every entry or on none; the password on
// the first line (under a path whatever it holds, colons and blanks too), then
// `login:`, `url:` and labelled lines, an unlabelled token after the address. An entry
// at the top of the store has a path of one name (`forge.example`), after the first
// entry's path of folders.
const storeEntry = (path) =>
  fc
    .record({
      path: path ?? fc.constant(null),
      password: path === null ? bare : token,
      login: user,
      url: site,
      extra: fc.array(fc.record({ label: hiddenLabel, colon, value: token }), { maxLength: 2 }),
      free: fc.option(bare, { nil: null }),
    })
    .chain((e) => (e.path?.[0] === 'top' ? bare.map((password) => ({ ...e, password })) : fc.constant(e)))
    .map((e) => {
      const lines = [];
      if (e.path !== null) {
        const [mark, a, b] = e.path;
        const path = `${a.toLowerCase()}/${b.toLowerCase()}`;
        if (mark === 'top') lines.push(`${a.toLowerCase()}.example`);
        else lines.push(mark === '[' ? `[${path}]` : mark === ':' ? `${path}:` : `${mark}${path}`);
      }
      lines.push(e.password, `login: ${e.login}`, `url: ${e.url}`);
      if (e.free !== null) lines.push(e.free);
      for (const x of e.extra) lines.push(`${x.label}${x.colon}${x.value}`);
      return { text: lines.join('\n'), tokens: [e.password, ...(e.free === null ? [] : [e.free]), ...e.extra.map((x) => x.value)] };
    });
const storePath = (marks) => fc.tuple(fc.constantFrom(...marks), word, word);
const passwordStore = fc
  .oneof(
    fc.array(storeEntry(null), { minLength: 1, maxLength: 4 }),
    fc
      .tuple(storeEntry(storePath(['== ', ':', '[', ''])), fc.array(storeEntry(storePath(['== ', ':', '[', '', 'top'])), { maxLength: 3 }))
      .map(([first, rest]) => [first, ...rest]),
  )
  .map((es) => file(es.map((e) => e.text).join('\n\n'), es.flatMap((e) => e.tokens)));

const csvCell = (s) => `"${s.replace(/"/g, '""')}"`;

// Lines of "Label: value" in a cell: one names a secret, so the cell is read line by
// line; the values of lines under labels not open are tokens, and a hidden value may
// go on over lines of its own (recovery codes).
const labelCell = fc
  .record({
    secret: fc.record({ label: secretLabel, colon, value: token }),
    more: fc.array(fc.record({ label: hiddenLabel, colon, value: token, after: fc.array(bare, { maxLength: 2 }) }), { maxLength: 3 }),
    open: fc.option(fc.record({ label: fc.constantFrom('Username', 'E-mail', 'Website'), value: user, after: fc.array(bare, { maxLength: 1 }) }), { nil: null }),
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
    return { text: lines.join('\n'), tokens };
  });

// A CSV file with the usual columns and made-up ones holding tokens, and a column of
// lines: Bitwarden's `fields` of "Label: value" lines, or notes as people write them
// (see `noteOf`), whose lines that give nothing away stay in the notes.
const csvRow = (linesColumn) =>
  fc
    .record({ name: word, user, url: site, password: token, cells: fc.array(token, { minLength: 3, maxLength: 3 }) })
    .chain((r) => (linesColumn === 'notes' ? noteOf(r.password) : labelCell).map((lines) => ({ ...r, lines })));
const csvFile = (linesColumn) =>
  fc
    .record({
      columns: fc.uniqueArray(hiddenLabel, { minLength: 1, maxLength: 3 }),
      separator: fc.constantFrom(',', ';', '\t', '|'),
      rows: fc.array(csvRow(linesColumn), { minLength: 1, maxLength: 4 }),
    })
    .map((f) => {
      const extra = f.columns.map(csvCell);
      const header = ['name', 'login_username', 'login_password', 'login_uri', linesColumn, ...extra].join(f.separator);
      const tokens = [];
      const rows = f.rows.map((r) => {
        tokens.push(r.password, ...r.lines.tokens, ...r.cells.slice(0, f.columns.length));
        return [r.name, r.user, csvCell(r.password), r.url, csvCell(r.lines.text), ...r.cells.slice(0, f.columns.length).map(csvCell)].join(f.separator);
      });
      return {
        ...file([header, ...rows].join('\n'), tokens),
        notes: f.rows.flatMap((r) => r.lines.notes ?? []),
        kept: f.rows.flatMap((r) => r.lines.kept ?? []),
      };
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
    extra: fc.array(fc.record({ label: fc.option(hiddenLabel, { nil: null }), colon, value: bare, at: fc.nat(6) }), { minLength: 1, maxLength: 3 }),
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

const json = (value) => JSON.stringify(value, null, 2);

// Notes as people write them: sentences that hold no secret (they stay as written),
// and lines that give a secret away: a label naming one, with a colon, a full-width
// colon or an equals sign; two pairs on one line; a line that repeats the entry's own
// password.
const NOTE_SECRET_LABELS = ['Password', 'PIN', 'Passwort', '密码', '暗証番号', 'Security answer', 'Recovery code'];
const noteSeparator = fc.constantFrom(': ', ':', '：', '=', ' = ');
const noteSentence = fc.constantFrom('Call at 10:30 tomorrow', 'joint account with Tom', 'Router in the hall cupboard', 'Renewal: every March', 'ask the front desk');
const noteLine = (password) =>
  fc.oneof(
    noteSentence.map((s) => ({ line: s, tokens: [], notes: [s] })),
    fc.record({ label: fc.constantFrom(...NOTE_SECRET_LABELS), separator: noteSeparator, value: token }).map((l) => ({
      line: `${l.label}${l.separator}${l.value}`,
      tokens: [l.value],
      notes: [],
      carries: true,
    })),
    token.map((value) => ({ line: `Guest: guest Password: ${value}`, tokens: [value], notes: [], carries: true })),
    fc.constant({ line: `same as the bank: ${password}`, tokens: [], notes: [] }),
  );
// A sentence right under a line named as a secret's goes with it (it may go on with
// the secret): it stays whole, hidden or not, but need not stay in the notes.
const noteOf = (password) =>
  fc.array(noteLine(password), { minLength: 1, maxLength: 4 }).map((lines) => {
    const notes = [];
    const carried = [];
    let carrying = false;
    for (const l of lines) {
      if (l.notes.length === 0) carrying = l.carries === true;
      else (carrying ? carried : notes).push(...l.notes);
    }
    return { text: lines.map((l) => l.line).join('\n'), tokens: lines.flatMap((l) => l.tokens), notes, kept: carried };
  });
// An entry with a note: its title, user name, address, password and note.
const notedEntry = fc
  .record({ title: word, user, url: site, password: bareWord })
  .chain((e) => noteOf(e.password).map((note) => ({ ...e, note })));

// The same entries as each reader's file holds them.
const NOTE_READERS = {
  'generic JSON': (es) => json(es.map((e) => ({ title: e.title, username: e.user, url: e.url, password: e.password, notes: e.note.text }))),
  'Bitwarden JSON': (es) =>
    json({
      encrypted: false,
      folders: [],
      items: es.map((e, i) => ({ id: `i-${i}`, type: 1, name: e.title, notes: e.note.text, favorite: false, login: { username: e.user, password: e.password, uris: [{ uri: e.url }] } })),
    }),
  '1PIF': (es) =>
    es
      .map((e, i) =>
        JSON.stringify({
          uuid: `U${i}`,
          title: e.title,
          location: e.url,
          typeName: 'webforms.WebForm',
          secureContents: {
            fields: [
              { value: e.user, name: 'username', type: 'T', designation: 'username' },
              { value: e.password, name: 'password', type: 'P', designation: 'password' },
            ],
            notesPlain: e.note.text,
          },
        }),
      )
      .map((line) => `${line}\n***5642bee8-a5ff-11dc-8314-0800200c9a66***`)
      .join('\n'),
  'Keeper JSON': (es) => json({ records: es.map((e) => ({ title: e.title, login: e.user, password: e.password, login_url: e.url, notes: e.note.text })) }),
  'Enpass JSON': (es) =>
    json({
      folders: [],
      items: es.map((e) => ({
        title: e.title,
        category: 'login',
        note: e.note.text,
        fields: [
          { label: 'Username', type: 'username', value: e.user, sensitive: 0 },
          { label: 'Password', type: 'password', value: e.password, sensitive: 1 },
          { label: 'Website', type: 'url', value: e.url, sensitive: 0 },
        ],
      })),
    }),
  'Proton Pass JSON': (es) =>
    json({
      version: '1.21.2',
      encrypted: false,
      vaults: {
        'v-1': {
          name: 'Personal',
          items: es.map((e, i) => ({
            itemId: `it-${i}`,
            data: { metadata: { name: e.title, note: e.note.text }, extraFields: [], type: 'login', content: { itemUsername: e.user, password: e.password, urls: [e.url] } },
          })),
        },
      },
    }),
  'LastPass CSV': (es) =>
    ['url,username,password,totp,extra,name,grouping,fav', ...es.map((e) => [e.url, e.user, csvCell(e.password), '', csvCell(e.note.text), e.title, 'Home', '0'].join(','))].join('\n'),
};
const notesOf = (reader) =>
  fc.array(notedEntry, { minLength: 1, maxLength: 3 }).map((es) => ({
    text: NOTE_READERS[reader](es),
    tokens: es.flatMap((e) => [e.password, ...e.note.tokens]),
    notes: es.flatMap((e) => e.note.notes),
    kept: es.flatMap((e) => e.note.kept),
  }));

// A sheet whose two-factor column says in words how the codes come: the words stay
// as written (no seed is made of them), the passwords are tokens.
const TWO_FACTOR_PROSE = ['Google Authenticator', 'text message to mobile', 'authenticator app on phone', 'Authy', 'hardware key in the drawer'];
const twoFactorSheet = fc
  .record({
    column: fc.constantFrom('2FA', 'MFA', 'Two-factor', 'totp'),
    rows: fc.array(fc.record({ name: word, user, password: token, prose: fc.constantFrom(...TWO_FACTOR_PROSE) }), { minLength: 1, maxLength: 4 }),
  })
  .map((f) => ({
    text: [`name,username,password,${f.column}`, ...f.rows.map((r) => [r.name, r.user, csvCell(r.password), r.prose].join(','))].join('\n'),
    tokens: f.rows.map((r) => r.password),
    kept: f.rows.map((r) => r.prose),
  }));

// Authenticator entries whose settings stand in keys or columns of their own: the
// vault computes a seed's codes only for SHA-1, 6 digits and 30 seconds.
const otpSettings = fc.record({
  digits: fc.constantFrom(6, 6, 8),
  period: fc.constantFrom(30, 30, 60),
  algorithm: fc.constantFrom('SHA1', 'SHA1', 'SHA256', 'SHA512'),
});
const usual = (s) => s.digits === 6 && s.period === 30 && s.algorithm === 'SHA1';
const otpEntry = fc.record({ issuer: word, account: user, seed, settings: otpSettings });
const seedSlots = (es) => Object.fromEntries(es.map((e) => [e.seed, usual(e.settings)]));
const otpSettingsFile = fc
  .record({
    entries: fc.uniqueArray(otpEntry, { minLength: 1, maxLength: 4, selector: (e) => e.seed }),
    layout: fc.constantFrom('json', 'json prefixed', 'csv'),
  })
  .map(({ entries, layout }) => {
    let text;
    if (layout === 'csv') {
      text = ['name,username,totp secret,digits,period,algorithm', ...entries.map((e) => [e.issuer, e.account, e.seed, e.settings.digits, e.settings.period, e.settings.algorithm].join(','))].join('\n');
    } else if (layout === 'json') {
      text = json(entries.map((e) => ({ issuer: e.issuer, account: e.account, secret: e.seed, ...e.settings })));
    } else {
      text = json(
        entries.map((e) => ({
          title: e.issuer,
          username: e.account,
          totp: e.seed,
          totp_digits: e.settings.digits,
          totp_period: e.settings.period,
          totp_algorithm: e.settings.algorithm,
        })),
      );
    }
    return { text, tokens: entries.map((e) => e.seed), slots: seedSlots(entries) };
  });

// The files of every reader, each drawn with its label.
export const RULE_FILES = [
  ['text blocks with headings, lone first lines, paragraphs and continuation lines', withLineEnds(textBlocks)],
  ["a password store's dump, its passwords as written under their paths", withLineEnds(passwordStore)],
  ["KeePassX's text export", withLineEnds(keePassX)],
  ['a label/value sheet', labelValueSheet],
  ['CSV (any separator) with made-up columns and fields cells of label lines over several lines', csvFile('fields')],
  ['CSV (any separator) with made-up columns and notes of secret lines among others', csvFile('notes')],
  ['LastPass notes with labels their kind does not list', lastPass],
  ['JSON with unknown keys and nested lists, as a list, under a key, keyed by title, one object after another or in groups', jsonFile],
  ...Object.keys(NOTE_READERS).map((reader) => [`notes of ${reader} with secret lines among others`, notesOf(reader)]),
  ['a sheet whose two-factor column holds words', twoFactorSheet],
  ['authenticator entries with settings in keys or columns of their own', otpSettingsFile],
];
