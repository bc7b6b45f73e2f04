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

export function ErrorBox({ text, testId }) {
  if (!text) return null;
  return (
    <div className="error-box" role="alert" data-testid={testId}>
      {text}
    </div>
  );
}
