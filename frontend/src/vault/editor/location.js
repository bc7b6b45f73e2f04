// Where an item lives: the personal vault root, a personal folder or a shared
// folder, and whether the user may change it.

// The shared folder of the list that holds the item, or null.
export function sharedFolderOf(item, sharedFolders) {
  const id = item?.sharedFolderId;
  if (id === null || id === undefined || id === '') return null;
  return (sharedFolders ?? []).find((f) => f.id === id) ?? null;
}

// Read-only: the item's shared folder is listed and the user may not write to it.
// A shared folder missing from the list does not make the item read-only.
export function isReadOnly(item, sharedFolders) {
  const folder = sharedFolderOf(item, sharedFolders);
  return folder !== null && folder.canWrite === false;
}

// The Location select's value for an item.
export function locationValue(item) {
  const shared = item?.sharedFolderId;
  if (shared !== null && shared !== undefined) return `shared:${shared}`;
  return `folder:${item?.folderId ?? ''}`;
}

// The select's options, in order: the vault root, each personal folder, each
// shared folder the user may write to.
export function locationOptions(folders, sharedFolders) {
  return [
    { value: 'folder:', label: 'Personal vault' },
    ...(folders ?? []).map((f) => ({ value: `folder:${f.id}`, label: f.name })),
    ...(sharedFolders ?? [])
      .filter((f) => f.canWrite === true)
      .map((f) => ({ value: `shared:${f.id}`, label: `Shared · ${f.name}` })),
  ];
}

// The draft fields a choice sets: split at the first colon.
export function applyLocation(choice) {
  const text = String(choice);
  const at = text.indexOf(':');
  const prefix = at < 0 ? text : text.slice(0, at);
  const rest = at < 0 ? '' : text.slice(at + 1);
  if (prefix === 'shared') return { sharedFolderId: rest, folderId: '' };
  return { sharedFolderId: null, folderId: rest };
}

// The Details card's location text.
export function locationText(item, folders, sharedFolders) {
  const shared = sharedFolderOf(item, sharedFolders);
  if (shared) return `Shared · ${shared.name}`;
  const folderId = item?.folderId ?? '';
  if (folderId !== '') return (folders ?? []).find((f) => f.id === folderId)?.name ?? 'Folder';
  return 'Personal vault';
}
