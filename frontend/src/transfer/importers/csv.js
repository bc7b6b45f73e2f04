import { FIELDS_COLUMN, columnTarget, foldName, mapColumns, mayNameColumn, namedColumns, readsAsValue } from './columns.js';
import {
  DraftList,
  NO_ROWS_WARNING,
  emptyResult,
  folderPath,
  hasContent,
  namedField,
  namesSecret,
  newDraft,
  remembering,
  setColumnValue,
} from './common.js';
import { BLANK_BEFORE, markAt, quotedAt, readCsvTable } from './csvRows.js';
import { addFieldLines, fillSlotsFromLines, labelLine, labelsSecrets } from './labelLines.js';
import { findSecretShapes, holdsCardDigits } from './shapes.js';
import { isWordsAlone, readsAsHeading, titleHoldsSecret } from './headings.js';
import { settleOtpSettings } from './otp.js';
import { importLabelValue, isLabelValueFile, isLabelValueHeader } from './labelValueCsv.js';
import { importKeeperCsv, isKeeperFile } from './keeperCsv.js';
import { LASTPASS_CSV } from './lastpass.js';
import { importMSecure, isMSecureFile } from './msecure.js';
import { PASSWORD_SAFE_TXT } from './passwordSafe.js';
import { ROBOFORM_CSV } from './roboform.js';
import { SPLASHID_CSV } from './splashid.js';

// The rows' reader, offered here beside the layouts read from them.
export { detectSeparator, readCsv, readCsvRows, readCsvTable } from './csvRows.js';

