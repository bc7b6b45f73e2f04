// The passwords and secrets people write into addresses: in the user-info
// ("https://admin:pw@host/") or a query's parameter ("?password=…"). Plain functions
// over any text; none throws.

import { percentDecoded } from './names.js';
import { NO_SPANS, isAsciiLetter } from './shapes.js';

// The passwords written into the addresses a text holds: in their user-info
// ("https://admin:pw@host/", "postgres://u:pw@h/db") or their query
// ("…/login.cgi?username=admin&password=pw"). Spans { start, end, password, name } in
// the order they stand, [start, end) the text to take out, `password` with its
// percent escapes read. A user-info's span is its ":password" (with the "@" after it
// when no user name stands before it, so that "https://host/" is left); its `name` is
// null. The user-info is what stands between "scheme://" and the last "@" before the
// address's first "/", "?", "#" or blank; its password is what follows its first ":".
// A query's span is a parameter that holds a password (see `queryPassword`) with
// the "&" that joins it to the rest, or the "?" when none is left; its `name` is null
// for a password, else the parameter's name as written (a token, key or secret). One
// pass over the text.
export function findAddressPasswords(text) {
  if (typeof text !== 'string' || !text.includes('://') || (!text.includes('@') && !text.includes('='))) return NO_SPANS;
  const spans = [];
  let from = 0;
  for (let at = text.indexOf('://', from); at >= 0; at = text.indexOf('://', from)) {
    const userStart = at + 3;
    let end = userStart;
    let colon = -1;
    let atSign = -1;
    for (; end < text.length; end += 1) {
      const ch = text[end];
      if (ch === '/' || ch === '?' || ch === '#' || endsAddress(ch)) break;
      if (ch === '@') atSign = end;
      else if (ch === ':' && colon < 0) colon = end;
    }
    from = end > userStart ? end : userStart;
    if (!hasScheme(text, at)) continue;
    if (atSign >= 0 && colon >= 0 && colon < atSign && colon + 1 !== atSign) {
      const written = text.slice(colon + 1, atSign);
      spans.push({ start: colon, end: colon === userStart ? atSign + 1 : atSign, password: percentDecoded(written, false, written), name: null });
    }
    // an otpauth URI's secret is its seed, which the guard reads as one
    if (!OTPAUTH_SCHEME.test(text.slice(Math.max(0, at - 17), at))) from = addQueryPasswords(text, end, spans);
  }
  return spans.length === 0 ? NO_SPANS : spans;
}

// The scheme of an otpauth URI, or of an authenticator's export of many, before its "://".
const OTPAUTH_SCHEME = /otpauth(?:-migration)?$/i;

const SPACE = /\s/;
// Whether a character ends an address written in a text: a quote, an angle bracket,
// a backtick or a blank (told by its code below U+00A0, where a pattern's \s matches
// only the blanks of ASCII; by the pattern above).
function endsAddress(ch) {
  const code = ch.charCodeAt(0);
  if (code >= 0xa0) return SPACE.test(ch);
  const mark = code === 0x22 || code === 0x27 || code === 0x3c || code === 0x3e || code === 0x60;
  return mark || code === 0x20 || (code >= 0x09 && code <= 0x0d);
}

// The names of a query's parameters that hold a password (null) or a secret of
// another kind (its name), lower-cased.
const QUERY_PASSWORDS = new Map([
  ['password', null], ['passwd', null], ['pwd', null], ['pass', null], ['token', 'token'], ['key', 'key'], ['secret', 'secret'],
]);
// At most this long is the name of a query's parameter that holds a password.
const MAX_QUERY_NAME = 16;
// A password's parameter named with a prefix: "_pass", "user_password", "login-pwd".
const PREFIXED_PASSWORD = /^(?:[a-z]*[_-])?(?:password|passwd|pwd|pass)$/;

// What a query's parameter of this name holds: null for a password, the name of
// another secret ("token", "key", "secret"), or undefined for none. A password's
// name may carry a prefix joined by "_" or "-"; the other names count alone.
function queryParamKind(name) {
  const lower = name.toLowerCase();
  if (QUERY_PASSWORDS.has(lower)) return QUERY_PASSWORDS.get(lower);
  return PREFIXED_PASSWORD.test(lower) ? null : undefined;
}

// Where the query's parameter that starts at `start` ends (at its "&" or ";", or at
// `end`), and where its first "=" stands (-1 when it has none): written into `out`,
// [stop, equals], so a query of a million parameters makes no million pairs.
function readParam(text, start, end, out) {
  let stop = start;
  let equals = -1;
  while (stop < end && text[stop] !== '&' && text[stop] !== ';') {
    if (equals < 0 && text[stop] === '=') equals = stop;
    stop += 1;
  }
  out[0] = stop;
  out[1] = equals;
}

