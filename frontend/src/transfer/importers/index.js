// Reading other password managers' export files into drafts of vault items.
// Detection is by content only, never by the file's name.

import { emptyResult, isObject } from './common.js';
import { importCsv } from './csv.js';
import { BINARY_FILE, MARKUP_FILE, decodeText, holdsBinary, isMarkup, notAnExport } from './decode.js';
import {
  encryptedExportResult,
  importBitwardenJson,
  importEnpassJson,
  importGenericJson,
  importJsonEntries,
  importKeeperJson,
  importProtonPassJson,
  importTarnwellJson,
  isEncryptedBitwarden,
  isKeeperJson,
  isOnePasswordEntry,
  looksLikeBitwarden,
  parseJsonLines,
} from './json.js';

export * from './common.js';
export * from './columns.js';
export * from './csv.js';
export * from './decode.js';
export * from './json.js';
export * from './labelValue.js';

const hasFieldLists = (items) => items.some((el) => isObject(el) && Array.isArray(el.fields));

function importJsonDocument(doc) {
  const o = isObject(doc) ? doc : {};
  if (o.format === 'tarnwell') return importTarnwellJson(o);
  // An encrypted Bitwarden export may hold no items at all: it says so itself.
  if (isEncryptedBitwarden(o)) return importBitwardenJson(o);
  // Other apps' encrypted exports: their key material is no entry.
  const encrypted = encryptedExportResult(o);
  if (encrypted !== null) return encrypted;
  if (Array.isArray(o.items)) {
    // Enpass writes a top-level folder list too: a folder list alone does not make a
    // Bitwarden file when the items carry Enpass's field lists and no Bitwarden marks.
    const bitwarden = looksLikeBitwarden(o.items);
    if (bitwarden || ((o.folders || o.collections) && !hasFieldLists(o.items))) return importBitwardenJson(o);
  }
  if (isObject(o.vaults)) return importProtonPassJson(o);
  if (Array.isArray(o.items) && hasFieldLists(o.items)) return importEnpassJson(o);
  if (isKeeperJson(o)) return importKeeperJson(o);
  if (isOnePasswordEntry(doc)) return importJsonEntries([doc]);
  return importGenericJson(doc);
}

// The file's text → { format, items, warnings, skipped }, and for a CSV file read by
// a header or as records `firstRowIsHeader`, how its first row was read; the option
// of that name overrides the guess. The file name is not used.
export function parseImportText(text, fileName, options = {}) {
  void fileName;
  let body = typeof text === 'string' ? text : '';
  if (body.charCodeAt(0) === 0xfeff) body = body.slice(1);
  body = body.trim();
  if (body === '') return emptyResult('empty', 'The file is empty.');
  if (holdsBinary(body)) return emptyResult(BINARY_FILE.format, BINARY_FILE.warning);
  if (isMarkup(body)) return emptyResult(MARKUP_FILE.format, MARKUP_FILE.warning);
  if (body[0] === '{' || body[0] === '[') {
    let doc;
    try {
      doc = JSON.parse(body);
    } catch {
      const lines = parseJsonLines(body);
      if (lines.length === 0) return emptyResult('JSON', 'The file looks like JSON but could not be parsed.');
      // Each line is one entry: a list nested inside an entry is never taken for them.
      return importJsonEntries(lines);
    }
    return importJsonDocument(doc);
  }
  return importCsv(body, options);
}

// The file's bytes, as the file chooser gives them, → what `parseImportText` answers
// for the text they hold. A ZIP archive or a KeePass database is no text export: it
// imports nothing, and the summary says what it is. The text's encoding is read from
// the bytes; a file that is not UTF-8 says so in the summary.
export function parseImportBytes(bytes, fileName, options = {}) {
  const kind = notAnExport(bytes);
  if (kind !== null) return emptyResult(kind.format, kind.warning);
  const { text, warning } = decodeText(bytes);
  const result = parseImportText(text, fileName, options);
  return warning === null ? result : { ...result, warnings: [warning, ...result.warnings] };
}
