// The two long-running actions of the import/export dialog, kept apart from the view
// so they outlive it: closing the dialog does not stop an import.

import { buildCsvExport, buildJsonExport, collectExportEntries, exportFileName } from './exporters/index.js';

const foldKey = (name) => String(name).trim().toLowerCase();

// Where imported entries go: "recreate" (the source's folders), "root", or
// "into:<folder id>".
export function folderResolver(destination, folders, backend) {
  if (destination === 'root') return async () => '';
  if (destination.startsWith('into:')) {
    const id = destination.slice('into:'.length);
    return async () => id;
  }
  // Existing personal folders by folded name (of two equal names the later wins);
  // a group not among them is created once. Only a created folder is remembered: an
  // entry whose folder could not be created goes to the root, and the next entry of
  // the same group tries again.
  const byName = new Map();
  for (const f of folders ?? []) byName.set(foldKey(f.name), f.id);
  return async (group) => {
    const key = foldKey(group);
    if (key === '') return '';
    if (byName.has(key)) return byName.get(key);
    let id = '';
    try {
      const answer = await backend.saveFolder(null, String(group).trim());
      id = typeof answer === 'string' ? answer : '';
    } catch {
      id = '';
    }
    if (id !== '') byName.set(key, id);
    return id;
  };
}

// The item save_item receives for a draft: always a new personal item; the kind,
// type-specific values and password history only come from our own export, every
// other layout gives logins without a history.
export function importedItem(draft, folderId) {
  return {
    id: null,
    sharedFolderId: null,
    type: draft.type || 'login',
    name: draft.name,
    username: draft.username,
    password: draft.password,
    url: draft.url,
    notes: draft.notes,
    totp: draft.totp,
    favorite: draft.favorite === true,
    folderId,
    fields: draft.fields.map((f) => ({ label: f.label, value: f.value, hidden: f.hidden === true })),
    passwordHistory: (draft.passwordHistory ?? []).map((h) => ({ password: h.password, changedAt: h.changedAt })),
    data: { ...(draft.data ?? {}) },
    createdAt: '',
    updatedAt: '',
  };
}

// Saves the drafts strictly one after another, in file order, each folder before its
// first item. A failed save counts as failed and the loop goes on. onProgress(done,
// total) follows every entry. Never rejects.
export async function saveImportDrafts(drafts, { destination, folders, backend, onProgress = () => {} }) {
  const total = drafts.length;
  const folderOf = folderResolver(destination, folders, backend);
  let imported = 0;
  let failed = 0;
  for (const draft of drafts) {
    try {
      await backend.saveItem(importedItem(draft, await folderOf(draft.group)));
      imported += 1;
    } catch {
      failed += 1;
    }
    onProgress(imported + failed, total);
  }
  return { imported, failed };
}

// How often the dialog shows the loop's progress at most. Repainting the dialog after
// every one of thousands of quick saves kept the page's main thread painting, and every
// bridge answer queued behind the paint: the loop ran several times slower for it.
export const PROGRESS_INTERVAL_MS = 100;

// Wraps show(done, total) so it runs at most once per `intervalMs`: the first update at
// once, a later one when the interval has passed, and the newest value of a skipped
// run through a timer at the interval's end, so what is shown never stays behind. The
// last update (done === total) is shown at once. cancel() drops a pending update.
export function throttledProgress(
  show,
  { intervalMs = PROGRESS_INTERVAL_MS, now = () => Date.now(), setTimer = setTimeout, clearTimer = clearTimeout } = {},
) {
  let last = -Infinity;
  let pending = null;
  let timer = null;
  const flush = () => {
    timer = null;
    if (pending === null) return;
    const [done, total] = pending;
    pending = null;
    last = now();
    show(done, total);
  };
  const update = (done, total) => {
    pending = [done, total];
    if (done >= total || now() - last >= intervalMs) {
      if (timer !== null) clearTimer(timer);
      flush();
    } else if (timer === null) {
      timer = setTimer(flush, Math.max(0, last + intervalMs - now()));
    }
  };
  update.cancel = () => {
    if (timer !== null) clearTimer(timer);
    timer = null;
    pending = null;
  };
  return update;
}

export function importToast({ imported, failed }) {
  const text = `Imported ${imported} item${imported === 1 ? '' : 's'}${failed > 0 ? `, ${failed} failed` : ''}`;
  return { text, kind: failed > 0 ? 'error' : 'info' };
}

// Reads the whole vault and hands the file to save_export; answers the item count
// and the saved path, or rejects with the first failing command's error.
export async function exportVault(format, { folders, backend, now = new Date() }) {
  const entries = await collectExportEntries(backend, folders);
  const name = exportFileName(format, now);
  const text = format === 'csv' ? buildCsvExport(entries) : buildJsonExport(entries);
  const path = await backend.saveExport(name, text);
  return { count: entries.length, path };
}

export function exportToast({ count, path }) {
  return `Exported ${count} item${count === 1 ? '' : 's'} → ${path}`;
}
