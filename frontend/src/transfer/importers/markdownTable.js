// A Markdown table kept as a list of logins:
//
//   | Site | User | Password |
//   |------|------|----------|
//   | Mail | ada  | Mailb0x! |
//
// Its header row names the columns as a CSV file's first row does, and each row under
// the rule is an entry: the rows are handed to the CSV reader as a table of cells.

import { splitUnescaped } from './common.js';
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
  const cells = splitUnescaped(text, '|').map((cell) => cell.trim());
  // a row that ends with a bar has no cell after it
  if (cells.length > 1 && cells[cells.length - 1] === '' && text.endsWith('|') && !text.endsWith('\\|')) cells.pop();
  return cells;
}

// Whether a line is the rule under a header of `count` cells.
function isRule(line, count) {
  const cells = rowCells(line);
  return cells.length === count && cells.every((cell) => RULE_CELL.test(cell));
}

// A Markdown heading above the table ("# Accounts"): its text.
const HEADING = /^#{1,6}\s+(.*?)\s*#*$/;
// How many heading lines may stand above the table.
const MAX_HEADINGS = 3;

// Where the table's header row begins: past the Markdown headings and blank lines
// above it, a few at most; -1 when the text does not reach a row so.
function tableStart(text) {
  let at = 0;
  for (let headings = 0; headings <= MAX_HEADINGS; ) {
    while (at < text.length && text[at].trim() === '') at += 1;
    if (text[at] === '|') return at;
    if (text[at] !== '#') return -1;
    const end = text.indexOf('\n', at);
    if (end < 0 || end - at > MAX_HEADER_LENGTH || !HEADING.test(text.slice(at, end).trim())) return -1;
    headings += 1;
    at = end + 1;
  }
  return -1;
}

// Whether the text is a Markdown table: a row that begins with a bar, under a few
// Markdown headings or none, the rule under it, a cell of dashes under each of its
// cells.
export function isMarkdownTable(text) {
  const start = tableStart(text);
  if (start < 0) return false;
  const first = text.indexOf('\n', start);
  if (first < 0 || first - start > MAX_HEADER_LENGTH) return false;
  const end = text.indexOf('\n', first + 1);
  const second = text.slice(first + 1, end < 0 ? text.length : end);
  return isRule(second, rowCells(text.slice(start, first)).length);
}

// A CSV cell: quoted, its quotes doubled.
const csvCell = (cell) => `"${cell.replaceAll('"', '""')}"`;

// The table's rows read as a CSV file's (see `importCsv`) under the header row, which
// the rule under it marks as one. Blank lines and that rule are left out; every other
// line is a row, a bar at its start or not. The headings above the table name the
// list: they are the group of its entries that have none.
export function importMarkdownTable(text) {
  const start = tableStart(text);
  const headings = text
    .slice(0, start)
    .split(/\r?\n/)
    .map((line) => HEADING.exec(line.trim())?.[1] ?? '')
    .filter((heading) => heading !== '');
  const rows = [];
  let lines = 0;
  for (const line of text.slice(start).split(/\r?\n/)) {
    if (line.trim() === '') continue;
    lines += 1;
    if (lines === 2) continue;
    rows.push(rowCells(line).map(csvCell).join(','));
  }
  const { items, warnings, skipped } = importCsv(rows.join('\n'), { firstRowIsHeader: true });
  const group = headings.join('/');
  const grouped = group === '' ? items : items.map((item) => (item.group === '' ? { ...item, group } : item));
  return { format: 'Markdown table', items: grouped, warnings, skipped };
}
