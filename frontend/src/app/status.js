// What the root view reads from the vault status beside its state.

const DEFAULT_MIN_PASSWORD_LENGTH = 10;

// Whether this user may create shared folders: an administrator, or anyone when the
// policy lets managers create them.
export function canCreateSharedFolders(status) {
  return status?.isAdmin === true || status?.policies?.sharedFolderCreation === 'managers';
}

export function maxAutoLockMinutes(status) {
  const v = status?.policies?.maxAutoLockMinutes;
  return typeof v === 'number' ? v : 0;
}

export function minPasswordLength(status) {
  const v = status?.policies?.minMasterPasswordLength;
  return typeof v === 'number' ? v : DEFAULT_MIN_PASSWORD_LENGTH;
}
