import React, { forwardRef, useCallback, useEffect, useImperativeHandle, useLayoutEffect, useRef, useState } from 'react';
import { itemTypeMeta } from '../itemTypes.js';
import { reportAccess } from './audit.js';
import { applyLocation, isReadOnly, sharedFolderOf } from './location.js';
import { FieldRow } from './FieldRow.jsx';
import { TypeFields } from './TypeFields.jsx';
import { DetailsCard, RecentActivityCard } from './SideCards.jsx';
import { EditorActions, EditorHeader } from './EditorHeader.jsx';
import { LocationField } from './LocationField.jsx';
import { TypePicker } from './TypePicker.jsx';
import { useItemCommands } from './useItemCommands.js';
import { draftDiffers } from './drafts.js';
import { takeKeyboard } from '../../dialogs/Modal.jsx';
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

// The fields that take typing: the one the keyboard was last in is where it goes back.
const TYPING_FIELDS = new Set(['INPUT', 'TEXTAREA', 'SELECT']);

// The right-hand column: one vault item, in view mode for a saved item and in edit
// mode for a new one or after "Edit". The draft is the working copy; save_item always
// receives the whole draft. Whenever the caller hands in another item (or flips
// isNew) the draft, the mode and the delete confirmation start over; another item (or
// a new one) also starts scrolled to its top, while a stored item read again after a
// save keeps its place. The ref answers `unsaved()`, whether an edit holds something
// the vault has not got (see draftDiffers), and `lastField()`, the field the keyboard
// was last in while it is still shown.
export const ItemEditor = forwardRef(function ItemEditor(
  { item, isNew, folders, sharedFolders, onSaved, onDeleted, onCancelNew },
  ref,
) {
  const [shown, setShown] = useState({ item, isNew });
  const [draft, setDraft] = useState(item);
  const [editing, setEditing] = useState(Boolean(isNew));
  const [confirming, setConfirming] = useState(false);
  const [opened, setOpened] = useState(0);
  const [columnRef, wide] = useWideAt(SIDE_BY_SIDE_WIDTH);
  const nameRef = useRef(null);
  const scrollRef = useRef(null);
  const lastField = useRef(null);
  const commands = useItemCommands({ item, isNew, draft, setDraft, setEditing, onSaved, onDeleted, onCancelNew });

  if (shown.item !== item || shown.isNew !== isNew) {
    if (isNew || shown.isNew || item?.id !== shown.item?.id) setOpened((n) => n + 1);
    setShown({ item, isNew });
    setDraft(item);
    setEditing(Boolean(isNew));
    setConfirming(false);
  }

  useLayoutEffect(() => {
    if (scrollRef.current) scrollRef.current.scrollTop = 0;
    lastField.current = null;
  }, [opened]);

  // A new item opens with the keyboard in its name, also when it opens as a question
  // about unsaved changes closes (takeKeyboard).
  useEffect(() => {
    if (isNew) takeKeyboard(nameRef.current);
  }, [item, isNew]);

  useImperativeHandle(
    ref,
    () => ({
      unsaved: () => editing && draftDiffers(item, draft, isNew),
      lastField: () => (lastField.current?.isConnected ? lastField.current : null),
    }),
    [editing, item, draft, isNew],
  );

  const onFocus = useCallback((e) => {
    if (TYPING_FIELDS.has(e.target.tagName)) lastField.current = e.target;
  }, []);

  const set = useCallback((patch) => setDraft((d) => ({ ...d, ...patch })), []);
  const setD = useCallback((key, value) => setDraft((d) => ({ ...d, data: { ...(d.data ?? {}), [key]: value } })), []);
  // Audit reports carry the name as the editor shows it at that moment.
  const draftRef = useRef(draft);
  draftRef.current = draft;
  const logSecret = useCallback((action) => reportAccess(draftRef.current, action), []);

  if (!draft) return null;

  const type = effectiveType(draft);
  const meta = itemTypeMeta(type);
  const readOnly = isReadOnly(draft, sharedFolders);
  const shared = sharedFolderOf(draft, sharedFolders);
  const d = (key) => draft.data?.[key] ?? '';
  const hasId = draft.id !== null && draft.id !== undefined && draft.id !== '';
  const ctx = { draft, editing, set, d, setD, logSecret };
  const showSide = !editing && hasId;

  return (
    <section
      className="editor"
      ref={columnRef}
      data-testid="item-editor"
      data-mode={editing ? 'edit' : 'view'}
      onFocus={onFocus}
    >
      <EditorHeader
        draft={draft}
        type={type}
        meta={meta}
        editing={editing}
        readOnly={readOnly}
        nameRef={nameRef}
        set={set}
        onFavorite={commands.toggleFavorite}
      >
        <EditorActions
          editing={editing}
          readOnly={readOnly}
          role={shared?.role}
          confirming={confirming}
          setConfirming={setConfirming}
          setEditing={setEditing}
          commands={commands}
        />
      </EditorHeader>
      <div className={`editor-scroll${showSide && wide ? " side-by-side" : ""}`} ref={scrollRef}>
        <div className="editor-main" key={draft.id ?? 'new'}>
          {isNew ? <TypePicker type={type} onPick={(kind) => set({ type: kind })} /> : null}
          <LocationField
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
});
