// LastPass's CSV export: url, username, password, totp, extra, name, grouping, fav.
// A secure note has the address "http://sn", and the form it was made from (a card,
// a bank account, a server, …) is written into `extra`: a first line
// "NoteType:<kind>", then a "Label:value" line per value of the form, the note last
// under "Notes:".

import { foldName, mapColumns } from './columns.js';
import { labelLine } from './labelLines.js';
import { appendNotes, namedField, remembering, setColumnValue } from './common.js';

// The address LastPass gives every secure note: it names no site.
const SECURE_NOTE_ADDRESS = 'http://sn';

const NOTE_TYPE = 'NoteType:';

// The labels of each kind of form as LastPass writes them, besides "Language" and
// "Notes", which every form has. Inside a form of a known kind only these start a
// new value, so a value of several lines (a private key with its "Proc-Type:" line,
// an address) is kept whole. A custom form names its own labels: there, and in a
// kind not listed here, any line of the "Label:" shape starts one.
const FORM_LABELS = {
  'Credit Card': ['Name on Card', 'Type', 'Number', 'Security Code', 'Start Date', 'Expiration Date'],
  'Bank Account': [
    'Bank Name', 'Account Type', 'Routing Number', 'Account Number', 'SWIFT Code', 'IBAN Number', 'Pin',
    'Branch Address', 'Branch Phone',
  ],
  Server: ['Hostname', 'Username', 'Password'],
  Database: ['Type', 'Hostname', 'Port', 'Database', 'Username', 'Password', 'SID', 'Alias'],
  'SSH Key': ['Bit Strength', 'Format', 'Passphrase', 'Private Key', 'Public Key', 'Hostname', 'Date'],
  'Wi-Fi Password': [
    'SSID', 'Password', 'Connection Type', 'Connection Mode', 'Authentication', 'Encryption', 'Use 802.1X',
    'FIPS Mode', 'Key Type', 'Protected', 'Key Index',
  ],
  'Email Account': ['Username', 'Password', 'Server', 'Port', 'Type', 'SMTP Server', 'SMTP Port'],
  'Instant Messenger': ['Type', 'Username', 'Password', 'Server', 'Port'],
  Insurance: ['Company', 'Policy Type', 'Policy Number', 'Expiration', 'Agent Name', 'Agent Phone', 'URL'],
  Membership: [
    'Organization', 'Membership Number', 'Member Name', 'Start Date', 'Expiration Date', 'Website', 'Telephone',
    'Password',
  ],
  Passport: [
    'Type', 'Name', 'Country', 'Number', 'Sex', 'Nationality', 'Issuing Authority', 'Date of Birth', 'Issued Date',
    'Expiration Date',
  ],
  "Driver's License": [
    'Number', 'Expiration Date', 'License Class', 'Name', 'Address', 'City / Town', 'State', 'ZIP / Postal Code',
    'Country', 'Date of Birth', 'Sex', 'Height',
  ],
  'Social Security': ['Name', 'Number'],
  'Health Insurance': [
    'Company', 'Company Phone', 'Policy Type', 'Policy Number', 'Group ID', 'Member Name', 'Member ID',
    'Physician Name', 'Physician Phone', 'Physician Address', 'Copay',
  ],
  'Software License': [
    'License Key', 'Licensee', 'Version', 'Publisher', 'Support Email', 'Website', 'Price', 'Purchase Date',
    'Order Number', 'Number of Licenses',
  ],
  Address: [
    'Title', 'First Name', 'Middle Name', 'Last Name', 'Username', 'Gender', 'Birthday', 'Company', 'Address 1',
    'Address 2', 'Address 3', 'City / Town', 'County', 'State', 'Zip / Postal Code', 'Country', 'Timezone',
    'Email Address', 'Phone', 'Evening Phone', 'Mobile Phone', 'Fax',
  ],
};
const KIND_LABELS = new Map(
  Object.entries(FORM_LABELS).map(([kind, labels]) => [
    foldName(kind),
    new Set(['language', 'notes', ...labels].map(foldName)),
  ]),
);

const NOTES_LABEL = 'notes';

// The label a line starts, or null when it continues the value before it.
function lineLabel(line, labels) {
  const label = labelLine(line)?.label;
  if (label === undefined) return null;
  const folded = foldName(label);
  return labels === undefined || labels.has(folded) || folded === NOTES_LABEL ? label : null;
}

// The "Label:value" lines after a form's first line, each value with the lines that
// continue it; "Notes:" takes every line after it.
function formValues(lines, labels) {
  const values = [];
  let current = null;
  for (const line of lines) {
    const label = current !== null && foldName(current.label) === NOTES_LABEL ? null : lineLabel(line, labels);
    if (label !== null) {
      current = { label, lines: [line.slice(line.indexOf(':') + 1)] };
      values.push(current);
    } else if (current !== null) {
      current.lines.push(line);
    } else {
      current = { label: '', lines: [line] };
      values.push(current);
    }
  }
  return values.map(({ label, lines: valueLines }) => ({ label, value: valueLines.join('\n').trim() }));
}

// Where a form's labels go: a user name, password, address or TOTP label to that slot
// (the first of its kind, as the column table reads labels), any other to a field.
const SLOTS = new Set(['username', 'password', 'url', 'totp']);
const slotsOf = remembering((key) => mapColumns(['title', ...JSON.parse(key)]).slice(1));

// A secure note's form: its kind a visible field, each value a field under the
// hiding rule or in the slot its label names while that slot is free, "Notes" the
// item's note. False for an `extra` cell that is no form: it is the note as it is.
export function readLastPassForm(draft, cell) {
  if (!cell.startsWith(NOTE_TYPE)) return false;
  const lines = cell.split(/\r?\n/);
  const kind = lines[0].slice(NOTE_TYPE.length).trim();
  if (kind !== '') draft.fields.push({ label: 'Kind', value: kind, hidden: false });
  const values = formValues(lines.slice(1), KIND_LABELS.get(foldName(kind)));
  const slots = slotsOf(JSON.stringify(values.map((v) => v.label)));
  values.forEach(({ label, value }, k) => {
    if (value === '') return;
    if (foldName(label) === NOTES_LABEL) {
      appendNotes(draft, value);
      return;
    }
    const slot = slots[k];
    if (SLOTS.has(slot) && draft[slot] === '' && setColumnValue(draft, slot, value)) return;
    draft.fields.push(namedField(label, value, slot === 'password' || slot === 'totp'));
  });
  return true;
}

// A secure note's address names no site: it is left out.
const readAddress = (draft, cell) => cell === SECURE_NOTE_ADDRESS;

export const LASTPASS_CSV = Object.freeze({
  test: (names) => names.has('grouping') && names.has('extra'),
  format: 'LastPass (CSV)',
  columns: { url: readAddress, extra: readLastPassForm },
});
