// LastPass's CSV export: url, username, password, totp, extra, name, grouping, fav.
// A secure note has the address "http://sn", and the form it was made from (a card,
// a bank account, a server, …) is written into `extra`: a first line
// "NoteType:<kind>", then a "Label:value" line per value of the form, the note last
// under "Notes:".

import { columnTarget, foldName, mapColumns } from './columns.js';
import { placeLabelled, placeValues, readLabelValues, takesLines, valueText } from './labelLines.js';
import { remembering } from './common.js';

// The address LastPass gives every secure note: it names no site.
export const SECURE_NOTE_ADDRESS = 'http://sn';

const NOTE_TYPE = 'NoteType:';

// Whether a note is a secure note's form: its first line names the form's kind.
export const isLastPassForm = (cell) => typeof cell === 'string' && cell.startsWith(NOTE_TYPE);

// The label of the form's note, which runs to the end of the cell: a line of the
// "Label:" shape in it is the note's.
const NOTES_LABEL = 'notes';

// Where a form's labels go: a user name, password, address or TOTP label to that slot
// (the first of its kind, as the column table reads labels), any other to a field.
const SLOTS = new Set(['username', 'password', 'url', 'totp']);

// A reader of secure notes' forms for one file: the labels' targets repeat from note
// to note and are read once per file.
export function lastPassFormReader() {
  const targetOf = remembering(columnTarget);
  const slotsOf = remembering((key) => mapColumns(['title', ...JSON.parse(key)]).slice(1));
  return (draft, cell) => readForm(draft, cell, targetOf, slotsOf);
}

// A secure note's form: its kind a visible field, each value a field under the
// hiding rule or in the slot its label names while that slot is free, "Notes" the
// item's note. Every "Label:value" line starts a value, a label the kind does not
// list ("Card PIN" in a card) too; a line without a label goes on with a value kept
// out of sight (a key's lines) and is a hidden field after a shown one (see
// `readLabelValues`). False for an `extra` cell that is no form: it is the note as it
// is.
function readForm(draft, cell, targetOf, slotsOf) {
  if (!isLastPassForm(cell)) return false;
  const lines = cell.split(/\r?\n/);
  const kind = lines[0].slice(NOTE_TYPE.length).trim();
  if (kind !== '') draft.fields.push({ label: 'Kind', value: kind, hidden: false });
  const values = readLabelValues(lines.slice(1), {
    continues: ({ label }) => takesLines(label, label === '' ? null : targetOf(label)),
    opens: (label) => foldName(label) === NOTES_LABEL,
  });
  const labelled = values.filter((v) => v.label !== '' && !v.otp);
  const slots = slotsOf(JSON.stringify(labelled.map((v) => v.label)));
  const targets = new Map(labelled.map((v, k) => [v, foldName(v.label) === NOTES_LABEL ? 'notes' : slots[k]]));
  for (const value of values) {
    const target = targets.get(value) ?? null;
    if (value.otp) placeValues(draft, [value], { targetOf, slots: SLOTS });
    else placeLabelled(draft, { label: value.label, value: valueText(value), target, slots: SLOTS });
  }
  return true;
}

// A secure note's address names no site: it is left out.
const readAddress = (draft, cell) => cell === SECURE_NOTE_ADDRESS;

// The layout's columns are asked for once per file read: each read has its own
// reader of forms.
export const LASTPASS_CSV = Object.freeze({
  test: (names) => names.has('grouping') && names.has('extra'),
  format: 'LastPass (CSV)',
  get columns() {
    return { url: readAddress, extra: lastPassFormReader() };
  },
});