// The exporters a header names, in order: each entry's `test` gets the set of the
// header's folded names, `format` is its badge, and `columns` (folded name → reader)
// reads the columns of its own shape. A reader gets the draft, the cell (trimmed, not
// blank) and the row (its cells as read), after the row's other cells are placed, and answers true when
// it placed the cell; otherwise the cell is read as any other column's.
const CSV_SOURCES = [
  { test: (h) => h.has('login_password') || (h.has('login_username') && h.has('login_uri')), format: 'Bitwarden (CSV)' },
  { test: (h) => h.has('otpsecret') || h.has('username2'), format: 'Dashlane (CSV)' },
  LASTPASS_CSV,
  ROBOFORM_CSV,
  PASSWORD_SAFE_TXT,
  SPLASHID_CSV,
  { test: (h) => h.has('httprealm') || h.has('formactionorigin'), format: 'Firefox (CSV)' },
  { test: (h) => h.has('cardnumber') && h.has('folder'), format: 'NordPass (CSV)' },
  {
    test: (h) =>
      h.has('title') && h.has('username') && h.has('password') && h.has('url') && (h.has('group') || h.has('totp')),
    format: 'KeePass (CSV)',
  },
  { test: (h) => h.has('account') && h.has('login name') && h.has('web site'), format: 'KeePass (CSV)' },
  // 1Password 8 writes Apple's columns and its own: whether the item is a favourite,
  // archived, and its tags.
  {
    test: (h) =>
      h.has('title') && h.has('url') && h.has('username') && h.has('password') && h.has('otpauth') &&
      (h.has('favorite') || h.has('archived') || h.has('tags')),
    format: '1Password (CSV)',
  },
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

// How many columns a row of cells names: the known columns (see `namedColumns`),
// and, when it names two secrets or more that no known column takes ("PIN", "CVV",
// "WPA key": a sheet of cards or of Wi-Fi networks), those too. A cell that reads as
// a value (a note that holds a key) names nothing.
function columnsNamed(cells) {
  const named = namedColumns(cells).size;
  // a row's cells repeat ("ID", "ID", …): each different one is read once
  const seen = new Set();
  let secrets = 0;
  for (const cell of cells) {
    if (!mayNameColumn(cell)) continue;
    const name = foldName(cell);
    if (seen.has(name)) continue;
    seen.add(name);
    if (name !== '' && !readsAsValue(name) && columnTarget(name) === null && namesSecret(name)) secrets += 1;
  }
  return { named, all: secrets >= 2 ? named + secrets : named };
}

// Whether a first row is a header, given the row under it (none for a file of one
// row). It is one only when it reads as a row of column names: it names at least two
// known columns, or three columns two of them secrets (see `columnsNamed`), none of
// its cells reads as a value, and it names more columns than the row under it. Any
// doubt makes it the first record: a real header taken for a record costs one extra
// item of hidden cells, a record taken for a header would lose that record and label
// every other record's cells with its values, passwords shown.
export function isHeaderRow(row, next = []) {
  const { named, all } = columnsNamed(row);
  if (!(named >= 2 || all >= 3) || all <= columnsNamed(next).all) return false;
  // Beside three known columns, a long name of words alone is a column's too: a
  // security question ("In which city did your parents meet").
  const phrases = named >= MIN_NAMED_BESIDE_PHRASE;
  return ![...new Set(row)].some((cell) => readsAsValue(cell) && !(phrases && isPhrase(cell)));
}

// How many known columns a header names for a long name of words among them to be a
// column's name, not a value.
const MIN_NAMED_BESIDE_PHRASE = 3;
const MAX_PHRASE = 200;
const PHRASE = /^[\p{L}\p{M}][\p{L}\p{M}\s'’,()/&-]*[?？]?$/u;
const isPhrase = (cell) => {
  const text = String(cell).trim();
  return text.length <= MAX_PHRASE && PHRASE.test(text);
};

// A password column's name marked old or new ("Old password", "Passwort neu",
// "Neues Passwort", "Ancien mot de passe"): the marker, before or after a name the
// column table reads as the password.
export const OLD_MARK = String.raw`old|previous|former|alte[srn]?|alt|bisherige[srn]?|vorherige[srn]?|ancien(?:ne)?|antigu?[oa]|anterior|vecchi[ao]|precedente|oude?|vorig(?:e)?|stare|gamla|gammel|gamle|vanha|старый|прежний`;
const NEW_MARK = String.raw`new|current|neue[srn]?|neu|aktuelle[srn]?|nouveau|nouvelle|nuev[oa]|nov[oa]|actual|atual|nuov[oa]|attuale|nieuwe?|huidige?|nowe|nya|ny|nye|uusi|новый|текущий`;
const MARKED_PASSWORD = new RegExp(`^(?:(${OLD_MARK})|(${NEW_MARK}))[\\s_-]+(.+)$|^(.+?)[\\s_-]+(?:(${OLD_MARK})|(${NEW_MARK}))$`);
const OLD_PASSWORD = 'oldPassword';
const OLD_PASSWORD_LABEL = 'Old password';

// A column's name is a few words: a longer cell is not asked whether it is marked.
const MAX_MARKED_NAME = 64;

// 'old' or 'new' for a password column's name so marked, else null.
function passwordMark(name) {
  const folded = foldName(name);
  if (folded.length > MAX_MARKED_NAME) return null;
  const match = MARKED_PASSWORD.exec(folded);
  if (match === null) return null;
  const rest = match[3] ?? match[4];
  if (columnTarget(rest) !== 'password') return null;
  return match[1] !== undefined || match[5] !== undefined ? 'old' : 'new';
}

// Of two password columns marked old and new, in a header without a plain password
// column, the new one is the password and the old one a hidden "Old password".
function readOldAndNew(header, targets) {
  if (targets.includes('password')) return;
  let oldCol = -1;
  let newCol = -1;
  header.forEach((name, col) => {
    if (targets[col] !== 'field') return;
    const mark = passwordMark(name);
    if (mark === 'old' && oldCol < 0) oldCol = col;
    if (mark === 'new' && newCol < 0) newCol = col;
  });
  if (oldCol < 0 || newCol < 0) return;
  targets[newCol] = 'password';
  targets[oldCol] = OLD_PASSWORD;
}

// Whether a cell is two lines or more, each a "label: value" line with a value.
function isLinesOfFields(cell) {
  const lines = cell.split(/\r?\n/).filter((line) => line.trim() !== '');
  return lines.length >= 2 && lines.every((line) => {
    const read = labelLine(line);
    return read !== null && read.rest.trim() !== '';
  });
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
  readOldAndNew(header, targets);
  return targets;
}

// Buttercup's layout: bookkeeping columns whose names start with "!", among them the
// row's kind, the id of its group and, on a group's own row, the group's name and its
// parent's id. A file without the row's kind writes each entry's group name on its
// own row.
function buttercupColumns(header) {
  const names = header.map(foldName);
  const column = (name) => names.indexOf(name);
  const type = column('!type');
  const groupId = column('!group_id');
  const groupName = column('!group_name');
  if (groupId < 0 || (type < 0 && groupName < 0)) return null;
  return { type, groupId, groupName, groupParent: column('!group_parent') };
}

const cellAt = (row, col) => (col >= 0 && col < row.length ? row[col].trim() : '');

const isGroupRow = (row, columns) => cellAt(row, columns.type).toLowerCase() === 'group';

// Buttercup's group rows, read once: `folders` maps a group's id to { name, parent },
// and `rows` holds the indexes of the group rows.
function buttercupGroups(rows, columns) {
  const folders = new Map();
  const groupRows = new Set();
  for (let r = 1; r < rows.length; r += 1) {
    const row = rows[r];
    if (!isGroupRow(row, columns)) continue;
    groupRows.add(r);
    folders.set(cellAt(row, columns.groupId), {
      name: cellAt(row, columns.groupName),
      parent: cellAt(row, columns.groupParent),
    });
  }
  return { folders, rows: groupRows };
}

// A sheet's column of log-in names where the sheet calls them IDs: "ID" (as Japanese
// and Korean sheets name the login), "Login ID", "User ID", "ユーザーID", "아이디",
// in full-width letters or not.
const ID_COLUMN = /^(login|user|ログイン|ユーザー?|로그인|사용자)?[\s_-]?id$|^아이디$/;
// A record's own id: a UUID, in braces or not, or 32 hex digits.
const RECORD_ID = /^\{?[0-9a-f]{8}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}\}?$/i;
// A small whole number (1, 2, 3 or 3017): digits without a leading zero, six at
// most. A phone number or a number written with a leading zero or dashes is a log-in
// name rather.
const SMALL_NUMBER = /^(?:0|[1-9]\d{0,5})$/;
// The target of an ID column of bookkeeping: its record ids are left out, and any
// other cell under it is kept as a field under the hiding rule.
const RECORD_ID_COLUMN = 'recordId';
// How many rows under the header the ID columns are judged by.
const ID_SAMPLE_ROWS = 200;
// What a row's count is off its index under the header (the first row is 1): a
// column counts its rows from 1, or from 0.
const COUNTS_FROM = [0, -1];

// Whether the cell of the row `r` rows under the header is bookkeeping in an ID
// column whose numbers count the rows from `offset` past its index (null for one
// that holds no such numbers): a record's own id, or that row's count.
const isRecordId = (cell, r, offset) => RECORD_ID.test(cell) || (offset !== null && cell === String(r + offset));

// How a sheet's ID columns are read, by their non-blank cells in the first rows
// under the header. A column of record ids (UUIDs, or numbers that count the rows:
// 1, 2, 3… in order) is bookkeeping: its ids are left out, anything else under it
// kept. In a file without a user-name column, the first ID column that holds more
// than small numbers (a log-in name, a phone number people log in with) is the user
// name; any other column of content (member numbers) is a field. The sample is read
// once for every ID column, so a header of many costs one pass. The offset of each
// column that counts its rows is set in `counts`.
function readIdColumns(header, rows, targets, counts) {
  const idColumns = [];
  header.forEach((name, col) => {
    if (targets[col] === 'username') return;
    if (ID_COLUMN.test(foldName(String(name).normalize('NFKC')))) {
      idColumns.push({ col, names: false, offset: undefined });
    }
  });
  if (idColumns.length === 0) return;
  const end = Math.min(rows.length, 1 + ID_SAMPLE_ROWS);
  for (let r = 1; r < end; r += 1) {
    const row = rows[r];
    // the columns are in order: those past a short row's end hold nothing in it
    for (const column of idColumns) {
      if (column.col >= row.length) break;
      if (column.names) continue;
      const cell = cellAt(row, column.col);
      if (cell === '' || RECORD_ID.test(cell)) continue;
      if (!SMALL_NUMBER.test(cell)) column.names = true;
      else if (column.offset === undefined) column.offset = COUNTS_FROM.find((offset) => cell === String(r + offset)) ?? null;
      else if (column.offset !== null && cell !== String(r + column.offset)) column.offset = null;
    }
  }
  let userName = targets.includes('username');
  for (const { col, names, offset } of idColumns) {
    if (!names && offset !== null) {
      targets[col] = RECORD_ID_COLUMN;
      counts[col] = offset ?? null;
    } else if (userName || !names) targets[col] = 'field';
    else {
      targets[col] = 'username';
      userName = true;
    }
  }
}

// How a header's columns are read, given the rows under it: each column's target
// (Buttercup's bookkeeping columns ignored, an ID column of user names read so) and
// Buttercup's columns when the header has them.
function readHeader(header, rows = [header]) {
  const targets = headerTargets(header);
  const counts = [];
  readIdColumns(header, rows, targets, counts);
  readSiteNamesAsTitle(rows, targets);
  const buttercup = buttercupColumns(header);
  if (buttercup !== null) {
    header.forEach((name, col) => {
      if (name.trim().startsWith('!')) targets[col] = 'ignore';
    });
  }
  return { targets, buttercup, counts };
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

// How many of a header's columns have a meaning of their own: a slot, a kind or a
// flag, not a field or bookkeeping.
const knownColumns = (targets) =>
  targets.filter((t) => t !== 'field' && t !== 'ignore' && t !== RECORD_ID_COLUMN).length;

// A header's address and TOTP columns whose cells do not hold what the header says
// (most of the non-blank cells of such a column read neither as addresses nor as
// TOTP URIs or keys: a "2FA" column of Yes and No, a "Website" column of titles)
// lose that reading alone: each is a field under the hiding rule, and the rest of the
// header stands. A column with nothing under it proves nothing. The header stands
// only while two columns at least keep a meaning of their own: a first record whose
// cells happen to be column words ("Website", "user", "letmein") keeps one at most,
// since the titles under its "Website" are not addresses. False when it does not.
function dropMisfits(rows, targets) {
  let dropped = false;
  targets.forEach((target, col) => {
    if (COLUMN_VALUES[target] === undefined || columnFits(rows, col, COLUMN_VALUES[target])) return;
    targets[col] = 'field';
    dropped = true;
  });
  return !dropped || knownColumns(targets) >= 2;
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
  if (knownColumns(targets) < 3) return;
  if (!columnFits(rows, col, COLUMN_VALUES.url)) targets[col] = 'name';
}

// How the first row of `rows` is read as their header (see `readHeader`) when it
// names the columns: it reads as a row of column names and the rows under it fit
// them, but for the columns that lose their reading (see `dropMisfits`); null
// otherwise.
function headerReading(rows) {
  return rows.length === 0 || !isHeaderRow(rows[0], rows[1]) ? null : readingUnder(rows);
}

// The reading of a first row known to be a header row (see `isHeaderRow`) when the
// cells under it fit its columns (see `dropMisfits`), else null; with `stands` (a
// title marks the table's start) the columns that fit keep their reading whatever
// the others do.
function readingUnder(rows, stands = false) {
  const reading = readHeader(rows[0], rows);
  return dropMisfits(rows, reading.targets) || stands ? reading : null;
}

// Whether the first row of `rows` names the columns (see `headerReading`).
export function firstRowNamesColumns(rows) {
  return headerReading(rows) !== null;
}

const MAX_TITLE_LINES = 3;
const MAX_TITLE_LENGTH = 200;

// The text of a row that may be a title line: its one non-blank cell, trimmed, when
// it is one line of no more than a title's length; otherwise null.
function titleText(row) {
  const filled = row.filter((cell) => cell.trim() !== '');
  if (filled.length !== 1) return null;
  const text = filled[0].trim();
  if (text.length > MAX_TITLE_LENGTH || /[\r\n]/.test(text)) return null;
  return text;
}

const NO_TITLES = Object.freeze({ lines: [], reading: null });

// The lines of one cell above the column names (a sheet's own title, the table name
// Numbers writes above a table), when the row under them names the columns (see
// `headerReading`): their texts, and how that row is read. None otherwise.
function titleLines(rows) {
  const lines = [];
  while (lines.length < MAX_TITLE_LINES && lines.length < rows.length) {
    const text = titleText(rows[lines.length]);
    if (text === null) break;
    lines.push(text);
  }
  if (lines.length === 0) return NO_TITLES;
  const reading = headerReading(rows.slice(lines.length));
  return reading === null ? NO_TITLES : { lines, reading };
}

const titleWarning = (title) => `The line "${title}" above the column names was taken for the file's title.`;

// The label of the hidden field that keeps a title line which is not words alone or
// may give a secret away.
export const TITLE_LINE_LABEL = 'Title line';

// A CSV file is read one of four ways. mSecure's export is read as its own (see
// `importMSecure`), and so is Keeper's when no header names the columns (see
// `isKeeperFile`). A label/value export (its first line says so, or every row reads
// as a title and label/value pairs) is read in pairs. Otherwise a first row that
// names the columns (see `headerReading`) is the header of the rows under it, and so
// is one under lines of the file's title (see `titleLines`): a line of words alone
// (see `isWordsAlone`) is named in a warning, but any other, or one that may give a
// secret away (see `titleHoldsSecret`), is kept as a hidden field of the first item
// instead. Otherwise no cell's meaning is known and every cell is kept hidden.
// `firstRowIsHeader` (true or false) overrides the guess for a file that is not a
// label/value export, as the person importing it decided; the answer of such a file
// says in `firstRowIsHeader` how its first row was read. How the rows were read (see
// `readCsvTable`) leads the warnings.
export function importCsv(text, { firstRowIsHeader } = {}) {
  const table = readCsvTable(text);
  const read = (result) =>
    table.warnings.length === 0 ? result : { ...result, warnings: [...table.warnings, ...result.warnings] };
  const { rows, marks } = table;
  if (rows.length === 0) return read(emptyResult('CSV', NO_ROWS_WARNING));
  if (isMSecureFile(rows)) return read(importMSecure(rows, marks));
  if (isLabelValueHeader(rows[0])) return read(importLabelValue(rows.slice(1), marks.slice(1)));
  if (isLabelValueFile(rows)) return read(importLabelValue(rows, marks));
  const titled = firstRowIsHeader === false ? NO_TITLES : titleLines(rows);
  let reading = titled.reading;
  if (reading === null && typeof firstRowIsHeader !== 'boolean') reading = headerReading(rows);
  const header = typeof firstRowIsHeader === 'boolean' ? firstRowIsHeader : reading !== null;
  if (!header && isKeeperFile(rows)) return read({ ...importKeeperCsv(rows, marks), firstRowIsHeader: false });
  if (!header) return read({ ...importHeaderless(rows, marks), firstRowIsHeader: false });
  const at = titled.lines.length;
  const body = at > 0 ? rows.slice(at) : rows;
  const titleFields = [];
  const titleWarnings = [];
  // a sheet of several tables titles its first one, under a heading's title, as it
  // titles the others (see `tableTitle`)
  const firstTitle = titled.lines.length === 1 && readsAsHeading(titled.lines[0]) && tableStarts(body).length > 0 ? titled.lines[0] : '';
  for (const line of firstTitle === '' ? titled.lines : []) {
    if (!isWordsAlone(line) || titleHoldsSecret(line)) titleFields.push({ label: TITLE_LINE_LABEL, value: line, hidden: true });
    else titleWarnings.push(titleWarning(line));
  }
  const result = importTables(body, at > 0 ? marks.slice(at) : marks, reading ?? readHeader(body[0], body), titleFields, firstTitle);
  return read({ ...result, warnings: [...titleWarnings, ...result.warnings], firstRowIsHeader: true });
}

// Whether a row holds one cell that is not blank, without copying a cell.
function oneCellFilled(row) {
  let filled = 0;
  for (const cell of row) if (NOT_BLANK.test(cell) && ++filled > 1) return false;
  return filled === 1;
}

// A sheet kept by hand holds a few tables (cards, logins, Wi-Fi…); past so many, the
// rows of a title alone are a list's, and the rows under them keep the reading of the
// header above.
const MAX_SHEET_TABLES = 100;

// The rows where a sheet of several tables starts one after its first: a title alone
// over a row that names columns of its own (see `headsTable`), with a row of entries
// at least between it and the table above ("LOGINS" over "Site,User,Password"). Each
// is the row of the header. (A sheet's blank rows are gone by now: the title is the
// mark of a table's start that a row of entries never is.)
function tableStarts(rows) {
  const starts = [];
  for (let r = 3; r < rows.length && starts.length < MAX_SHEET_TABLES; r += 1) {
    const above = starts.at(-1) ?? 0;
    if (r - above < 3) continue;
    if (oneCellFilled(rows[r - 1]) && titleText(rows[r - 1]) !== null && headsTable(rows[r], rows[r + 1], rows[above])) starts.push(r);
  }
  return starts;
}

// How many of a row's cells name a column or a secret, or -1 when a cell reads as a
// value (see `readsAsValue`) or the row holds one cell alone.
function namesIn(row) {
  let names = 0;
  let filled = 0;
  for (const cell of row) {
    const text = cell.trim();
    if (text === '') continue;
    filled += 1;
    if (!mayNameColumn(text) || readsAsValue(text)) return -1;
    if (columnTarget(text) !== null || namesSecret(text)) names += 1;
  }
  return filled < 2 ? -1 : names;
}

// Whether a row under a title heads a table of its own rather than being an entry
// under `header`, the header in force: a header row (see `isHeaderRow`), or, the title
// marking the table's start, a row of two names or more alone, one of which names a
// column or a secret, more of them than the row under it, among them a secret that
// `header` does not name there (see `namesSecretApart`): "SSID,Passphrase,Band" under
// "WI-FI", "Question,Answer" under "SECURITY". A row read as a header turns its cells
// into labels, so any doubt leaves it an entry: "Email,ada,sunflower" names no
// secret, and "Router,admin,password" only the one its column holds.
function headsTable(row, next, header) {
  if (isHeaderRow(row, next)) return true;
  const names = namesIn(row);
  return names >= 1 && (next === undefined || namesIn(next) < names) && namesSecretApart(row, header);
}

// Whether one of a row's cells names a secret that the header's cell above it does
// not name: the same name (or one of the same column, "Passwort" under "Password")
// there is an entry's value, as a router's default password is "password".
function namesSecretApart(row, header) {
  return row.some((cell, col) => {
    const text = cell.trim();
    if (text === '' || !namesSecret(text)) return false;
    const above = cellAt(header, col);
    const target = columnTarget(text);
    return foldName(above) !== foldName(text) && (target === null || columnTarget(above) !== target);
  });
}

// The group a table's title gives its entries where no column names one and the title
// may be shown (see `readsAsHeading`), and the title as a hidden field of its first
// entry otherwise.
function tableTitle(title, reading) {
  const group = readsAsHeading(title) && !reading.targets.includes('group') ? title : '';
  return { group, fields: group === '' ? [{ label: TITLE_LINE_LABEL, value: title, hidden: true }] : [] };
}

// The rows under a header (see `importWithHeader`); a sheet of several tables, each
// under a title and a header row of its own (see `tableStarts`), is read table by
// table. The title over a later table (and `firstTitle`, the file's over the first) is
// the group of its entries or a hidden field of its first entry (see `tableTitle`).
function importTables(rows, marks, reading, titleFields, firstTitle = '') {
  const starts = tableStarts(rows);
  if (starts.length === 0) return importWithHeader(rows, marks, reading, titleFields);
  const items = [];
  const warnings = new Set();
  let skipped = 0;
  let format = null;
  // the table read next: its first row, its header's reading, its title's group or
  // hidden field
  let start = 0;
  let { group, fields } = firstTitle === '' ? { group: '', fields: titleFields } : tableTitle(firstTitle, reading);
  for (let k = 0; k <= starts.length; k += 1) {
    // a title and a row that do not read as a header with the rows under it belong to
    // the table above
    const end = k < starts.length ? starts[k] - 1 : rows.length;
    const next = k < starts.length ? readingUnder(rows.slice(starts[k], k + 1 < starts.length ? starts[k + 1] - 1 : rows.length), true) : null;
    if (k < starts.length && next === null) continue;
    const read = importWithHeader(rows.slice(start, end), marks.slice(start, end), reading, fields);
    format ??= read.format;
    for (const item of read.items) items.push(group !== '' && item.group === '' ? { ...item, group } : item);
    for (const warning of read.warnings) warnings.add(warning);
    skipped += read.skipped;
    if (next === null) break;
    start = starts[k];
    reading = next;
    ({ group, fields } = tableTitle(titleText(rows[start - 1]), reading));
  }
  return { format, items, warnings: [...warnings], skipped };
}

// Whether a cell holds more than blanks, without copying it.
const NOT_BLANK = /\S/;
const isBlankAt = (text, i) => text.charCodeAt(i) === 32 || text.charCodeAt(i) === 9;

// Whether a file writes a blank after its separators (`name, url, user, pw`): most of
// the non-blank cells that follow a separator, in the columns `counts` takes, begin
// with one (a quoted cell: blanks stood before its quote).
function padsAfterSeparators(rows, marks, counts) {
  let cells = 0;
  let padded = 0;
  for (let r = 0; r < rows.length; r += 1) {
    const row = rows[r];
    for (let col = 1; col < row.length; col += 1) {
      const cell = row[col];
      if (!counts(col) || !NOT_BLANK.test(cell)) continue;
      const mark = markAt(marks, r, col);
      cells += 1;
      if (mark === 0 ? isBlankAt(cell, 0) : (mark & BLANK_BEFORE) !== 0) padded += 1;
    }
  }
  return padded * 2 > cells;
}

const EDGE_BLANK = /\s/;

// Whether some unquoted cell under the header in column `col` has blanks at its
// edges: only then does it matter whether the file pads its cells (see
// `padsAfterSeparators`).
function unquotedPadded(rows, marks, col) {
  for (let r = 1; r < rows.length; r += 1) {
    const cell = rows[r][col];
    if (cell === undefined || cell.length === 0 || markAt(marks, r, col) !== 0) continue;
    if (EDGE_BLANK.test(cell[0]) || EDGE_BLANK.test(cell[cell.length - 1])) return true;
  }
  return false;
}

// The label of a column of the entry's kind (a "type" or "kind" column). A kind that
// names what every draft is, a login, says nothing more and is not kept; any other
// ("note", "credit_card", "Wi-Fi") is a shown field. A kind alone is not worth an
// item, as a name or a group alone is not (see `hasContent`).
const TYPE_LABEL = 'Type';
const LOGIN_KIND = /^logins?$/i;

// Whether a draft whose kind is the field `typeField` is worth an item: it holds
// something besides its kind, or its name, group or kind holds a secret's shape,
// which the guard moves into a hidden field. Without a kind (null), undefined: the
// list decides by the draft's content once the guard has seen it.
function worthKeeping(draft, typeField) {
  if (typeField === null) return undefined;
  const others = draft.fields.filter((field) => field !== typeField);
  return (
    hasContent({ ...draft, fields: others }) ||
    [draft.name, draft.group, typeField.value].some((text) => findSecretShapes(text).length > 0)
  );
}

// A title of a letter or a digit at least: a line of ">>>" or "---" under a header
// marks the table, it names nothing.
const NAMES_SOMETHING = /[\p{L}\p{N}]/u;

// Whether a title column's cell reads as a title: it holds no card's digits. One that
// does is kept whole, hidden. (The guard takes any other secret's shape out of a
// title, as out of every shown place.)
const readsAsTitle = (cell) => !holdsCardDigits(cell);

// Whether a row's one non-blank cell (`cells`, trimmed) is its title, and the title
// names something; `reads` says whether its title column's cell reads as a title.
function titleAlone(cells, targets, reads) {
  let title = false;
  for (let col = 0; col < cells.length; col += 1) {
    if (cells[col] === '') continue;
    if (targets[col] !== 'name' || title || !reads || !NAMES_SOMETHING.test(cells[col])) return false;
    title = true;
  }
  return title;
}

// Whether a row holds a cell other than its title, or past the header's columns.
function holdsMoreThanTitle(row, targets) {
  for (let col = 0; col < row.length; col += 1) {
    if ((col >= targets.length || targets[col] !== 'name') && NOT_BLANK.test(row[col])) return true;
  }
  return false;
}

// The value a row of one cell gives a secret's name on the row above it ("Wifi
// password" over "Casa-Wifi-7!", "Alarm code" over "2580"): its title column's cell,
// when that is its only cell and names no secret of its own; else null. A value may
// read as a title ("Purple Elephant Dance"): under a secret's name it is kept hidden.
function valueUnderName(row, targets, titleColumn) {
  if (titleColumn >= row.length || holdsMoreThanTitle(row, targets)) return null;
  const cell = row[titleColumn].trim();
  return cell !== '' && (readsAsValue(cell) || !namesSecret(cell)) ? cell : null;
}

// Whether a row is an entry under a heading: a title of its own and more.
function isTitledEntry(row, targets) {
  const title = targets.indexOf('name');
  return title < row.length && NOT_BLANK.test(row[title]) && readsAsTitle(row[title].trim()) && holdsMoreThanTitle(row, targets);
}

// The rows under a header, each read by the header's columns (`reading`, see
// `readHeader`). `titleFields` go to the first item.
function importWithHeader(rows, marks, { targets, buttercup, counts = [] }, titleFields = []) {
  if (rows.length < 2 && titleFields.length === 0) return emptyResult('CSV', NO_ROWS_WARNING);
  const header = rows[0];
  const { format, columns = {} } = csvSource(header);
  const readers = header.map((name) => (Object.hasOwn(columns, foldName(name)) ? columns[foldName(name)] : null));
  const groups = buttercup === null ? null : buttercupGroups(rows, buttercup);
  const fieldsColumn = header.findIndex((h) => foldName(h) === FIELDS_COLUMN);
  // A TOTP column's value that does not read is kept as a field: a hidden one.
  const columnFields = header.map((name, col) =>
    targets[col] === 'type'
      ? namedField(TYPE_LABEL, '')
      : targets[col] === OLD_PASSWORD
        ? namedField(OLD_PASSWORD_LABEL, '', true)
        : namedField(name, '', targets[col] === 'totp'),
  );
  // Blanks at a password's edges may be part of it, and so may a hidden value's: a
  // quoted cell that lands there keeps them, and so does an unquoted password unless
  // the file writes a blank after its separators (see `padsAfterSeparators`). Every
  // other value is trimmed.
  const passwordColumn = targets.indexOf('password');
  const padded =
    passwordColumn >= 0 &&
    unquotedPadded(rows, marks, passwordColumn) &&
    padsAfterSeparators(rows, marks, (col) => col !== passwordColumn);
  const keepsBlanks = (r, col) => quotedAt(marks, r, col) || (col === passwordColumn && !padded);
  let lineFields = [];
  // the lines' labels repeat from row to row
  const lineTarget = remembering(columnTarget);
  // `cell` trimmed and not blank, `written` the cell as the file wrote it when its
  // blanks are kept (see `keepsBlanks`): in the password and a hidden field.
  let typeField = null;
  // the row being read, `r` rows under the header, and whether its title column's
  // cell reads as a title
  let r = 0;
  let titleReads = true;
  const titleColumn = targets.indexOf('name');
  const placeCell = (draft, col, cell, written) => {
    const target = targets[col];
    if (target === RECORD_ID_COLUMN && isRecordId(cell, r, counts[col] ?? null)) return;
    if (target === 'name' && !titleReads) {
      draft.fields.push({ ...columnFields[col], value: written, hidden: true });
      return;
    }
    if (target === 'type') {
      if (LOGIN_KIND.test(cell)) return;
      typeField = { ...columnFields[col], value: cell };
      draft.fields.push(typeField);
      return;
    }
    // A note's lines that give a secret away are moved by the guard (see
    // `sortNoteLines`), as every reader's are.
    if (setColumnValue(draft, target, target === 'password' ? written : cell)) return;
    // A cell of "label: value" lines one of which names a secret is read line by line,
    // so that line is hidden (some managers keep extra fields so); a hidden column's
    // cell only when it is such lines throughout, else it is kept whole under the
    // column's own name, as written.
    if (col === fieldsColumn || ((!columnFields[col].hidden || isLinesOfFields(cell)) && labelsSecrets(cell))) {
      addFieldLines(draft, cell, lineFields, lineTarget);
      return;
    }
    const json = jsonCell(cell);
    if (json === 'nothing') return;
    const hidden = columnFields[col].hidden || json === 'values';
    draft.fields.push({ ...columnFields[col], value: hidden ? written : cell, hidden });
  };
  const drafts = new DraftList();
  let pendingTitles = titleFields;
  let widerRows = 0;
  // A sheet without a group column may head its entries with rows of a title alone
  // ("Banking;;;;;"): each such row with an entry under it (a title of its own and
  // more) is the group of the rows under it, down to the next. A title alone with no
  // such entry under it is an item.
  const headed = groups === null && !targets.includes('group');
  let heading = '';
  for (r = 1; r < rows.length; r += 1) {
    // A Buttercup group row is a folder, not an entry.
    if (groups !== null && groups.rows.has(r)) continue;
    const row = rows[r];
    // Cells past the end of a short row count as empty, and empty cells are skipped:
    // only the cells the row has are visited, so a wide header costs nothing per row.
    const width = Math.min(header.length, row.length);
    const cells = new Array(width);
    for (let col = 0; col < width; col += 1) cells[col] = row[col].trim();
    titleReads = titleColumn < 0 || titleColumn >= width || readsAsTitle(cells[titleColumn]);
    const alone = titleAlone(cells, targets, titleReads) && !holdsMoreThanTitle(row, targets);
    if (alone && headed && r + 1 < rows.length && isTitledEntry(rows[r + 1], targets)) {
      // a heading that may give a secret away groups nothing: it goes, hidden, to the
      // entry under it
      heading = readsAsHeading(cells[titleColumn]) ? cells[titleColumn] : '';
      if (heading === '') pendingTitles = [...pendingTitles, { label: TITLE_LINE_LABEL, value: cells[titleColumn], hidden: true }];
      continue;
    }
    const draft = newDraft();
    // A title alone that names a secret, over a row of one value: the secret's name
    // and its value, kept hidden under the name.
    const secretValue = alone && r + 1 < rows.length && namesSecret(cells[titleColumn]) ? valueUnderName(rows[r + 1], targets, titleColumn) : null;
    if (secretValue !== null) {
      draft.name = cells[titleColumn];
      draft.fields.push({ label: cells[titleColumn], value: secretValue, hidden: true });
      if (headed) draft.group = heading;
      r += 1;
      drafts.add(draft, true);
      continue;
    }
    lineFields = [];
    typeField = null;
    for (let col = 0; col < width; col += 1) {
      const cell = cells[col];
      if (cell !== '' && readers[col] === null) placeCell(draft, col, cell, keepsBlanks(r, col) ? row[col] : cell);
    }
    // The source's own readers come last, so they see the row's user name and password.
    for (let col = 0; col < width; col += 1) {
      const cell = cells[col];
      if (cell !== '' && readers[col] !== null && !readers[col](draft, cell, row)) {
        placeCell(draft, col, cell, keepsBlanks(r, col) ? row[col] : cell);
      }
    }
    fillSlotsFromLines(draft, lineFields, lineTarget);
    // a seed's settings in columns of their own go with it
    settleOtpSettings(draft);
    // an entry's group is its group row's path, else the group name on its own row
    if (groups !== null) draft.group = folderPath(groups.folders, cellAt(row, buttercup.groupId)) || cellAt(row, buttercup.groupName);
    else if (headed && draft.group === '') draft.group = heading;
    if (keepExtraCells(draft, row, header.length, (col) => quotedAt(marks, r, col))) widerRows += 1;
    if (pendingTitles.length > 0) {
      draft.fields.push(...pendingTitles);
      pendingTitles = [];
    }
    // A secret's name with its value in the user name's cell, and nothing else
    // ("Wifi password,Hom3-W1fi-2024,,"): the value is the secret's, kept hidden under
    // the name.
    if (titleColumn >= 0 && draft.username !== '' && draft.password === '' && draft.url === '' && draft.notes === '' && draft.fields.length === 0) {
      const title = cells[titleColumn] ?? '';
      if (title !== '' && !readsAsValue(title) && namesSecret(title)) {
        draft.fields.push({ label: title, value: draft.username, hidden: true });
        draft.username = '';
      }
    }
    // A row of a title alone is an item: a note with nothing in it yet; a title that
    // may give a secret away ("Alarm code 4821") is kept hidden in it, not shown.
    if (alone && draft.name !== '' && titleHoldsSecret(draft.name)) {
      draft.fields.push({ ...columnFields[titleColumn], value: draft.name, hidden: true });
      draft.name = '';
    }
    drafts.add(draft, alone || worthKeeping(draft, typeField));
  }
  if (pendingTitles.length > 0) {
    const draft = newDraft();
    draft.fields.push(...pendingTitles);
    drafts.add(draft);
  }
  const warnings = rows.length < 2 ? [NO_ROWS_WARNING] : [];
  if (widerRows > 0) warnings.push(extraCellsWarning(widerRows));
  return drafts.result(format, warnings);
}

export const NO_HEADER_WARNING = 'The file has no header row; every cell was kept as a hidden field.';

// A file without a header: no cell's meaning is known and any may be a password, so
// every row is an entry whose non-blank cells are all hidden fields named after their
// position.
function importHeaderless(rows, marks) {
  const drafts = new DraftList();
  rows.forEach((row, r) => {
    const draft = newDraft();
    keepExtraCells(draft, row, 0, (col) => quotedAt(marks, r, col));
    drafts.add(draft);
  });
  return drafts.result('CSV', [NO_HEADER_WARNING]);
}

const extraCellsWarning = (rows) =>
  `${rows} row(s) had more cells than the header; the extra cells were kept as hidden fields.`;

// Cells from column `width` on (past the header's last column when a header names
// fewer columns than the rows hold; every cell of a file without a header): their
// meaning is unknown and any of them may be a password, so each non-blank one becomes
// a hidden field named after its position, its blanks kept when `quoted(col)`. True
// when the row had such a cell.
function keepExtraCells(draft, row, width, quoted) {
  let kept = false;
  for (let col = width; col < row.length; col += 1) {
    const cell = row[col].trim();
    if (cell === '') continue;
    draft.fields.push({ label: `Column ${col + 1}`, value: quoted(col) ? row[col] : cell, hidden: true });
    kept = true;
  }
  return kept;
}
