import React, { useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Modal, Section } from '../Modal.jsx';
import { MasterPasswordSection } from './MasterPasswordSection.jsx';
import { SecurityKeysSection } from './SecurityKeysSection.jsx';
import { FamilyPanel } from './FamilyPanel.jsx';
import { WipeDevice } from './WipeDevice.jsx';
import '../dialogs.css';

const AUTO_LOCK_INPUT_MAX = 1440;

// The auto-lock field keeps what was typed as a number; anything that is not a
// number, and anything below 0, is 0 (never). Values above the input's maximum are
// kept: the native side applies the limits.
export function autoLockValue(text) {
  const n = Number(text);
  return Number.isNaN(n) || n < 0 ? 0 : n;
}

export const RECOVERY_ON_HINT =
  'Your organisation has account recovery switched on, so its recovery administrator holds a copy of your vault key sealed to their own. They can issue you a one-time code if you forget your master password — which also means they can open this vault. Nobody else can, including the server.';
export const RECOVERY_OFF_HINT =
  'Off. Nobody — not your administrator, not the server — can open this vault without your master password. If you forget it, its contents are gone for good.';

// The settings modal of the unlocked window. The caller fills the properties from
// the vault status, re-reads the status after onClose, and logs out on onLogout.
// "Save" stores the auto-lock time only; every other section acts at once.
export function SettingsDialog({
  autoLockMinutes,
  maxAutoLockMinutes = 0,
  minPasswordLength = 10,
  recoveryEscrowed,
  pending = 0,
  email,
  serverUrl,
  onClose,
  onLogout,
}) {
  const toast = useToast();
  const [minutes, setMinutes] = useState(autoLockMinutes ?? 0);

  const save = async () => {
    try {
      await backend.setSettings({ autoLockMinutes: minutes });
      toast('Settings saved');
      onClose();
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  return (
    <Modal width={420} onBackdrop={onClose} label="Settings" testId="settings-dialog">
      <h2>Settings</h2>
      <Section label="Account">
        <div className="mono muted" data-testid="settings-email">
          {email || '—'}
        </div>
      </Section>
      <Section label="Server">
        <div className="mono muted" data-testid="settings-server">
          {serverUrl || '—'}
        </div>
      </Section>
      <Section
        label={`Auto-lock after (minutes, 0 = never)${
          maxAutoLockMinutes > 0 ? ` · capped at ${maxAutoLockMinutes} by policy` : ''
        }`}
        testId="settings-autolock-section"
      >
        <input
          type="number"
          min={0}
          max={AUTO_LOCK_INPUT_MAX}
          data-testid="settings-autolock"
          value={minutes}
          onChange={(e) => setMinutes(autoLockValue(e.target.value))}
        />
      </Section>
      <Section label="Account recovery">
        <p className="modal-hint" style={{ marginTop: 0 }} data-testid="settings-recovery">
          {recoveryEscrowed ? RECOVERY_ON_HINT : RECOVERY_OFF_HINT}
        </p>
      </Section>
      <MasterPasswordSection minPasswordLength={minPasswordLength} />
      <SecurityKeysSection />
      <FamilyPanel />
      <div className="modal-footer">
        <WipeDevice pending={pending} onLogout={onLogout} />
        <span className="spacer" />
        <button type="button" className="secondary" data-testid="settings-cancel" onClick={onClose}>
          Cancel
        </button>
        <button type="button" className="primary" data-testid="settings-save" onClick={save}>
          Save
        </button>
      </div>
    </Modal>
  );
}
