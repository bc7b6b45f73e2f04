import { FIELDS_COLUMN, foldName, mapColumns, namedColumns, readsAsValue } from './columns.js';
import {
  DraftList,
  NO_ROWS_WARNING,
  emptyResult,
  folderPath,
  namedField,
  namesSecret,
  newDraft,
  setColumnValue,
} from './common.js';
import { importLabelValue, isLabelValueFile, isLabelValueHeader } from './labelValue.js';

const QUOTE = 34;
const BACKSLASH = 92;
const CR = 13;
const LF = 10;

// Separated rows. Quotes may open anywhere in a cell; inside them "" is one quote
// (with `backslash`, \" is one quote and \\ one backslash instead, as KeePass 1.x
// writes them) and line ends are kept; outside them CR is dropped and LF ends the
// row. Rows whose cells are all blank are dropped. `maxRows` stops reading after
// that many rows. Runs in one pass over the text, copying slices rather than
// characters, so a large file costs little more than its size.
export function readCsv(text, options = {}) {
  return scanCsv(text, options).rows;
}

// `readCsv`'s rows, and whether a closing quote had more of its cell after it (as
// `"a"b`), which no writer of "" quotes does.
function scanCsv(text, { separator = ',', backslash = false, maxRows = Infinity } = {}) {
  const SEPARATOR = separator.charCodeAt(0);
  const rows = [];
  let textAfterQuote = false;
  let row = [];
  let cell = '';
  let inQuotes = false;
  let rowHasContent = false;
  const n = text.length;
  let i = 0;
  // The next backslash at or after `i`, looked up again only once `i` has passed it,
  // so a file of few backslashes is not searched to its end for every quoted cell.
  let backslashAt = -1;
  const nextQuoteOrBackslash = () => {
    const q = text.indexOf('"', i);
    if (backslashAt !== n && backslashAt < i) {
      const b = text.indexOf('\\', i);
      backslashAt = b < 0 ? n : b;
    }
    return backslashAt < n && (q < 0 || backslashAt < q) ? backslashAt : q;
  };
  while (i < n && rows.length < maxRows) {
    if (inQuotes) {
      const q = backslash ? nextQuoteOrBackslash() : text.indexOf('"', i);
      if (q < 0) {
        cell += text.slice(i);
        break;
      }
      if (text.charCodeAt(q) === BACKSLASH) {
        // An escaped quote or backslash is that character; any other backslash stays.
        const next = text.charCodeAt(q + 1);
        const escapes = next === QUOTE || next === BACKSLASH;
        cell += text.slice(i, q) + (escapes ? text[q + 1] : '\\');
        i = escapes ? q + 2 : q + 1;
      } else if (!backslash && text.charCodeAt(q + 1) === QUOTE) {
        cell += text.slice(i, q + 1);
        i = q + 2;
      } else {
        cell += text.slice(i, q);
        inQuotes = false;
        i = q + 1;
        const next = text.charCodeAt(i);
        if (i < n && next !== SEPARATOR && next !== CR && next !== LF) textAfterQuote = true;
      }
      continue;
    }
    let j = i;
    let c = 0;
    while (j < n) {
      c = text.charCodeAt(j);
      if (c === QUOTE || c === SEPARATOR || c === CR || c === LF) break;
      j += 1;
    }
    if (j > i) {
      cell += text.slice(i, j);
      rowHasContent = true;
    }
    if (j >= n) break;
    if (c === QUOTE) {
      inQuotes = true;
      rowHasContent = true;
    } else if (c === SEPARATOR) {
      row.push(cell);
      cell = '';
      rowHasContent = true;
    } else if (c === LF) {
      row.push(cell);
      rows.push(row);
      row = [];
      cell = '';
      rowHasContent = false;
    }
    i = j + 1;
  }
  if (rows.length < maxRows && (rowHasContent || cell !== '' || row.length > 0)) {
    row.push(cell);
    rows.push(row);
  }
  return { rows: rows.filter((r) => r.some((cellText) => cellText.trim() !== '')), textAfterQuote };
}

const SEPARATORS = [',', ';', '\t'];
const SAMPLE_ROWS = 5;

