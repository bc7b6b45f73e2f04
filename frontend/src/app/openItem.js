import { useCallback, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { useToast } from '../lib/toast.jsx';

// The item in the editor: the full item (or a new item's template), whether it is not
// saved yet, and the id selected in the list.
export function useOpenItem() {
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

  return { selectedId, item, isNew, openItem, openNew, closeItem };
}
