// Reading other password managers' export files into drafts of vault items.
// Detection is by content only, never by the file's name.

import { emptyResult, isObject } from './common.js';
import { importCsv } from './csv.js';
import {
  importBitwardenJson,
  importEnpassJson,
  importGenericJson,
  importJsonEntries,
  importProtonPassJson,
  importTarnwellJson,
  isOnePasswordEntry,
  looksLikeBitwarden,
  parseJsonLines,
} from './json.js';

export * from './common.js';
export * from './columns.js';
export * from './csv.js';
export * from './json.js';
export * from './labelValue.js';

const hasFieldLists = (items) => items.some((el) => isObject(el) && Array.isArray(el.fields));

function importJsonDocument(doc) {
  const o = isObject(doc) ? doc : {};
  if (o.format === 'tarnwell') return importTarnwellJson(o);
  if (Array.isArray(o.items)) {
    // Enpass writes a top-level folder list too: a folder list alone does not make a
    // Bitwarden file when the items carry Enpass's field lists and no Bitwarden marks.
    const bitwarden = looksLikeBitwarden(o.items);
    if (bitwarden || ((o.folders || o.collections) && !hasFieldLists(o.items))) return importBitwardenJson(o);
  }
  if (isObject(o.vaults)) return importProtonPassJson(o);
  if (Array.isArray(o.items) && hasFieldLists(o.items)) return importEnpassJson(o);
  if (isOnePasswordEntry(doc)) return importJsonEntries([doc]);
  return importGenericJson(doc);
}

// The file's text → { format, items, warnings, skipped }. The file name is not used.
export function parseImportText(text, fileName) {
  void fileName;
  let body = typeof text === 'string' ? text : '';
  if (body.charCodeAt(0) === 0xfeff) body = body.slice(1);
  body = body.trim();
  if (body === '') return emptyResult('empty', 'The file is empty.');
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
  return importCsv(body);
}
