import React, { useCallback, useEffect, useRef, useState } from 'react';
import { backend, timedBackend, errorText } from './bridge.js';
import { useToast } from './toast.jsx';
import { AuthScreen } from './AuthScreen.jsx';
import { LockScreen } from './LockScreen.jsx';
import { UnlockedPlaceholder } from './UnlockedPlaceholder.jsx';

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
  const [, setScope] = useState(ALL_ITEMS);
  const [, setSelectedId] = useState(null);
  const [, setItem] = useState(null);
  const [, setIsNew] = useState(false);
  const [pendingDevices, setPendingDevices] = useState([]);
  const [syncState, setSyncState] = useState('idle');
  const syncRunning = useRef(false);

  useEffect(() => {
    (firstStatus ?? backend.vaultStatus()).then(setStatus, () => {
      // Without a first status there is nothing to show.
    });
  }, []);

  const onDone = useCallback((next) => {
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

  const onLock = useCallback(() => {
    backend.lock().then(setStatus, (err) => toast(errorText(err), 'error'));
  }, [toast]);

  const onLoggedOut = useCallback(
    (next) => {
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

  const onLogout = useCallback(() => {
    backend.logout().then(onLoggedOut, (err) => toast(errorText(err), 'error'));
  }, [onLoggedOut, toast]);

  if (!status) return null;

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
    <UnlockedPlaceholder
      status={status}
      syncState={syncState}
      itemCount={items.length}
      folderCount={folders.length}
      sharedFolderCount={sharedFolders.length}
      pendingDevices={pendingDevices}
      onSync={() => sync(true)}
      onLock={onLock}
      onLogout={onLogout}
    />
  );
}
