import { useEffect, useState } from 'react';
import { backend, timedBackend } from '../lib/bridge.js';

export const STATUS_POLL_INTERVAL = 15_000;
export const PENDING_DEVICES_INTERVAL = 20_000;

// While the vault is unlocked, every STATUS_POLL_INTERVAL: the status, which replaces
// the current one only when its state or pending count differs. A failed poll, and an
// answer that arrives after the vault left the unlocked state, change nothing.
export function useStatusPoll(unlocked, setStatus) {
  useEffect(() => {
    if (!unlocked) return undefined;
    let active = true;
    const timer = setInterval(() => {
      timedBackend.vaultStatus().then(
        (next) => {
          if (!active || !next) return;
          setStatus((cur) => (cur && cur.state === next.state && cur.pending === next.pending ? cur : next));
        },
        () => {},
      );
    }, STATUS_POLL_INTERVAL);
    return () => {
      active = false;
      clearInterval(timer);
    };
  }, [unlocked, setStatus]);
}

// The devices waiting for approval, with its setter: while the vault is unlocked,
// asked at once and then every PENDING_DEVICES_INTERVAL; a failure empties the list.
export function usePendingDevices(unlocked) {
  const [pendingDevices, setPendingDevices] = useState([]);
  useEffect(() => {
    if (!unlocked) return undefined;
    const load = (api) =>
      api.pendingDevices().then(
        (list) => setPendingDevices(list ?? []),
        () => setPendingDevices([]),
      );
    load(backend);
    const timer = setInterval(() => load(timedBackend), PENDING_DEVICES_INTERVAL);
    return () => clearInterval(timer);
  }, [unlocked]);
  return [pendingDevices, setPendingDevices];
}
