import React, { useEffect, useState } from 'react';
import { backend, timedBackend, errorText } from '../lib/bridge.js';
import { AccountFields, Card, ErrorBox, Field, MasterPasswordFields } from './Card.jsx';
import { KeyholeIcon, ShieldIcon } from '../lib/icons.jsx';

export const SSO_PROBE_DELAY = 400;
export const APPROVAL_POLL_INTERVAL = 5_000;

export const SSO_PROVIDER_NAMES = Object.freeze({ entra: 'Microsoft', okta: 'Okta' });

export function providerName(provider) {
  return typeof provider === 'string' && Object.prototype.hasOwnProperty.call(SSO_PROVIDER_NAMES, provider)
    ? SSO_PROVIDER_NAMES[provider]
    : 'your provider';
}

const MISMATCH = "Master passwords don't match.";
const SERVER_PLACEHOLDER = 'vault.example.com';
const RECOVERY_PLACEHOLDER = 'K7Q2M-9XWPA-3HDNT-F6RJB-8LCVE-2YSGU';

// The first-run and signed-out screen: password sign-in, account creation,
// single sign-on (with its approval wait and password step) and recovery.
export function AuthScreen({ onDone, minLength, rememberedServer }) {
  const [mode, setMode] = useState('login');
  const [server, setServer] = useState(rememberedServer || '');
  const [email, setEmail] = useState('');
  const [password, setPassword] = useState('');
  const [confirm, setConfirm] = useState('');
  const [recoveryCode, setRecoveryCode] = useState('');
  const [error, setError] = useState('');
  const [busy, setBusy] = useState(false);
  const [sso, setSso] = useState(null);
  const [ssoPending, setSsoPending] = useState(null);
  const [waitingEmail, setWaitingEmail] = useState(null);
  // This device's key fingerprint while it waits, to compare with the approving device's.
  const [waitingFingerprint, setWaitingFingerprint] = useState('');
  const [recovering, setRecovering] = useState(false);

  // A remembered server that arrives later fills an empty field.
  useEffect(() => {
    if (rememberedServer) setServer((cur) => (cur === '' ? rememberedServer : cur));
  }, [rememberedServer]);

  // Single-sign-on probe: the button belongs to the values typed last.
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

  // Waiting for another device's approval: poll until the vault opens.
  useEffect(() => {
    if (waitingEmail === null) return undefined;
    let stopped = false;
    const timer = setInterval(() => {
      timedBackend.pollDeviceApproval().then(
        (answer) => {
          if (stopped) return;
          if (answer?.state !== 'unlocked') {
            if (typeof answer?.fingerprint === 'string') setWaitingFingerprint(answer.fingerprint);
            return;
          }
          backend.vaultStatus().then(
            (st) => {
              if (!stopped) onDone(st);
            },
            () => {},
          );
        },
        () => {},
      );
    }, APPROVAL_POLL_INTERVAL);
    return () => {
      stopped = true;
      clearInterval(timer);
    };
  }, [waitingEmail, onDone]);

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

  const onSso = () =>
    run(async () => {
      const out = await backend.ssoLogin(server.trim(), email.trim());
      if (out?.state === 'unlocked') {
        onDone(await backend.vaultStatus());
      } else if (out?.state === 'awaiting_device_approval') {
        setWaitingEmail(out.email ?? '');
        setWaitingFingerprint(typeof out.fingerprint === 'string' ? out.fingerprint : '');
      } else {
        setSsoPending(out ?? { state: '' });
        setPassword('');
        setConfirm('');
      }
    });

  const onSubmit = (ev) => {
    ev.preventDefault();
    if (mode === 'register' && password !== confirm) {
      setError(MISMATCH);
      return;
    }
    const call = mode === 'register' ? backend.register : backend.login;
    run(async () => onDone(await call(server.trim(), email.trim(), password)));
  };

  const onSsoSubmit = async (ev) => {
    ev.preventDefault();
    if (ssoPending.state === 'needs_setup' && password !== confirm) {
      setError(MISMATCH);
      return;
    }
    const ok = await run(async () => onDone(await backend.ssoComplete(password)));
    if (!ok) setPassword('');
  };

  const onRecover = (ev) => {
    ev.preventDefault();
    if (password !== confirm) {
      setError(MISMATCH);
      return;
    }
    run(async () =>
      onDone(await backend.recoverAccount(server.trim(), email.trim(), recoveryCode.trim(), password)),
    );
  };

  const deriving = 'Deriving keys…';
  const atLeast = `at least ${minLength} characters`;

  if (waitingEmail !== null) {
    return (
      <Card
        key="waiting"
        testId="sso-waiting-card"
        icon={<ShieldIcon size={26} />}
        title="Waiting for approval"
        line={
          <>
            Signed in as <span className="mono">{waitingEmail}</span>. Your organisation opens vaults
            with single sign-on, so no master password is needed — but this machine has to be let in
            first, by a device you already use or by your administrator.
          </>
        }
        footer={
          <button type="button" className="link" data-testid="sso-start-over" onClick={() => setWaitingEmail(null)}>
            Start over
          </button>
        }
      >
        <div className="form">
          <p className="note">
            On a device where your vault is already open, a prompt is waiting. Approving it seals a copy of
            your key to this machine. Nothing here can decrypt anything until then, and this page will open on
            its own once it does.
          </p>
          {waitingFingerprint ? (
            <div className="field">
              <label>This device's key fingerprint</label>
              <div className="mono fingerprint" data-testid="sso-waiting-fingerprint">
                {waitingFingerprint}
              </div>
              <p className="note">Approve only if the other device shows the same fingerprint.</p>
            </div>
          ) : null}
        </div>
      </Card>
    );
  }

  if (recovering) {
    return (
      <Card
        key="recovery"
        testId="recovery-card"
        icon={<KeyholeIcon size={26} />}
        title="Recover your account"
        line="Enter the one-time code your administrator gave you and choose a new master password. Your vault opens with everything still in it — the code only unlocks the key, it does not replace your data."
        footer={
          <button
            type="button"
            className="link"
            data-testid="recovery-back"
            onClick={() => {
              setRecovering(false);
              setError('');
              setPassword('');
              setConfirm('');
            }}
          >
            Back to sign in
          </button>
        }
      >
        <form className="form" onSubmit={onRecover}>
          <AccountFields
            prefix="recovery"
            server={server}
            setServer={setServer}
            email={email}
            setEmail={setEmail}
            serverPlaceholder={SERVER_PLACEHOLDER}
          />
          <Field
            id="recovery-code"
            testId="recovery-code"
            label="Recovery code"
            required
            value={recoveryCode}
            placeholder={RECOVERY_PLACEHOLDER}
            autoCapitalize="characters"
            autoCorrect="off"
            spellCheck={false}
            onChange={(e) => setRecoveryCode(e.target.value)}
          />
          <MasterPasswordFields
            prefix="recovery"
            label="New master password"
            confirmLabel="Confirm new master password"
            withConfirm
            password={password}
            setPassword={setPassword}
            confirm={confirm}
            setConfirm={setConfirm}
            placeholder={atLeast}
          />
          <ErrorBox text={error} testId="auth-error" />
          <button type="submit" className="primary" data-testid="recovery-submit" disabled={busy}>
            {busy ? deriving : 'Recover my vault'}
          </button>
        </form>
      </Card>
    );
  }

  if (ssoPending) {
    const setup = ssoPending.state === 'needs_setup';
    const who = <span className="mono">{ssoPending.email}</span>;
    return (
      <Card
        key="sso-password"
        testId="sso-password-card"
        icon={<KeyholeIcon size={26} />}
        title={setup ? 'Create your master password' : 'Unlock your vault'}
        line={
          setup ? (
            <>
              Signed in as {who}. Choose a master password. It encrypts your vault and is never sent to the
              server — nobody, including your administrator, can recover it for you.
            </>
          ) : (
            <>
              Signed in as {who}. Your master password decrypts your vault locally. Single sign-on proves who
              you are; it cannot unlock your data.
            </>
          )
        }
        footer={
          <button type="button" className="link" data-testid="sso-start-over" onClick={() => setSsoPending(null)}>
            Start over
          </button>
        }
      >
        <form className="form" onSubmit={onSsoSubmit}>
          <MasterPasswordFields
            prefix="sso"
            withConfirm={setup}
            password={password}
            setPassword={setPassword}
            confirm={confirm}
            setConfirm={setConfirm}
            placeholder={setup ? atLeast : undefined}
            autoFocus
          />
          <ErrorBox text={error} testId="auth-error" />
          <button type="submit" className="primary" data-testid="sso-submit" disabled={busy}>
            {busy ? deriving : setup ? 'Create vault' : 'Unlock'}
          </button>
        </form>
      </Card>
    );
  }

  const register = mode === 'register';
  const required = sso?.required === true;
  return (
    <Card
      key="signin"
        testId="signin-card"
      icon={<KeyholeIcon size={26} />}
      title="Tarnwell"
      line={
        register
          ? 'Create an account. Your master password never leaves this machine.'
          : 'Sign in to sync your encrypted vault to this device.'
      }
      footer={
        required ? null : register ? (
          <p>
            Already have a vault?{' '}
            <button type="button" className="link" data-testid="auth-mode-login" onClick={() => setMode('login')}>
              Sign in
            </button>
          </p>
        ) : (
          <>
            <p>
              New here?{' '}
              <button
                type="button"
                className="link"
                data-testid="auth-mode-register"
                onClick={() => setMode('register')}
              >
                Create an account
              </button>
            </p>
            <p>
              Forgotten your master password?{' '}
              <button type="button" className="link" data-testid="auth-recover" onClick={() => setRecovering(true)}>
                Recover my account
              </button>
            </p>
          </>
        )
      }
    >
      <form className="form" onSubmit={onSubmit}>
        <AccountFields
          prefix="auth"
          server={server}
          setServer={setServer}
          email={email}
          setEmail={setEmail}
          serverPlaceholder={SERVER_PLACEHOLDER}
          emailPlaceholder="you@company.com"
        />
        {sso ? (
          <>
            <button type="button" className="sso-btn" data-testid="auth-sso" disabled={busy} onClick={onSso}>
              <ShieldIcon />
              {busy ? 'Waiting for your browser…' : `Continue with ${providerName(sso.provider)}`}
            </button>
            {required ? (
              <p className="note" data-testid="auth-sso-required">
                Your organisation requires single sign-on for this address. You&apos;ll still enter your master
                password afterwards to decrypt your vault.
              </p>
            ) : (
              <div className="divider">
                <span>or use your master password</span>
              </div>
            )}
          </>
        ) : null}
        {required ? null : (
          <>
            <MasterPasswordFields
              prefix="auth"
              withConfirm={register}
              password={password}
              setPassword={setPassword}
              confirm={confirm}
              setConfirm={setConfirm}
              placeholder={register ? atLeast : undefined}
            />
          </>
        )}
        <ErrorBox text={error} testId="auth-error" />
        {required ? null : (
          <button type="submit" className="primary" data-testid="auth-submit" disabled={busy}>
            {busy ? deriving : register ? 'Create vault' : 'Unlock vault'}
          </button>
        )}
      </form>
    </Card>
  );
}
