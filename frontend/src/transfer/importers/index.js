// Reading other password managers' export files into drafts of vault items.
// Detection is by content only, never by the file's name (which only titles a file of
// recovery codes).

import { applyNameFallback, emptyResult, keptAsWritten } from './common.js';
import { detectCsvSource, detectSeparator, importCsv, readCsv } from './csv.js';
import { BINARY_FILE, MARKUP_FILE, decodeText, holdsBinary, isMarkup, notAnExport, withoutNuls } from './decode.js';
import { encryptedTextResult } from './json/encrypted.js';
import { importJsonLines, parseJsonDocument } from './json/generic.js';
import { importJsonDocument } from './json/layouts.js';
import { importMarkdownTable, isMarkdownTable } from './markdownTable.js';
import { importOtpauthLines, importSeedLines, isOtpauthLines } from './otpLines.js';
import { importRecoveryCodes } from './recoveryCodes.js';
import { readClearSigned } from './signed.js';
import { importTextBlocks, isTextBlocks } from './textBlocks.js';
import { guardDraft } from './guard.js';
import { otpWarnings } from './otp.js';

export * from './common.js';
export * from './columns.js';
export * from './csv.js';
export * from './decode.js';
export * from './json/authenticators.js';
export * from './json/bitwarden.js';
export * from './json/encrypted.js';
export * from './json/enpass.js';
export * from './json/generic.js';
export * from './json/keeper.js';
export * from './json/layouts.js';
export * from './json/onePif.js';
export * from './json/protonPass.js';
export * from './json/tarnwell.js';
export * from './json/walker.js';
export * from './labelLines.js';
export * from './labelValueCsv.js';
export * from './markdownTable.js';
export * from './otp.js';
export * from './otpLines.js';
export * from './recoveryCodes.js';
export * from './textBlocks.js';

// The file's text → { format, items, warnings, skipped }, and for a CSV file read by
// a header or as records `firstRowIsHeader`, how its first row was read; the option
// of that name overrides the guess. The file name only titles a file of recovery
// codes that has no title line. A mostly binary text is refused; a NUL or two in a
// text are left out, and the summary says so.
export function parseImportText(text, fileName, options = {}) {
  let body = typeof text === 'string' ? text : '';
  if (body.charCodeAt(0) === 0xfeff) body = body.slice(1);
  // an encrypted file may begin as text and go on as binary
  const encrypted = encryptedTextResult(body.trimStart());
  if (encrypted !== null) return encrypted;
  if (holdsBinary(body)) return emptyResult(BINARY_FILE.format, BINARY_FILE.warning);
  const nuls = withoutNuls(body);
  const read = (part) => finishResult(readExport(trimExport(part), fileName, options));
  // a text signed in the clear is read without its signatures' marks
  return withWarning(nuls.warning, readClearSigned(nuls.text, read) ?? read(nuls.text));
}

// A reader's result as the page shows it: every draft passes the guard (see
// `guardDraft`; one group's verdict serves every entry of the result that shows it),
// unless the file's own program wrote them (see `keptAsWritten`); an unnamed one is
// named after its address or user name; the one-time passwords the items could not
// take are named in a warning. Readers hand their results up unfinished, so a reader
// that reads through another (a Markdown table through the CSV reader) is guarded
// once, with what it added.
export function finishResult(result) {
  const guarded = !keptAsWritten(result.items);
  const groups = new Map();
  for (const draft of result.items) {
    if (guarded) guardDraft(draft, groups);
    applyNameFallback(draft);
  }
  const otp = otpWarnings(result.items);
  return otp.length === 0 ? result : { ...result, warnings: [...result.warnings, ...otp] };
}

// The text without the blank lines around it. The blanks on its last line stay: they
// may be part of its last cell (a password's trailing blanks, the tabs that part a
// tab-separated row's empty last cells).
function trimExport(text) {
  let last = text.length - 1;
  while (last >= 0 && text[last].trim() === '') last -= 1;
  if (last < 0) return '';
  let end = last + 1;
  while (end < text.length && text[end] !== '\n' && text[end] !== '\r') end += 1;
  return text.slice(0, end).trimStart();
}

// `result` with `warning` in front of its own warnings, or as it is when there is none.
const withWarning = (warning, result) =>
  warning === null ? result : { ...result, warnings: [warning, ...result.warnings] };