// What a query's parameter holds (see `queryParamKind`): { password, name } when it
// holds a password or another secret and is not empty, else null. `decode` reads its
// value; without it the value is not read (the parameter is only told apart).
function queryParam(text, start, stop, equals, decode = true) {
  if (equals < 0 || equals - start > MAX_QUERY_NAME || equals + 1 === stop) return null;
  const name = text.slice(start, equals);
  const kind = queryParamKind(name);
  if (kind === undefined) return null;
  if (!decode) return NO_PASSWORD;
  const written = text.slice(equals + 1, stop);
  return { password: percentDecoded(written, false, written), name: kind === null ? null : name };
}
const NO_PASSWORD = Object.freeze({ password: '', name: null });

// Adds to `spans` the parameters of the address's query (from `at`, the end of its
// host, up to its "#" or its end) that hold a password (see `QUERY_PASSWORDS`) and
// are not empty, each with the "&" (or ";") that joins it to the rest, and the
// query's "?" when every parameter goes. Where the address ends. Two passes over the
// query, each parameter read where it stands: the first tells whether every one goes.
function addQueryPasswords(text, at, spans) {
  let end = at;
  let query = -1;
  while (end < text.length && !endsAddress(text[end]) && text[end] !== '#') {
    if (text[end] === '?' && query < 0) query = end;
    end += 1;
  }
  if (query < 0) return end;
  const equals = text.indexOf('=', query);
  if (equals < 0 || equals >= end) return end;
  const param = [0, -1];
  let params = 0;
  let passwords = 0;
  for (let start = query + 1; start <= end; start = param[0] + 1) {
    readParam(text, start, end, param);
    params += 1;
    if (queryParam(text, start, param[0], param[1], false) !== null) passwords += 1;
  }
  if (passwords === 0) return end;
  // Every parameter goes, and the "?" with them; else a parameter that goes takes the
  // "&" after it while every one before it went, else the one before it.
  const every = passwords === params;
  let leading = true;
  for (let start = query + 1, k = 0; start <= end; start = param[0] + 1, k += 1) {
    readParam(text, start, end, param);
    const stop = param[0];
    const found = queryParam(text, start, stop, param[1]);
    if (found === null) leading = false;
    else if (every) spans.push({ start: k === 0 ? query : start - 1, end: stop, ...found });
    else spans.push(leading ? { start, end: stop + 1, ...found } : { start: start - 1, end: stop, ...found });
  }
  return end;
}

// At most this long is an address's scheme ("https", "postgresql+psycopg").
const MAX_SCHEME_LENGTH = 32;

// A character of a scheme: a letter or digit of ASCII, "+", "-" or ".".
const inScheme = (code) => isAsciiLetter(code) || (code >= 0x30 && code <= 0x39) || code === 0x2b || code === 0x2d || code === 0x2e;

// Whether the "://" at `at` follows a scheme: a letter, then letters, digits, "+",
// "-" or ".".
function hasScheme(text, at) {
  let start = at;
  while (start > 0 && at - start < MAX_SCHEME_LENGTH && inScheme(text.charCodeAt(start - 1))) start -= 1;
  return start < at && isAsciiLetter(text.charCodeAt(start));
}

// At most this long is an address cell searched for a user-info password written
// without a scheme: a longer text is no address.
const MAX_SCHEMELESS_ADDRESS = 2048;
// An address written without its scheme and with a user-info password
// ("admin:Rtr!pass9@192.168.0.1", "bob:pw@nas.local:5001/"): a user name, ":", the
// password (up to the last "@" before the host), then a host name, IP address or
// "localhost", with a port and a path or not. Nothing else stands in the text.
const SCHEMELESS_USER_INFO =
  /^([^\s:@/?#]+):([^\s/?#]+)@((?:localhost|[\p{L}\p{N}-]+(?:\.[\p{L}\p{N}-]+)*\.\p{L}{2,}|\d{1,3}(?:\.\d{1,3}){3}|\[[0-9a-f:.%\w]+\])(?::\d+)?(?:[/?#]\S*)?)$/iu;
// Schemes written without "//", whose "name:" before an "@" is no user name
// ("mailto:ada@example.com").
const NO_SLASH_SCHEMES = new Set(['mailto', 'sip', 'sips', 'xmpp', 'skype', 'tel', 'sms', 'news', 'urn']);

// The password of an address cell written without its scheme (see
// `SCHEMELESS_USER_INFO`), as a span { start, end, password, name } of the text to
// take out (its ":password", as `findAddressPasswords` gives one), or null. Only a
// cell of an address column is read so: elsewhere "login:ada@example.com" is a label
// and an e-mail address.
export function schemelessAddressPassword(text) {
  if (typeof text !== 'string' || text.length > MAX_SCHEMELESS_ADDRESS || !text.includes('@')) return null;
  const lead = text.length - text.trimStart().length;
  const match = SCHEMELESS_USER_INFO.exec(text.trim());
  if (match === null || NO_SLASH_SCHEMES.has(match[1].toLowerCase())) return null;
  const start = lead + match[1].length;
  const written = match[2];
  return { start, end: start + 1 + written.length, password: percentDecoded(written, false, written), name: null };
}
