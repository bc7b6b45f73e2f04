import React, { useEffect, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { Card, ErrorBox, Field, LinkButton, SubmitButton } from './Card.jsx';
import { KeyholeIcon } from '../lib/icons.jsx';

// How long the card waits for the first look for a key before it shows without one.
const CARD_WAIT_MS = 300;

// Shown while an account is stored here but no key is held: unlock with the master
// password or an enrolled security key, or leave the account.
//
// The card shows once the first look for a key has answered. The key's button sits
// above "Sign in as a different user" in a card centred in the window, so a button
// that came later would move every control of the card: a click already on its way to
// one of them would land on another. The look can wait behind a slow native command,
// though, so the card shows anyway CARD_WAIT_MS after it is mounted, and a key found
// after that adds its button then.
export function LockScreen({ email, onDone, onForget }) {
  const [password, setPassword] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  // null until the first look has answered.
  const [keyPresent, setKeyPresent] = useState(null);
  // True once the card has waited CARD_WAIT_MS for that answer.
  const [waited, setWaited] = useState(false);
  const [keyBusy, setKeyBusy] = useState(false);

  // Looks for a security key now and each time the window gains focus. An answer that
  // comes after the card has gone is dropped.
  useEffect(() => {
    let cancelled = false;
    const check = () => {
      backend.securityKeyPresent().then(
        (present) => {
          if (!cancelled) setKeyPresent(present === true);
        },
        () => {
          if (!cancelled) setKeyPresent(false);
        },
      );
    };
    check();
    window.addEventListener('focus', check);
    return () => {
      cancelled = true;
      window.removeEventListener('focus', check);
    };
  }, []);

  // The card's wait runs until the first look answers (or the card goes), and no
  // longer: once the answer is in, the card shows by it.
  const answered = keyPresent !== null;
  useEffect(() => {
    if (answered) return undefined;
    const timer = setTimeout(() => setWaited(true), CARD_WAIT_MS);
    return () => clearTimeout(timer);
  }, [answered]);

  const onSubmit = async (ev) => {
    ev.preventDefault();
    setError('');
    setBusy(true);
    try {
      onDone(await backend.unlock(password));
    } catch (err) {
      setError(errorText(err));
      setPassword('');
    } finally {
      setBusy(false);
    }
  };

  const onKey = async () => {
    setError('');
    setKeyBusy(true);
    try {
      onDone(await backend.unlockWithSecurityKey());
    } catch (err) {
      setError(errorText(err));
    } finally {
      setKeyBusy(false);
    }
  };

  if (keyPresent === null && !waited) return null;

  return (
    <Card
      testId="lock-card"
      icon={<KeyholeIcon size={26} />}
      title="Vault locked"
    >
      {email ? (
        <p className="lock-email mono" data-testid="lock-email">
          {email}
        </p>
      ) : null}
      <form className="form" onSubmit={onSubmit}>
        <Field
          id="lock-password"
          testId="lock-password"
          label="Master password"
          type="password"
          required
          autoFocus
          value={password}
          onChange={(e) => setPassword(e.target.value)}
        />
        <ErrorBox text={error} testId="lock-error" />
        <SubmitButton testId="lock-submit" busy={busy} label="Unlock" />
      </form>
      {keyPresent ? (
        <>
          <div className="divider">
            <span>or</span>
          </div>
          <button
            type="button"
            className="secondary wide"
            data-testid="lock-security-key"
            disabled={keyBusy}
            onClick={onKey}
          >
            {keyBusy ? 'Touch your key…' : 'Unlock with security key'}
          </button>
        </>
      ) : null}
      <LinkButton testId="lock-forget" className="forget" onClick={onForget}>
        Sign in as a different user
      </LinkButton>
    </Card>
  );
}
