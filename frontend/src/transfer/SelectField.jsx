import React from 'react';

// A labelled select of the import/export dialog.
export function SelectField({ id, label, value, disabled, onChange, children }) {
  return (
    <div className="field">
      <label htmlFor={id}>{label}</label>
      <div className="ie-select">
        <select id={id} data-testid={id} value={value} disabled={disabled} onChange={(ev) => onChange(ev.target.value)}>
          {children}
        </select>
      </div>
    </div>
  );
}
