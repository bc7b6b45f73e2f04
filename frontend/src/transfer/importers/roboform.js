// RoboForm's CSV export: Name, Url, MatchUrl, Login, Pwd, Note, Folder, RfFieldsV2.
// The column table reads the first seven (MatchUrl, the address the login is offered
// on, is ignored). RfFieldsV2 repeats every value of the login's form, its password
// included: quoted entries "name,,,type,value" separated by commas, "" a quote
// inside one, the value itself possibly holding commas.

import { namedField } from './common.js';

// One quoted entry of the cell, and the commas and blanks between entries.
const QUOTED_ENTRY = /"((?:[^"]|"")*)"/g;
const BETWEEN_ENTRIES = /^[\s,]*$/;
// An entry: the field's name, two parts RoboForm leaves blank, its type, its value.
const ENTRY = /^([^,]*),[^,]*,[^,]*,([^,]*),([\s\S]*)$/;
// The type of a password field.
const PASSWORD_TYPE = 'pwd';

// The entries of an RfFieldsV2 cell; a cell that is not a list of quoted entries is
// one entry.
function formEntries(cell) {
  if (!cell.startsWith('"')) return [cell];
  const entries = [];
  let end = 0;
  for (const match of cell.matchAll(QUOTED_ENTRY)) {
    if (!BETWEEN_ENTRIES.test(cell.slice(end, match.index))) return [cell];
    entries.push(match[1].replaceAll('""', '"'));
    end = match.index + match[0].length;
  }
  return BETWEEN_ENTRIES.test(cell.slice(end)) ? entries : [cell];
}

// Each entry of the form a field: a password field's value hidden, any other under
// the hiding rule by its name. A value that repeats the login's user name or
// password is not kept twice. What does not read as an entry is kept hidden.
function readFormFields(draft, cell) {
  for (const entry of formEntries(cell)) {
    const match = ENTRY.exec(entry);
    if (match === null) {
      if (entry.trim() !== '') draft.fields.push({ label: 'Form field', value: entry, hidden: true });
      continue;
    }
    const [, name, type, raw] = match;
    const value = raw.trim();
    if (value === '' || value === draft.username || value === draft.password.trim()) continue;
    draft.fields.push(namedField(name, value, type.trim().toLowerCase() === PASSWORD_TYPE));
  }
  return true;
}

// A folder path as RoboForm writes it, "/Work/Mail": the group, its folders' names
// joined by one slash, without the slashes around them. Splitting reads the cell once,
// however long its runs of slashes (a pattern for the runs at its ends would try every
// slash of a long run again).
function readFolder(draft, cell) {
  draft.group = cell
    .split('/')
    .filter((name) => name !== '')
    .join('/');
  return true;
}

export const ROBOFORM_CSV = Object.freeze({
  test: (names) => names.has('rffieldsv2'),
  format: 'RoboForm (CSV)',
  columns: { rffieldsv2: readFormFields, folder: readFolder },
});
