import React, { useEffect, useRef } from 'react';
import { Modal } from './Modal.jsx';
import '../vault/shell.css';
import './dialogs.css';

// The question before an edit with unsaved changes is left for another item. It opens
// with the keyboard on "Keep editing", the safe answer; Escape (while the keyboard is
// in this question) and a press on the backdrop mean the same. `returnFocus` goes to
// the modal: where the keyboard lands when the question closes.
export function DiscardDialog({ onKeep, onDiscard, returnFocus }) {
  const keep = useRef(null);

  useEffect(() => {
    keep.current?.focus();
  }, []);

  useEffect(() => {
    const onKey = (e) => {
      if (e.key !== 'Escape') return;
      const box = keep.current?.closest('[role="dialog"]');
      if (!box || !box.contains(e.target)) return;
      e.preventDefault();
      onKeep();
    };
    window.addEventListener('keydown', onKey);
    return () => window.removeEventListener('keydown', onKey);
  }, [onKeep]);

  return (
    <Modal
      width={380}
      onBackdrop={onKeep}
      label="Discard unsaved changes?"
      testId="discard-dialog"
      returnFocus={returnFocus}
    >
      <h2>Discard unsaved changes?</h2>
      <div className="modal-actions">
        <button ref={keep} type="button" className="secondary" data-testid="discard-keep" onClick={onKeep}>
          Keep editing
        </button>
        <button type="button" className="danger" data-testid="discard-confirm" onClick={onDiscard}>
          Discard
        </button>
      </div>
    </Modal>
  );
}
