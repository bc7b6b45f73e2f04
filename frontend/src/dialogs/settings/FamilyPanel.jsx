import React, { useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { Section } from '../Modal.jsx';

// A text input with the button that acts on it; the button waits for a text that is
// not blank, and for no other action to run.
function TextAction({ testId, buttonTestId, className, placeholder, value, setValue, running, onAct, children }) {
  return (
    <div className="row">
      <input
        className={className}
        data-testid={testId}
        placeholder={placeholder}
        value={value}
        onChange={(e) => setValue(e.target.value)}
      />
      <button
        type="button"
        className="secondary"
        data-testid={buttonTestId}
        disabled={running || value.trim() === ''}
        onClick={onAct}
      >
        {children}
      </button>
    </div>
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
        <TextAction
          testId="family-name"
          buttonTestId="family-create"
          placeholder="Family name (e.g. The Quillfords)"
          value={familyName}
          setValue={setFamilyName}
          running={running}
          onAct={create}
        >
          Create
        </TextAction>
        <TextAction
          testId="family-code"
          buttonTestId="family-join"
          className="mono"
          placeholder="Invite code"
          value={code}
          setValue={setCode}
          running={running}
          onAct={join}
        >
          Join
        </TextAction>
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
