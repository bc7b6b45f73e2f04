import React, { useEffect, useState } from 'react';
import { backend, errorText } from '../lib/bridge.js';
import { SignInCard } from './auth/SignInCard.jsx';
import { SsoSetupCard, SsoUnlockCard } from './auth/SsoPasswordCards.jsx';
import { WaitingCard } from './auth/WaitingCard.jsx';
import { RecoveryCard } from './auth/RecoveryCard.jsx';

export const SSO_PROBE_DELAY = 400;

const MISMATCH = "Master passwords don't match.";

// The single-sign-on probe: the answer for the values typed last, when it offers single
// sign-on, else null. Values that cannot be an address (a server under 4 characters,
// an e-mail without "@") clear it at once; others are asked SSO_PROBE_DELAY after the
// last change, and an answer for older values is dropped.
function useSsoProbe(server, email) {
  const [sso, setSso] = useState(null);
  useEffect(() => {
    const s = server.trim();
    const e = email.trim();
    if (s.length < 4 || !e.includes('@')) {
      setSso(null);
      return undefined;
    }
    let stale = false;
    const timer = setTimeout(() => {
      backend.ssoAvailability(s, e).then(
        (answer) => {
          if (!stale) setSso(answer && answer.enabled === true ? answer : null);
        },
        () => {
          if (!stale) setSso(null);
        },
      );
    }, SSO_PROBE_DELAY);
    return () => {
      stale = true;
      clearTimeout(timer);
    };
  }, [server, email]);
  return sso;
}

// The first-run and signed-out screen: password sign-in, account creation, single
// sign-on (with its approval wait and password step) and recovery. The screen holds
// which card shows and what the cards share: server, e-mail, the two password fields,
// the recovery code, the error box and the one busy flag; each card runs its own
// command through `submit`.
export function AuthScreen({ onDone, minLength, rememberedServer }) {
  const [mode, setMode] = useState('login');
  const [server, setServer] = useState(rememberedServer || '');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [recoveryCode, setRecoveryCode] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  // The single-sign-on answer that asks for a master password ("needs_setup" or another state).
  const [ssoPending, setSsoPending] = useState(null);
  // { email, fingerprint } while this device waits for another one's approval.
  const [waiting, setWaiting] = useState(null);
  const [recovering, setRecovering] = useState(false);

  // A remembered server that arrives later fills an empty field.
  useEffect(() => {
    if (rememberedServer) setServer((cur) => (cur === '' ? rememberedServer : cur));
  }, [rememberedServer]);

  const sso = useSsoProbe(server, email);

  // Runs one command of the screen: the error box empties, busy holds while it runs,
  // and a failure shows its sentence. Answers whether it succeeded.
  async function run(action) {
    setError('');
    setBusy(true);
    try {
      await action();
    } catch (err) {
      setError(errorText(err));
      return false;
    } finally {
      setBusy(false);
    }
    return true;
  }

  // A card's form submit: with `confirmed` the two password fields must agree, else the
  // mismatch shows and nothing is called; onFailure follows a failed action.
  const submit = (ev, confirmed, action, onFailure = () => {}) => {
    ev.preventDefault();
    if (confirmed && password !== confirm) {
      setError(MISMATCH);
      return;
    }
    run(action).then((ok) => {
      if (!ok) onFailure();
    });
  };

  const onSso = () =>
    run(async () => {
      const out = await backend.ssoLogin(server.trim(), email.trim());
      if (out?.state === 'unlocked') {
        onDone(await backend.vaultStatus());
      } else if (out?.state === 'awaiting_device_approval') {
        setWaiting({ email: out.email ?? '', fingerprint: typeof out.fingerprint === 'string' ? out.fingerprint : '' });
      } else {
        setSsoPending(out ?? { state: '' });
        setPassword('');
        setConfirm('');
      }
    });

  const onRecoveryBack = () => {
    setRecovering(false);
    setError('');
    setPassword('');
    setConfirm('');
  };

  const form = {
    server,
    setServer,
    email,
    setEmail,
    password,
    setPassword,
    confirm,
    setConfirm,
    error,
    busy,
    newPasswordPlaceholder: `at least ${minLength} characters`,
  };
  const card = { form, submit, onDone };

  if (waiting !== null) {
    return <WaitingCard {...waiting} onDone={onDone} onStartOver={() => setWaiting(null)} />;
  }
  if (recovering) {
    return (
      <RecoveryCard {...card} recoveryCode={recoveryCode} setRecoveryCode={setRecoveryCode} onBack={onRecoveryBack} />
    );
  }
  if (ssoPending) {
    const SsoCard = ssoPending.state === 'needs_setup' ? SsoSetupCard : SsoUnlockCard;
    return <SsoCard {...card} email={ssoPending.email} onStartOver={() => setSsoPending(null)} />;
  }
  return (
    <SignInCard
      {...card}
      mode={mode}
      setMode={setMode}
      sso={sso}
      onSso={onSso}
      onRecover={() => setRecovering(true)}
    />
  );
}
