import React, { useCallback, useEffect, useRef, useState } from 'react';
import { backend, errorText } from './bridge.js';
import { useToast } from './toast.jsx';
import { ITEM_TYPES, itemTypeMeta } from './itemTypes.js';
import { BinIcon, FolderIcon, ShareIcon, StarIcon } from './icons.jsx';
import { reportAccess } from './editor/audit.js';
import { applyLocation, isReadOnly, locationOptions, locationValue, sharedFolderOf } from './editor/location.js';
import { FieldRow } from './editor/FieldRow.jsx';
import { TypeFields, namePlaceholder } from './editor/TypeFields.jsx';
import { DetailsCard, RecentActivityCard } from './editor/SideCards.jsx';
import './editor.css';

// Editor width from which the side cards stand beside the fields.
export const SIDE_BY_SIDE_WIDTH = 860;

const effectiveType = (draft) => draft?.type || 'login';

// A callback ref and whether its element is at least `min` px wide, followed
// while it resizes.
function useWideAt(min) {
  const [el, setEl] = useState(null);
  const [wide, setWide] = useState(false);
  useEffect(() => {
    if (!el) return undefined;
    const measure = () => setWide(el.getBoundingClientRect().width >= min);
    measure();
    if (typeof ResizeObserver === 'undefined') return undefined;
    const observer = new ResizeObserver(measure);
    observer.observe(el);
    return () => observer.disconnect();
  }, [el, min]);
  return [setEl, wide];
}

// The right-hand column: one vault item, in view mode for a saved item and in edit
// mode for a new one or after "Edit". The draft is the working copy; save_item always
// receives the whole draft. Whenever the caller hands in another item (or flips
// isNew) the draft, the mode and the delete confirmation start over.
export function ItemEditor({ item, isNew, folders, sharedFolders, onSaved, onDeleted, onCancelNew }) {
  const toast = useToast();
  const [shown, setShown] = useState({ item, isNew });
  const [draft, setDraft] = useState(item);
  const [editing, setEditing] = useState(Boolean(isNew));
  const [confirming, setConfirming] = useState(false);
  const [saving, setSaving] = useState(false);
  const [columnRef, wide] = useWideAt(SIDE_BY_SIDE_WIDTH);
  const nameRef = useRef(null);

  if (shown.item !== item || shown.isNew !== isNew) {
    setShown({ item, isNew });
    setDraft(item);
    setEditing(Boolean(isNew));
    setConfirming(false);
  }

  useEffect(() => {
    if (isNew) nameRef.current?.focus();
  }, [item, isNew]);

  const set = useCallback((patch) => setDraft((d) => ({ ...d, ...patch })), []);
  const setD = useCallback((key, value) => setDraft((d) => ({ ...d, data: { ...(d.data ?? {}), [key]: value } })), []);
  // Audit reports carry the name as the editor shows it at that moment.
  const draftRef = useRef(draft);
  draftRef.current = draft;
  const logSecret = useCallback((action) => reportAccess(draftRef.current, action), []);

  if (!draft) return null;

  const type = effectiveType(draft);
  const meta = itemTypeMeta(type);
  const TypeIcon = meta.Icon;
  const readOnly = isReadOnly(draft, sharedFolders);
  const shared = sharedFolderOf(draft, sharedFolders);
  const d = (key) => draft.data?.[key] ?? '';
  const hasId = draft.id !== null && draft.id !== undefined && draft.id !== '';

  // One save at a time: a double click must not store a new item twice.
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

  let actions;
  if (editing) {
    actions = (
      <>
        <button type="button" className="btn" data-testid="editor-cancel" onClick={cancel}>
          Cancel
        </button>
        <button type="button" className="btn primary" disabled={saving} data-testid="editor-save" onClick={save}>
          Save
        </button>
      </>
    );
  } else if (readOnly) {
    actions = (
      <span className="chip" title={`Your role: ${shared.role}`} data-testid="editor-readonly">
        read-only
      </span>
    );
  } else if (confirming) {
    actions = (
      <>
        <button type="button" className="btn" data-testid="editor-delete-keep" onClick={() => setConfirming(false)}>
          Keep
        </button>
        <button type="button" className="btn danger" data-testid="editor-delete-confirm" onClick={remove}>
          <BinIcon size={14} /> Confirm delete
        </button>
      </>
    );
  } else {
    actions = (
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

  const ctx = { draft, editing, set, d, setD, logSecret };
  const showSide = !editing && hasId;

  return (
    <section className="editor" ref={columnRef} data-testid="item-editor" data-mode={editing ? 'edit' : 'view'}>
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
          onClick={toggleFavorite}
        >
          <StarIcon filled={Boolean(draft.favorite)} size={13} />
        </button>
        <div className="spacer" />
        {actions}
      </header>
      <div className={`editor-scroll${showSide && wide ? " side-by-side" : ""}`}>
        <div className="editor-main" key={draft.id ?? 'new'}>
          {isNew ? <TypePicker type={type} onPick={(kind) => set({ type: kind })} /> : null}
          <Location
            draft={draft}
            editing={editing}
            folders={folders}
            sharedFolders={sharedFolders}
            shared={shared}
            onChange={(choice) => set(applyLocation(choice))}
          />
          <TypeFields type={type} ctx={ctx} />
          {type !== 'note' ? (
            <FieldRow
              label="Notes"
              value={draft.notes}
              onChange={(v) => set({ notes: v })}
              editing={editing}
              multiline
              placeholder="Anything else worth keeping safe"
              testId="field-notes"
            />
          ) : null}
        </div>
        {showSide ? (
          <aside className="editor-side">
            <DetailsCard draft={draft} meta={meta} folders={folders} sharedFolders={sharedFolders} />
            <RecentActivityCard itemId={draft.id} />
          </aside>
        ) : null}
      </div>
    </section>
  );
}

// One chip per item type; picking one keeps every other value of the draft.
function TypePicker({ type, onPick }) {
  return (
    <div className="type-picker" role="group" aria-label="Type">
      {ITEM_TYPES.map(({ kind, label, blurb, Icon }) => (
        <button
          key={kind}
          type="button"
          className={kind === type ? 'chip-btn on' : 'chip-btn'}
          title={blurb}
          aria-pressed={kind === type}
          data-testid={`type-chip-${kind}`}
          onClick={() => onPick(kind)}
        >
          <Icon size={14} /> {label}
        </button>
      ))}
    </div>
  );
}

// The Location select in edit mode; in view mode a chip naming the folder.
function Location({ draft, editing, folders, sharedFolders, shared, onChange }) {
  if (editing) {
    return (
      <label className="field">
        <span className="field-label">Location</span>
        <select
          className="field-input"
          value={locationValue(draft)}
          data-testid="editor-location"
          onChange={(e) => onChange(e.target.value)}
        >
          {locationOptions(folders, sharedFolders).map((o) => (
            <option key={o.value} value={o.value}>
              {o.label}
            </option>
          ))}
        </select>
      </label>
    );
  }
  if (shared) {
    return (
      <div className="location-chip" data-testid="editor-location-chip">
        <ShareIcon size={14} />
        <span>{shared.name}</span>
        <span className="chip">{shared.role}</span>
      </div>
    );
  }
  if (draft.folderId) {
    const name = (folders ?? []).find((f) => f.id === draft.folderId)?.name ?? 'Folder';
    return (
      <div className="location-chip" data-testid="editor-location-chip">
        <FolderIcon size={14} />
        <span>{name}</span>
      </div>
    );
  }
  return null;
}
