import React, { useCallback, useEffect, useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Modal } from '../Modal.jsx';
import { BinIcon, CrossIcon, ShareIcon } from '../../lib/icons.jsx';
import '../dialogs.css';

export const ROLES = Object.freeze(['read', 'write', 'manager']);
export const ROLE_DESCRIPTIONS = Object.freeze({
  read: 'Can view items in this folder',
  write: 'Can view, add, and edit items',
  manager: 'Full access, and can manage members (co-manager)',
});
const SEARCH_LIMIT = 8;

// The people the search offers: shareable users who are not members yet (by user
// id) and whose lower-cased e-mail holds the trimmed, lower-cased query, in the
// order answered, at most eight. An empty query offers nobody.
export function searchCandidates(users, members, text) {
  const query = text.trim().toLowerCase();
  if (query === '') return [];
  const memberIds = new Set((members ?? []).map((m) => m.userId));
  return users
    .filter((u) => !memberIds.has(u.id) && String(u.email).toLowerCase().includes(query))
    .slice(0, SEARCH_LIMIT);
}

function RoleMenu({ value, onChange, disabled, testId }) {
  return (
    <select
      className="role-menu"
      value={value}
      title={ROLE_DESCRIPTIONS[value]}
      disabled={disabled}
      data-testid={testId}
      onChange={(e) => onChange(e.target.value)}
      style={{ width: 120 }}
    >
      {ROLES.map((r) => (
        <option key={r} value={r}>
          {r}
        </option>
      ))}
    </select>
  );
}

// Manages one shared folder: its members and their roles, adding people of the
// organisation who have a sharing key, and deleting the folder.
export function ShareMembersDialog({ folder, selfEmail, onClose, onChanged }) {
  const toast = useToast();
  const [members, setMembers] = useState(null);
  const [users, setUsers] = useState([]);
  const [running, setRunning] = useState(false);
  const [search, setSearch] = useState('');
  const [newRole, setNewRole] = useState('write');
  const [confirmDelete, setConfirmDelete] = useState(false);
  const folderId = folder.id;

  const load = useCallback(async () => {
    try {
      const [m, u] = await Promise.all([backend.listFolderMembers(folderId), backend.listShareableUsers()]);
      setMembers(m ?? []);
      setUsers(u ?? []);
    } catch (err) {
      toast(errorText(err), 'error');
    }
  }, [folderId, toast]);

  useEffect(() => {
    load();
  }, [load]);

  const act = async (command, message) => {
    setRunning(true);
    try {
      await command();
      toast(message);
      await load();
      onChanged?.();
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      setRunning(false);
    }
  };

  const add = (user) => {
    setSearch('');
    act(() => backend.addFolderMember(folderId, user.id, newRole), `Added ${user.email} as ${newRole}`);
  };
  const setRole = (member, role) =>
    act(() => backend.setFolderMemberRole(folderId, member.userId, role), `${member.email} is now ${role}`);
  const remove = (member) =>
    act(() => backend.removeFolderMember(folderId, member.userId), `Removed ${member.email}`);
  const deleteFolder = async () => {
    await act(() => backend.deleteSharedFolder(folderId), `Deleted ${folder.name}`);
    onClose();
  };

  const query = search.trim();
  const candidates = searchCandidates(users, members, search);

  return (
    <Modal width={460} onBackdrop={onClose} label={folder.name} testId="share-members-dialog">
      <div className="modal-head">
        <ShareIcon size={18} />
        <h2 data-testid="share-members-title">{folder.name}</h2>
        <button
          type="button"
          className="icon-btn modal-close"
          aria-label="Close"
          title="Close"
          data-testid="share-close"
          onClick={onClose}
        >
          <CrossIcon />
        </button>
      </div>
      <p className="modal-hint" style={{ marginTop: 0 }}>
        People you add here get their own sealed copy of the folder key — the server never sees it. A{' '}
        <strong>manager</strong> is a co-manager who can also add and remove members.
      </p>
      <section className="modal-section" style={{ marginTop: 12 }}>
        <h3 className="modal-label">Add a member</h3>
        <div className="row">
          <RoleMenu value={newRole} onChange={setNewRole} testId="share-new-role" />
          <div className="search-wrap">
            <input
              data-testid="share-search"
              placeholder="Search people by email…"
              spellCheck={false}
              disabled={running}
              value={search}
              onChange={(e) => setSearch(e.target.value)}
            />
            {query !== '' ? (
              <div className="search-menu" data-testid="share-search-menu">
                {candidates.length === 0 ? (
                  <div className="empty">No matching people with a sharing key</div>
                ) : (
                  candidates.map((u) => (
                    <button
                      type="button"
                      key={u.id}
                      data-testid="share-candidate"
                      onMouseDown={(e) => {
                        e.preventDefault();
                        add(u);
                      }}
                    >
                      {u.email}
                    </button>
                  ))
                )}
              </div>
            ) : null}
          </div>
        </div>
      </section>
      <div className="members-box" data-testid="share-members">
        {members === null ? (
          <p className="modal-hint">Loading members…</p>
        ) : (
          members.map((m) => {
            const self = selfEmail !== '' && selfEmail != null && m.email === selfEmail;
            return (
              <div className="member-row" key={m.userId} data-testid="share-member">
                <span className="grow">
                  {m.email}
                  {self ? <span className="chip">you</span> : null}
                </span>
                <RoleMenu
                  value={m.role}
                  disabled={running || self}
                  testId="share-member-role"
                  onChange={(role) => setRole(m, role)}
                />
                <button
                  type="button"
                  className="icon-btn"
                  data-testid="share-member-remove"
                  title={self ? "You can't remove yourself" : `Remove ${m.email}`}
                  aria-label={self ? "You can't remove yourself" : `Remove ${m.email}`}
                  disabled={running || self}
                  onClick={() => remove(m)}
                >
                  <CrossIcon size={14} />
                </button>
              </div>
            );
          })
        )}
      </div>
      <div className="modal-footer">
        {confirmDelete ? (
          <>
            <p className="danger-text" data-testid="share-delete-confirm">
              Delete “{folder.name}” for everyone? Its items are lost.
            </p>
            <span className="spacer" />
            <button
              type="button"
              className="secondary"
              data-testid="share-delete-cancel"
              disabled={running}
              onClick={() => setConfirmDelete(false)}
            >
              Cancel
            </button>
            <button type="button" className="danger" data-testid="share-delete" disabled={running} onClick={deleteFolder}>
              <BinIcon size={14} /> Delete
            </button>
          </>
        ) : (
          <>
            <button
              type="button"
              className="danger"
              data-testid="share-delete-open"
              disabled={running}
              onClick={() => setConfirmDelete(true)}
            >
              <BinIcon size={14} /> Delete folder
            </button>
            <span className="spacer" />
            <button type="button" className="primary" data-testid="share-done" onClick={onClose}>
              Done
            </button>
          </>
        )}
      </div>
    </Modal>
  );
}
