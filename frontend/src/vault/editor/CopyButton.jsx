import React, { useState } from 'react';
import { copyPlain, copySecret } from '../../lib/clipboard.js';
import { errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { CopyIcon, EyeIcon, EyeOffIcon } from '../../lib/icons.jsx';

// Copies one value. A secret goes through the clearing clipboard; anything else is
// written as it is. Nothing is shown for an empty value.
export function CopyButton({ value, label, secret = false, onCopy, testId }) {
  const toast = useToast();
  if (value === null || value === undefined || value === '') return null;
  const copy = async () => {
    try {
      if (secret) {
        await copySecret(value);
        toast(`${label} copied — clipboard clears in 30 s`);
      } else {
        await copyPlain(value);
        toast(`${label} copied`);
      }
    } catch (err) {
      toast(errorText(err), 'error');
      return;
    }
    onCopy?.();
  };
  return (
    <button
      type="button"
      className="icon-btn small"
      title={`Copy ${label}`}
      aria-label={`Copy ${label}`}
      data-testid={testId}
      onClick={copy}
    >
      <CopyIcon size={15} />
    </button>
  );
}

// Which rows of a list show their masked value: [shown, flip(i), reset()]; every row
// starts masked.
export function useRevealedRows() {
  const [shown, setShown] = useState(() => new Set());
  const flip = (i) =>
    setShown((s) => {
      const next = new Set(s);
      if (next.has(i)) next.delete(i);
      else next.add(i);
      return next;
    });
  const reset = () => setShown(new Set());
  return [shown, flip, reset];
}

// The eye toggle of a masked value.
export function RevealButton({ revealed, onToggle, testId }) {
  const label = revealed ? 'Hide' : 'Reveal';
  return (
    <button
      type="button"
      className="icon-btn small"
      title={label}
      aria-label={label}
      aria-pressed={revealed}
      data-testid={testId}
      onClick={onToggle}
    >
      {revealed ? <EyeOffIcon size={15} /> : <EyeIcon size={15} />}
    </button>
  );
}
