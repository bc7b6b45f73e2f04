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

// The server address and e-mail inputs of a sign-in card. Ids and test ids are
// "{prefix}-server" and "{prefix}-email".
export function AccountFields({ prefix, server, setServer, email, setEmail, serverPlaceholder, emailPlaceholder }) {
  return (
    <>
      <Field
        id={`${prefix}-server`}
        testId={`${prefix}-server`}
        label="Server"
        required
        value={server}
        placeholder={serverPlaceholder}
        autoCapitalize="off"
        autoCorrect="off"
        spellCheck={false}
        onChange={(e) => setServer(e.target.value)}
      />
      <Field
        id={`${prefix}-email`}
        testId={`${prefix}-email`}
        label="Email"
        type="email"
        required
        value={email}
        placeholder={emailPlaceholder}
        onChange={(e) => setEmail(e.target.value)}
      />
    </>
  );
}

// A master password input and, when `withConfirm`, its confirmation. Ids and test ids
// are "{prefix}-password" and "{prefix}-confirm".
export function MasterPasswordFields({
  prefix,
  label = 'Master password',
  confirmLabel = 'Confirm master password',
  withConfirm,
  password,
  setPassword,
  confirm,
  setConfirm,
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
        value={password}
        placeholder={placeholder}
        onChange={(e) => setPassword(e.target.value)}
      />
      {withConfirm ? (
        <Field
          id={`${prefix}-confirm`}
          testId={`${prefix}-confirm`}
          label={confirmLabel}
          type="password"
          required
          value={confirm}
          onChange={(e) => setConfirm(e.target.value)}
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
