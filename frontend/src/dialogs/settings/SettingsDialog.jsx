import React, { useEffect, useRef, useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Modal, Section } from '../Modal.jsx';
import '../dialogs.css';

const AUTO_LOCK_INPUT_MAX = 1440;

// The auto-lock field keeps what was typed as a number; anything that is not a
// number, and anything below 0, is 0 (never). Values above the input's maximum are
// kept: the native side applies the limits.
export function autoLockValue(text) {
  const n = Number(text);
  return Number.isNaN(n) || n < 0 ? 0 : n;
}

// The warning shown before a wipe that would lose `count` unsynchronised changes.
export function wipeWarning(count) {
  const one = count === 1;
  return (
    `${count} item${one ? '' : 's'} on this device ${one ? "hasn't" : "haven't"} synced yet. ` +
    `Logging out wipes this device and permanently deletes ${one ? 'it' : 'them'}. Sync first if you can.`
  );
}

// The label of the add-key button: running, attached at opening, or neither.
export function keyButtonLabel(enrolling, attached) {
  if (enrolling) return 'Touch your key…';
  return attached ? 'Add a security key' : 'Insert a security key, then add it';
}

export const RECOVERY_ON_HINT =
  'Your organisation has account recovery switched on, so its recovery administrator holds a copy of your vault key sealed to their own. They can issue you a one-time code if you forget your master password — which also means they can open this vault. Nobody else can, including the server.';
export const RECOVERY_OFF_HINT =
  'Off. Nobody — not your administrator, not the server — can open this vault without your master password. If you forget it, its contents are gone for good.';
const NO_KEYS_HINT =
  "Add a hardware security key (like a YubiKey) as another way to unlock this vault — your master password still works. The key's secret never leaves it, and the server stores nothing that can open your vault.";
const REWRAP_HINT =
  'Your vault is not re-encrypted — only the key that protects it is re-wrapped, so this is quick even for a large vault. Every other device is signed out.';

// The master-password section: a button while closed, three fields while open.
function MasterPasswordSection({ minPasswordLength }) {
  const toast = useToast();
  const [open, setOpen] = useState(false);
  const [current, setCurrent] = useState('');
  const [next, setNext] = useState('');
  const [confirm, setConfirm] = useState('');
  const [running, setRunning] = useState(false);
  const currentRef = useRef(null);

  useEffect(() => {
    if (open) currentRef.current?.focus();
  }, [open]);

  const close = () => {
    setOpen(false);
    setCurrent('');
    setNext('');
    setConfirm('');
  };

  const change = async () => {
    if (next !== confirm) {
      toast("New master passwords don't match.", 'error');
      return;
    }
    setRunning(true);
    try {
      await backend.changeMasterPassword(current, next);
      toast('Master password changed. Your other devices will ask you to sign in again.');
      close();
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      setRunning(false);
    }
  };

  return (
    <Section label="Master password">
      {open ? (
        <div className="stack">
          <input
            ref={currentRef}
            type="password"
            data-testid="settings-current-password"
            placeholder="current master password"
            value={current}
            onChange={(e) => setCurrent(e.target.value)}
          />
          <input
            type="password"
            data-testid="settings-new-password"
            placeholder={`new master password (at least ${minPasswordLength} characters)`}
            value={next}
            onChange={(e) => setNext(e.target.value)}
          />
          <input
            type="password"
            data-testid="settings-confirm-password"
            placeholder="confirm new master password"
            value={confirm}
            onChange={(e) => setConfirm(e.target.value)}
          />
          <p className="modal-hint">{REWRAP_HINT}</p>
          <div className="row">
            <span className="spacer" style={{ flex: 1 }} />
            <button type="button" className="secondary" data-testid="settings-password-cancel" disabled={running} onClick={close}>
              Cancel
            </button>
            <button
              type="button"
              className="primary"
              data-testid="settings-password-submit"
              disabled={running || current === '' || next === ''}
              onClick={change}
            >
              {running ? 'Deriving keys…' : 'Change master password'}
            </button>
          </div>
        </div>
      ) : (
        <button type="button" className="secondary" data-testid="settings-password-open" onClick={() => setOpen(true)}>
          Change master password…
        </button>
      )}
    </Section>
  );
}

