import React from 'react';
import { KeyholeIcon } from './icons.jsx';

// The detail column while no item is open.
export function EmptyPane() {
  return (
    <div className="empty-pane" data-testid="empty-pane">
      <div className="empty-pane-tile">
        <KeyholeIcon size={26} />
      </div>
      <p>Select an item, or press Ctrl+N to add one.</p>
    </div>
  );
}
