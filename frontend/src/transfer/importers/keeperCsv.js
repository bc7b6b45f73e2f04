// Keeper's CSV export, which has no header: a row an entry, its folder, title, login,
// password, address, notes and shared folder, then its custom fields as pairs of
// cells, a label and its value. Keeper names an entry's one-time password
// "TFC:Keeper". Without a header, nothing but that label tells such a file from any
// other sheet, so only a file that shows it is read so; any other stays a file
// without a header, every cell hidden.

import { columnTarget, foldName } from './columns.js';
import { DraftList, newDraft, remembering } from './common.js';
import { quotedAt } from './csvRows.js';
import { placeLabelled } from './labelLines.js';

export const KEEPER_FORMAT = 'Keeper (CSV)';

const TOTP_LABEL = 'tfc:keeper';
const FIRST_PAIR = 7;
const SLOTS = new Set(['username', 'password', 'url', 'totp']);

// Whether rows are Keeper's export: every row has its seven cells, and some row has
// the label "TFC:Keeper" in a custom field's place.
export function isKeeperFile(rows) {
  if (rows.length === 0 || !rows.every((row) => row.length >= FIRST_PAIR)) return false;
  return rows.some((row) => {
    for (let col = FIRST_PAIR; col < row.length; col += 2) if (foldName(row[col]) === TOTP_LABEL) return true;
    return false;
  });
}

// Each row an item: the folder its group, the title, login, address and notes in
// their places, the password as written; the shared folder a field; each custom
// field where its label sends it (the one-time password to its slot) or a field under
// the hiding rule. A value without a label, or a last cell without its pair, is a
// hidden field.
export function importKeeperCsv(rows, marks) {
  const targetOf = remembering(columnTarget);
  const drafts = new DraftList();
  rows.forEach((row, r) => {
    const cell = (col) => (row[col] ?? '').trim();
    const draft = newDraft();
    draft.group = cell(0);
    draft.name = cell(1);
    draft.username = cell(2);
    draft.password = cell(3) === '' ? '' : row[3];
    placeLabelled(draft, { label: 'Website Address', value: cell(4), target: 'url', slots: SLOTS });
    draft.notes = cell(5);
    placeLabelled(draft, { label: 'Shared Folder', value: cell(6), target: null, slots: SLOTS });
    for (let col = FIRST_PAIR; col < row.length; col += 2) {
      const label = cell(col);
      if (col + 1 >= row.length) {
        if (label !== '') draft.fields.push({ label: `Column ${col + 1}`, value: quotedAt(marks, r, col) ? row[col] : label, hidden: true });
        break;
      }
      const target = foldName(label) === TOTP_LABEL ? 'totp' : label === '' ? null : targetOf(label);
      placeLabelled(draft, { label, value: cell(col + 1), target: target === 'name' ? null : target, slots: SLOTS });
    }
    drafts.add(draft);
  });
  return drafts.result(KEEPER_FORMAT);
}
