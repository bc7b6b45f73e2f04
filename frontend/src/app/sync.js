import { useCallback, useEffect, useRef, useState } from 'react';
import { backend, errorText, timedBackend } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';

export const SYNC_INTERVAL = 60_000;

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

// sync(manual, timed) and the pill's state ("idle", "busy" or "offline"). One
// synchronisation at a time; a request made while one runs is dropped. A finished one
// reloads the lists, reports in toasts (a manual one also its success) and replaces
// the status. Calls started by the sync timer carry the timed mark all the way through.
export function useSync(reloadLists, setStatus) {
  const toast = useToast();
  const [syncState, setSyncState] = useState('idle');
  const running = useRef(false);

  const sync = useCallback(
    async (manual = false, timed = false) => {
      if (running.current) return;
      running.current = true;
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
        running.current = false;
      }
    },
    [reloadLists, setStatus, toast],
  );

  return { sync, syncState };
}

// While the vault is unlocked: the lists and a synchronisation at once, then a timed
// background synchronisation every SYNC_INTERVAL.
export function useBackgroundSync(unlocked, reloadLists, sync) {
  useEffect(() => {
    if (!unlocked) return undefined;
    reloadLists();
    sync();
    const timer = setInterval(() => sync(false, true), SYNC_INTERVAL);
    return () => clearInterval(timer);
  }, [unlocked, reloadLists, sync]);
}
