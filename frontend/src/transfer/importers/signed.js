// A text signed in the clear (`gpg --clearsign`): its signed text is read as the file,
// the signature's marks around it set aside. The signature is not checked: the import
// reads what the file holds, whoever signed it. Only the marks themselves are left
// out: lines after a signature (a row appended to a signed CSV, a note), a second
// signed text after the first (`cat a.asc b.asc`) and the armour headers that may hold
// anything ("Comment: …") are read as well.

import { newDraft } from './common.js';

const BEGIN = '-----BEGIN PGP SIGNED MESSAGE-----';
const SIGNATURE = '-----BEGIN PGP SIGNATURE-----';
const END = '-----END PGP SIGNATURE-----';
// An armour header line ("Hash: SHA256"): a key, a colon and a blank, a value.
const ARMOUR_HEADER = /^([A-Za-z][A-Za-z0-9-]*): (.+)$/;
// The header naming the signature's digests ("Hash: SHA256" or "Hash: SHA1, SHA512"),
// which says nothing else and is left out. Any other header is kept.
const HASH_HEADER = /^Hash: [A-Za-z0-9-]+(?:, ?[A-Za-z0-9-]+)*\s*$/;
// A line of the signature's base64, and its checksum ("=Xy3q") under it.
const BASE64_LINE = /^[A-Za-z0-9+/]+={0,2}\s*$/;
const CHECKSUM_LINE = /^=[A-Za-z0-9+/]{4}\s*$/;

// The entry that keeps the armour headers other than Hash, as hidden fields.
export const ARMOUR_HEADERS_NAME = 'PGP armour headers';

export const SIGNED_WARNING = 'The file is signed with PGP: its signed text was read, and its signature left out without being checked.';

const signedTextsWarning = (count) =>
  `The file holds ${count} texts signed with PGP: each was read, and their signatures left out without being checked.`;
export const OUTSIDE_WARNING = 'The file holds lines outside its signed text, which no signature covers: they were read as well.';
const headersWarning = (keys) =>
  `The armour header lines around the signed text (${keys.join(', ')}) were kept as hidden fields of the entry "${ARMOUR_HEADERS_NAME}".`;

const isBlank = (line) => line.trim() === '';
const unescaped = (line) => (line.startsWith('- ') ? line.slice(2) : line);

// The armour header lines from `at` on: the index past them, and the keys and values
// of those that are kept (every one but Hash). They are the lines of a key, a colon and a value up to a
// blank line; without that blank line there is no armour.
function armourHeaders(lines, at) {
  const kept = [];
  let k = at;
  for (; k < lines.length && ARMOUR_HEADER.test(lines[k]); k += 1) {
    if (!HASH_HEADER.test(lines[k])) {
      const [, key, value] = ARMOUR_HEADER.exec(lines[k]);
      kept.push({ key, value });
    }
  }
  return k < lines.length && isBlank(lines[k]) ? { next: k + 1, kept } : null;
}

// The signature whose first line is `lines[at]`: the index past it, and its armour
// headers to keep; null when the lines from there are not one. A signature is its
// armour headers, a blank line, lines of base64, the checksum and the end line. One
// cut short is one all the same when nothing but blank lines follows its base64, or
// when its checksum is there to end it; any other line among its base64 makes it no
// signature (a line that reads "-----BEGIN PGP SIGNATURE-----" in a note).
function signatureAt(lines, at) {
  if (lines[at].trimEnd() !== SIGNATURE) return null;
  const headers = armourHeaders(lines, at + 1);
  if (headers === null) return null;
  let k = headers.next;
  while (k < lines.length && BASE64_LINE.test(lines[k])) k += 1;
  if (k === headers.next) return null;
  if (k < lines.length && CHECKSUM_LINE.test(lines[k])) {
    k += 1;
    if (k < lines.length && lines[k].trimEnd() === END) k += 1;
    return { next: k, kept: headers.kept };
  }
  if (k < lines.length && lines[k].trimEnd() === END) return { next: k + 1, kept: headers.kept };
  while (k < lines.length && isBlank(lines[k])) k += 1;
  return k === lines.length ? { next: k, kept: headers.kept } : null;
}

// The signed message whose first line is `lines[at]`: its text, dashes unescaped
// ("- -----" stands for "-----"), the index past its signature and the armour headers
// to keep; null when the lines from there are not one. The text runs up to the first
// line that opens a signature; `signatures[k]` is the first signature from line k on.
function messageAt(lines, at, signatures) {
  if (lines[at].trimEnd() !== BEGIN) return null;
  const headers = armourHeaders(lines, at + 1);
  if (headers === null) return null;
  const signature = signatures[headers.next];
  if (signature === null) return null;
  return {
    text: lines.slice(headers.next, signature.at).map(unescaped),
    next: signature.next,
    kept: [...headers.kept, ...signature.kept],
  };
}

