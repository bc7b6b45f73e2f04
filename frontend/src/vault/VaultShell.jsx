import React, { useEffect, useRef } from 'react';
import { SyncPill } from './SyncPill.jsx';
import { ScopeNav } from './ScopeNav.jsx';
import { ItemList } from './ItemList.jsx';
import { GearIcon, KeyholeIcon, PadlockIcon, UpDownIcon } from '../lib/icons.jsx';
import { anyModalOpen, useUnderModals } from '../dialogs/Modal.jsx';
import './shell.css';

// Which shortcut a key event is: "search" for Ctrl+F, "new" for Ctrl+N (Command on a
// Mac keyboard), else null. The key is compared as the lower-case letter, so Shift
// breaks the combination.
export function shortcutOf(e) {
  if (!(e.ctrlKey || e.metaKey)) return null;
  if (e.key === 'f') return 'search';
  if (e.key === 'n') return 'new';
  return null;
}

// A top-bar button that shows only an icon; its label is the tooltip and accessible name.
function IconButton({ label, testId, onClick, children }) {
  return (
    <button type="button" className="icon-btn" title={label} aria-label={label} data-testid={testId} onClick={onClick}>
      {children}
    </button>
  );
}

// The unlocked window: the top bar over navigation, list and detail. `detail` is the
// right-hand column (the item editor, or the empty pane).
export function VaultShell({
  status,
  syncState,
  onSync,
  onLock,
  onOpenImportExport,
  onOpenSettings,
  items,
  folders,
  sharedFolders,
  scope,
  onScope,
  query,
  onQuery,
  selectedId,
  onSelect,
  onNew,
  onNewFolder,
  onRenameFolder,
  onDeleteFolder,
  canCreateShared,
  onNewSharedFolder,
  onManageFolder,
  detail,
}) {
  const searchRef = useRef(null);
  const onNewRef = useRef(onNew);
  onNewRef.current = onNew;

  // While a dialog is open the shell is inert: Tab cannot reach it, and it takes no
  // focus until the last dialog closes.
  const underModals = useUnderModals();

  // Listened for on the whole window, also while a dialog is open. There Ctrl+N still
  // opens a new item under the dialog, but Ctrl+F leaves the keyboard in the dialog:
  // the search input is inert behind it.
  useEffect(() => {
    const onKey = (e) => {
      const which = shortcutOf(e);
      if (!which) return;
      e.preventDefault();
      if (which === 'new') onNewRef.current?.();
      else if (!anyModalOpen()) searchRef.current?.focus();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, []);

  return (
    <div className="shell" data-testid="unlocked-screen" inert={underModals ? '' : undefined}>
      <header className="topbar">
        <div className="brand">
          <KeyholeIcon size={18} />
          <span>Tarnwell</span>
        </div>
        <div className="spacer" />
        <SyncPill syncState={syncState} pending={status?.pending} onSync={onSync} />
        <IconButton label="Import / Export" testId="import-export-button" onClick={onOpenImportExport}>
          <UpDownIcon />
        </IconButton>
        <IconButton label="Settings" testId="settings-button" onClick={onOpenSettings}>
          <GearIcon />
        </IconButton>
        <IconButton label="Lock vault" testId="lock-button" onClick={onLock}>
          <PadlockIcon />
        </IconButton>
      </header>
      <div className="workspace">
        <ScopeNav
          items={items}
          folders={folders}
          sharedFolders={sharedFolders}
          scope={scope}
          onScope={onScope}
          onNewFolder={onNewFolder}
          onRenameFolder={onRenameFolder}
          onDeleteFolder={onDeleteFolder}
          canCreateShared={canCreateShared}
          onNewSharedFolder={onNewSharedFolder}
          onManageFolder={onManageFolder}
        />
        <ItemList
          items={items}
          scope={scope}
          query={query}
          onQuery={onQuery}
          selectedId={selectedId}
          onSelect={onSelect}
          onNew={onNew}
          searchRef={searchRef}
        />
        <main className="detail-col" data-testid="detail">
          {detail}
        </main>
      </div>
    </div>
  );
}