// The separator of a file: of comma, semicolon and tab, the one that splits its first
// rows into the same number of cells, more than one. A line of one cell (a title above
// the header, a ">>>" under it) is passed over, as long as most lines split. Of two
// separators that do, the one that splits more lines, then the one that gives more
// cells, then comma before semicolon before tab. Comma when none does.
export function detectSeparator(text) {
  let best = ',';
  let bestRank = [0, 0];
  for (const separator of SEPARATORS) {
    const sample = readCsv(text, { separator, maxRows: SAMPLE_ROWS });
    const split = sample.filter((r) => r.length > 1);
    if (split.length * 2 <= sample.length) continue;
    const width = split[0].length;
    if (!split.every((r) => r.length === width)) continue;
    const rank = [split.length, width];
    if (rank[0] > bestRank[0] || (rank[0] === bestRank[0] && rank[1] > bestRank[1])) {
      best = separator;
      bestRank = rank;
    }
  }
  return best;
}

const sameWidth = (rows) => rows.every((r) => r.length === rows[0].length);

// The rows of a CSV file as its writer meant them. KeePass 1.x (and KeePass 2's
// export in its layout) writes a quote inside a cell as \". Read with "" for a quote,
// such a cell ends at that quote with more of it after (`"10\" wide"`), and one with
// an odd number of them runs on through the lines after it, so rows come out of
// different widths or are swallowed. A file whose rows all have the first row's width
// when \" is read as a quote, and that read with "" has a cell going on after its
// closing quote, rows of different widths or fewer rows, is read the first way; any
// other with "" for a quote.
export function readCsvRows(text) {
  const separator = detectSeparator(text);
  const plain = scanCsv(text, { separator });
  if (!text.includes('\\"')) return plain.rows;
  const escaped = readCsv(text, { separator, backslash: true });
  const plainIsOff = plain.textAfterQuote || !sameWidth(plain.rows) || plain.rows.length < escaped.length;
  return sameWidth(escaped) && plainIsOff ? escaped : plain.rows;
}

const CSV_SOURCES = [
  [(h) => h.has('login_password') || (h.has('login_username') && h.has('login_uri')), 'Bitwarden (CSV)'],
  [(h) => h.has('otpsecret') || h.has('username2'), 'Dashlane (CSV)'],
  [(h) => h.has('grouping') && h.has('extra'), 'LastPass (CSV)'],
  [(h) => h.has('httprealm') || h.has('formactionorigin'), 'Firefox (CSV)'],
  [(h) => h.has('cardnumber') && h.has('folder'), 'NordPass (CSV)'],
  [
    (h) =>
      h.has('title') && h.has('username') && h.has('password') && h.has('url') && (h.has('group') || h.has('totp')),
    'KeePass (CSV)',
  ],
  [(h) => h.has('account') && h.has('login name') && h.has('web site'), 'KeePass (CSV)'],
  [
    (h) => h.has('title') && h.has('url') && h.has('username') && h.has('password') && h.has('otpauth'),
    'Apple Passwords / Safari (CSV)',
  ],
  [(h) => h.has('name') && h.has('url') && h.has('username') && h.has('password'), 'Chrome / Edge / Brave (CSV)'],
];

// The badge naming the exporter, by the header's names only.
export function detectCsvSource(header) {
  const names = new Set(header.map(foldName));
  const hit = CSV_SOURCES.find(([test]) => test(names));
  return hit ? hit[1] : 'CSV';
}

// A line's label: up to its first colon, unless that colon starts "://".
const LABEL_LINE = /^([^:\n]{1,40}):(?!\/\/)/gm;

// Whether a cell holds "label: value" lines one of whose labels reads as a secret
// ("pin:4629", "User Name:ada\nPassword:…"): such a cell is read as the fields column's
// lines are, each its own field, so the secret ones are hidden.
function labelsSecrets(cell) {
  if (!cell.includes(':')) return false;
  for (const [, label] of cell.matchAll(LABEL_LINE)) {
    if (namesSecret(label)) return true;
  }
  return false;
}

// What a cell that holds a JSON object or list holds (some managers write their
// extra fields so, passwords and PINs among them): 'values', or 'nothing' when it
// holds no text, number or true; null for any other cell. Its values cannot be told
// apart here, so a cell of values is kept whole and hidden, and one of nothing
// ("[]", {"extraFields":[]}) is not kept.
function jsonCell(cell) {
  if (cell[0] !== '{' && cell[0] !== '[') return null;
  let doc;
  try {
    doc = JSON.parse(cell);
  } catch {
    return null;
  }
  const stack = [doc];
  while (stack.length > 0) {
    const value = stack.pop();
    if (typeof value === 'object' && value !== null) {
      for (const child of Object.values(value)) stack.push(child);
    } else if (value !== null && value !== false && String(value).trim() !== '') {
      return 'values';
    }
  }
  return 'nothing';
}

