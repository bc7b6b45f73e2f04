import React, { useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { act, fireEvent, render, screen } from '@testing-library/react';
import { ToastProvider } from '../../lib/toast.jsx';
import { CertificateTools } from './CertificateTools.jsx';
import { deferred, mockBridge } from '../../test/bridgeMock.js';

const PEM = '-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----';
const KEY = '-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----';

function Harness({ draft: initial, editing = false, logSecret }) {
  const [draft, setDraft] = useState(initial);
  const d = (k) => draft.data?.[k] ?? '';
  const setD = (k, v) => setDraft((x) => ({ ...x, data: { ...x.data, [k]: v } }));
  return (
    <CertificateTools draft={draft} editing={editing} d={d} setD={setD} logSecret={logSecret} />
  );
}

function show(draft, opts = {}) {
  const logSecret = vi.fn();
  render(
    <ToastProvider>
      <Harness draft={draft} editing={opts.editing} logSecret={logSecret} />
    </ToastProvider>,
  );
  return logSecret;
}

const cert = (over = {}) => ({
  id: 'c1',
  name: 'Ma clé',
  type: 'sslcert',
  data: { certificate: PEM, privateKey: KEY, chain: '', passphrase: 'pfx-pass' },
  ...over,
});
const toasts = () => screen.queryAllByTestId('toast').map((t) => [t.textContent, t.dataset.kind]);
const click = async (testId) => {
  fireEvent.click(screen.getByTestId(testId));
  await act(async () => {});
};

describe('certificate downloads', () => {
  it.each([
    ['pem', 'pem', 'Ma_cl_.pem'],
    ['der', 'der', 'Ma_cl_.der'],
    ['cabundle', 'ca-bundle.pem', 'Ma_cl_.ca-bundle.pem'],
    ['pfx', 'p12', 'Ma_cl_.p12'],
  ])('%s: converts the draft values and saves as the answered extension', async (target, extension, file) => {
    const bridge = mockBridge({
      cert_convert: { extension, dataBase64: 'AAEC' },
      save_binary: ({ filename }) => `/home/u/Downloads/${filename}`,
    });
    const logSecret = show(cert());
    await click(`cert-download-${target}`);
    expect(bridge.callsOf('cert_convert')[0].args).toEqual({
      certificate: PEM,
      privateKey: KEY,
      chain: '',
      passphrase: 'pfx-pass',
      target,
    });
    expect(bridge.callsOf('save_binary')[0].args).toEqual({ filename: file, dataBase64: 'AAEC' });
    expect(toasts()).toContainEqual([`Saved to /home/u/Downloads/${file}`, 'info']);
    expect(logSecret.mock.calls).toEqual([['cert.convert'], ['cert.download']]);
  });

  it.each([
    [
      'the conversion',
      { cert_convert: () => { throw 'cert_convert is not available in this build'; } },
      'cert_convert is not available in this build',
    ],
    [
      'the save',
      { cert_convert: { extension: 'pem', dataBase64: 'AA==' }, save_binary: () => { throw 'Permission denied (os error 13)'; } },
      'Permission denied (os error 13)',
    ],
  ])('a failure of %s is an error toast and reports nothing', async (_, handlers, sentence) => {
    mockBridge(handlers);
    const logSecret = show(cert());
    await click('cert-download-pem');
    expect(toasts()).toEqual([[sentence, 'error']]);
    expect(logSecret).not.toHaveBeenCalled();
    expect(screen.getByTestId('cert-download-pem').disabled).toBe(false);
  });

  it('disables every download while one runs', async () => {
    const pending = deferred();
    mockBridge({ cert_convert: () => pending.promise, save_binary: '/x' });
    show(cert());
    await click('cert-download-der');
    for (const t of ['pem', 'der', 'cabundle', 'pfx']) expect(screen.getByTestId(`cert-download-${t}`).disabled).toBe(true);
    pending.resolve({ extension: 'der', dataBase64: 'AA==' });
    await act(async () => {});
    expect(screen.getByTestId('cert-download-pem').disabled).toBe(false);
  });

  it('keeps "PFX / P12" off without a private key and says why', () => {
    mockBridge({});
    show(cert({ data: { certificate: PEM } }));
    const pfx = screen.getByTestId('cert-download-pfx');
    expect(pfx.disabled).toBe(true);
    expect(pfx.title).toBe('A PFX needs the private key');
    expect(screen.getByTestId('cert-download-pem').title).toBe('Download as PEM');
    expect(screen.getByTestId('cert-download-pem').disabled).toBe(false);
  });

  it('offers nothing while the certificate is empty', () => {
    mockBridge({});
    show(cert({ data: {} }), { editing: true });
    expect(screen.getByTestId('cert-validate').disabled).toBe(true);
    for (const t of ['pem', 'der', 'cabundle', 'pfx']) expect(screen.getByTestId(`cert-download-${t}`).disabled).toBe(true);
  });
});

describe('certificate validation and key', () => {
  const summary = {
    subject: 'CN=api.example.com',
    issuer: 'CN=api.example.com',
    serial: '01',
    notBefore: '2026-01-01T00:00:00Z',
    notAfter: '2027-01-01T00:00:00Z',
    sans: ['api.example.com', 'www.example.com'],
    signatureAlgorithm: 'sha256WithRSAEncryption',
    publicKeyAlgorithm: 'RSA 2048',
    isCa: true,
    selfSigned: true,
    sha256Fingerprint: 'AB:CD',
    expired: false,
    notYetValid: false,
  };

  it.each([
    [{}, 'Valid', 'ok'],
    [{ expired: true, notYetValid: true }, 'Expired', 'bad'],
    [{ notYetValid: true }, 'Not yet valid', 'bad'],
  ])('shows the summary with the status of %j', async (over, status, className) => {
    const bridge = mockBridge({ cert_inspect: { ...summary, ...over } });
    show(cert());
    await click('cert-validate');
    expect(bridge.callsOf('cert_inspect')[0].args).toEqual({ pem: PEM });
    expect(screen.getByTestId('cert-status').textContent).toBe(status);
    expect(screen.getByTestId('cert-status').className).toBe(className);
    const rows = [...screen.getByTestId('cert-info').querySelectorAll('tr')].map((r) => [
      r.querySelector('th').textContent,
      r.querySelector('td').textContent,
    ]);
    expect(rows).toEqual([
      ['Subject', 'CN=api.example.com'],
      ['Issuer', 'CN=api.example.com (self-signed)'],
      ['Serial', '01'],
      ['Valid from', '2026-01-01T00:00:00Z'],
      ['Valid to', '2027-01-01T00:00:00Z'],
      ['SANs', 'api.example.com, www.example.com'],
      ['Key', 'RSA 2048'],
      ['Signature', 'sha256WithRSAEncryption'],
      ['SHA-256', 'AB:CD'],
    ]);
    expect(screen.getByText('CA')).toBeTruthy();
  });

  it('clears the summary and shows the sentence when validation fails', async () => {
    let fail = false;
    mockBridge({ cert_inspect: () => { if (fail) throw 'cert_inspect is not available in this build'; return { ...summary, sans: [] }; } });
    show(cert());
    await click('cert-validate');
    expect(screen.getByText('—')).toBeTruthy();
    fail = true;
    await click('cert-validate');
    expect(screen.queryByTestId('cert-info')).toBeNull();
    expect(toasts()).toContainEqual(['cert_inspect is not available in this build', 'error']);
  });

  it('hides a stored key behind "Reveal private key" in view mode and reports the reveal', async () => {
    mockBridge({});
    const logSecret = show(cert());
    expect(screen.queryByTestId('field-private-key')).toBeNull();
    await click('cert-reveal-key');
    expect(screen.getByTestId('field-private-key').value).toBe(KEY);
    expect(logSecret.mock.calls).toEqual([['cert.reveal_key']]);
  });

  it('shows the key unmasked in edit mode', () => {
    mockBridge({});
    show(cert(), { editing: true });
    expect(screen.queryByTestId('cert-reveal-key')).toBeNull();
    expect(screen.getByTestId('field-private-key').value).toBe(KEY);
  });

  it('lets the passphrase change in view mode too', () => {
    mockBridge({});
    show(cert());
    const input = screen.getByTestId('cert-passphrase');
    expect(input.type).toBe('password');
    fireEvent.change(input, { target: { value: 'new-pass' } });
    expect(input.value).toBe('new-pass');
  });
});
