// Label/value exports: each row is one entry, its title first, then pairs of cells (a
// label such as "Username", "Password" or "URL", then its value), and a last odd cell
// for the note. Some of these files start with the line "Title", "Field", "Value",
// "Field", "Value", …, "Note"; others have no first line at all.

import { columnTarget, foldName, mapColumns, namedColumns } from './columns.js';
import { quotedAt } from './csvRows.js';
import { placeLabelled, readsAsLabel } from './labelLines.js';
import {
  DraftList,
  NO_ROWS_WARNING,
  appendNotes,
  emptyResult,
  namedField,
  newDraft,
  remembering,
  setColumnValue,
  slotForSecret,
} from './common.js';

// A cell of dots ("........." as Enpass writes it) or an ellipsis: "and so on".
const AND_SO_ON = /^(\.+|…)$/;

// "Title", then one or more "Field", "Value" pairs, then a cell of dots or nothing,
// then "Note" or nothing; blank cells at the end do not count.
export function isLabelValueHeader(row) {
  const cells = row.map(foldName);
  const last = () => cells[cells.length - 1];
  while (cells.length > 0 && last() === '') cells.pop();
  if (cells.length > 0 && (last() === 'note' || last() === 'notes')) cells.pop();
  if (cells.length > 0 && AND_SO_ON.test(last())) cells.pop();
  if (cells.length < 3 || cells.length % 2 === 0 || cells[0] !== 'title') return false;
  for (let i = 1; i < cells.length; i += 2) {
    if (cells[i] !== 'field' || cells[i + 1] !== 'value') return false;
  }
  return true;
}

// The positions of a row's labels: the second cell and every other one after it, each
// followed by its value. A row of an even number of cells ends with the note.
function labelPositions(row) {
  const positions = [];
  for (let i = 1; i + 1 < row.length; i += 2) positions.push(i);
  return positions;
}

// A label as the file writes it: Enpass marks a field the user made sensitive with a
// "*" before its label ("*Password", "*PIN"). The label without it goes through the
// column table; a marked value is hidden wherever it lands.
function readLabel(cell) {
  const text = cell.trim();
  const marked = text.startsWith('*') && text.length > 1;
  return { name: marked ? text.slice(1).trim() : text, marked };
}

// A file without that first line is read in pairs only when its rows, taken
// together, read so: each cell at a label's place is a label (a blank one only beside
// a blank value; never a cell that reads as a value, see `readsAsLabel`), every row
// that has labels names at least two known columns with them, and some row has a
// value that is not a column name (or no value at all). A row whose values are all column names too
// ("name", "url", "username", "password", "notes") is a header unless another row
// gives the same labels in the same places with such a value: then it is an entry
// whose values happen to be column words ("Login", "Username", "user", "Password",
// "password"). So a row of ordinary cells, or a header, is not taken for labels and
// values, and neither is a file's first entry taken for a header.
export function isLabelValueFile(rows) {
  if (isVerticalFile(rows)) return true;
  // Labels repeat from row to row: each different one is read once.
  const isLabel = remembering(readsAsLabel);
  const namesTwo = remembering((key) => namedColumns(JSON.parse(key)).size >= 2);
  const names = remembering((value) => namedColumns([value]).size > 0);
  const withPlainValue = new Set();
  const onlyColumnWords = new Set();
  for (const row of rows) {
    const labels = [];
    let plainValue = false;
    let hasValue = false;
    for (const i of labelPositions(row)) {
      const label = readLabel(row[i]).name;
      const value = row[i + 1].trim();
      if (label === '') {
        if (value !== '') return false;
      } else if (!isLabel(label)) {
        return false;
      } else {
        labels.push(label);
      }
      if (value !== '') {
        hasValue = true;
        // One value that names no column is enough: the rest are not looked at.
        if (!plainValue && !names(value)) plainValue = true;
      }
    }
    if (labels.length === 0) continue;
    const key = JSON.stringify(labels.map(foldName));
    if (!namesTwo(key)) return false;
    if (plainValue || !hasValue) withPlainValue.add(key);
    else onlyColumnWords.add(key);
  }
  if (withPlainValue.size === 0) return false;
  for (const key of onlyColumnWords) {
    if (!withPlainValue.has(key)) return false;
  }
  return true;
}

