import React from 'react';
import { backend } from '../../lib/bridge.js';
import { KeyholeIcon } from '../../lib/icons.jsx';
import { AccountFields, Card, ErrorBox, Field, LinkButton, MasterPasswordFields, SubmitButton } from '../Card.jsx';

const RECOVERY_PLACEHOLDER = 'K7Q2M-9XWPA-3HDNT-F6RJB-8LCVE-2YSGU';

// Recovery with an administrator's one-time code and a new master password. Server,
// address and code are the screen's, so they outlive a trip back to sign-in.
export function RecoveryCard({ form, submit, onDone, recoveryCode, setRecoveryCode, onBack }) {
  const onSubmit = (ev) =>
    submit(ev, true, async () =>
      onDone(
        await backend.recoverAccount(form.server.trim(), form.email.trim(), recoveryCode.trim(), form.password),
      ),
    );

  return (
    <Card
      testId="recovery-card"
      icon={<KeyholeIcon size={26} />}
      title="Recover your account"
      line="Enter the one-time code your administrator gave you and choose a new master password. Your vault opens with everything still in it — the code only unlocks the key, it does not replace your data."
      footer={
        <LinkButton testId="recovery-back" onClick={onBack}>
          Back to sign in
        </LinkButton>
      }
    >
      <form className="form" onSubmit={onSubmit}>
        <AccountFields prefix="recovery" form={form} />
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
          form={form}
          label="New master password"
          confirmLabel="Confirm new master password"
          withConfirm
          placeholder={form.newPasswordPlaceholder}
        />
        <ErrorBox text={form.error} testId="auth-error" />
        <SubmitButton testId="recovery-submit" busy={form.busy} label="Recover my vault" />
      </form>
    </Card>
  );
}
