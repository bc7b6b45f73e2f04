import React from 'react';

// What the pill shows, in order of precedence: a running sync, an offline sync,
// unsynchronised local changes, or nothing to do.
export function pillLook(syncState, pending) {
  if (syncState === 'busy') return { className: 'busy', text: 'Syncing…' };
  if (syncState === 'offline') return { className: 'offline', text: 'Offline' };
  if (pending > 0) return { className: 'stale', text: `${pending} pending` };
  return { className: '', text: 'Synced' };
}

export function SyncPill({ syncState, pending, onSync }) {
  const look = pillLook(syncState, Number(pending) || 0);
  return (
    <button
      type="button"
      className={`pill ${look.className}`.trim()}
      title="Sync now"
      data-testid="sync-pill"
      data-state={look.className || 'synced'}
      onClick={onSync}
    >
      <span className="pill-dot" aria-hidden="true" />
      {look.text}
    </button>
  );
}
