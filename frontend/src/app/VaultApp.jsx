import React, { useCallback, useEffect, useRef, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';
import { AuthScreen } from '../screens/AuthScreen.jsx';
import { LockScreen } from '../screens/LockScreen.jsx';
import { VaultShell } from '../vault/VaultShell.jsx';
import { EmptyPane } from '../vault/EmptyPane.jsx';
// The dialogs' style sheets come before the editor's: the order of these two imports
// is the order of the rules in the page's one style sheet.
import { VaultDialogs, useDialogRoute } from './VaultDialogs.jsx';
import { ItemEditor } from '../vault/editor/ItemEditor.jsx';
import { DiscardDialog } from '../dialogs/DiscardDialog.jsx';
import { newItemTemplate } from '../vault/itemTypes.js';
import { UNLOCK_MARK, markStart } from '../lib/perf.js';
import { useVaultLists } from './lists.js';
import { useLeaveGuard, useOpenItem } from './openItem.js';
import { useBackgroundSync, useSync } from './sync.js';
import { usePendingDevices, useStatusPoll } from './polls.js';
import { useFolderActions, usePrompt } from './folders.js';
import { canCreateSharedFolders, minPasswordLength } from './status.js';

// The root view: picks the screen from the vault status and, while the vault is
// unlocked, runs the status poll, the background sync and the pending-devices poll.
// `firstStatus`: the page's first vault_status call, when the mount already started
// it; without it the view asks itself.
export function VaultApp({ firstStatus = null } = {}) {
  const toast = useToast();
  const [status, setStatus] = useState(null);
  const [query, setQuery] = useState('');
  const { items, folders, sharedFolders, scope, setScope, reloadLists, clearLists } = useVaultLists();
  const { sync, syncState } = useSync(reloadLists, setStatus);
  const { selectedId, item, isNew, openItem, openNew, closeItem, onSaved, onDeleted } = useOpenItem({
    reloadLists,
    sync,
  });
  const unlocked = status?.state === 'unlocked';
  const editorRef = useRef(null);
  const leave = useLeaveGuard(editorRef, unlocked);
  const { request: leaveFor } = leave;
  useBackgroundSync(unlocked, reloadLists, sync);
  useStatusPoll(unlocked, setStatus);
  const [pendingDevices, setPendingDevices] = usePendingDevices(unlocked);
  const route = useDialogRoute();
  const { closeDialog, closeAll } = route;
  const prompt = usePrompt();
  const folderActions = useFolderActions({ folders, reloadLists, setScope, sync, openPrompt: prompt.openPrompt });

  useEffect(() => {
    (firstStatus ?? backend.vaultStatus()).then(setStatus, () => {
      // Without a first status there is nothing to show.
    });
  }, []);

  // A screen that finishes hands over the status its command answered.
  const onDone = useCallback(
    (next) => {
      if (next?.state === 'unlocked') markStart(UNLOCK_MARK);
      setStatus(next);
      closeItem();
    },
    [closeItem],
  );

  // Another item, a new one and the open one read again: each leaves the edit, so
  // each asks first when the edit holds unsaved changes.
  const onSelect = useCallback((id) => leaveFor(() => openItem(id)), [leaveFor, openItem]);
  const onNew = useCallback(() => leaveFor(() => openNew(newItemTemplate(scope))), [leaveFor, openNew, scope]);

  // Closing the settings re-reads the status, so a new auto-lock time, policy or
  // membership shows at once.
  const onSettingsClosed = useCallback(() => {
    closeDialog();
    backend.vaultStatus().then(setStatus, () => {});
  }, [closeDialog]);

  // After an import: the new folders and items, then a synchronisation that reports.
  const onImported = useCallback(async () => {
    await reloadLists();
    await sync(true);
  }, [reloadLists, sync]);

  const onMembersChanged = useCallback(() => {
    reloadLists();
    sync();
  }, [reloadLists, sync]);

  const onLock = useCallback(() => {
    backend.lock().then(setStatus, (err) => toast(errorText(err), 'error'));
  }, [toast]);

  const onLoggedOut = useCallback(
    (next) => {
      closeAll();
      clearLists();
      setPendingDevices([]);
      onDone(next);
    },
    [closeAll, clearLists, setPendingDevices, onDone],
  );

  // From the lock screen: a failed logout leaves the screen as it is.
  const onForget = useCallback(() => {
    backend.logout().then(onLoggedOut, () => {});
  }, [onLoggedOut]);

  // From the settings dialog: the dialog closes first; a failure says why.
  const onSettingsLogout = useCallback(() => {
    closeDialog();
    backend.logout().then(onLoggedOut, (err) => toast(errorText(err), 'error'));
  }, [closeDialog, onLoggedOut, toast]);

  if (!status) return null;
  if (status.state === 'no_account') {
    return (
      <AuthScreen onDone={onDone} minLength={minPasswordLength(status)} rememberedServer={status.serverUrl ?? ''} />
    );
  }
  if (status.state === 'locked') {
    return <LockScreen email={status.email} onDone={onDone} onForget={onForget} />;
  }
  return (
    <>
      <VaultShell
        status={status}
        syncState={syncState}
        onSync={() => sync(true)}
        onLock={onLock}
        onOpenImportExport={route.openImportExport}
        onOpenSettings={route.openSettings}
        items={items}
        folders={folders}
        sharedFolders={sharedFolders}
        scope={scope}
        onScope={setScope}
        query={query}
        onQuery={setQuery}
        selectedId={selectedId}
        onSelect={onSelect}
        onNew={onNew}
        {...folderActions}
        canCreateShared={canCreateSharedFolders(status)}
        onManageFolder={route.manageFolder}
        detail={
          item ? (
            <ItemEditor
              ref={editorRef}
              item={item}
              isNew={isNew}
              folders={folders}
              sharedFolders={sharedFolders}
              onSaved={onSaved}
              onDeleted={onDeleted}
              onCancelNew={closeItem}
            />
          ) : (
            <EmptyPane />
          )
        }
      />
      <VaultDialogs
        status={status}
        folders={folders}
        sharedFolders={sharedFolders}
        route={route}
        prompt={prompt}
        pendingDevices={pendingDevices}
        setPendingDevices={setPendingDevices}
        onSettingsClosed={onSettingsClosed}
        onSettingsLogout={onSettingsLogout}
        onImported={onImported}
        onMembersChanged={onMembersChanged}
      />
      {leave.asking ? (
        <DiscardDialog onKeep={leave.keep} onDiscard={leave.discard} returnFocus={leave.returnFocus} />
      ) : null}
    </>
  );
}
