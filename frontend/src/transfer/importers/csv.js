import { FIELDS_COLUMN, columnTarget, foldName, mapColumns, namedColumns, readsAsValue } from './columns.js';
import {
  DraftList,
  NO_ROWS_WARNING,
  emptyResult,
  folderPath,
  namedField,
  namesSecret,
  newDraft,
  remembering,
  setColumnValue,
} from './common.js';
import { readCsvRows } from './csvRows.js';
import { addFieldLines, fillSlotsFromLines, labelsSecrets } from './labelLines.js';
import { findSecretShapes } from './names.js';
import { importLabelValue, isLabelValueFile, isLabelValueHeader } from './labelValue.js';
import { LASTPASS_CSV } from './lastpass.js';
import { PASSWORD_SAFE_TXT } from './passwordSafe.js';
import { ROBOFORM_CSV } from './roboform.js';

// The rows' reader, offered here beside the layouts read from them.
export { detectSeparator, readCsv, readCsvRows } from './csvRows.js';

// The exporters a header names, in order: each entry's `test` gets the set of the
// header's folded names, `format` is its badge, and `columns` (folded name → reader)
// reads the columns of its own shape. A reader gets the draft, the cell (trimmed, not
// blank) and the row, after the row's other cells are placed, and answers true when
// it placed the cell; otherwise the cell is read as any other column's.
const CSV_SOURCES = [
  { test: (h) => h.has('login_password') || (h.has('login_username') && h.has('login_uri')), format: 'Bitwarden (CSV)' },
  { test: (h) => h.has('otpsecret') || h.has('username2'), format: 'Dashlane (CSV)' },
  LASTPASS_CSV,
  ROBOFORM_CSV,
  PASSWORD_SAFE_TXT,
  { test: (h) => h.has('httprealm') || h.has('formactionorigin'), format: 'Firefox (CSV)' },
  { test: (h) => h.has('cardnumber') && h.has('folder'), format: 'NordPass (CSV)' },
  {
    test: (h) =>
      h.has('title') && h.has('username') && h.has('password') && h.has('url') && (h.has('group') || h.has('totp')),
    format: 'KeePass (CSV)',
  },
  { test: (h) => h.has('account') && h.has('login name') && h.has('web site'), format: 'KeePass (CSV)' },
  {
    test: (h) => h.has('title') && h.has('url') && h.has('username') && h.has('password') && h.has('otpauth'),
    format: 'Apple Passwords / Safari (CSV)',
  },
  {
    test: (h) => h.has('name') && h.has('url') && h.has('username') && h.has('password'),
    format: 'Chrome / Edge / Brave (CSV)',
  },
];
const ANY_CSV = Object.freeze({ format: 'CSV', columns: {} });

// The exporter a header names (see CSV_SOURCES), or a plain CSV's entry.
function csvSource(header) {
  const names = new Set(header.map(foldName));
  return CSV_SOURCES.find(({ test }) => test(names)) ?? ANY_CSV;
}

// The badge naming the exporter, by the header's names only.
export function detectCsvSource(header) {
  return csvSource(header).format;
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

// A sheet's column of log-in names where the sheet calls them IDs: "ID" (as Japanese
// and Korean sheets name the login), "Login ID", "User ID", "ユーザーID", "아이디",
// in full-width letters or not.
const ID_COLUMN = /^(login|user|ログイン|ユーザー?|로그인|사용자)?[\s_-]?id$|^아이디$/;
// A record's own id: a UUID, in braces or not, or 32 hex digits.
const RECORD_ID = /^\{?[0-9a-f]{8}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}\}?$/i;
const WHOLE_NUMBER = /^\d{1,15}$/;

