// "Label: value" lines, as text exports, notes and CSV cells write them.

import { namedField, namesSecret, setColumnValue } from './common.js';

// "Label: value": up to 40 characters before the line's first colon, unless that
// colon starts "://" (an address is no label).
const LABEL_LINE = /^([^:\r\n]{1,40}):(?!\/\/)/;

// The trimmed label a line starts and the rest of the line after its colon, as it
// stands; null for a line that starts no label.
export function labelLine(line) {
  const match = LABEL_LINE.exec(line);
  if (match === null || match[1].trim() === '') return null;
  return { label: match[1].trim(), rest: line.slice(match[0].length) };
}

// Whether a cell holds "label: value" lines one of whose labels reads as a secret
// ("pin:4629", "User Name:ada\nPassword:…"): such a cell is read as the fields column's
// lines are, each its own field, so the secret ones are hidden.
export function labelsSecrets(cell) {
  if (!cell.includes(':')) return false;
  return cell.split(/\r?\n/).some((line) => namesSecret(labelLine(line)?.label ?? ''));
}

// "label: value" lines of a fields column: a field each, also added to `added`.
export function addFieldLines(draft, cell, added) {
  for (const line of cell.split(/\r?\n/)) {
    const colon = line.indexOf(':');
    const label = (colon < 0 ? line : line.slice(0, colon)).trim();
    const value = colon < 0 ? '' : line.slice(colon + 1).trim();
    if (label === '' && value === '') continue;
    const field = namedField(label, value);
    draft.fields.push(field);
    added.push(field);
  }
}

// Slots a "label: value" line fills when the row's own columns left them empty (Zoho
// Vault keeps a login's user name and password in such lines).
const LINE_SLOTS = new Set(['username', 'password', 'url']);

// Moves the lines' fields whose labels name an empty slot into it, once every cell of
// the row is placed, so a column of its own always wins.
export function fillSlotsFromLines(draft, lineFields, targetOf) {
  for (const field of lineFields) {
    const target = targetOf(field.label);
    if (!LINE_SLOTS.has(target) || draft[target] !== '' || field.value === '') continue;
    setColumnValue(draft, target, field.value);
    draft.fields.splice(draft.fields.indexOf(field), 1);
  }
}
