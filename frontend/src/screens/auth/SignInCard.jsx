import React from 'react';
import { backend } from '../../lib/bridge.js';
import { KeyholeIcon, ShieldIcon } from '../../lib/icons.jsx';
import { AccountFields, Card, ErrorBox, LinkButton, MasterPasswordFields, SubmitButton } from '../Card.jsx';

export const SSO_PROVIDER_NAMES = Object.freeze({ entra: 'Microsoft', okta: 'Okta' });

export function providerName(provider) {
  return typeof provider === 'string' && Object.prototype.hasOwnProperty.call(SSO_PROVIDER_NAMES, provider)
    ? SSO_PROVIDER_NAMES[provider]
    : 'your provider';
}

// The sign-in card, in mode "login" or "register". `sso` is the probe's answer for the
// typed server and address: when it requires single sign-on, only the account fields,
// the single-sign-on button and its note show.
export function SignInCard({ form, submit, onDone, mode, setMode, sso, onSso, onRecover }) {
  const register = mode === 'register';
  const required = sso?.required === true;

  const onSubmit = (ev) => {
    const call = register ? backend.register : backend.login;
    submit(ev, register, async () => onDone(await call(form.server.trim(), form.email.trim(), form.password)));
  };

  return (
    <Card
      testId="signin-card"
      icon={<KeyholeIcon size={26} />}
      title="Tarnwell"
      line={
        register
          ? 'Create an account. Your master password never leaves this machine.'
          : 'Sign in to sync your encrypted vault to this device.'
      }
      footer={required ? null : <SignInFooter register={register} setMode={setMode} onRecover={onRecover} />}
    >
      <form className="form" onSubmit={onSubmit}>
        <AccountFields prefix="auth" form={form} emailPlaceholder="you@company.com" />
        {sso ? <SsoChoice sso={sso} busy={form.busy} onSso={onSso} /> : null}
        {required ? null : (
          <MasterPasswordFields
            prefix="auth"
            form={form}
            withConfirm={register}
            placeholder={register ? form.newPasswordPlaceholder : undefined}
          />
        )}
        <ErrorBox text={form.error} testId="auth-error" />
        {required ? null : (
          <SubmitButton testId="auth-submit" busy={form.busy} label={register ? 'Create vault' : 'Unlock vault'} />
        )}
      </form>
    </Card>
  );
}

// The single-sign-on button, then the note that it is required or the divider
// before the password fields.
function SsoChoice({ sso, busy, onSso }) {
  return (
    <>
      <button type="button" className="sso-btn" data-testid="auth-sso" disabled={busy} onClick={onSso}>
        <ShieldIcon />
        {busy ? 'Waiting for your browser…' : `Continue with ${providerName(sso.provider)}`}
      </button>
      {sso.required === true ? (
        <p className="note" data-testid="auth-sso-required">
          Your organisation requires single sign-on for this address. You&apos;ll still enter your master password
          afterwards to decrypt your vault.
        </p>
      ) : (
        <div className="divider">
          <span>or use your master password</span>
        </div>
      )}
    </>
  );
}

// Under the card: the switch to the other mode and, when signing in, recovery.
function SignInFooter({ register, setMode, onRecover }) {
  if (register) {
    return (
      <p>
        Already have a vault?{' '}
        <LinkButton testId="auth-mode-login" onClick={() => setMode('login')}>
          Sign in
        </LinkButton>
      </p>
    );
  }
  return (
    <>
      <p>
        New here?{' '}
        <LinkButton testId="auth-mode-register" onClick={() => setMode('register')}>
          Create an account
        </LinkButton>
      </p>
      <p>
        Forgotten your master password?{' '}
        <LinkButton testId="auth-recover" onClick={onRecover}>
          Recover my account
        </LinkButton>
      </p>
    </>
  );
}
