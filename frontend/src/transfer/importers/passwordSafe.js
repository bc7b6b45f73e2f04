// Password Safe's plain text export: tab-separated, a title row first ("Group/Title",
// "Username", "Password", "URL", "AutoType", its times, "Password Policy", "History",
// "Run Command", "DCA", "Shift+DCA", "e-mail", "Protected", "Symbols", "Keyboard
// Shortcut", "Notes"). The column table reads the user name, password, address and
// note; the group and title, the old passwords and the note's line breaks are read
// here. The entry's times and the program's own settings for it (what a double-click
// does, its keyboard shortcut, its protection against edits) mean nothing in the
// vault and are left out; any other column is a field under the hiding rule.

import { appendNotes, splitUnescaped } from './common.js';

// The export writes a note's line breaks, and a dot inside a title, as "»".
const DELIMITER = '»';

// "Group.Sub.Title": the parts between the dots a backslash does not escape.
const pathParts = (text) => splitUnescaped(text, '.');

// The last part is the title, the parts before it the group's path.
function readGroupTitle(draft, cell) {
  const parts = pathParts(cell);
  draft.name = parts.pop().replaceAll(DELIMITER, '.').trim();
  draft.group = parts
    .map((p) => p.trim())
    .filter((p) => p !== '')
    .join('/');
  return true;
}

function readNotes(draft, cell) {
  appendNotes(draft, cell.replaceAll(DELIMITER, '\n'));
  return true;
}

// The history: a header of a flag (kept or not), the most entries kept and the
// entries' count (one and two hexadecimal digits, with a blank between them or not),
// then per entry, oldest first, the time its password was set, the password's length
// in four hexadecimal digits and the password, each parted from the next by the
// header's blank. The time is a date and time as the export writes them
// (2007/01/26 19:31:25, 2007-01-26T19:31:25) or seconds since 1970 in eight
// hexadecimal digits.
const HISTORY_HEADER = /^[01]( ?)([0-9a-f]{2})\1([0-9a-f]{2})/i;
const DATE_TIME = /^(\d{4})[/-](\d{2})[/-](\d{2})[ T](\d{2}):(\d{2}):(\d{2})/;
const HEX_TIME = /^[0-9a-f]{8}/i;
const HEX_LENGTH = /^[0-9a-f]{4}/i;

// Unix milliseconds in decimal text, "0" for a time that does not read. The export
// writes no time zone: its times are read as UTC.
function historyTime(text) {
  const date = DATE_TIME.exec(text);
  if (date !== null) {
    const [, y, mo, d, h, mi, s] = date.map(Number);
    const ms = Date.UTC(y, mo - 1, d, h, mi, s);
    return { length: date[0].length, changedAt: Number.isFinite(ms) && ms > 0 ? String(ms) : '0' };
  }
  const hex = HEX_TIME.exec(text);
  if (hex === null) return null;
  return { length: hex[0].length, changedAt: String(parseInt(hex[0], 16) * 1000) };
}

// The old passwords of a history, newest first as the vault keeps them; null when
// the text does not read whole as a history.
function parseHistory(text) {
  const header = HISTORY_HEADER.exec(text);
  if (header === null) return null;
  const blank = header[1];
  const count = parseInt(header[3], 16);
  const history = [];
  let at = header[0].length;
  for (let k = 0; k < count; k += 1) {
    if (!text.startsWith(blank, at)) return null;
    at += blank.length;
    const time = historyTime(text.slice(at));
    if (time === null) return null;
    at += time.length;
    if (!text.startsWith(blank, at)) return null;
    at += blank.length;
    const length = HEX_LENGTH.exec(text.slice(at));
    if (length === null) return null;
    at += length[0].length;
    if (!text.startsWith(blank, at)) return null;
    at += blank.length;
    const size = parseInt(length[0], 16);
    if (at + size > text.length) return null;
    history.push({ password: text.slice(at, at + size), changedAt: time.changedAt });
    at += size;
  }
  return text.slice(at).trim() === '' ? history.reverse() : null;
}

// The old passwords go to the item's history; a history that does not read is kept
// whole as a hidden field.
function readHistory(draft, cell) {
  const history = parseHistory(cell);
  if (history === null) draft.fields.push({ label: 'History', value: cell, hidden: true });
  else draft.passwordHistory = history.filter((h) => h.password !== '');
  return true;
}

const leaveOut = () => true;

export const PASSWORD_SAFE_TXT = Object.freeze({
  test: (names) => names.has('group/title'),
  format: 'Password Safe (TXT)',
  columns: {
    'group/title': readGroupTitle,
    notes: readNotes,
    history: readHistory,
    'created time': leaveOut,
    'password modified time': leaveOut,
    'last access time': leaveOut,
    'record modified time': leaveOut,
    dca: leaveOut,
    'shift+dca': leaveOut,
    'keyboard shortcut': leaveOut,
    protected: leaveOut,
  },
});
