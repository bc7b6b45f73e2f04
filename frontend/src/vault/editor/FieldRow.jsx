import React, { useState } from 'react';
import { CopyButton, RevealButton } from './CopyButton.jsx';

// One labelled value of the editor. In view mode an empty value is not shown; a
// secret one-line value is masked until revealed (a secret text area never is).
export function FieldRow({
  label,
  value,
  onChange,
  editing,
  secret = false,
  mono = false,
  multiline = false,
  rows = 4,
  placeholder,
  copyLabel,
  copyable = true,
  onReveal,
  onCopy,
  hint,
  testId,
}) {
  const [revealed, setRevealed] = useState(false);
  const text = value ?? '';
  if (!editing && text === '') return null;

  const masked = secret && !multiline && !revealed;
  const common = {
    className: mono ? 'field-input mono' : 'field-input',
    value: text,
    readOnly: !editing,
    placeholder: editing ? placeholder : '—',
    spellCheck: false,
    autoComplete: 'off',
    onChange: (e) => onChange?.(e.target.value),
    'aria-label': label,
    'data-testid': testId,
  };
  const toggle = () => {
    const next = !revealed;
    setRevealed(next);
    if (next) onReveal?.();
  };

  return (
    <div className="field">
      <span className="field-label">{label}</span>
      <div className="field-line">
        {multiline ? <textarea rows={rows} {...common} /> : <input type={masked ? 'password' : 'text'} {...common} />}
        {secret && !multiline ? (
          <RevealButton revealed={revealed} onToggle={toggle} testId={testId ? `${testId}-reveal` : undefined} />
        ) : null}
        {copyable && text === '' ? <span className="icon-slot" aria-hidden="true" /> : null}
        {copyable ? (
          <CopyButton
            value={text}
            label={copyLabel || label}
            secret={secret}
            onCopy={onCopy}
            testId={testId ? `${testId}-copy` : undefined}
          />
        ) : null}
      </div>
      {hint ? <span className="field-hint">{hint}</span> : null}
    </div>
  );
}

// A select of the edit mode; in view mode the stored value as a plain row.
export function SelectRow({ label, value, onChange, editing, options, copyLabel, testId }) {
  if (!editing) {
    return <FieldRow label={label} value={value} editing={false} copyLabel={copyLabel} testId={testId} />;
  }
  return (
    <label className="field">
      <span className="field-label">{label}</span>
      <div className="field-line">
        <select
          className="field-input"
          value={value ?? ''}
          onChange={(e) => onChange?.(e.target.value)}
          data-testid={testId}
        >
          {options.map((o) => (
            <option key={o.value} value={o.value}>
              {o.label}
            </option>
          ))}
        </select>
      </div>
    </label>
  );
}
