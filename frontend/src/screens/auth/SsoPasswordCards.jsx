import React from 'react';
import { backend } from '../../lib/bridge.js';
import { KeyholeIcon } from '../../lib/icons.jsx';
import { Card, ErrorBox, LinkButton, MasterPasswordFields, SubmitButton } from '../Card.jsx';

// After single sign-on, for an account that has no master password yet: choose one.
export function SsoSetupCard({ email, ...card }) {
  return (
    <SsoPasswordCard
      {...card}
      setup
      title="Create your master password"
      line={
        <>
          Signed in as <span className="mono">{email}</span>. Choose a master password. It encrypts your vault and is
          never sent to the server — nobody, including your administrator, can recover it for you.
        </>
      }
      submitLabel="Create vault"
    />
  );
}

// After single sign-on, for an account that has one: unlock with the master password.
export function SsoUnlockCard({ email, ...card }) {
  return (
    <SsoPasswordCard
      {...card}
      setup={false}
      title="Unlock your vault"
      line={
        <>
          Signed in as <span className="mono">{email}</span>. Your master password decrypts your vault locally. Single
          sign-on proves who you are; it cannot unlock your data.
        </>
      }
      submitLabel="Unlock"
    />
  );
}

// The card both share: the password (and, for `setup`, its confirmation) completes
// the sign-in; a failure empties the password field only.
function SsoPasswordCard({ form, submit, onDone, onStartOver, setup, title, line, submitLabel }) {
  const onSubmit = (ev) =>
    submit(
      ev,
      setup,
      async () => onDone(await backend.ssoComplete(form.password)),
      () => form.setPassword(''),
    );

  return (
    <Card
      testId="sso-password-card"
      icon={<KeyholeIcon size={26} />}
      title={title}
      line={line}
      footer={
        <LinkButton testId="sso-start-over" onClick={onStartOver}>
          Start over
        </LinkButton>
      }
    >
      <form className="form" onSubmit={onSubmit}>
        <MasterPasswordFields
          prefix="sso"
          form={form}
          withConfirm={setup}
          placeholder={setup ? form.newPasswordPlaceholder : undefined}
          autoFocus
        />
        <ErrorBox text={form.error} testId="auth-error" />
        <SubmitButton testId="sso-submit" busy={form.busy} label={submitLabel} />
      </form>
    </Card>
  );
}
