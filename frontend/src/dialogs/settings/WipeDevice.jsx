import React, { useState } from 'react';

// The warning shown before a wipe that would lose `count` unsynchronised changes.
export function wipeWarning(count) {
  const one = count === 1;
  return (
    `${count} item${one ? '' : 's'} on this device ${one ? "hasn't" : "haven't"} synced yet. ` +
    `Logging out wipes this device and permanently deletes ${one ? 'it' : 'them'}. Sync first if you can.`
  );
}

// "Log out & wipe device": with unsynchronised changes it first puts the warning in
// its place, with Cancel and "Wipe anyway".
export function WipeDevice({ pending, onLogout }) {
  const [warning, setWarning] = useState(false);

  const wipe = () => {
    if (pending > 0) setWarning(true);
    else onLogout();
  };

  if (warning) {
    return (
      <div className="stack" style={{ flex: 1 }} data-testid="wipe-warning">
        <p className="danger-text">{wipeWarning(pending)}</p>
        <div className="row">
          <button type="button" className="secondary" data-testid="wipe-cancel" onClick={() => setWarning(false)}>
            Cancel
          </button>
          <button type="button" className="danger" data-testid="wipe-anyway" onClick={onLogout}>
            Wipe anyway
          </button>
        </div>
      </div>
    );
  }
  return (
    <button type="button" className="danger" data-testid="settings-wipe" onClick={wipe}>
      Log out &amp; wipe device
    </button>
  );
}
