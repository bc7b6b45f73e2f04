import React, { useCallback, useState } from 'react';
import { PromptDialog } from '../dialogs/PromptDialog.jsx';
import { SettingsDialog } from '../dialogs/settings/SettingsDialog.jsx';
import { ImportExportDialog } from '../transfer/ImportExportDialog.jsx';
import { ShareMembersDialog } from '../dialogs/members/ShareMembersDialog.jsx';
import { DeviceApprovalDialog } from '../dialogs/DeviceApprovalDialog.jsx';
import { maxAutoLockMinutes, minPasswordLength } from './status.js';

// Which modal of the unlocked window is open: `dialog` is "settings", "importExport"
// or null; `managedFolderId` the shared folder whose members dialog is open, or null.
export function useDialogRoute() {
  const [dialog, setDialog] = useState(null);
  const [managedFolderId, setManagedFolderId] = useState(null);
  const openSettings = useCallback(() => setDialog('settings'), []);
  const openImportExport = useCallback(() => setDialog('importExport'), []);
  const closeDialog = useCallback(() => setDialog(null), []);
  const manageFolder = useCallback((id) => setManagedFolderId(id), []);
  const closeMembers = useCallback(() => setManagedFolderId(null), []);
  const closeAll = useCallback(() => {
    setDialog(null);
    setManagedFolderId(null);
  }, []);
  return { dialog, managedFolderId, openSettings, openImportExport, closeDialog, manageFolder, closeMembers, closeAll };
}

// The modals over the unlocked window: the open prompt (usePrompt), the dialog the
// route holds open, the members dialog of a shared folder still listed, and the device
// approval while devices wait.
export function VaultDialogs({
  status,
  folders,
  sharedFolders,
  route,
  prompt,
  pendingDevices,
  setPendingDevices,
  onSettingsClosed,
  onSettingsLogout,
  onImported,
  onMembersChanged,
}) {
  const open = prompt.prompt;
  const managedFolder = sharedFolders.find((f) => f.id === route.managedFolderId) ?? null;
  return (
    <>
      {open ? (
        <PromptDialog
          key={open.key}
          title={open.title}
          label={open.label}
          initialValue={open.initialValue}
          confirmLabel={open.confirmLabel}
          placeholder={open.placeholder}
          onSubmit={prompt.submitPrompt}
          onCancel={prompt.cancelPrompt}
        />
      ) : null}
      {route.dialog === 'settings' ? (
        <SettingsDialog
          autoLockMinutes={status.autoLockMinutes ?? 0}
          maxAutoLockMinutes={maxAutoLockMinutes(status)}
          minPasswordLength={minPasswordLength(status)}
          recoveryEscrowed={status.recoveryEscrowed === true}
          pending={Number(status.pending) || 0}
          email={status.email ?? ''}
          serverUrl={status.serverUrl ?? ''}
          onClose={onSettingsClosed}
          onLogout={onSettingsLogout}
        />
      ) : null}
      {route.dialog === 'importExport' ? (
        <ImportExportDialog folders={folders} onClose={route.closeDialog} onImported={onImported} />
      ) : null}
      {managedFolder ? (
        <ShareMembersDialog
          key={managedFolder.id}
          folder={managedFolder}
          selfEmail={status.email ?? ''}
          onClose={route.closeMembers}
          onChanged={onMembersChanged}
        />
      ) : null}
      {pendingDevices.length > 0 ? (
        <DeviceApprovalDialog devices={pendingDevices} setDevices={setPendingDevices} />
      ) : null}
    </>
  );
}
