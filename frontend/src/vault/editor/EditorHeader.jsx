import React from 'react';
import { BinIcon, StarIcon } from '../../lib/icons.jsx';
import { namePlaceholder } from './TypeFields.jsx';

// The editor's header: the type icon, the name (an input while editing), the
// favourite star, then the actions of the mode.
export function EditorHeader({ draft, type, meta, editing, readOnly, nameRef, set, onFavorite, children }) {
  const TypeIcon = meta.Icon;
  return (
    <header className="editor-head">
      <span className="editor-type" title={meta.label}>
        <TypeIcon size={18} />
      </span>
      {editing ? (
        <input
          ref={nameRef}
          className="editor-name"
          value={draft.name ?? ''}
          placeholder={namePlaceholder(type)}
          spellCheck={false}
          aria-label="Name"
          data-testid="editor-name"
          onChange={(e) => set({ name: e.target.value })}
        />
      ) : (
        <h2 className="editor-name" data-testid="editor-title">
          {draft.name}
        </h2>
      )}
      <button
        type="button"
        className={draft.favorite ? 'star on' : 'star'}
        title="Favorite"
        aria-label="Favorite"
        aria-pressed={Boolean(draft.favorite)}
        disabled={readOnly}
        data-testid="editor-favorite"
        onClick={onFavorite}
      >
        <StarIcon filled={Boolean(draft.favorite)} size={13} />
      </button>
      <div className="spacer" />
      {children}
    </header>
  );
}

// The header's buttons: Cancel and Save while editing; for a read-only item its role;
// the delete confirmation while it is open; else delete and Edit.
export function EditorActions({ editing, readOnly, role, confirming, setConfirming, setEditing, commands }) {
  if (editing) {
    return (
      <>
        <button type="button" className="btn" data-testid="editor-cancel" onClick={commands.cancel}>
          Cancel
        </button>
        <button
          type="button"
          className="btn primary"
          disabled={commands.saving}
          data-testid="editor-save"
          onClick={commands.save}
        >
          Save
        </button>
      </>
    );
  }
  if (readOnly) {
    return (
      <span className="chip" title={`Your role: ${role}`} data-testid="editor-readonly">
        read-only
      </span>
    );
  }
  if (confirming) {
    return (
      <>
        <button type="button" className="btn" data-testid="editor-delete-keep" onClick={() => setConfirming(false)}>
          Keep
        </button>
        <button type="button" className="btn danger" data-testid="editor-delete-confirm" onClick={commands.remove}>
          <BinIcon size={14} /> Confirm delete
        </button>
      </>
    );
  }
  return (
    <>
      <button
        type="button"
        className="icon-btn danger"
        title="Delete"
        aria-label="Delete"
        data-testid="editor-delete"
        onClick={() => setConfirming(true)}
      >
        <BinIcon />
      </button>
      <button type="button" className="btn" data-testid="editor-edit" onClick={() => setEditing(true)}>
        Edit
      </button>
    </>
  );
}
