import React, { useEffect, useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Section } from '../Modal.jsx';

const NO_KEYS_HINT =
  "Add a hardware security key (like a YubiKey) as another way to unlock this vault — your master password still works. The key's secret never leaves it, and the server stores nothing that can open your vault.";

// The label of the add-key button: running, attached at opening, or neither.
export function keyButtonLabel(enrolling, attached) {
  if (enrolling) return 'Touch your key…';
  return attached ? 'Add a security key' : 'Insert a security key, then add it';
}

// Unlock methods: the enrolled keys, and enrolment of another one.
export function SecurityKeysSection() {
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
