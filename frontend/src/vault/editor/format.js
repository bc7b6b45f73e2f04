// Time texts of the editor: absolute stamps for the Details card and password
// history, relative ones for the Recent activity card.

// Unix milliseconds (number or decimal text) as local date and time; "" for
// anything that is not a positive finite number.
export function formatTimestamp(x) {
  const ms = Number(x);
  if (!Number.isFinite(ms) || ms <= 0) return '';
  return new Date(ms).toLocaleString();
}

// Reads an audit entry's time: a number, a text of decimal digits (Unix
// milliseconds) or a date-time text. Null when it is not a valid date.
export function readDate(x) {
  if (x === null || x === undefined || x === '' || typeof x === 'boolean') return null;
  let d;
  if (typeof x === 'number') d = new Date(x);
  else if (typeof x === 'string' && /^\s*\d+\s*$/.test(x)) d = new Date(Number(x));
  else d = new Date(String(x));
  return Number.isNaN(d.getTime()) ? null : d;
}

// "just now", "{m}m ago", "{h}h ago", "{d}d ago", else the local date.
export function relativeTime(x, now = Date.now()) {
  const t = readDate(x);
  if (!t) return '';
  const s = (now - t.getTime()) / 1000;
  // Math.round rounds halves up, as the bands want.
  if (s < 45) return 'just now';
  if (s < 3600) return `${Math.round(s / 60)}m ago`;
  if (s < 86400) return `${Math.round(s / 3600)}h ago`;
  if (s < 604800) return `${Math.round(s / 86400)}d ago`;
  return t.toLocaleDateString();
}

// The full local date and time of an audit entry, for its tooltip.
export function fullTime(x) {
  const t = readDate(x);
  return t ? t.toLocaleString() : '';
}
