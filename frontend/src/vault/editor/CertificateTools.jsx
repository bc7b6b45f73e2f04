import React, { useState } from 'react';
import { backend, errorText } from '../../lib/bridge.js';
import { useToast } from '../../lib/toast.jsx';
import { DownloadIcon, EyeIcon } from '../../lib/icons.jsx';
import { CERT_TARGETS, certFileName } from './certs.js';
import { FieldRow } from './FieldRow.jsx';

// The fields and tools of an SSL certificate item. Validation and conversions
// use the draft's current values, so unsaved edits count. The caller remounts
// this when the item changes, which hides the key and clears the summary.
export function CertificateTools({ draft, editing, d, setD, logSecret }) {
  const toast = useToast();
  const [keyShown, setKeyShown] = useState(false);
  const [info, setInfo] = useState(null);
  const [converting, setConverting] = useState(false);
  const certificate = d('certificate');
  const privateKey = d('privateKey');

  const validate = async () => {
    try {
      setInfo(await backend.certInspect(certificate));
    } catch (err) {
      setInfo(null);
      toast(errorText(err), 'error');
    }
  };

  const download = async ({ target }) => {
    setConverting(true);
    try {
      const out = await backend.certConvert(certificate, privateKey, d('chain'), d('passphrase'), target);
      const path = await backend.saveBinary(certFileName(draft.name, out?.extension), out?.dataBase64);
      toast(`Saved to ${path}`);
      logSecret?.('cert.convert');
      logSecret?.('cert.download');
    } catch (err) {
      toast(errorText(err), 'error');
    } finally {
      setConverting(false);
    }
  };

  const revealKey = () => {
    setKeyShown(true);
    logSecret?.('cert.reveal_key');
  };

  return (
    <>
      <FieldRow
        label="Certificate (PEM)"
        value={certificate}
        onChange={(v) => setD('certificate', v)}
        editing={editing}
        mono
        multiline
        rows={7}
        placeholder="-----BEGIN CERTIFICATE-----"
        copyLabel="Certificate"
        testId="field-certificate"
      />
      <div className="field">
        <span className="field-label">Private key (PEM)</span>
        {!editing && privateKey !== '' && !keyShown ? (
          <button type="button" className="btn reveal-key" data-testid="cert-reveal-key" onClick={revealKey}>
            <EyeIcon size={15} /> Reveal private key
          </button>
        ) : (
          <textarea
            className="field-input mono"
            rows={6}
            spellCheck={false}
            readOnly={!editing}
            value={privateKey}
            placeholder={editing ? '-----BEGIN PRIVATE KEY-----' : '—'}
            aria-label="Private key (PEM)"
            data-testid="field-private-key"
            onChange={(e) => setD('privateKey', e.target.value)}
          />
        )}
      </div>
      <FieldRow
        label="Chain / intermediates (PEM)"
        value={d('chain')}
        onChange={(v) => setD('chain', v)}
        editing={editing}
        mono
        multiline
        rows={5}
        placeholder="-----BEGIN CERTIFICATE----- (optional)"
        copyLabel="Chain"
        testId="field-chain"
      />
      <div className="field">
        <span className="field-label">Tools</span>
        <div className="cert-tools">
          <button
            type="button"
            className="btn small"
            disabled={certificate === ''}
            data-testid="cert-validate"
            onClick={validate}
          >
            Validate
          </button>
          {CERT_TARGETS.map((t) => {
            const wantsKey = t.needsKey && privateKey === '';
            return (
              <button
                key={t.target}
                type="button"
                className="btn small"
                disabled={converting || certificate === '' || wantsKey}
                title={wantsKey ? 'A PFX needs the private key' : `Download as ${t.label}`}
                data-testid={`cert-download-${t.target}`}
                onClick={() => download(t)}
              >
                <DownloadIcon size={14} /> {t.label}
              </button>
            );
          })}
        </div>
        <input
          type="password"
          className="field-input mono cert-passphrase"
          placeholder="PFX export passphrase (optional)"
          aria-label="PFX export passphrase (optional)"
          autoComplete="off"
          value={d('passphrase')}
          data-testid="cert-passphrase"
          onChange={(e) => setD('passphrase', e.target.value)}
        />
      </div>
      {info ? <CertificateInfoTable info={info} /> : null}
    </>
  );
}

// The summary cert_inspect answered.
export function CertificateInfoTable({ info }) {
  let status = 'Valid';
  if (info.expired) status = 'Expired';
  else if (info.notYetValid) status = 'Not yet valid';
  const sans = Array.isArray(info.sans) && info.sans.length > 0 ? info.sans.join(', ') : '—';
  const rows = [
    ['Subject', info.subject],
    ['Issuer', `${info.issuer ?? ''}${info.selfSigned ? ' (self-signed)' : ''}`],
    ['Serial', info.serial],
    ['Valid from', info.notBefore],
    ['Valid to', info.notAfter],
    ['SANs', sans],
    ['Key', info.publicKeyAlgorithm],
    ['Signature', info.signatureAlgorithm],
    ['SHA-256', info.sha256Fingerprint],
  ];
  return (
    <div className="cert-info" data-testid="cert-info">
      <div className="cert-status">
        <span className={status === 'Valid' ? 'ok' : 'bad'} data-testid="cert-status">
          {status}
        </span>
        {info.isCa ? <span className="chip">CA</span> : null}
      </div>
      <table>
        <tbody>
          {rows.map(([label, value]) => (
            <tr key={label}>
              <th scope="row">{label}</th>
              <td className="mono">{value ?? ''}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
