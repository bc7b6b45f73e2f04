import React, { useCallback, useEffect, useRef, useState } from 'react';
import { backend, errorText } from './bridge.js';
import { copySecret } from './clipboard.js';
import { useToast } from './toast.jsx';
import { GENERATOR_DEFAULTS } from './itemTypes.js';
import { CopyIcon, SyncIcon } from './icons.jsx';
import './shell.css';

// The four character classes, in the order of their check boxes.
const CLASSES = [
  ['uppercase', 'A–Z'],
  ['lowercase', 'a–z'],
  ['digits', '0–9'],
  ['symbols', '!@#'],
];

// The password generator panel. Every option change asks for a new password at once;
// when several answers are on their way, the one that arrives last is shown. The
// native side may lengthen the password to the policy's minimum: the slider keeps the
// chosen value and the password is shown as answered.
export function PasswordGenerator({ onUse }) {
  const toast = useToast();
  const [options, setOptions] = useState(GENERATOR_DEFAULTS);
  const [password, setPassword] = useState('');
  const mounted = useRef(true);

  const generate = useCallback(
    (opts) => {
      backend.generatePassword(opts).then(
        (value) => {
          if (mounted.current) setPassword(String(value ?? ''));
        },
        (err) => {
          if (mounted.current) toast(errorText(err), 'error');
        },
      );
    },
    [toast],
  );

  useEffect(() => {
    mounted.current = true;
    generate(GENERATOR_DEFAULTS);
    return () => {
      mounted.current = false;
    };
  }, [generate]);

  const change = (patch) => {
    const next = { ...options, ...patch };
    setOptions(next);
    generate(next);
  };

  const copy = () => {
    if (!password) return;
    copySecret(password).then(
      () => toast('Password copied — clipboard clears in 30 s'),
      (err) => toast(errorText(err), 'error'),
    );
  };

  return (
    <div className="generator" data-testid="generator">
      <div className="generator-top">
        <output className="generator-value mono" data-testid="generator-password">
          {password || '…'}
        </output>
        <button type="button" className="icon-btn" title="Regenerate" aria-label="Regenerate" data-testid="generator-regenerate" onClick={() => generate(options)}>
          <SyncIcon size={13} />
        </button>
        <button type="button" className="icon-btn" title="Copy" aria-label="Copy" data-testid="generator-copy" onClick={copy}>
          <CopyIcon />
        </button>
      </div>
      <div className="generator-options">
        <label className="generator-length">
          <span data-testid="generator-length">{options.length} chars</span>
          <input
            type="range"
            min={8}
            max={64}
            step={1}
            value={options.length}
            aria-label="Length"
            data-testid="generator-slider"
            onChange={(e) => change({ length: Number(e.target.value) })}
          />
        </label>
        {CLASSES.map(([key, text]) => (
          <label key={key} className="generator-class">
            <input
              type="checkbox"
              checked={options[key]}
              data-testid={`generator-${key}`}
              onChange={(e) => change({ [key]: e.target.checked })}
            />
            <span className={key === 'symbols' ? 'mono' : undefined}>{text}</span>
          </label>
        ))}
      </div>
      {onUse ? (
        <button
          type="button"
          className="secondary generator-use"
          data-testid="generator-use"
          onClick={() => {
            if (password) onUse(password);
          }}
        >
          Use this password
        </button>
      ) : null}
    </div>
  );
}
