import React from 'react';

// The centred card shared by the sign-in and lock screens.
export function Card({ icon, title, line, children, footer, testId }) {
  return (
    <div className="auth-wrap">
      <div className="auth-card rise" data-testid={testId}>
        <div className="tile rise">{icon}</div>
        <h1 className="rise">{title}</h1>
        {line ? <p className="lead rise">{line}</p> : null}
        {children}
      </div>
      {footer ? <div className="auth-footer rise">{footer}</div> : null}
    </div>
  );
}

// A label over an input; every input of the cards is monospaced.
export function Field({ id, label, testId, ...input }) {
  return (
    <div className="field">
      <label htmlFor={id}>{label}</label>
      <input id={id} data-testid={testId} className="mono" {...input} />
    </div>
  );
}

// The server address and e-mail inputs of a sign-in card, bound to the screen's
// shared `form` values. Ids and test ids are "{prefix}-server" and "{prefix}-email".
export function AccountFields({ prefix, form, emailPlaceholder }) {
  return (
    <>
      <Field
        id={`${prefix}-server`}
        testId={`${prefix}-server`}
        label="Server"
        required
        value={form.server}
        placeholder="vault.example.com"
        autoCapitalize="off"
        autoCorrect="off"
        spellCheck={false}
        onChange={(e) => form.setServer(e.target.value)}
      />
      <Field
        id={`${prefix}-email`}
        testId={`${prefix}-email`}
        label="Email"
        type="email"
        required
        value={form.email}
        placeholder={emailPlaceholder}
        onChange={(e) => form.setEmail(e.target.value)}
      />
    </>
  );
}

// A master password input and, when `withConfirm`, its confirmation, bound to the
// screen's shared `form` values. Ids and test ids are "{prefix}-password" and
// "{prefix}-confirm".
export function MasterPasswordFields({
  prefix,
  form,
  label = 'Master password',
  confirmLabel = 'Confirm master password',
  withConfirm,
  placeholder,
  autoFocus,
}) {
  return (
    <>
      <Field
        id={`${prefix}-password`}
        testId={`${prefix}-password`}
        label={label}
        type="password"
        required
        autoFocus={autoFocus}
        value={form.password}
        placeholder={placeholder}
        onChange={(e) => form.setPassword(e.target.value)}
      />
      {withConfirm ? (
        <Field
          id={`${prefix}-confirm`}
          testId={`${prefix}-confirm`}
          label={confirmLabel}
          type="password"
          required
          value={form.confirm}
          onChange={(e) => form.setConfirm(e.target.value)}
        />
      ) : null}
    </>
  );
}

export function ErrorBox({ text, testId }) {
  if (!text) return null;
  return (
    <div className="error-box" role="alert" data-testid={testId}>
      {text}
    </div>
  );
}

// A card form's submit button; it reads "Deriving keys…" while the command runs.
export function SubmitButton({ testId, busy, label }) {
  return (
    <button type="submit" className="primary" data-testid={testId} disabled={busy}>
      {busy ? 'Deriving keys…' : label}
    </button>
  );
}

// A button that looks like a link: the cards' mode switches and ways back.
export function LinkButton({ testId, className, onClick, children }) {
  return (
    <button type="button" className={className ? `link ${className}` : 'link'} data-testid={testId} onClick={onClick}>
      {children}
    </button>
  );
}
