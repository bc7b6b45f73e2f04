import React, { useCallback, useEffect, useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Modal } from '../Modal.jsx';
import { BinIcon, CrossIcon, ShareIcon } from '../../lib/icons.jsx';
import { AddMember } from './AddMember.jsx';
import { MemberRow } from './MemberRow.jsx';
import '../dialogs.css';

export { ROLES, ROLE_DESCRIPTIONS } from './RoleMenu.jsx';
export { searchCandidates } from './AddMember.jsx';

// Manages one shared folder: its members and their roles, adding people of the
// organisation who have a sharing key, and deleting the folder. Every change runs
// through one wrapper, one at a time, and reloads both lists when it succeeds.
export function ShareMembersDialog({ folder, selfEmail, onClose, onChanged }) {
  const toast = useToast();
  const [members, setMembers] = useState(null);
  const [users, setUsers] = useState([]);
  const [running, setRunning] = useState(false);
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

  const add = (user, role) =>
    act(() => backend.addFolderMember(folderId, user.id, role), `Added ${user.email} as ${role}`);
  const setRole = (member, role) =>
    act(() => backend.setFolderMemberRole(folderId, member.userId, role), `${member.email} is now ${role}`);
  const remove = (member) =>
    act(() => backend.removeFolderMember(folderId, member.userId), `Removed ${member.email}`);
  const deleteFolder = async () => {
    await act(() => backend.deleteSharedFolder(folderId), `Deleted ${folder.name}`);
    onClose();
  };

  const isSelf = (m) => selfEmail !== '' && selfEmail != null && m.email === selfEmail;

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
      <AddMember users={users} members={members} running={running} onAdd={add} />
      <div className="members-box" data-testid="share-members">
        {members === null ? (
          <p className="modal-hint">Loading members…</p>
        ) : (
          members.map((m) => (
            <MemberRow
              key={m.userId}
              member={m}
              self={isSelf(m)}
              running={running}
              onRole={setRole}
              onRemove={remove}
            />
          ))
        )}
      </div>
      <MembersFooter folderName={folder.name} running={running} onDelete={deleteFolder} onClose={onClose} />
    </Modal>
  );
}

// "Delete folder" and "Done"; with the confirmation open, the warning, Cancel and
// Delete.
function MembersFooter({ folderName, running, onDelete, onClose }) {
  const [confirmDelete, setConfirmDelete] = useState(false);
  return (
    <div className="modal-footer">
      {confirmDelete ? (
        <>
          <p className="danger-text" data-testid="share-delete-confirm">
            Delete “{folderName}” for everyone? Its items are lost.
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
          <button type="button" className="danger" data-testid="share-delete" disabled={running} onClick={onDelete}>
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
  );
}
