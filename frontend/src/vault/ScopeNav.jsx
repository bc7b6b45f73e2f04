import React, { useState } from 'react';
import { BinIcon, FolderIcon, PeopleIcon, PlusIcon, ShareIcon } from '../lib/icons.jsx';
import './shell.css';

export function sameScope(a, b) {
  if (!a || !b || a.kind !== b.kind) return false;
  return a.kind === 'all' || a.id === b.id;
}

// Personal items outside every folder: no shared folder and an empty folder id.
export function itemsOutsideFolders(items) {
  let n = 0;
  for (const i of items) if (!i.sharedFolderId && !i.folderId) n += 1;
  return n;
}

// The hint under the folders, or null when it is not shown: only when there are
// personal folders and some personal items lie outside all of them.
export function outsideFoldersHint(items, folders) {
  if (folders.length === 0) return null;
  const n = itemsOutsideFolders(items);
  if (n === 0) return null;
  return `${n} item${n === 1 ? '' : 's'} outside folders`;
}

// The shared section shows when the user is in a shared folder or may create one.
export function showSharedSection(sharedFolders, canCreateShared) {
  return sharedFolders.length > 0 || Boolean(canCreateShared);
}

function Count({ n }) {
  return <span className="nav-count">{n}</span>;
}

// The left column: all items, the personal folders (with their menu) and the shared
// folders. The folder whose menu is open is kept here; only a right-click or choosing
// an entry closes it.
export function ScopeNav({
  items,
  folders,
  sharedFolders,
  scope,
  onScope,
  onNewFolder,
  onRenameFolder,
  onDeleteFolder,
  canCreateShared,
  onNewSharedFolder,
  onManageFolder,
}) {
  const [menuFor, setMenuFor] = useState(null);
  const hint = outsideFoldersHint(items, folders);

  const choose = (action, id) => {
    setMenuFor(null);
    action?.(id);
  };

  return (
    <nav className="nav-col" data-testid="scope-nav">
      <button
        type="button"
        className={`nav-row${scope?.kind === 'all' ? ' active' : ''}`}
        data-testid="scope-all"
        onClick={() => onScope({ kind: 'all' })}
      >
        <span className="nav-name">All items</span>
        <Count n={items.length} />
      </button>

      <div className="nav-heading">
        <span>Folders</span>
        <button type="button" className="nav-add" title="New folder" aria-label="New folder" data-testid="new-folder-button" onClick={onNewFolder}>
          <PlusIcon size={14} />
        </button>
      </div>
      {folders.length === 0 ? <p className="nav-none" data-testid="no-folders">No folders yet</p> : null}
      {folders.map((f) => (
        <div key={f.id} className="nav-item">
          <button
            type="button"
            className={`nav-row${sameScope(scope, { kind: 'folder', id: f.id }) ? ' active' : ''}`}
            data-testid="folder-row"
            data-id={f.id}
            onClick={() => onScope({ kind: 'folder', id: f.id })}
            onContextMenu={(e) => {
              e.preventDefault();
              setMenuFor((cur) => (cur === f.id ? null : f.id));
            }}
          >
            <FolderIcon />
            <span className="nav-name">{f.name}</span>
            <Count n={f.count} />
          </button>
          {menuFor === f.id ? (
            <div className="nav-menu" role="menu" data-testid="folder-menu">
              <button type="button" role="menuitem" data-testid="folder-rename" onClick={() => choose(onRenameFolder, f.id)}>
                Rename
              </button>
              <button type="button" role="menuitem" className="danger" data-testid="folder-delete" onClick={() => choose(onDeleteFolder, f.id)}>
                <BinIcon size={14} />
                Delete
              </button>
            </div>
          ) : null}
        </div>
      ))}
      {hint ? <p className="nav-hint" data-testid="outside-folders">{hint}</p> : null}

      {showSharedSection(sharedFolders, canCreateShared) ? (
        <div data-testid="shared-section">
          <div className="nav-heading">
            <span>Shared folders</span>
            {canCreateShared ? (
              <button
                type="button"
                className="nav-add"
                title="New shared folder"
                aria-label="New shared folder"
                data-testid="new-shared-folder-button"
                onClick={onNewSharedFolder}
              >
                <PlusIcon size={14} />
              </button>
            ) : null}
          </div>
          {sharedFolders.length === 0 ? <p className="nav-none" data-testid="no-shared-folders">None yet</p> : null}
          {sharedFolders.map((s) => (
            <div key={s.id} className="nav-item shared">
              <button
                type="button"
                className={`nav-row${sameScope(scope, { kind: 'shared', id: s.id }) ? ' active' : ''}`}
                title={`Role: ${s.role}`}
                data-testid="shared-folder-row"
                data-id={s.id}
                onClick={() => onScope({ kind: 'shared', id: s.id })}
              >
                <ShareIcon />
                <span className="nav-name">{s.name}</span>
                {s.canWrite === false ? <span className="chip" data-testid="read-chip">read</span> : null}
                <Count n={s.count} />
              </button>
              {s.role === 'manager' ? (
                <button
                  type="button"
                  className="nav-add"
                  title="Manage members"
                  aria-label="Manage members"
                  data-testid="manage-members"
                  onClick={() => onManageFolder?.(s.id)}
                >
                  <PeopleIcon size={14} />
                </button>
              ) : null}
            </div>
          ))}
        </div>
      ) : null}
    </nav>
  );
}