// Unlock methods: the enrolled keys, and enrolment of another one.
function SecurityKeysSection() {
  const toast = useToast();
  const [methods, setMethods] = useState([]);
  const [attached, setAttached] = useState(false);
  const [name, setName] = useState('');
  const [enrolling, setEnrolling] = useState(false);

  const reload = () =>
    backend.listUnlockMethods().then(
      (list) => setMethods(Array.isArray(list) ? list : []),
      () => {},
    );

  // Asked once when the dialog opens; failures are quiet.
  useEffect(() => {
    reload();
    backend.securityKeyPresent().then(
      (present) => setAttached(present === true),
      () => setAttached(false),
    );
  }, []);

  const enrol = async () => {
    setEnrolling(true);
    try {
      await backend.enrollSecurityKey(name.trim());
      setName('');
      toast('Security key enrolled. You can now unlock with it.');
      await reload();
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      setEnrolling(false);
    }
  };

  const remove = async (id) => {
    try {
      await backend.removeUnlockMethod(id);
      await reload();
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  return (
    <Section label="Security keys">
      {methods.length === 0 ? (
        <p className="modal-hint" data-testid="settings-no-keys">
          {NO_KEYS_HINT}
        </p>
      ) : (
        methods.map((m) => (
          <div className="method-row" key={m.id} data-testid="unlock-method">
            <span className="grow">
              {m.name} · {m.kind === 'webauthn-platform' ? 'biometric' : 'security key'}
            </span>
            <button type="button" className="secondary" data-testid="unlock-method-remove" onClick={() => remove(m.id)}>
              Remove
            </button>
          </div>
        ))
      )}
      <div className="row" style={{ marginTop: 8 }}>
        <input
          data-testid="settings-key-name"
          placeholder="key name (e.g. YubiKey 5C)"
          value={name}
          onChange={(e) => setName(e.target.value)}
        />
        <button type="button" className="secondary" data-testid="settings-key-add" disabled={enrolling} onClick={enrol}>
          {keyButtonLabel(enrolling, attached)}
        </button>
      </div>
    </Section>
  );
}

// The family plan: create a family, join one with a code, or make an invite code.
export function FamilyPanel() {
  const toast = useToast();
  const [familyName, setFamilyName] = useState('');
  const [code, setCode] = useState('');
  const [invite, setInvite] = useState(null);
  const [running, setRunning] = useState(false);

  const run = async (action) => {
    setRunning(true);
    try {
      await action();
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      setRunning(false);
    }
  };

  const create = () =>
    run(async () => {
      const family = await backend.createFamily(familyName.trim());
      toast(`Created “${family?.name}” — you're now its organiser`);
      setFamilyName('');
    });
  const join = () =>
    run(async () => {
      const family = await backend.familyJoin(code.trim());
      toast(`Joined “${family?.name}”`);
      setCode('');
    });
  const generate = () =>
    run(async () => {
      const answer = await backend.familyInvite();
      setInvite(answer?.code ?? null);
    });
  const copy = async () => {
    try {
      await navigator.clipboard.writeText(invite);
      toast('Invite code copied — it works once, for 7 days');
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  return (
    <Section label="Family plan" testId="family-panel">
      <p className="modal-hint" style={{ marginTop: 0, marginBottom: 8 }}>
        Turn a personal account into a small family organisation you manage, then invite others with a one-time code.
        After creating or joining a family, sign out and back in to refresh your access.
      </p>
      <div className="stack">
        <div className="row">
          <input
            data-testid="family-name"
            placeholder="Family name (e.g. The Quillfords)"
            value={familyName}
            onChange={(e) => setFamilyName(e.target.value)}
          />
          <button
            type="button"
            className="secondary"
            data-testid="family-create"
            disabled={running || familyName.trim() === ''}
            onClick={create}
          >
            Create
          </button>
        </div>
        <div className="row">
          <input
            className="mono"
            data-testid="family-code"
            placeholder="Invite code"
            value={code}
            onChange={(e) => setCode(e.target.value)}
          />
          <button
            type="button"
            className="secondary"
            data-testid="family-join"
            disabled={running || code.trim() === ''}
            onClick={join}
          >
            Join
          </button>
        </div>
        <button type="button" className="secondary" data-testid="family-invite" disabled={running} onClick={generate}>
          Generate an invite code
        </button>
        {invite !== null ? (
          <div className="row">
            <span className="invite-code grow" data-testid="family-invite-code" style={{ flex: 1 }}>
              {invite}
            </span>
            <button type="button" className="secondary" data-testid="family-invite-copy" onClick={copy}>
              Copy
            </button>
          </div>
        ) : null}
      </div>
    </Section>
  );
}

// The settings modal of the unlocked window. The caller fills the properties from
// the vault status, re-reads the status after onClose, and logs out on onLogout.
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
  const [warning, setWarning] = useState(false);

  const save = async () => {
    try {
      await backend.setSettings({ autoLockMinutes: minutes });
      toast('Settings saved');
      onClose();
    } catch (err) {
      toast(errorText(err), 'error');
    }
  };

  const wipe = () => {
    if (pending > 0) setWarning(true);
    else onLogout();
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
        {warning ? (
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
        ) : (
          <button type="button" className="danger" data-testid="settings-wipe" onClick={wipe}>
            Log out &amp; wipe device
          </button>
        )}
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
