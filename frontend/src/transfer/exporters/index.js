// Writing the vault out as one plaintext file: our own JSON document, or a CSV in
// the columns Bitwarden's importer reads. Plain functions, no React, no DOM.

export const CSV_EXPORT_HEADER =
  'folder,favorite,type,name,notes,fields,login_uri,login_username,login_password,login_totp';

const text = (value) => (typeof value === 'string' ? value : value === null || value === undefined ? '' : String(value));

// One export entry from get_item's answer. `folderNames` maps a personal folder's
// id to its name; an item in a shared folder, at the root or in a folder not in the
// map gets "".
export function exportEntry(item, folderNames) {
  const shared = item.sharedFolderId !== null && item.sharedFolderId !== undefined && item.sharedFolderId !== '';
  const folder = !shared && folderNames.has(item.folderId) ? folderNames.get(item.folderId) : '';
  const data = Object.fromEntries(
    Object.entries(item.data !== null && typeof item.data === 'object' ? item.data : {}).filter(
      ([, value]) => typeof value === 'string',
    ),
  );
  return {
    name: text(item.name),
    username: text(item.username),
    password: text(item.password),
    url: text(item.url),
    notes: text(item.notes),
    totp: text(item.totp),
    favorite: item.favorite === true,
    folder: text(folder),
    fields: (Array.isArray(item.fields) ? item.fields : []).map((f) => ({
      label: text(f?.label),
      value: text(f?.value),
      hidden: f?.hidden === true,
    })),
    type: text(item.type) || 'login',
    data,
    passwordHistory: (Array.isArray(item.passwordHistory) ? item.passwordHistory : []).map((h) => ({
      password: text(h?.password),
      changedAt: text(h?.changedAt),
    })),
  };
}

// Our own format: two-space indentation, no final line end. `type` and `data` follow
// `fields`, so a backup keeps cards, bank accounts, API keys, note formats and
// certificates; `passwordHistory` comes last, so it keeps the old passwords too.
export function buildJsonExport(entries) {
  const doc = {
    format: 'tarnwell',
    version: 1,
    items: entries.map((e) => ({
      name: e.name,
      username: e.username,
      password: e.password,
      url: e.url,
      notes: e.notes,
      totp: e.totp,
      favorite: e.favorite === true,
      folder: e.folder,
      fields: e.fields.map((f) => ({ label: f.label, value: f.value, hidden: f.hidden === true })),
      type: e.type,
      data: e.data,
      passwordHistory: (e.passwordHistory ?? []).map((h) => ({ password: h.password, changedAt: h.changedAt })),
    })),
  };
  return JSON.stringify(doc, null, 2);
}

// A cell: quoted (quotes doubled) when it holds a quote, a comma, a CR or an LF.
export function csvQuote(value) {
  const cell = text(value);
  return /["\r\n,]/.test(cell) ? `"${cell.replace(/"/g, '""')}"` : cell;
}

// Every item as a login row; CR LF between lines, none after the last.
export function buildCsvExport(entries) {
  const lines = [CSV_EXPORT_HEADER];
  for (const e of entries) {
    lines.push(
      [
        e.folder,
        e.favorite ? '1' : '',
        'login',
        e.name,
        e.notes,
        e.fields.map((f) => `${f.label}: ${f.value}`).join('\n'),
        e.url,
        e.username,
        e.password,
        e.totp,
      ]
        .map(csvQuote)
        .join(','),
    );
  }
  return lines.join('\r\n');
}

// "tarnwell-export-YYYY-MM-DD.json" (or .csv), by today's date in UTC.
export function exportFileName(format, now = new Date()) {
  const y = String(now.getUTCFullYear()).padStart(4, '0');
  const m = String(now.getUTCMonth() + 1).padStart(2, '0');
  const d = String(now.getUTCDate()).padStart(2, '0');
  return `tarnwell-export-${y}-${m}-${d}.${format === 'csv' ? 'csv' : 'json'}`;
}

// Lists the vault and reads every item, one get_item at a time, in list order.
// Rejects with the first failing command's error.
export async function collectExportEntries(backend, folders) {
  const folderNames = new Map((folders ?? []).map((f) => [f.id, f.name]));
  const summaries = (await backend.listItems()) ?? [];
  const entries = [];
  for (const summary of summaries) {
    entries.push(exportEntry(await backend.getItem(summary.id), folderNames));
  }
  return entries;
}
