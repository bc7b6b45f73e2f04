import { useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';

// What the editor's buttons do with the draft: save (one at a time: a double click
// must not store a new item twice), cancel, the favourite toggle and delete. Each
// failure is an error toast; each success hands over to the caller.
export function useItemCommands({ item, isNew, draft, setDraft, setEditing, onSaved, onDeleted, onCancelNew }) {
  const toast = useToast();
  const [saving, setSaving] = useState(false);

  const save = async () => {
    if (saving) return;
    setSaving(true);
    let id;
    try {
      id = await backend.saveItem(draft);
    } catch (err) {
      toast(errorText(err), 'error');
      return;
    } finally {
      setSaving(false);
    }
    toast('Saved');
    onSaved?.(id);
  };

  // Cancelling the edit of a saved item puts the stored item back at once, so
  // nothing cancelled can be saved later by a favourite toggle.
  const cancel = () => {
    if (isNew) {
      onCancelNew?.();
      return;
    }
    setDraft(item);
    setEditing(false);
  };

  // A saved item's favourite is stored at once, with the rest of the draft.
  const toggleFavorite = async () => {
    const next = { ...draft, favorite: !draft.favorite };
    setDraft(next);
    if (isNew) return;
    try {
      await backend.saveItem(next);
    } catch (err) {
      toast(errorText(err), 'error');
    }
    onSaved?.(next.id);
  };

  const remove = async () => {
    try {
      await backend.deleteItem(draft.id);
    } catch (err) {
      toast(errorText(err), 'error');
      return;
    }
    toast('Deleted');
    onDeleted?.();
  };

  return { saving, save, cancel, toggleFavorite, remove };
}