// The trimmed text of a file → what `parseImportText` answers for it.
function readExport(body, fileName, options) {
  if (body === '') return emptyResult('empty', 'The file is empty.');
  if (isMarkup(body)) return emptyResult(MARKUP_FILE.format, MARKUP_FILE.warning);
  const first = body[afterComments(body)];
  if (first === '{' || first === '[') {
    const parsed = parseJsonDocument(body);
    if (parsed.doc !== undefined) return importJsonDocument(parsed.doc);
    // A text that does not parse whole may be JSON Lines, an entry a line.
    const lines = importJsonLines(body, parsed.errorLine);
    // A text that is neither, and is not shaped as JSON is, is a CSV file whose first
    // cell begins with a bracket ("[draft] Mail,ada,…").
    if (lines.items.length > 0 || lines.skipped > 0 || shapedAsJson(body)) return lines;
  }
  // A file of otpauth addresses, a line each, as authenticators write them.
  if (isOtpauthLines(body)) return importOtpauthLines(body);
  // Seeds of authenticators, an account a line ("GitHub 2FA: JBSW Y3DP EHPK 3PXP").
  const seeds = importSeedLines(body);
  if (seeds !== null) return seeds;
  // Recovery codes a site hands out, a file of their own.
  const codes = importRecoveryCodes(body, fileName);
  if (codes !== null) return codes;
  // A Markdown table: a header row of bars, the rule under it, a row an entry. A table
  // in an entry's note makes no Markdown note of an export: of a CSV file under a
  // header its exporter's reader knows, nor of labelled blocks whose note holds it.
  if (isMarkdownTable(body) && !tableInCell(body)) {
    const blocks = isTextBlocks(body) ? importTextBlocks(body) : null;
    if (blocks !== null && blocks.items.some((item) => isMarkdownTable(item.notes))) return blocks;
    return importMarkdownTable(body);
  }
  // A text of "Label: value" blocks is no CSV: its lines are not cells.
  if (isTextBlocks(body)) return importTextBlocks(body);
  return importCsv(body, options);
}

// Whether a file is a CSV file that holds a Markdown table in a cell (an entry's note),
// not a Markdown note: its first row is a header that an exporter's CSV reader knows
// (see `detectCsvSource`), or no line of bars is a row of its own, each inside a
// quoted cell. Bars part no such file's cells: a file parted by bars is a Markdown
// table's own.
function tableInCell(body) {
  const separator = detectSeparator(body);
  if (separator === '|') return false;
  const rows = readCsv(body, { separator });
  const known = rows.length > 0 && detectCsvSource(rows[0]) !== detectCsvSource([]);
  return known || rows.every((row) => row.length > 1 || (row[0] ?? '').trimStart()[0] !== '|');
}

// Where a text's content begins past the `//` and `/* */` comments (and blanks) at its
// top, as hand-kept JSON files have them; the text's length when nothing follows.
function afterComments(text) {
  let at = 0;
  for (;;) {
    while (at < text.length && text[at].trim() === '') at += 1;
    if (text.startsWith('//', at)) {
      const end = text.indexOf('\n', at);
      at = end < 0 ? text.length : end + 1;
    } else if (text.startsWith('/*', at)) {
      const end = text.indexOf('*/', at + 2);
      at = end < 0 ? text.length : end + 2;
    } else {
      return at;
    }
  }
}

// An object's first key or its end, or a list's first object, list or text or its
// end, after the opening bracket: an export's document begins so ("[2024] Tax" does
// not).
const JSON_START = /^(?:\{\s*["}]|\[\s*(?:[[{"\]]|$))/;

// A line of JSON Lines: one object or list.
const BRACKETED_LINE = /^\s*[[{].*[\]}]\s*$/;

// Whether a text is shaped as JSON, so that one that does not parse is broken JSON
// rather than a file of some other kind: it begins as a JSON document does
// ('{"items": [' cut short), or its first lines are each one bracketed value, as
// JSON Lines are ("{a}").
function shapedAsJson(text) {
  if (JSON_START.test(text.slice(0, 64))) return true;
  const lines = text.slice(0, 4096).split('\n');
  if (lines.length > 1 && text.length > 4096) lines.pop();
  return lines.every((line) => line.trim() === '' || BRACKETED_LINE.test(line));
}

// The file's bytes, as the file chooser gives them, → what `parseImportText` answers
// for the text they hold. A ZIP archive or a KeePass database is no text export: it
// imports nothing, and the summary says what it is. The text's encoding is read from
// the bytes, or is the set `options.encoding` names (an id of CHARACTER_SETS). A file
// that is not whole UTF-8 or UTF-16 says so in the summary, and the result's
// `characterSet` names the set it was read in, so the page can offer another; so does
// a file read in a set the person chose.
export function parseImportBytes(bytes, fileName, options = {}) {
  const kind = notAnExport(bytes);
  if (kind !== null) return emptyResult(kind.format, kind.warning);
  const encoding = options?.encoding;
  const decoded = decodeText(bytes, { encoding });
  const result = withWarning(decoded.warning, parseImportText(decoded.text, fileName, options));
  return decoded.warning === null && !encoding ? result : { ...result, characterSet: decoded.encoding };
}
