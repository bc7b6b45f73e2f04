import React from 'react';
import { ITEM_TYPES } from '../itemTypes.js';

// One chip per item type; picking one keeps every other value of the draft.
export function TypePicker({ type, onPick }) {
  return (
    <div className="type-picker" role="group" aria-label="Type">
      {ITEM_TYPES.map(({ kind, label, blurb, Icon }) => (
        <button
          key={kind}
          type="button"
          className={kind === type ? 'chip-btn on' : 'chip-btn'}
          title={blurb}
          aria-pressed={kind === type}
          data-testid={`type-chip-${kind}`}
          onClick={() => onPick(kind)}
        >
          <Icon size={14} /> {label}
        </button>
      ))}
    </div>
  );
}
