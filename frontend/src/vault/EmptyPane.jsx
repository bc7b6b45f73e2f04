import React from 'react';
import { KeyholeIcon } from '../lib/icons.jsx';

// The detail column while no item is open.
export function EmptyPane() {
  return (
    <div className="empty-pane" data-testid="empty-pane">
      <div className="empty-pane-tile">
        <KeyholeIcon size={26} />
      </div>
      <p data-testid="empty-pane-text">
        Select an item, or press <strong>Ctrl+N</strong> to add one.
        <br />
        Everything here is encrypted before it leaves this machine.
      </p>
    </div>
  );
}
