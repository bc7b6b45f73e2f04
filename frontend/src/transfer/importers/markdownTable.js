// A Markdown table kept as a list of logins:
//
//   | Site | User | Password |
//   |------|------|----------|
//   | Mail | ada  | Mailb0x! |
//
// Its header row names the columns as a CSV file's first row does, and each row under
// the rule is an entry: the rows are handed to the CSV reader as a table of cells.

import { importCsv } from './csv.js';

// A cell of the rule under the header: dashes, a colon at either end or not.
const RULE_CELL = /^:?-+:?$/;
// How far the recognition looks for the rule's line break.
const MAX_HEADER_LENGTH = 4096;

// The cells of a table's line: the text between its bars, trimmed; a bar at the
// line's start and one at its end close the row. "\|" is a bar inside a cell.
function rowCells(line) {
  let text = line.trim();
  if (text.startsWith('|')) text = text.slice(1);
  const cells = [];
  let cell = '';
  for (let i = 0; i < text.length; i += 1) {
    if (text[i] === '\\' && text[i + 1] === '|') {
      cell += '|';
      i += 1;
    } else if (text[i] === '|') {
      cells.push(cell.trim());
      cell = '';
    } else {
      cell += text[i];
    }
  }
  // a row that ends with a bar has no cell after it
  if (cell.trim() !== '' || !text.endsWith('|') || text.endsWith('\\|')) cells.push(cell.trim());
  return cells;
}

// Whether a line is the rule under a header of `count` cells.
function isRule(line, count) {
  const cells = rowCells(line);
  return cells.length === count && cells.every((cell) => RULE_CELL.test(cell));
}

// Whether the text is a Markdown table: its first line a row that begins with a bar,
// its second the rule under it, a cell of dashes under each of its cells.
export function isMarkdownTable(text) {
  if (!text.startsWith('|')) return false;
  const first = text.indexOf('\n');
  if (first < 0 || first > MAX_HEADER_LENGTH) return false;
  const end = text.indexOf('\n', first + 1);
  const second = text.slice(first + 1, end < 0 ? text.length : end);
  return isRule(second, rowCells(text.slice(0, first)).length);
}

// A CSV cell: quoted, its quotes doubled.
const csvCell = (cell) => `"${cell.replaceAll('"', '""')}"`;

// The table's rows read as a CSV file's (see `importCsv`) under the header row, which
// the rule under it marks as one. Blank lines and that rule are left out; every other
// line is a row, a bar at its start or not.
export function importMarkdownTable(text) {
  const rows = [];
  let lines = 0;
  for (const line of text.split(/\r?\n/)) {
    if (line.trim() === '') continue;
    lines += 1;
    if (lines === 2) continue;
    rows.push(rowCells(line).map(csvCell).join(','));
  }
  const { items, warnings, skipped } = importCsv(rows.join('\n'), { firstRowIsHeader: true });
  return { format: 'Markdown table', items, warnings, skipped };
}
