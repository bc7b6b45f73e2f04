import { useCallback, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';

// The item in the editor: the full item (or a new item's template), whether it is not
// saved yet, and the id selected in the list; with the editor's callbacks, which
// reload the lists and start a background synchronisation.
export function useOpenItem({ reloadLists, sync }) {
  const toast = useToast();
  const [selectedId, setSelectedId] = useState(null);
  const [item, setItem] = useState(null);
  const [isNew, setIsNew] = useState(false);

  // A list click and a save: the stored item becomes the open one; a failure keeps
  // the selection and says why.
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

  const openNew = useCallback((template) => {
    setItem(template);
    setSelectedId(null);
    setIsNew(true);
  }, []);

  const closeItem = useCallback(() => {
    setSelectedId(null);
    setItem(null);
    setIsNew(false);
  }, []);

  // A saved item is read again and stays open.
  const onSaved = useCallback(
    async (id) => {
      await reloadLists();
      await openItem(id);
      sync();
    },
    [reloadLists, openItem, sync],
  );

  const onDeleted = useCallback(async () => {
    closeItem();
    await reloadLists();
    sync();
  }, [closeItem, reloadLists, sync]);

  return { selectedId, item, isNew, openItem, openNew, closeItem, onSaved, onDeleted };
}
