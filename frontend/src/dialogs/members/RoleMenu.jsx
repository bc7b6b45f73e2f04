import React from 'react';

export const ROLES = Object.freeze(['read', 'write', 'manager']);
export const ROLE_DESCRIPTIONS = Object.freeze({
  read: 'Can view items in this folder',
  write: 'Can view, add, and edit items',
  manager: 'Full access, and can manage members (co-manager)',
});

// A member's role, or the role for new members; its tooltip describes the chosen one.
export function RoleMenu({ value, onChange, disabled, testId }) {
  return (
    <select
      className="role-menu"
      value={value}
      title={ROLE_DESCRIPTIONS[value]}
      disabled={disabled}
      data-testid={testId}
      onChange={(e) => onChange(e.target.value)}
      style={{ width: 120 }}
    >
      {ROLES.map((r) => (
        <option key={r} value={r}>
          {r}
        </option>
      ))}
    </select>
  );
}