// Each row: the title is the name; each label goes through the column table (the
// title holds the name already, so a "Name" label is a custom field); any other label
// becomes a custom field under it, hidden when it reads as secret or the file marks
// it so; an odd last cell is the note. A label the column table ignores as a CSV
// column ("Type", "ID") is what a person named a value here: it is a field too.
export function importLabelValue(rows, marks = null) {
  if (rows.length === 0) return emptyResult('CSV', NO_ROWS_WARNING);
  if (isVerticalFile(rows)) return importVertical(rows);
  const targetsOf = remembering((key) => mapColumns(['title', ...JSON.parse(key)]).slice(1));
  const drafts = new DraftList();
  rows.forEach((row, r) => {
    const draft = newDraft();
    draft.name = row[0].trim();
    const positions = labelPositions(row);
    const labels = positions.map((i) => readLabel(row[i]));
    const targets = targetsOf(JSON.stringify(labels.map((l) => l.name)));
    positions.forEach((i, k) => {
      const value = row[i + 1].trim();
      if (value === '') return;
      // A quoted value keeps its blanks where it is kept out of sight.
      const quoted = quotedAt(marks, r, i + 1);
      const { name, marked } = labels[k];
      let target = targets[k] === 'ignore' ? 'field' : targets[k];
      if (marked) target = slotForSecret(target);
      if (setColumnValue(draft, target, target === 'password' && quoted ? row[i + 1] : value)) return;
      const field = namedField(name, value, marked || target === 'totp');
      draft.fields.push(field.hidden && quoted ? { ...field, value: row[i + 1] } : field);
    });
    if (row.length % 2 === 0) {
      const note = row[row.length - 1].trim();
      if (note !== '') appendNotes(draft, note);
    }
    drafts.add(draft);
  });
  return drafts.result('CSV');
}

// The cells of a row without the blank ones at its end.
function filledCells(row) {
  let end = row.length;
  while (end > 0 && row[end - 1].trim() === '') end -= 1;
  return end;
}

// A file written down rather than across: a label and its value a row ("Title",
// "Harbour Savings"; "Username", "cust77120"; …), an entry starting again where its
// first label comes back. It reads so when every row holds a label and a value at most,
// every label reads as one (see `readsAsLabel`), most of them name known columns, two
// different ones at least, and the first label comes back.
function isVerticalFile(rows) {
  if (rows.length < 2) return false;
  const isLabel = remembering(readsAsLabel);
  const targetOf = remembering(columnTarget);
  const first = foldName(rows[0][0] ?? '');
  const targets = new Set();
  let known = 0;
  let again = false;
  for (let r = 0; r < rows.length; r += 1) {
    const row = rows[r];
    if (filledCells(row) > 2 || !isLabel(row[0])) return false;
    const target = targetOf(row[0]);
    if (target !== null && target !== 'ignore') {
      known += 1;
      targets.add(target);
    }
    if (r > 0 && foldName(row[0]) === first) again = true;
  }
  return again && targets.size >= 2 && known * 2 > rows.length;
}

// Slots a label fills while they are empty; notes add up.
const VERTICAL_SLOTS = new Set(['name', 'username', 'password', 'url', 'totp', 'group']);

// Each run of rows from the first label to its next coming is an entry; each label
// goes where the column table sends it (see `placeLabelled`), any other is a field
// under the hiding rule.
function importVertical(rows) {
  const targetOf = remembering(columnTarget);
  const first = foldName(rows[0][0]);
  const drafts = new DraftList();
  let draft = null;
  for (const row of rows) {
    const label = row[0].trim();
    if (draft === null || foldName(label) === first) {
      if (draft !== null) drafts.add(draft);
      draft = newDraft();
    }
    const value = (row[1] ?? '').trim();
    placeLabelled(draft, { label, value, target: targetOf(label), slots: VERTICAL_SLOTS });
  }
  drafts.add(draft);
  return drafts.result('CSV');
}
