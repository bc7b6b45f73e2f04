import React, { useEffect, useRef, useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Section } from '../Modal.jsx';

const REWRAP_HINT =
  'Your vault is not re-encrypted — only the key that protects it is re-wrapped, so this is quick even for a large vault. Every other device is signed out.';

// The master-password section: a button while closed, three fields while open.
export function MasterPasswordSection({ minPasswordLength }) {
  const toast = useToast();
  const [open, setOpen] = useState(false);
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [confirm, setConfirm] = useState('');
  const [running, setRunning] = useState(false);
  const currentRef = useRef(null);

  useEffect(() => {
    if (open) currentRef.current?.focus();
  }, [open]);

  const close = () => {
    setOpen(false);
    setCurrent('');
    setNext('');
    setConfirm('');
  };

  const change = async () => {
    if (next !== confirm) {
      toast("New master passwords don't match.", 'error');
      return;
    }
    setRunning(true);
    try {
      await backend.changeMasterPassword(current, next);
      toast('Master password changed. Your other devices will ask you to sign in again.');
      close();
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      setRunning(false);
    }
  };

  return (
    <Section label="Master password">
      {open ? (
        <div className="stack">
          <input
            ref={currentRef}
            type="password"
            data-testid="settings-current-password"
            placeholder="current master password"
            value={current}
            onChange={(e) => setCurrent(e.target.value)}
          />
          <input
            type="password"
            data-testid="settings-new-password"
            placeholder={`new master password (at least ${minPasswordLength} characters)`}
            value={next}
            onChange={(e) => setNext(e.target.value)}
          />
          <input
            type="password"
            data-testid="settings-confirm-password"
            placeholder="confirm new master password"
            value={confirm}
            onChange={(e) => setConfirm(e.target.value)}
          />
          <p className="modal-hint">{REWRAP_HINT}</p>
          <div className="row">
            <span className="spacer" style={{ flex: 1 }} />
            <button type="button" className="secondary" data-testid="settings-password-cancel" disabled={running} onClick={close}>
              Cancel
            </button>
            <button
              type="button"
              className="primary"
              data-testid="settings-password-submit"
              disabled={running || current === '' || next === ''}
              onClick={change}
            >
              {running ? 'Deriving keys…' : 'Change master password'}
            </button>
          </div>
        </div>
      ) : (
        <button type="button" className="secondary" data-testid="settings-password-open" onClick={() => setOpen(true)}>
          Change master password…
        </button>
      )}
    </Section>
  );
}
