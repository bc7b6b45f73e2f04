import React, { useEffect, useRef, useState } from 'react';
import { useModalLayer } from './Modal.jsx';
import './shell.css';
import './dialogs.css';

// A modal asking for one short text. onSubmit gets the trimmed text, and only when it
// is not empty; Escape anywhere in the window (while no modal opened later covers
// this one) and a click on the backdrop cancel.
export function PromptDialog({ title, label, initialValue = '', confirmLabel = 'Save', placeholder, onSubmit, onCancel }) {
  const [text, setText] = useState(initialValue);
  const input = useRef(null);
  const trimmed = text.trim();
  const { panel, top, layer, inert } = useModalLayer();
  const onTop = useRef(top);
  onTop.current = top;

  useEffect(() => {
    input.current?.focus();
    input.current?.select();
  }, []);

  useEffect(() => {
    const onKey = (e) => {
      if (e.key === 'Escape' && onTop.current) onCancel?.();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onCancel]);

  const submit = (e) => {
    e.preventDefault();
    if (trimmed) onSubmit?.(trimmed);
  };

  return (
    <div
      className="modal-backdrop"
      data-testid="prompt-backdrop"
      style={layer}
      inert={inert}
      onClick={(e) => {
        if (e.target === e.currentTarget) onCancel?.();
      }}
    >
      <form
        ref={panel}
        className="modal prompt"
        role="dialog"
        aria-modal="true"
        aria-labelledby="prompt-title"
        data-testid="prompt-dialog"
        tabIndex={-1}
        onSubmit={submit}
      >
        <h2 id="prompt-title">{title}</h2>
        <div className="field">
          <label htmlFor="prompt-input">{label}</label>
          <input
            id="prompt-input"
            ref={input}
            value={text}
            maxLength={120}
            placeholder={placeholder}
            spellCheck={false}
            autoComplete="off"
            data-testid="prompt-input"
            onChange={(e) => setText(e.target.value)}
          />
        </div>
        <div className="modal-actions">
          <button type="button" className="secondary" data-testid="prompt-cancel" onClick={() => onCancel?.()}>
            Cancel
          </button>
          <button type="submit" className="primary" data-testid="prompt-confirm" disabled={!trimmed}>
            {confirmLabel}
          </button>
        </div>
      </form>
    </div>
  );
}
