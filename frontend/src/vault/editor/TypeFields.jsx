import React from 'react';
import { FieldRow, SelectRow } from './FieldRow.jsx';
import { PasswordField } from './PasswordField.jsx';
import { TotpDisplay } from './TotpDisplay.jsx';
import { CustomFieldsEditor } from './CustomFieldsEditor.jsx';
import { NoteBody } from './NoteBody.jsx';
import { CardPreview } from './CardPreview.jsx';
import { CertificateTools } from './CertificateTools.jsx';
import { cardBrand, formatCardNumber } from './cards.js';

const ENVIRONMENTS = [
  { value: '', label: '—' },
  { value: 'production', label: 'Production' },
  { value: 'staging', label: 'Staging' },
  { value: 'development', label: 'Development' },
];

const ACCOUNT_TYPES = [
  { value: '', label: '—' },
  { value: 'checking', label: 'Checking' },
  { value: 'savings', label: 'Savings' },
  { value: 'business', label: 'Business' },
  { value: 'other', label: 'Other' },
];

// The name input's placeholder for each type.
export function namePlaceholder(type) {
  switch (type) {
    case 'card':
      return 'Name (e.g. Personal Visa)';
    case 'bank':
      return 'Name (e.g. Checking)';
    case 'sslcert':
      return 'Name (e.g. api.example.com)';
    default:
      return 'Name (e.g. GitHub)';
  }
}

// The fields of the draft's type, between the location and the Notes field.
// `ctx` carries the draft and its setters: draft, editing, set, d, setD, logSecret.
export function TypeFields({ type, ctx }) {
  const { draft, editing, set, d, setD, logSecret } = ctx;
  // A top-level text field of the item.
  const top = (key, props) => (
    <FieldRow value={draft[key]} onChange={(v) => set({ [key]: v })} editing={editing} testId={`field-${key}`} {...props} />
  );
  // A text under `data`.
  const dat = (key, props) => (
    <FieldRow value={d(key)} onChange={(v) => setD(key, v)} editing={editing} testId={`field-${key}`} {...props} />
  );

  switch (type) {
    case 'login':
      return (
        <>
          {top('username', { label: 'Username / email', mono: true, placeholder: 'you@example.com', copyLabel: 'Username' })}
          <PasswordField draft={draft} editing={editing} set={set} label="Password" logSecret={logSecret} />
          {!editing && draft.id && draft.totp ? <TotpDisplay itemId={draft.id} /> : null}
          {editing
            ? top('totp', { label: 'TOTP secret (base32)', mono: true, placeholder: 'JBSWY3DPEHPK3PXP' })
            : null}
          {top('url', { label: 'Website', mono: true, placeholder: 'https://…', copyLabel: 'URL' })}
          <CustomFieldsEditor item={draft} editing={editing} set={set} />
        </>
      );
    case 'apikey':
      return (
        <>
          {top('username', {
            label: 'Key ID / name',
            mono: true,
            placeholder: 'AKIA… or client id',
            copyLabel: 'Key ID',
          })}
          <PasswordField draft={draft} editing={editing} set={set} label="Secret" logSecret={logSecret} />
          {dat('endpoint', {
            label: 'Endpoint / base URL',
            mono: true,
            placeholder: 'https://api.example.com',
            copyLabel: 'Endpoint',
          })}
          <SelectRow
            label="Environment"
            value={d('environment')}
            onChange={(v) => setD('environment', v)}
            editing={editing}
            options={ENVIRONMENTS}
            testId="field-environment"
          />
          {dat('expires', { label: 'Expires', placeholder: 'YYYY-MM-DD (optional)' })}
          <CustomFieldsEditor item={draft} editing={editing} set={set} />
        </>
      );
    case 'note':
      return <NoteBody draft={draft} editing={editing} set={set} d={d} setD={setD} />;
    case 'card': {
      const number = d('number');
      const brand = cardBrand(number);
      return (
        <>
          <CardPreview number={number} holder={d('cardholder')} expiry={d('expiry')} />
          {dat('cardholder', { label: 'Card holder', placeholder: 'Name on card' })}
          <FieldRow
            label={brand ? `Card number · ${brand}` : 'Card number'}
            value={editing ? number : formatCardNumber(number)}
            onChange={(v) => setD('number', v)}
            editing={editing}
            secret
            mono
            placeholder="4242 4242 4242 4242"
            copyLabel="Card number"
            onReveal={() => logSecret('secret.reveal')}
            onCopy={() => logSecret('secret.copy')}
            testId="field-number"
          />
          <div className="field-pair">
            {dat('expiry', { label: 'Expires', mono: true, placeholder: 'MM/YY' })}
            {dat('cvv', {
              label: 'CVV',
              secret: true,
              mono: true,
              placeholder: '123',
              onCopy: () => logSecret('secret.copy'),
            })}
          </div>
          <div className="field-pair">
            {dat('pin', { label: 'PIN', secret: true, mono: true, placeholder: '••••' })}
            {dat('zip', { label: 'ZIP / postcode', placeholder: 'Billing ZIP' })}
          </div>
        </>
      );
    }
    case 'bank':
      return (
        <>
          {dat('bankName', { label: 'Bank', placeholder: 'Bank name' })}
          {dat('accountHolder', { label: 'Account holder', placeholder: 'Name on account' })}
          <SelectRow
            label="Account type"
            value={d('accountType')}
            onChange={(v) => setD('accountType', v)}
            editing={editing}
            options={ACCOUNT_TYPES}
            testId="field-accountType"
          />
          {dat('accountNumber', {
            label: 'Account number',
            secret: true,
            mono: true,
            placeholder: 'Account number',
            onReveal: () => logSecret('secret.reveal'),
            onCopy: () => logSecret('secret.copy'),
          })}
          {dat('routingNumber', {
            label: 'Routing / sort code',
            secret: true,
            mono: true,
            placeholder: 'Routing number',
            copyLabel: 'Routing number',
          })}
          {dat('iban', { label: 'IBAN', secret: true, mono: true, placeholder: 'IBAN' })}
          {dat('swift', { label: 'SWIFT / BIC', mono: true, placeholder: 'SWIFT', copyLabel: 'SWIFT' })}
        </>
      );
    case 'sslcert':
      return <CertificateTools draft={draft} editing={editing} d={d} setD={setD} logSecret={logSecret} />;
    default:
      return null;
  }
}
