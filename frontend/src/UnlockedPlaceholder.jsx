import React from 'react';
import { SyncPill } from './SyncPill.jsx';
import { KeyholeIcon, LogoutIcon, PadlockIcon } from './icons.jsx';

// A top-bar button that shows only an icon; its label is the tooltip and accessible name.
function IconButton({ label, testId, onClick, children }) {
  return (
    <button type="button" className="icon-btn" title={label} aria-label={label} data-testid={testId} onClick={onClick}>
      {children}
    </button>
  );
}

// The unlocked window until the vault view lands: a top bar with the sync pill,
// Lock and Log out, and a plain note of what the vault holds.
export function UnlockedPlaceholder({
  status,
  syncState,
  itemCount,
  folderCount,
  sharedFolderCount,
  pendingDevices,
  onSync,
  onLock,
  onLogout,
}) {
  return (
    <div className="shell" data-testid="unlocked-screen">
      <header className="topbar">
        <div className="brand">
          <KeyholeIcon size={18} />
          <span>Tarnwell</span>
        </div>
        <div className="spacer" />
        <SyncPill syncState={syncState} pending={status.pending} onSync={onSync} />
        <IconButton label="Log out" testId="logout-button" onClick={onLogout}>
          <LogoutIcon />
        </IconButton>
        <IconButton label="Lock vault" testId="lock-button" onClick={onLock}>
          <PadlockIcon />
        </IconButton>
      </header>
      <main className="placeholder">
        <div className="placeholder-card rise">
          <h1>Vault unlocked</h1>
          {status.email ? (
            <p className="mono" data-testid="unlocked-email">
              {status.email}
            </p>
          ) : null}
          <p className="muted">
            The vault view is not part of this build yet. Your vault is open; use Lock to close it.
          </p>
          <p data-testid="vault-counts">
            <span data-testid="item-count">{itemCount}</span> items,{' '}
            <span data-testid="folder-count">{folderCount}</span> folders,{' '}
            <span data-testid="shared-folder-count">{sharedFolderCount}</span> shared folders
          </p>
          {pendingDevices.length > 0 ? (
            <div data-testid="pending-devices">
              <p className="muted">Devices waiting for approval:</p>
              <ul>
                {pendingDevices.map((d) => (
                  <li key={d.id} className="mono">
                    {d.name}
                  </li>
                ))}
              </ul>
            </div>
          ) : null}
        </div>
      </main>
    </div>
  );
}
