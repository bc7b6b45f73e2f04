import { describe, expect, it } from 'vitest';
import { parseImportText } from '../index.js';

const json = (doc) => JSON.stringify(doc);

describe('encrypted exports', () => {
  const said = (app) => `This ${app}export is encrypted; export it again unencrypted as CSV or JSON.`;
  it.each([
    [
      'a PGP message (Proton Pass)',
      '-----BEGIN PGP MESSAGE-----\n\nwV4DAAAAAAAAAAASAQdAbWFkZS11cCBjaXBoZXJ0ZXh0\n=AbCd\n-----END PGP MESSAGE-----\n',
      'Proton Pass (PGP)',
      'Proton Pass ',
    ],
    [
      'ciphertext beside its key derivation and cipher settings (Padloc)',
      json({
        version: '3.1.0',
        keyParams: { algorithm: 'PBKDF2', hash: 'SHA-256', keySize: 256, iterations: 100000, salt: 'c2FsdHNhbHQ=' },
        encryptionParams: { algorithm: 'AES-GCM', tagSize: 128, keySize: 256, iv: 'aXZpdml2aXY=', additionalData: 'YWQ=' },
        encryptedData: 'bWFkZS11cCBjaXBoZXJ0ZXh0IG9mIGEgdmF1bHQ=',
      }),
      'JSON',
      '',
    ],
    [
      'ciphertext beside a key derivation header',
      json({ kdf: 'argon2id', salt: 'c2FsdA==', iv: 'aXY=', ciphertext: 'bWFkZS11cCBjaXBoZXJ0ZXh0' }),
      'JSON',
      '',
    ],
    ['OpenSSL as base64', 'U2FsdGVkX19tYWRlLXVwIHNhbHQgYW5kIGNpcGhlcnRleHQ=\n', 'OpenSSL (encrypted)', ''],
    ['age', 'age-encryption.org/v1\n-> X25519 bWFkZS11cA\nbWFkZS11cA\n--- bWFjbWFj\n\u0001\u0002\u0003', 'age (encrypted)', ''],
  ])('%s: nothing is imported and the summary says why', (_, text, format, app) => {
    expect(parseImportText(text)).toEqual({ format, items: [], warnings: [said(app)], skipped: 0 });
  });
});
