import { mapColumns } from './columns.js';
import {
  DraftList,
  appendNotes,
  emptyResult,
  isFavoriteValue,
  isSecretLabel,
  isSensitiveNumberLabel,
  newDraft,
  normalizeTotp,
  normalizeUrl,
} from './common.js';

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
  const names = new Set(header.map((h) => String(h).trim().toLowerCase()));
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
    draft.fields.push({
      label: label || 'Field',
      value,
      hidden: isSecretLabel(label) || isSensitiveNumberLabel(label),
    });
  }
}

export function importCsv(text) {
  const rows = readCsv(text);
  if (rows.length < 2) return emptyResult('CSV', 'No rows found in the CSV.');
  const header = rows[0];
  const format = detectCsvSource(header);
  const targets = mapColumns(header);
  const fieldsColumn = header.findIndex((h) => h.trim().toLowerCase() === 'fields');
  const labels = header.map((h) => h.trim() || 'Field');
  const hidden = header.map((h) => isSecretLabel(h) || isSensitiveNumberLabel(h));
  const drafts = new DraftList();
  let widerRows = 0;
  for (let r = 1; r < rows.length; r += 1) {
    const row = rows[r];
    const draft = newDraft();
    // Cells past the end of a short row count as empty, and empty cells are skipped:
    // only the cells the row has are visited, so a wide header costs nothing per row.
    const width = Math.min(header.length, row.length);
    for (let col = 0; col < width; col += 1) {
      const cell = row[col].trim();
      if (cell === '') continue;
      switch (targets[col]) {
        case 'name':
        case 'username':
        case 'password':
        case 'group':
          draft[targets[col]] = cell;
          break;
        case 'url':
          draft.url = normalizeUrl(cell);
          break;
        case 'totp':
          draft.totp = normalizeTotp(cell) || draft.totp;
          break;
        case 'notes':
          appendNotes(draft, cell);
          break;
        case 'favorite':
          draft.favorite = isFavoriteValue(cell);
          break;
        case 'ignore':
          break;
        default:
          if (col === fieldsColumn) addFieldLines(draft, cell);
          else draft.fields.push({ label: labels[col], value: cell, hidden: hidden[col] });
      }
    }
    if (keepExtraCells(draft, row, header.length)) widerRows += 1;
    drafts.add(draft);
  }
  return drafts.result(format, widerRows > 0 ? [extraCellsWarning(widerRows)] : []);
}

const extraCellsWarning = (rows) =>
  `${rows} row(s) had more cells than the header; the extra cells were kept as hidden fields.`;

// Cells past the header's last column (a title line above the table, a header that
// names fewer columns than the rows hold): their meaning is unknown and any of them
// may be a password, so each non-blank one becomes a hidden field named after its
// position. True when the row had such a cell.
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
