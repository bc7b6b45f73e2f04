import React, { useEffect, useState } from 'react';
import { backend, errorText } from './bridge.js';
import { useToast } from './toast.jsx';

// The right-hand column: one vault item in view mode, or in edit mode for a new
// item or after "Edit". The draft is the working copy; save_item always receives
// the whole draft.
export function ItemEditor({ item, isNew, onSaved, onCancelNew }) {
  const toast = useToast();
  const [draft, setDraft] = useState(item);
  const [editing, setEditing] = useState(Boolean(isNew));

  useEffect(() => {
    setDraft(item);
    setEditing(Boolean(isNew));
  }, [item, isNew]);

  if (!draft) return null;
  const set = (patch) => setDraft((d) => ({ ...d, ...patch }));

  const save = async () => {
    try {
      const id = await backend.saveItem(draft);
      toast('Saved');
      onSaved?.(id);
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  return (
    <section className="editor" data-testid="item-editor">
      <header className="editor-head">
        {editing ? (
          <input
            className="editor-name"
            value={draft.name ?? ''}
            onChange={(e) => set({ name: e.target.value })}
            placeholder="Name (e.g. GitHub)"
            data-testid="editor-name"
          />
        ) : (
          <h2 className="editor-name">{draft.name}</h2>
        )}
        <div className="spacer" />
        {editing ? (
          <>
            <button type="button" onClick={() => (isNew ? onCancelNew?.() : (setDraft(item), setEditing(false)))}>
              Cancel
            </button>
            <button type="button" className="primary" onClick={save} data-testid="editor-save">
              Save
            </button>
          </>
        ) : (
          <button type="button" onClick={() => setEditing(true)} data-testid="editor-edit">
            Edit
          </button>
        )}
      </header>
    </section>
  );
}
