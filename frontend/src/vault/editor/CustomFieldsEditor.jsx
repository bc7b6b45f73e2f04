import React from 'react';
import { CopyButton, RevealButton, useRevealedRows } from './CopyButton.jsx';
import { BinIcon, PlusIcon, EyeOffIcon } from '../../lib/icons.jsx';

// The item's own labelled values (login and API key items). Rows are kept by
// position; a row left blank is dropped by the vault when the item is saved.
export function CustomFieldsEditor({ item, editing, set }) {
  const fields = item.fields ?? [];
  const [shown, flip, resetShown] = useRevealedRows();
  if (!editing && fields.length === 0) return null;

  const update = (i, patch) => set({ fields: fields.map((f, j) => (j === i ? { ...f, ...patch } : f)) });
  const remove = (i) => {
    set({ fields: fields.filter((_, j) => j !== i) });
    resetShown();
  };
  const add = () => set({ fields: [...fields, { label: '', value: '', hidden: false }] });

  return (
    <div className="field custom-fields" data-testid="custom-fields">
      <span className="field-label">Custom fields</span>
      {fields.map((f, i) => {
        const masked = f.hidden && !shown.has(i);
        return (
          <div className="custom-row" key={i} data-testid="custom-field">
            {editing ? (
              <input
                className="field-input custom-label"
                value={f.label ?? ''}
                placeholder="Label"
                spellCheck={false}
                aria-label="Label"
                onChange={(e) => update(i, { label: e.target.value })}
              />
            ) : (
              <span className="custom-label">{f.label || '—'}</span>
            )}
            <input
              className="field-input mono"
              type={masked ? 'password' : 'text'}
              value={f.value ?? ''}
              placeholder={editing ? 'Value' : '—'}
              readOnly={!editing}
              spellCheck={false}
              autoComplete="off"
              aria-label={f.label || 'Value'}
              onChange={(e) => update(i, { value: e.target.value })}
            />
            {f.hidden ? <RevealButton revealed={shown.has(i)} onToggle={() => flip(i)} /> : null}
            <CopyButton value={f.value ?? ''} label={f.label || 'Field'} secret={Boolean(f.hidden)} />
            {editing ? (
              <>
                <button
                  type="button"
                  className={f.hidden ? 'icon-btn small on' : 'icon-btn small'}
                  title={f.hidden ? 'Make visible' : 'Mark as secret'}
                  aria-label={f.hidden ? 'Make visible' : 'Mark as secret'}
                  aria-pressed={Boolean(f.hidden)}
                  onClick={() => update(i, { hidden: !f.hidden })}
                >
                  <EyeOffIcon size={15} />
                </button>
                <button
                  type="button"
                  className="icon-btn small danger"
                  title="Remove field"
                  aria-label="Remove field"
                  onClick={() => remove(i)}
                >
                  <BinIcon size={15} />
                </button>
              </>
            ) : null}
          </div>
        );
      })}
      {editing ? (
        <button type="button" className="btn small add-field" data-testid="add-field" onClick={add}>
          <PlusIcon size={14} /> Add field
        </button>
      ) : null}
    </div>
  );
}
