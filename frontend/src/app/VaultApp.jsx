import React, { useCallback, useEffect, useRef, useState } from 'react';
import { backend, timedBackend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';
import { AuthScreen } from '../screens/AuthScreen.jsx';
import { LockScreen } from '../screens/LockScreen.jsx';
import { VaultShell } from '../vault/VaultShell.jsx';
import { EmptyPane } from '../vault/EmptyPane.jsx';
import { PromptDialog } from '../dialogs/PromptDialog.jsx';
import { SettingsDialog } from '../dialogs/SettingsDialog.jsx';
import { ImportExportDialog } from '../transfer/ImportExportDialog.jsx';
import { ShareMembersDialog } from '../dialogs/ShareMembersDialog.jsx';
import { DeviceApprovalDialog } from '../dialogs/DeviceApprovalDialog.jsx';
import { ItemEditor } from '../vault/editor/ItemEditor.jsx';
import { newItemTemplate } from '../vault/itemTypes.js';
import { UNLOCK_MARK, UNLOCK_MEASURE, markStart, measureAfterPaint } from '../lib/perf.js';

export const STATUS_POLL_INTERVAL = 15_000;
export const SYNC_INTERVAL = 60_000;
export const PENDING_DEVICES_INTERVAL = 20_000;

const DEFAULT_MIN_PASSWORD_LENGTH = 10;
const ALL_ITEMS = Object.freeze({ kind: 'all' });

// A scope whose folder is no longer listed falls back to all items.
export function scopeAfterReload(scope, folders, sharedFolders) {
  if (scope.kind === 'folder' && !folders.some((f) => f.id === scope.id)) return ALL_ITEMS;
  if (scope.kind === 'shared' && !sharedFolders.some((f) => f.id === scope.id)) return ALL_ITEMS;
  return scope;
}

// The toast texts of a finished synchronisation, in the order they are shown.
export function syncReportToasts(report, manual) {
  const out = [];
  const conflicts = Number(report?.conflicts) || 0;
  if (conflicts > 0) {
    out.push([`${conflicts} sync conflict${conflicts > 1 ? 's' : ''} preserved as copies`, 'error']);
  }
  for (const e of report?.errors ?? []) out.push([String(e), 'error']);
  if (conflicts === 0 && manual) {
    out.push([`Synced — ${report?.pushed} pushed, ${report?.pulled} pulled`, 'info']);
  }
  return out;
}

export function syncFailureText(err) {
  return `Sync failed — ${errorText(err).replace(/^Error:\s*/, '')}`;
}

// Whether this user may create shared folders: an administrator, or anyone when the
// policy lets managers create them.
export function canCreateSharedFolders(status) {
  return status?.isAdmin === true || status?.policies?.sharedFolderCreation === 'managers';
}

// The one-line prompts of the folder actions.
export const FOLDER_PROMPTS = Object.freeze({
  newFolder: { title: 'New folder', label: 'Folder name', confirmLabel: 'Create folder', placeholder: 'e.g. Infrastructure' },
  renameFolder: { title: 'Rename folder', label: 'Folder name', confirmLabel: 'Rename' },
  newSharedFolder: { title: 'New shared folder', label: 'Folder name', confirmLabel: 'Create folder', placeholder: 'e.g. Team Secrets' },
});

export const FOLDER_DELETED_TOAST = 'Folder deleted — its items moved to the vault root';

function maxAutoLockMinutes(status) {
  const v = status?.policies?.maxAutoLockMinutes;
  return typeof v === 'number' ? v : 0;
}

function minPasswordLength(status) {
  const v = status?.policies?.minMasterPasswordLength;
  return typeof v === 'number' ? v : DEFAULT_MIN_PASSWORD_LENGTH;
}

// The root view: picks the screen from the vault status and, while the vault is
// unlocked, runs the status poll, the background sync and the pending-devices poll.
// `firstStatus`: the page's first vault_status call, when the mount already started
// it; without it the view asks itself.
export function VaultApp({ firstStatus = null } = {}) {
  const toast = useToast();
  const [status, setStatus] = useState(null);
  const [items, setItems] = useState([]);
  const [folders, setFolders] = useState([]);
  const [sharedFolders, setSharedFolders] = useState([]);
  const [scope, setScope] = useState(ALL_ITEMS);
  const [query, setQuery] = useState('');
  const [selectedId, setSelectedId] = useState(null);
  const [item, setItem] = useState(null);
  const [isNew, setIsNew] = useState(false);
  const [prompt, setPrompt] = useState(null);
  // Devices waiting for approval: the approval dialog shows while there are any.
  const [pendingDevices, setPendingDevices] = useState([]);
  // The open modal: "settings", "importExport", or null; and the shared folder whose
  // members dialog is open.
  const [dialog, setDialog] = useState(null);
  const [managedFolderId, setManagedFolderId] = useState(null);
  const [listsVersion, setListsVersion] = useState(0);
  const [syncState, setSyncState] = useState('idle');
  const syncRunning = useRef(false);
  const promptCount = useRef(0);

  useEffect(() => {
    (firstStatus ?? backend.vaultStatus()).then(setStatus, () => {
      // Without a first status there is nothing to show.
    });
  }, []);

  const onDone = useCallback((next) => {
    if (next?.state === 'unlocked') markStart(UNLOCK_MARK);
    setStatus(next);
    setSelectedId(null);
    setItem(null);
    setIsNew(false);
  }, []);

  // Reloads the three lists together; a failure keeps what is shown.
  const reloadLists = useCallback(async (api = backend) => {
    try {
      const [its, fos, sfs] = await Promise.all([
        api.listItems(),
        api.listFolders(),
        api.listSharedFolders(),
      ]);
      const f = fos ?? [];
      const s = sfs ?? [];
      setItems(its ?? []);
      setFolders(f);
      setSharedFolders(s);
      setScope((cur) => scopeAfterReload(cur, f, s));
      setListsVersion((v) => v + 1);
    } catch {
      // The lists stay as they were.
    }
  }, []);

  // One synchronisation at a time; a request made while one runs is dropped.
  // Calls started by the sync timer carry the timed mark all the way through.
  const sync = useCallback(
    async (manual = false, timed = false) => {
      if (syncRunning.current) return;
      syncRunning.current = true;
      setSyncState('busy');
      const api = timed ? timedBackend : backend;
      try {
        const report = await api.syncNow();
        setSyncState('idle');
        await reloadLists(api);
        for (const [text, kind] of syncReportToasts(report, manual)) toast(text, kind);
        setStatus(await api.vaultStatus());
      } catch (err) {
        setSyncState('offline');
        if (manual) toast(syncFailureText(err), 'error');
      } finally {
        syncRunning.current = false;
      }
    },
    [reloadLists, toast],
  );

  const unlocked = status?.state === 'unlocked';

  useEffect(() => {
    if (!unlocked) return undefined;
    let active = true;

    reloadLists();
    sync();

    const syncTimer = setInterval(() => sync(false, true), SYNC_INTERVAL);

    const pollTimer = setInterval(() => {
      timedBackend.vaultStatus().then(
        (next) => {
          if (!active || !next) return;
          setStatus((cur) =>
            cur && cur.state === next.state && cur.pending === next.pending ? cur : next,
          );
        },
        () => {},
      );
    }, STATUS_POLL_INTERVAL);

    const loadPending = (api) =>
      api.pendingDevices().then(
        (list) => setPendingDevices(list ?? []),
        () => setPendingDevices([]),
      );
    loadPending(backend);
    const devicesTimer = setInterval(() => loadPending(timedBackend), PENDING_DEVICES_INTERVAL);

    return () => {
      active = false;
      clearInterval(syncTimer);
      clearInterval(pollTimer);
      clearInterval(devicesTimer);
    };
  }, [unlocked, reloadLists, sync]);

  // After the first reload that follows an unlock answer, once painted: the list
  // benchmark reads this measure.
  useEffect(() => {
    if (listsVersion > 0) measureAfterPaint(UNLOCK_MARK, UNLOCK_MEASURE);
  }, [listsVersion]);

  // A list click and a save: the stored item becomes the open one.
  const openItem = useCallback(
    async (id) => {
      try {
        const full = await backend.getItem(id);
        setItem(full);
        setSelectedId(id);
        setIsNew(false);
      } catch (err) {
        toast(errorText(err), 'error');
      }
    },
    [toast],
  );

  const onNew = useCallback(() => {
    setItem(newItemTemplate(scope));
    setSelectedId(null);
    setIsNew(true);
  }, [scope]);

  const onSaved = useCallback(
    async (id) => {
      await reloadLists();
      await openItem(id);
      sync();
    },
    [reloadLists, openItem, sync],
  );

  const onDeleted = useCallback(async () => {
    setItem(null);
    setSelectedId(null);
    await reloadLists();
    sync();
  }, [reloadLists, sync]);

  const onCancelNew = useCallback(() => {
    setItem(null);
    setIsNew(false);
  }, []);

  // The prompt closes before its action runs; a failing action says why in a toast.
  const submitPrompt = useCallback(
    async (text) => {
      const action = prompt?.action;
      setPrompt(null);
      if (!action) return;
      try {
        await action(text);
      } catch (err) {
        toast(errorText(err), 'error');
      }
    },
    [prompt, toast],
  );

  // Each prompt is a new dialog with its own text.
  const openPrompt = useCallback((p) => {
    promptCount.current += 1;
    setPrompt({ ...p, key: promptCount.current });
  }, []);

  const onNewFolder = useCallback(() => {
    openPrompt({
      ...FOLDER_PROMPTS.newFolder,
      action: async (name) => {
        const id = await backend.saveFolder(null, name);
        await reloadLists();
        setScope({ kind: 'folder', id });
        sync();
      },
    });
  }, [openPrompt, reloadLists, sync]);

  const onRenameFolder = useCallback(
    (id) => {
      const folder = folders.find((f) => f.id === id);
      openPrompt({
        ...FOLDER_PROMPTS.renameFolder,
        initialValue: folder?.name ?? '',
        action: async (name) => {
          await backend.saveFolder(id, name);
          await reloadLists();
          sync();
        },
      });
    },
    [folders, openPrompt, reloadLists, sync],
  );

  const onNewSharedFolder = useCallback(() => {
    openPrompt({
      ...FOLDER_PROMPTS.newSharedFolder,
      action: async (name) => {
        const id = await backend.createSharedFolder(name);
        await sync();
        await reloadLists();
        setScope({ kind: 'shared', id });
      },
    });
  }, [openPrompt, reloadLists, sync]);

  const onDeleteFolder = useCallback(
    async (id) => {
      try {
        await backend.deleteFolder(id);
      } catch (err) {
        toast(errorText(err), 'error');
        return;
      }
      toast(FOLDER_DELETED_TOAST);
      await reloadLists();
      sync();
    },
    [reloadLists, sync, toast],
  );

  const onOpenSettings = useCallback(() => setDialog('settings'), []);
  const onOpenImportExport = useCallback(() => setDialog('importExport'), []);
  const onManageFolder = useCallback((id) => setManagedFolderId(id), []);

  // Closing the settings re-reads the status, so a new auto-lock time, policy or
  // membership shows at once.
  const onSettingsClosed = useCallback(() => {
    setDialog(null);
    backend.vaultStatus().then(setStatus, () => {});
  }, []);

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
      setDialog(null);
      setManagedFolderId(null);
      setItems([]);
      setFolders([]);
      setSharedFolders([]);
      setPendingDevices([]);
      onDone(next);
    },
    [onDone],
  );

  // From the lock screen: a failed logout leaves the screen as it is.
  const onForget = useCallback(() => {
    backend.logout().then(onLoggedOut, () => {});
  }, [onLoggedOut]);

  // From the settings dialog: the dialog closes first; a failure says why.
  const onSettingsLogout = useCallback(() => {
    setDialog(null);
    backend.logout().then(onLoggedOut, (err) => toast(errorText(err), 'error'));
  }, [onLoggedOut, toast]);

  if (!status) return null;
  const managedFolder = sharedFolders.find((f) => f.id === managedFolderId) ?? null;

  if (status.state === 'no_account') {
    return (
      <AuthScreen
        onDone={onDone}
        minLength={minPasswordLength(status)}
        rememberedServer={status.serverUrl ?? ''}
      />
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
        onOpenImportExport={onOpenImportExport}
        onOpenSettings={onOpenSettings}
        items={items}
        folders={folders}
        sharedFolders={sharedFolders}
        scope={scope}
        onScope={setScope}
        query={query}
        onQuery={setQuery}
        selectedId={selectedId}
        onSelect={openItem}
        onNew={onNew}
        onNewFolder={onNewFolder}
        onRenameFolder={onRenameFolder}
        onDeleteFolder={onDeleteFolder}
        canCreateShared={canCreateSharedFolders(status)}
        onNewSharedFolder={onNewSharedFolder}
        onManageFolder={onManageFolder}
        detail={
          item ? (
            <ItemEditor
              item={item}
              isNew={isNew}
              folders={folders}
              sharedFolders={sharedFolders}
              onSaved={onSaved}
              onDeleted={onDeleted}
              onCancelNew={onCancelNew}
            />
          ) : (
            <EmptyPane />
          )
        }
      />
      {prompt ? (
        <PromptDialog
          key={prompt.key}
          title={prompt.title}
          label={prompt.label}
          initialValue={prompt.initialValue}
          confirmLabel={prompt.confirmLabel}
          placeholder={prompt.placeholder}
          onSubmit={submitPrompt}
          onCancel={() => setPrompt(null)}
        />
      ) : null}
      {dialog === 'settings' ? (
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
      {dialog === 'importExport' ? (
        <ImportExportDialog folders={folders} onClose={() => setDialog(null)} onImported={onImported} />
      ) : null}
      {managedFolder ? (
        <ShareMembersDialog
          key={managedFolder.id}
          folder={managedFolder}
          selfEmail={status.email ?? ''}
          onClose={() => setManagedFolderId(null)}
          onChanged={onMembersChanged}
        />
      ) : null}
      {pendingDevices.length > 0 ? (
        <DeviceApprovalDialog devices={pendingDevices} setDevices={setPendingDevices} />
      ) : null}
    </>
  );
}
