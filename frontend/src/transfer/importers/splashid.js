// SplashID's CSV export: Type, Field 1 … Field 9, the date it was changed, Notes and
// Category. What each "Field n" holds is told by the record's type: a web login's
// second field is its user name, a credit card's its card number. Field 1 is the
// record's description, its title, whatever its type.

import { columnTarget } from './columns.js';
import { remembering } from './common.js';
import { placeLabelled } from './labelLines.js';

// The names of the fields of SplashID's own types, from Field 2 on.
const TYPE_FIELDS = new Map(
  Object.entries({
    'web logins': ['Username', 'Password', 'URL'],
    'email accounts': ['Username', 'Password', 'POP3 Host', 'SMTP Host'],
    servers: ['Username', 'Password', 'URL'],
    'credit cards': ['Card #', 'Expir. Date', 'Name', 'PIN', 'Bank', 'Phone #'],
    'bank accounts': ['Account #', 'PIN', 'Name', 'Branch', 'Phone #'],
    'calling cards': ['Access #', 'PIN'],
    'voice mail': ['Access #', 'PIN'],
    combinations: ['Code'],
    identification: ['Number', 'Name', 'Date'],
    'frequent flyer': ['Number', 'Name', 'Date'],
    memberships: ['Account #', 'Name', 'Date'],
    insurance: ['Policy #', 'Group #', 'Insured', 'Date', 'Phone #'],
    prescriptions: ['Rx #', 'Name', 'Doctor', 'Pharmacy', 'Phone #'],
    'serial numbers': ['Serial #', 'Date', 'Reseller'],
    vehicles: ['License #', 'VIN #', 'Date Purchased', 'Tire Size'],
    'phone numbers': ['Phone #'],
    'emergency info': ['Phone #'],
    birthdays: ['Date'],
  }),
);

// Slots a field fills while they are empty: only a web login's, an e-mail account's
// and a server's name them.
const SLOTS = new Set(['username', 'password', 'url']);

// The layout's readers, made afresh for each file read: the type column's reader
// notes the record's type (and leaves the cell to be kept as the record's kind), and
// each "Field n" reader reads its cell by that type. Field 1 is the title. A field
// the type does not name, or of a type of the user's own, is left to the column
// table: a hidden field named after its column.
function splashIdColumns() {
  const targetOf = remembering(columnTarget);
  // the row whose type was read last, and the names of its type's fields
  let typed = null;
  let names = [];
  const readType = (draft, cell, row) => {
    typed = row;
    names = TYPE_FIELDS.get(cell.toLowerCase()) ?? [];
    return false;
  };
  const readField = (n) => (draft, cell, row) => {
    if (n === 1) {
      draft.name = cell;
      return true;
    }
    const label = typed === row ? names[n - 2] : undefined;
    if (label === undefined) return false;
    const target = targetOf(label);
    placeLabelled(draft, { label, value: cell, target: SLOTS.has(target) ? target : null, slots: SLOTS });
    return true;
  };
  const columns = { type: readType };
  for (let n = 1; n <= 9; n += 1) columns[`field ${n}`] = readField(n);
  return columns;
}

export const SPLASHID_CSV = Object.freeze({
  test: (names) => names.has('type') && names.has('field 1') && names.has('field 2') && names.has('field 9'),
  format: 'SplashID (CSV)',
  get columns() {
    return splashIdColumns();
  },
});
