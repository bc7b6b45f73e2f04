// mSecure's CSV export: a first line "mSecure6 CSV export file" (or none), then a row
// an entry: its title (with "|" and the entry's number after it), its kind ("Login",
// "Credit Card", …), its folder, its note, then a cell a value, written
// "Label|type|value" (the value runs to the cell's end and may hold bars itself).

import { columnTarget } from './columns.js';
import { DraftList, NO_ROWS_WARNING, emptyResult, newDraft, remembering } from './common.js';
import { MSECURE_FIRST_LINE, quotedAt } from './csvRows.js';
import { placeLabelled } from './labelLines.js';

export const MSECURE_FORMAT = 'mSecure (CSV)';

// A title with the entry's number after a bar: "Bank|345234543263".
const NUMBERED_TITLE = /^(.*)\|\d+$/s;
// A value cell: its label, its type (a number), its value.
const VALUE_CELL = /^([^|\r\n]*)\|(\d*)\|/;
const FIRST_VALUE = 4;
const LOGIN_KIND = /^logins?$/i;
// Slots a label fills while they are empty.
const SLOTS = new Set(['username', 'password', 'url', 'totp']);

// How many value cells a row of mSecure's holds: it reads as an entry when it has a
// numbered title and its kind, and from the fifth cell on only value cells or blank
// ones (a secure note has none); -1 for a row that does not.
function valueCells(row) {
  if (row.length < 2 || !NUMBERED_TITLE.test(row[0].trim())) return -1;
  let values = 0;
  for (let col = FIRST_VALUE; col < row.length; col += 1) {
    const cell = row[col].trim();
    if (cell === '') continue;
    if (!VALUE_CELL.test(cell)) return -1;
    values += 1;
  }
  return values;
}

const isEntryRow = (row) => valueCells(row) >= 0;

// Whether rows are mSecure's: the first line names the export, or every row reads as
// an entry and some row holds a value cell.
export function isMSecureFile(rows) {
  if (rows.length === 0) return false;
  const first = rows[0].filter((cell) => cell.trim() !== '');
  if (first.length === 1 && MSECURE_FIRST_LINE.test(first[0].trim())) return true;
  let values = false;
  for (const row of rows) {
    const count = valueCells(row);
    if (count < 0) return false;
    if (count > 0) values = true;
  }
  return values;
}

// Each entry an item: its title the name, a kind other than a login a shown field
// "Type", its folder the group, its note the notes, and each value cell where its
// label sends it (the user name, password, address while they are empty) or a field
// under the hiding rule. A cell that is no value cell is kept as a hidden field named
// after its position. A quoted value keeps its blanks where it is kept out of sight.
export function importMSecure(rows, marks) {
  const start = rows.length > 0 && !isEntryRow(rows[0]) ? 1 : 0;
  if (rows.length <= start) return emptyResult(MSECURE_FORMAT, NO_ROWS_WARNING);
  const targetOf = remembering(columnTarget);
  const drafts = new DraftList();
  for (let r = start; r < rows.length; r += 1) {
    const row = rows[r];
    const draft = newDraft();
    const title = (row[0] ?? '').trim();
    const numbered = NUMBERED_TITLE.exec(title);
    draft.name = numbered === null ? title : numbered[1].trim();
    const kind = (row[1] ?? '').trim();
    if (kind !== '' && !LOGIN_KIND.test(kind)) draft.fields.push({ label: 'Type', value: kind, hidden: false });
    draft.group = (row[2] ?? '').trim();
    draft.notes = (row[3] ?? '').trim();
    for (let col = FIRST_VALUE; col < row.length; col += 1) {
      const written = row[col];
      const cell = written.trim();
      if (cell === '') continue;
      const match = VALUE_CELL.exec(cell);
      if (match === null) {
        draft.fields.push({ label: `Column ${col + 1}`, value: quotedAt(marks, r, col) ? written : cell, hidden: true });
        continue;
      }
      const label = match[1].trim();
      const value = cell.slice(match[0].length).trim();
      const target = label === '' ? null : targetOf(label);
      placeLabelled(draft, { label, value, target: target === 'name' ? null : target, slots: SLOTS });
    }
    drafts.add(draft);
  }
  return drafts.result(MSECURE_FORMAT);
}
