import { FIELDS_COLUMN, foldName, mapColumns, namedColumns, readsAsValue } from './columns.js';
import { DraftList, NO_ROWS_WARNING, emptyResult, folderPath, namedField, newDraft, setColumnValue } from './common.js';
import { importLabelValue, isLabelValueFile, isLabelValueHeader } from './labelValue.js';

const QUOTE = 34;
const COMMA = 44;
const CR = 13;
const LF = 10;

// Comma-separated rows. Quotes may open anywhere in a cell; inside them "" is one
// quote and line ends are kept; outside them CR is dropped and LF ends the row. Rows
// whose cells are all blank are dropped. Runs in one pass over the text, copying
// slices rather than characters, so a large file costs little more than its size.
export function readCsv(text) {
  const rows = [];
  let row = [];
  let cell = '';
  let inQuotes = false;
  let rowHasContent = false;
  const n = text.length;
  let i = 0;
  while (i < n) {
    if (inQuotes) {
      const q = text.indexOf('"', i);
      if (q < 0) {
        cell += text.slice(i);
        break;
      }
      if (text.charCodeAt(q + 1) === QUOTE) {
        cell += text.slice(i, q + 1);
        i = q + 2;
      } else {
        cell += text.slice(i, q);
        inQuotes = false;
        i = q + 1;
      }
      continue;
    }
    let j = i;
    let c = 0;
    while (j < n) {
      c = text.charCodeAt(j);
      if (c === QUOTE || c === COMMA || c === CR || c === LF) break;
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
    } else if (c === COMMA) {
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
  if (rowHasContent || cell !== '' || row.length > 0) {
    row.push(cell);
    rows.push(row);
  }
  return rows.filter((r) => r.some((cellText) => cellText.trim() !== ''));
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

// A CSV file is read one of three ways. A label/value export (its first line says so,
// or every row reads as a title and label/value pairs) is read in pairs. Otherwise a
// first row that reads as a header names the columns of the rows under it. Otherwise
// no cell's meaning is known and every cell is kept hidden.
export function importCsv(text) {
  const rows = readCsv(text);
  if (rows.length > 0 && isLabelValueHeader(rows[0])) return importLabelValue(rows.slice(1));
  if (isLabelValueFile(rows)) return importLabelValue(rows);
  if (rows.length > 0 && !isHeaderRow(rows[0], rows[1])) return importHeaderless(rows);
  if (rows.length < 2) return emptyResult('CSV', NO_ROWS_WARNING);
  const header = rows[0];
  const format = detectCsvSource(header);
  const targets = headerTargets(header);
  const buttercup = buttercupColumns(header);
  let groups = null;
  if (buttercup !== null) {
    groups = buttercupGroups(rows, buttercup);
    header.forEach((name, col) => {
      if (name.trim().startsWith('!')) targets[col] = 'ignore';
    });
  }
  const fieldsColumn = header.findIndex((h) => foldName(h) === FIELDS_COLUMN);
  const columnFields = header.map((name) => namedField(name, ''));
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
      if (col === fieldsColumn) addFieldLines(draft, cell);
      else draft.fields.push({ ...columnFields[col], value: cell });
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