// Whether the cells of an ID column under the header are user names: there are some,
// none is a record's own id, and they do not number the rows (1, 2, 3 …).
function holdsUserNames(rows, col) {
  let filled = 0;
  let counting = true;
  let previous = 0;
  for (let r = 1; r < rows.length; r += 1) {
    const cell = cellAt(rows[r], col);
    if (cell === '') continue;
    if (RECORD_ID.test(cell)) return false;
    counting = counting && WHOLE_NUMBER.test(cell) && (filled === 0 || Number(cell) === previous + 1);
    previous = Number(cell);
    filled += 1;
  }
  return filled > 0 && !(counting && filled > 1);
}

// In a file without a user-name column, the first ID column that holds user names
// (see `holdsUserNames`) is the user name; one of record ids stays as it was.
function readIdAsUserName(header, rows, targets) {
  if (targets.includes('username')) return;
  const col = header.findIndex((name, c) => ID_COLUMN.test(foldName(name.normalize('NFKC'))) && holdsUserNames(rows, c));
  if (col >= 0) targets[col] = 'username';
}

// How a header's columns are read, given the rows under it: each column's target
// (Buttercup's bookkeeping columns ignored, an ID column of user names read so) and
// Buttercup's columns when the header has them.
function readHeader(header, rows = [header]) {
  const targets = headerTargets(header);
  readIdAsUserName(header, rows, targets);
  readSiteNamesAsTitle(rows, targets);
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
export function rowsFitHeader(rows, targets = readHeader(rows[0], rows).targets) {
  return targets.every((target, col) => COLUMN_VALUES[target] === undefined || columnFits(rows, col, COLUMN_VALUES[target]));
}

// Whether most of the non-blank cells under the header in column `col` are what
// `fits` takes; a column with nothing under it proves nothing.
function columnFits(rows, col, fits) {
  let filled = 0;
  let fitting = 0;
  for (let r = 1; r < rows.length; r += 1) {
    const cell = cellAt(rows[r], col);
    if (cell === '') continue;
    filled += 1;
    if (fits(cell)) fitting += 1;
  }
  return filled === 0 || fitting * 2 > filled;
}

// Sheets people keep by hand often call the site's name "Site" ("Sitio", "Сайт") and
// have no title column. When a header names the password and at least two other known
// columns but no title, an address column whose cells are not addresses is the title:
// the header stands. A first record made of column words names fewer columns, and its
// "address" column still fails the fit.
function readSiteNamesAsTitle(rows, targets) {
  const col = targets.indexOf('url');
  if (col < 0 || targets.includes('name') || !targets.includes('password')) return;
  if (targets.filter((t) => t !== 'field' && t !== 'ignore').length < 3) return;
  if (!columnFits(rows, col, COLUMN_VALUES.url)) targets[col] = 'name';
}

// Whether the first row of `rows` names the columns: it reads as a row of column
// names and the rows under it fit them.
export function firstRowNamesColumns(rows) {
  return rows.length > 0 && isHeaderRow(rows[0], rows[1]) && rowsFitHeader(rows);
}

const MAX_TITLE_LINES = 3;
const MAX_TITLE_LENGTH = 200;

// The text of a row that may be a title: its one non-blank cell, a line of no more
// than a title's length that gives no secret away by its shape; otherwise null.
function titleText(row) {
  const filled = row.filter((cell) => cell.trim() !== '');
  if (filled.length !== 1) return null;
  const text = filled[0].trim();
  if (text.length > MAX_TITLE_LENGTH || /[\r\n]/.test(text) || findSecretShapes(text).length > 0) return null;
  return text;
}

// The lines of one cell above the column names (a sheet's own title, the table name
// Numbers writes above a table): their texts, when the row under them names the
// columns (see `firstRowNamesColumns`); none otherwise.
function titleLines(rows) {
  const titles = [];
  while (titles.length < MAX_TITLE_LINES && titles.length < rows.length) {
    const text = titleText(rows[titles.length]);
    if (text === null) break;
    titles.push(text);
  }
  return titles.length > 0 && firstRowNamesColumns(rows.slice(titles.length)) ? titles : [];
}

const titleWarning = (title) => `The line "${title}" above the column names was taken for the file's title.`;

// A CSV file is read one of three ways. A label/value export (its first line says so,
// or every row reads as a title and label/value pairs) is read in pairs. Otherwise a
// first row that names the columns (see `firstRowNamesColumns`) is the header of the
// rows under it, and so is one under lines of the file's title (see `titleLines`),
// which are named in a warning. Otherwise no cell's meaning is known and every cell
// is kept hidden. `firstRowIsHeader` (true or false) overrides the guess for a file
// that is not a label/value export, as the person importing it decided; the answer of
// such a file says in `firstRowIsHeader` how its first row was read.
export function importCsv(text, { firstRowIsHeader } = {}) {
  const rows = readCsvRows(text);
  if (rows.length === 0) return emptyResult('CSV', NO_ROWS_WARNING);
  if (isLabelValueHeader(rows[0])) return importLabelValue(rows.slice(1));
  if (isLabelValueFile(rows)) return importLabelValue(rows);
  const titles = firstRowIsHeader === false ? [] : titleLines(rows);
  const header = typeof firstRowIsHeader === 'boolean' ? firstRowIsHeader : titles.length > 0 || firstRowNamesColumns(rows);
  if (!header) return { ...importHeaderless(rows), firstRowIsHeader: false };
  const result = importWithHeader(titles.length > 0 ? rows.slice(titles.length) : rows);
  return { ...result, warnings: [...titles.map(titleWarning), ...result.warnings], firstRowIsHeader: true };
}

// The rows under a header, each read by the header's columns.
function importWithHeader(rows) {
  if (rows.length < 2) return emptyResult('CSV', NO_ROWS_WARNING);
  const header = rows[0];
  const { format, columns = {} } = csvSource(header);
  const readers = header.map((name) => (Object.hasOwn(columns, foldName(name)) ? columns[foldName(name)] : null));
  const { targets, buttercup } = readHeader(header, rows);
  const groups = buttercup === null ? null : buttercupGroups(rows, buttercup);
  const fieldsColumn = header.findIndex((h) => foldName(h) === FIELDS_COLUMN);
  // A TOTP column's value that does not read is kept as a field: a hidden one.
  const columnFields = header.map((name, col) => namedField(name, '', targets[col] === 'totp'));
  let lineFields = [];
  // the lines' labels repeat from row to row
  const lineTarget = remembering(columnTarget);
  const placeCell = (draft, col, cell) => {
    if (setColumnValue(draft, targets[col], cell)) return;
    if (col === fieldsColumn || labelsSecrets(cell)) {
      addFieldLines(draft, cell, lineFields);
      return;
    }
    const json = jsonCell(cell);
    if (json !== 'nothing') draft.fields.push({ ...columnFields[col], value: cell, hidden: columnFields[col].hidden || json === 'values' });
  };
  const drafts = new DraftList();
  let widerRows = 0;
  for (let r = 1; r < rows.length; r += 1) {
    const row = rows[r];
    // A Buttercup group row is a folder, not an entry.
    if (buttercup !== null && isGroupRow(row, buttercup)) continue;
    const draft = newDraft();
    lineFields = [];
    // Cells past the end of a short row count as empty, and empty cells are skipped:
    // only the cells the row has are visited, so a wide header costs nothing per row.
    const width = Math.min(header.length, row.length);
    for (let col = 0; col < width; col += 1) {
      const cell = row[col].trim();
      if (cell !== '' && readers[col] === null) placeCell(draft, col, cell);
    }
    // The source's own readers come last, so they see the row's user name and password.
    for (let col = 0; col < width; col += 1) {
      const cell = row[col].trim();
      if (cell !== '' && readers[col] !== null && !readers[col](draft, cell, row)) placeCell(draft, col, cell);
    }
    fillSlotsFromLines(draft, lineFields, lineTarget);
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