// For each line, the first signature from it on (see `signatureAt`) or null, found
// once for the file: a file of many "BEGIN" lines then takes no longer than its
// length to read.
function signaturesFrom(lines) {
  const signatures = new Array(lines.length + 1).fill(null);
  for (let k = lines.length - 1; k >= 0; k -= 1) {
    const here = signatureAt(lines, k);
    signatures[k] = here === null ? signatures[k + 1] : { ...here, at: k };
  }
  return signatures;
}

// The signed texts of a text signed in the clear, or null when it is not one: its
// first line opens a signed message, armour header lines ("Hash: …") follow up to a
// blank line, and a signature ends the message. → { texts, messages, outside,
// headers }: each message's text and the lines after its signature up to the next
// message ('' when they are blank), the count of signed messages, whether any line
// outside them holds anything, and the armour headers kept, each a key and a value.
export function clearSignedTexts(text) {
  if (!text.startsWith(BEGIN)) return null;
  const lines = text.split(/\r?\n/);
  const signatures = signaturesFrom(lines);
  const first = messageAt(lines, 0, signatures);
  if (first === null) return null;
  const texts = [];
  const headers = [];
  let messages = 0;
  let outside = false;
  let message = first;
  while (message !== null) {
    messages += 1;
    headers.push(...message.kept);
    let k = message.next;
    let next = null;
    for (; k < lines.length; k += 1) {
      next = messageAt(lines, k, signatures);
      if (next !== null) break;
    }
    const after = lines.slice(message.next, k);
    const filled = after.some((line) => !isBlank(line));
    outside ||= filled;
    texts.push({ text: message.text.join('\n'), after: filled ? after.join('\n') : '' });
    message = next;
  }
  return { texts, messages, outside, headers };
}

// A signed message's text and the lines after its signature (see `clearSignedTexts`)
// read by `read`: as one text, under a blank line where the signature stood, when
// they read as the message does (rows appended to a signed CSV read as its rows, a
// block of labels after a signed block as a block), else each as a text of its own
// (a line of prose after a signed block of labels, which read with it would make a
// sheet of neither).
function readMessage({ text, after }, read) {
  if (after === '' || isBlank(text)) return [read(after === '' ? text : after)];
  const alone = read(text);
  const joined = read(`${text}\n\n${after}`);
  return joined.format === alone.format ? [joined] : [alone, read(after)];
}

// The signed text of a text signed in the clear, or null when it is not one (see
// `clearSignedTexts`), its texts read by `read` (a text → the result of reading it as
// a file) into one result, with warnings that say what was left out and what was read
// beside the signed text.
export function readClearSigned(text, read) {
  const signed = clearSignedTexts(text);
  if (signed === null) return null;
  const filled = signed.texts.filter((part) => !isBlank(part.text) || part.after !== '');
  const results = filled.length === 0 ? [read('')] : filled.flatMap((part) => readMessage(part, read));
  const items = results.flatMap((result) => result.items);
  if (signed.headers.length > 0) items.push(armourHeadersEntry(signed.headers));
  const warnings = [signed.messages === 1 ? SIGNED_WARNING : signedTextsWarning(signed.messages)];
  if (signed.outside) warnings.push(OUTSIDE_WARNING);
  if (signed.headers.length > 0) warnings.push(headersWarning([...new Set(signed.headers.map(({ key }) => key))]));
  const joined = {
    format: [...new Set(results.map((result) => result.format))].join(', '),
    items,
    warnings: [...new Set([...warnings, ...results.flatMap((result) => result.warnings)])],
    skipped: results.reduce((sum, result) => sum + result.skipped, 0),
  };
  const headerRow = results.find((result) => typeof result.firstRowIsHeader === 'boolean');
  return headerRow === undefined ? joined : { ...joined, firstRowIsHeader: headerRow.firstRowIsHeader };
}

// The armour header lines kept, a hidden field each under its key: a comment there
// may hold anything, a PIN as well as a program's name.
const armourHeadersEntry = (headers) => ({
  ...newDraft(),
  name: ARMOUR_HEADERS_NAME,
  fields: headers.map(({ key, value }) => ({ label: key, value, hidden: true })),
});
