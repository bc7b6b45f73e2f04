// Label/value exports: each row is one entry, its title first, then pairs of cells (a
// label such as "Username", "Password" or "URL", then its value), and a last odd cell
// for the note. Some of these files start with the line "Title", "Field", "Value",
// "Field", "Value", …, "Note"; others have no first line at all.

import { foldName, mapColumns, namedColumns, readsAsValue } from './columns.js';
import { DraftList, NO_ROWS_WARNING, appendNotes, emptyResult, namedField, newDraft, setColumnValue } from './common.js';

// "Title", then one or more "Field", "Value" pairs, then "Note" or nothing; blank
// cells at the end do not count.
export function isLabelValueHeader(row) {
  const cells = row.map(foldName);
  while (cells.length > 0 && cells[cells.length - 1] === '') cells.pop();
  if (cells.length > 0 && (cells[cells.length - 1] === 'note' || cells[cells.length - 1] === 'notes')) cells.pop();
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

// A file without that first line is read in pairs only when every row reads so: each
// cell at a label's place is a label (a blank one only beside a blank value; never a
// cell that reads as a value), and a row that has labels names at least two known
// columns with them and has a value that is not a column name, so a row of ordinary
// cells, or a header, is not taken for labels and values.
export function isLabelValueFile(rows) {
  // Labels repeat from row to row: each different one is read once.
  const isValue = remembered(readsAsValue);
  const namesTwo = remembered((key) => namedColumns(JSON.parse(key)).size >= 2);
  let labelled = false;
  for (const row of rows) {
    const labels = [];
    let valueNamesNoColumn = false;
    let hasValue = false;
    for (const i of labelPositions(row)) {
      const label = row[i].trim();
      const value = row[i + 1].trim();
      if (label === '') {
        if (value !== '') return false;
      } else if (isValue(label)) {
        return false;
      } else {
        labels.push(label);
      }
      if (value !== '') {
        hasValue = true;
        // One value that names no column is enough: the rest are not looked at.
        if (!valueNamesNoColumn && namedColumns([value]).size === 0) valueNamesNoColumn = true;
      }
    }
    if (labels.length === 0) continue;
    // A row whose values are column names too is a header ("name", "url", "username",
    // "password", "notes"), not an entry.
    if (hasValue && !valueNamesNoColumn) return false;
    if (!namesTwo(JSON.stringify(labels))) return false;
    labelled = true;
  }
  return labelled;
}

// `fn` of one text (a label, or a list of labels as JSON), computed once per
// different text.
function remembered(fn) {
  const seen = new Map();
  return (key) => {
    if (!seen.has(key)) seen.set(key, fn(key));
    return seen.get(key);
  };
}

// Each row: the title is the name; each label goes through the column table (the
// title holds the name already, so a "Name" label is a custom field); any other label
// becomes a custom field under it, hidden when it reads as secret; an odd last cell is
// the note.
export function importLabelValue(rows) {
  if (rows.length === 0) return emptyResult('CSV', NO_ROWS_WARNING);
  const targetsOf = remembered((key) => mapColumns(['title', ...JSON.parse(key)]).slice(1));
  const drafts = new DraftList();
  for (const row of rows) {
    const draft = newDraft();
    draft.name = row[0].trim();
    const positions = labelPositions(row);
    const targets = targetsOf(JSON.stringify(positions.map((i) => row[i])));
    positions.forEach((i, k) => {
      const value = row[i + 1].trim();
      if (value === '' || setColumnValue(draft, targets[k], value)) return;
      draft.fields.push(namedField(row[i], value));
    });
    if (row.length % 2 === 0) {
      const note = row[row.length - 1].trim();
      if (note !== '') appendNotes(draft, note);
    }
    drafts.add(draft);
  }
  return drafts.result('CSV');
}
