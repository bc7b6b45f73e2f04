import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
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

// Leaving the open item (for another one, a new one, or the same one read again)
// while its edit holds unsaved changes. `request(go)` runs `go` at once when the
// editor behind `editorRef` has nothing to lose; otherwise `go` waits and `asking` is
// true. `keep` drops it and `returnFocus` then answers the editor field the keyboard
// was last in; `discard` runs it and `returnFocus` answers nothing, so the keyboard
// goes back to what had it when the question came, or to where the item that opens
// takes it (a new item's name), as when nothing is asked. A later request while asking
// replaces the waiting one. When the vault leaves the unlocked state the question goes
// unanswered: a lock never waits on it.
export function useLeaveGuard(editorRef, unlocked) {
  const [waiting, setWaiting] = useState(null);
  // The waiting step as the handlers see it between renders.
  const pending = useRef(null);
  const answer = useRef(null);

  const wait = useCallback((next) => {
    pending.current = next;
    setWaiting(next);
  }, []);

  useEffect(() => {
    if (!unlocked) wait(null);
  }, [unlocked, wait]);

  const request = useCallback(
    (go) => {
      if (!editorRef.current?.unsaved()) {
        go();
        return;
      }
      wait({ go });
    },
    [editorRef, wait],
  );

  const keep = useCallback(() => {
    answer.current = 'keep';
    wait(null);
  }, [wait]);

  const discard = useCallback(() => {
    const step = pending.current;
    answer.current = 'discard';
    wait(null);
    step?.go();
  }, [wait]);

  const returnFocus = useCallback(
    () => (answer.current === 'keep' ? (editorRef.current?.lastField() ?? null) : null),
    [editorRef],
  );

  return useMemo(
    () => ({ asking: waiting !== null, request, keep, discard, returnFocus }),
    [waiting, request, keep, discard, returnFocus],
  );
}
