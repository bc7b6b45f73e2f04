import React, { useState } from 'react';
import { copySecret } from '../../lib/clipboard.js';
import { errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { DieIcon } from '../../lib/icons.jsx';
import { PasswordGenerator } from '../PasswordGenerator.jsx';
import { formatTimestamp } from './format.js';
import { CopyButton, RevealButton, useRevealedRows } from './CopyButton.jsx';

// The masked password (or API secret) of the draft with its generator and history.
// Shown even when empty. The caller remounts it when the item changes, which
// closes the reveal and the generator.
export function PasswordField({ draft, editing, set, label, logSecret }) {
  const toast = useToast();
  const [revealed, setRevealed] = useState(false);
  const [generating, setGenerating] = useState(false);
  const password = draft.password ?? '';

  const toggle = () => {
    const next = !revealed;
    setRevealed(next);
    if (next && !editing) logSecret?.('secret.reveal');
  };
  const use = (generated) => {
    set({ password: generated });
    setGenerating(false);
    setRevealed(true);
  };
  const reuse = (old) => {
    set({ password: old });
    setRevealed(true);
    toast('Previous password loaded — Save to apply');
  };

  return (
    <div className="field">
      <span className="field-label">{label}</span>
      <div className="field-line">
        <input
          type={revealed ? 'text' : 'password'}
          className="field-input mono"
          value={password}
          readOnly={!editing}
          placeholder={editing ? undefined : '—'}
          spellCheck={false}
          autoComplete="off"
          aria-label={label}
          data-testid="field-password"
          onChange={(e) => set({ password: e.target.value })}
        />
        <RevealButton revealed={revealed} onToggle={toggle} testId="field-password-reveal" />
        {editing ? (
          <button
            type="button"
            className={generating ? 'btn small on' : 'btn small'}
            aria-pressed={generating}
            data-testid="password-generate"
            onClick={() => setGenerating((g) => !g)}
          >
            <DieIcon size={14} /> Generate
          </button>
        ) : null}
        <CopyButton
          value={password}
          label={label}
          secret
          onCopy={() => logSecret?.('secret.copy')}
          testId="field-password-copy"
        />
      </div>
      {editing && generating ? (
        <div className="generator-slot">
          <PasswordGenerator onUse={use} />
        </div>
      ) : null}
      <PasswordHistory entries={draft.passwordHistory ?? []} editing={editing} onReuse={reuse} />
    </div>
  );
}

// Earlier passwords, newest first as the vault keeps them; the page never edits them.
export function PasswordHistory({ entries, editing, onReuse }) {
  const toast = useToast();
  const [open, setOpen] = useState(false);
  const [shown, flip] = useRevealedRows();
  const list = entries ?? [];
  if (list.length === 0) return null;

  const copy = async (pw) => {
    try {
      await copySecret(pw);
      toast('Old password copied — clears in 30 s');
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  return (
    <div className="history">
      <button
        type="button"
        className="history-toggle"
        aria-expanded={open}
        data-testid="password-history-toggle"
        onClick={() => setOpen((o) => !o)}
      >
        {open ? '▾' : '▸'} Password history ({list.length})
      </button>
      {open ? (
        <ul className="history-list" data-testid="password-history">
          {list.map((entry, i) => (
            // Entries have no id of their own; their position is stable while shown.
            <li key={i} className="history-row" data-testid="password-history-row">
              <span className="mono history-pw">{shown.has(i) ? entry.password : '••••••••••'}</span>
              <span className="history-when">{formatTimestamp(entry.changedAt)}</span>
              <button type="button" className="link-btn" onClick={() => flip(i)}>
                {shown.has(i) ? 'Hide' : 'Reveal'}
              </button>
              <button type="button" className="link-btn" onClick={() => copy(entry.password ?? '')}>
                Copy
              </button>
              {editing ? (
                <button type="button" className="link-btn" onClick={() => onReuse?.(entry.password ?? '')}>
                  Reuse this password
                </button>
              ) : null}
            </li>
          ))}
        </ul>
      ) : null}
    </div>
  );
}