// "label: value" lines of a fields column.
function addFieldLines(draft, cell) {
  for (const line of cell.split(/\r?\n/)) {
    const colon = line.indexOf(':');
    const label = (colon < 0 ? line : line.slice(0, colon)).trim();
    const value = colon < 0 ? '' : line.slice(colon + 1).trim();
    if (label === '' && value === '') continue;
    draft.fields.push(namedField(label, value));
  }
}

// Whether a first row is a header, given the row under it (none for a file of one
// row). It is one only when it reads as a row of column names: it names at least two
// known columns, none of its cells reads as a value, and it names more columns than
// the row under it. Any doubt makes it the first record: a real header taken for a
// record costs one extra item of hidden cells, a record taken for a header would lose
// that record and label every other record's cells with its values, passwords shown.
export function isHeaderRow(row, next = []) {
  const named = namedColumns(row).size;
  return named >= 2 && !row.some(readsAsValue) && named > namedColumns(next).size;
}

// The target of each header column. KeePass 2 writes the entry's title under
// "Account" and its user name under "Login Name": when both name those columns,
// they read so. "Account" alone stays a user name.
function headerTargets(header) {
  const targets = mapColumns(header);
  const names = header.map(foldName);
  const account = names.indexOf('account');
  const loginName = names.indexOf('login name');
  if (account >= 0 && loginName >= 0 && targets[account] === 'username' && targets[loginName] === 'name') {
    targets[account] = 'name';
    targets[loginName] = 'username';
  }
  return targets;
}

// Buttercup's layout: bookkeeping columns whose names start with "!", among them the
// row's kind, the id of its group and, on a group's own row, the group's name and its
// parent's id.
function buttercupColumns(header) {
  const names = header.map(foldName);
  const column = (name) => names.indexOf(name);
  const type = column('!type');
  const groupId = column('!group_id');
  if (type < 0 || groupId < 0) return null;
  return { type, groupId, groupName: column('!group_name'), groupParent: column('!group_parent') };
}

const cellAt = (row, col) => (col >= 0 && col < row.length ? row[col].trim() : '');
const isGroupRow = (row, columns) => cellAt(row, columns.type).toLowerCase() === 'group';

// Buttercup's group rows: id → { name, parent }.
function buttercupGroups(rows, columns) {
  const groups = new Map();
  for (let r = 1; r < rows.length; r += 1) {
    const row = rows[r];
    if (!isGroupRow(row, columns)) continue;
    groups.set(cellAt(row, columns.groupId), {
      name: cellAt(row, columns.groupName),
      parent: cellAt(row, columns.groupParent),
    });
  }
  return groups;
}

// How a header's columns are read: each column's target (Buttercup's bookkeeping
// columns ignored) and Buttercup's columns when the header has them.
function readHeader(header) {
  const targets = headerTargets(header);
  const buttercup = buttercupColumns(header);
  if (buttercup !== null) {
    header.forEach((name, col) => {
      if (name.trim().startsWith('!')) targets[col] = 'ignore';
    });
  }
  return { targets, buttercup };
}

