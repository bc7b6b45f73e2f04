import { useCallback, useEffect, useState } from 'react';
import { backend } from '../lib/bridge.js';
import { UNLOCK_MARK, UNLOCK_MEASURE, measureAfterPaint } from '../lib/perf.js';

export const ALL_ITEMS = Object.freeze({ kind: 'all' });

// A scope whose folder is no longer listed falls back to all items.
export function scopeAfterReload(scope, folders, sharedFolders) {
  if (scope.kind === 'folder' && !folders.some((f) => f.id === scope.id)) return ALL_ITEMS;
  if (scope.kind === 'shared' && !sharedFolders.some((f) => f.id === scope.id)) return ALL_ITEMS;
  return scope;
}

// The vault's three lists (items, personal folders, shared folders) and the scope the
// navigation has chosen among them. reloadLists(api) asks for the three together;
// a failure keeps what is shown.
export function useVaultLists() {
  const [items, setItems] = useState([]);
  const [folders, setFolders] = useState([]);
  const [sharedFolders, setSharedFolders] = useState([]);
  const [scope, setScope] = useState(ALL_ITEMS);
  const [listsVersion, setListsVersion] = useState(0);

  const reloadLists = useCallback(async (api = backend) => {
    try {
      const [its, fos, sfs] = await Promise.all([api.listItems(), api.listFolders(), api.listSharedFolders()]);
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

  // On logout: nothing of the account stays listed.
  const clearLists = useCallback(() => {
    setItems([]);
    setFolders([]);
    setSharedFolders([]);
  }, []);

  // After the first reload that follows an unlock answer, once painted: the list
  // benchmark reads this measure.
  useEffect(() => {
    if (listsVersion > 0) measureAfterPaint(UNLOCK_MARK, UNLOCK_MEASURE);
  }, [listsVersion]);

  return { items, folders, sharedFolders, scope, setScope, reloadLists, clearLists };
}