// An address: anything with a scheme, a network share (\\host\share), or a host
// name, IP address or "localhost", with a port and a path or not.
const ADDRESS =
  /:\/\/|^\\\\[^\\\s]|^(localhost|[\p{L}\p{N}-]+(\.[\p{L}\p{N}-]+)*\.\p{L}{2,}|\d{1,3}(\.\d{1,3}){3}|\[[0-9a-f:.%\w]+\])(:\d+)?([/?#]|$)/iu;
// A TOTP value: a URI (otpauth://, steam://) or a base32 key of 16 characters or
// more, in groups or not.
const TOTP_VALUE = /:\/\/|^[a-z2-7]{16,}=*$/i;

// What the cells under a real header's address and TOTP columns hold.
const COLUMN_VALUES = {
  url: (cell) => ADDRESS.test(cell),
  totp: (cell) => TOTP_VALUE.test(cell.replace(/[\s-]+/g, '')),
};

// Whether the rows under a header hold what it says its address and TOTP columns
// hold: most of the non-blank cells of each such column read as addresses, or as
// TOTP URIs or keys. A column with nothing under it proves nothing. A first record
// whose cells happen to be column words ("Website", "user", "letmein") fails here:
// the titles under its "Website" are not addresses.
export function rowsFitHeader(rows, targets = readHeader(rows[0]).targets) {
  return targets.every((target, col) => {
    const fits = COLUMN_VALUES[target];
    if (fits === undefined) return true;
    let filled = 0;
    let fitting = 0;
    for (let r = 1; r < rows.length; r += 1) {
      const cell = cellAt(rows[r], col);
      if (cell === '') continue;
      filled += 1;
      if (fits(cell)) fitting += 1;
    }
    return filled === 0 || fitting * 2 > filled;
  });
}

// Whether the first row of `rows` names the columns: it reads as a row of column
// names and the rows under it fit them.
export function firstRowNamesColumns(rows) {
  return rows.length > 0 && isHeaderRow(rows[0], rows[1]) && rowsFitHeader(rows);
}

// A CSV file is read one of three ways. A label/value export (its first line says so,
// or every row reads as a title and label/value pairs) is read in pairs. Otherwise a
// first row that names the columns (see `firstRowNamesColumns`) is the header of the
// rows under it. Otherwise no cell's meaning is known and every cell is kept hidden.
// `firstRowIsHeader` (true or false) overrides the guess for a file that is not a
// label/value export, as the person importing it decided; the answer of such a file
// says in `firstRowIsHeader` how its first row was read.
export function importCsv(text, { firstRowIsHeader } = {}) {
  const rows = readCsvRows(text);
  if (rows.length === 0) return emptyResult('CSV', NO_ROWS_WARNING);
  if (isLabelValueHeader(rows[0])) return importLabelValue(rows.slice(1));
  if (isLabelValueFile(rows)) return importLabelValue(rows);
  const header = typeof firstRowIsHeader === 'boolean' ? firstRowIsHeader : firstRowNamesColumns(rows);
  return { ...(header ? importWithHeader(rows) : importHeaderless(rows)), firstRowIsHeader: header };
}

// The rows under a header, each read by the header's columns.
function importWithHeader(rows) {
  if (rows.length < 2) return emptyResult('CSV', NO_ROWS_WARNING);
  const header = rows[0];
  const format = detectCsvSource(header);
  const { targets, buttercup } = readHeader(header);
  const groups = buttercup === null ? null : buttercupGroups(rows, buttercup);
  const fieldsColumn = header.findIndex((h) => foldName(h) === FIELDS_COLUMN);
  // A TOTP column's value that does not read is kept as a field: a hidden one.
  const columnFields = header.map((name, col) => namedField(name, '', targets[col] === 'totp'));
  const drafts = new DraftList();
  let widerRows = 0;
  for (let r = 1; r < rows.length; r += 1) {
    const row = rows[r];
    // A Buttercup group row is a folder, not an entry.
    if (buttercup !== null && isGroupRow(row, buttercup)) continue;
    const draft = newDraft();
    // Cells past the end of a short row count as empty, and empty cells are skipped:
    // only the cells the row has are visited, so a wide header costs nothing per row.
    const width = Math.min(header.length, row.length);
    for (let col = 0; col < width; col += 1) {
      const cell = row[col].trim();
      if (cell === '' || setColumnValue(draft, targets[col], cell)) continue;
      if (col === fieldsColumn || labelsSecrets(cell)) {
        addFieldLines(draft, cell);
        continue;
      }
      const json = jsonCell(cell);
      if (json !== 'nothing') draft.fields.push({ ...columnFields[col], value: cell, hidden: columnFields[col].hidden || json === 'values' });
    }
    if (groups !== null) draft.group = folderPath(groups, cellAt(row, buttercup.groupId));
    if (keepExtraCells(draft, row, header.length)) widerRows += 1;
    drafts.add(draft);
  }
  return drafts.result(format, widerRows > 0 ? [extraCellsWarning(widerRows)] : []);
}

export const NO_HEADER_WARNING = 'The file has no header row; every cell was kept as a hidden field.';

// A file without a header: no cell's meaning is known and any may be a password, so
// every row is an entry whose non-blank cells are all hidden fields named after their
// position.
function importHeaderless(rows) {
  const drafts = new DraftList();
  for (const row of rows) {
    const draft = newDraft();
    keepExtraCells(draft, row, 0);
    drafts.add(draft);
  }
  return drafts.result('CSV', [NO_HEADER_WARNING]);
}

const extraCellsWarning = (rows) =>
  `${rows} row(s) had more cells than the header; the extra cells were kept as hidden fields.`;

// Cells from column `width` on (past the header's last column when a header names
// fewer columns than the rows hold; every cell of a file without a header): their
// meaning is unknown and any of them may be a password, so each non-blank one becomes
// a hidden field named after its position. True when the row had such a cell.
function keepExtraCells(draft, row, width) {
  let kept = false;
  for (let col = width; col < row.length; col += 1) {
    const cell = row[col].trim();
    if (cell === '') continue;
    draft.fields.push({ label: `Column ${col + 1}`, value: cell, hidden: true });
    kept = true;
  }
  return kept;
}
