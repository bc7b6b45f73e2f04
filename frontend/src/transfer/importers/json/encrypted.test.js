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

  const firefox = "This is Firefox's own store of logins (logins.json), encrypted by its profile's key; in Firefox, open Passwords (about:logins), choose Export Passwords, and import the CSV file it writes.";
  const samsungPass =
    'This Samsung Pass export (.spass) is encrypted by the password chosen for it and cannot be read here; move the passwords to an app or browser that exports them as CSV, and import that CSV.';
  const sops = 'This SOPS file is encrypted; decrypt it first (sops --decrypt) and import the decrypted file.';
  const ciphertexts = 'The passwords of this export are encrypted (its entries hold them as ciphertexts); export it again unencrypted as CSV or JSON.';
  const enc = 'ENC[AES256_GCM,data:Tr7oAw==,iv:bWFkZS11cCBpdg==,tag:dGFndGFn,type:str]';
  const lastPass =
    'The user names and passwords of this LastPass file are still encrypted; export the vault again from LastPass (Advanced Options, Export) while signed in, and import the CSV file it writes.';
  // LastPass's cell still encrypted: "!", an IV and a ciphertext in base64
  const lpCipher = (n) => `!${Buffer.alloc(16, n).toString('base64')}|${Buffer.alloc(32, n + 1).toString('base64')}`;
  const login = (n) => ({
    id: n,
    hostname: `https://site${n}.example`,
    encryptedUsername: 'MDoEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECHsYk3TB',
    encryptedPassword: 'MDIEEPgAAAAAAAAAAAAAAAAAAAEwFAYIKoZIhvcNAwcECBn6p5p3aQ',
    encType: 1,
    timeCreated: 1700000000000,
  });
  // base64 of a 20-byte salt, a 16-byte IV and 16 AES blocks, as Samsung Pass writes
  // it: the shortest its tables' headers leave room for
  const bytes = (length) => Buffer.from(Array.from({ length }, (_, i) => (i * 37 + 11) % 256)).toString('base64');
  const spass = bytes(20 + 16 + 16 * 16);
  it.each([
    [
      "Firefox's own logins.json",
      json({ nextId: 3, logins: [login(1), login(2)], potentiallyVulnerablePasswords: [], version: 3 }),
      'Firefox (JSON)',
      firefox,
    ],
    [
      "Firefox's logins.json of no logins",
      json({ nextId: 1, logins: [], potentiallyVulnerablePasswords: [], dismissedBreachAlertsByLoginGUID: {}, version: 3 }),
      'Firefox (JSON)',
      firefox,
    ],
    [
      'JSON SOPS encrypted',
      json({ github: { password: enc }, sops: { kms: [], age: [], lastmodified: '2024-05-01T10:00:00Z', mac: enc, version: '3.8.1' } }),
      'SOPS (JSON)',
      sops,
    ],
    ['YAML SOPS encrypted', `github:\n    user: ${enc}\n    password: ${enc}\nsops:\n    mac: ${enc}\n    version: 3.8.1\n`, 'SOPS (encrypted)', sops],
    ['dotenv SOPS encrypted', `DB_PASSWORD=${enc}\nsops_mac=${enc}\nsops_version=3.8.1\n`, 'SOPS (encrypted)', sops],
    ['INI SOPS encrypted', `[github]\npassword = ${enc}\n\n[sops]\nmac = ${enc}\nversion = 3.8.1\n`, 'SOPS (encrypted)', sops],
    [
      'a Samsung Pass export',
      `${spass}\n`,
      'Samsung Pass (encrypted)',
      samsungPass,
    ],
    [
      'a Samsung Pass export in lines of 76',
      `${spass.match(/.{1,76}/g).join('\r\n')}\r\n`,
      'Samsung Pass (encrypted)',
      samsungPass,
    ],
    [
      'entries whose passwords are ciphertexts named so',
      json([
        { title: 'Mail', username: 'ada', encrypted_password: 'q83vEjRWeJq83vEjRWeJq8==' },
        { title: 'Bank', login: { username: 'ada', passwordEncrypted: 'c2VjcmV0IGNpcGhlcnRleHQ=' } },
        { title: 'Shop', username: 'ada', encryptedPassword: 'YW5vdGhlciBjaXBoZXJ0ZXh0' },
      ]),
      'JSON',
      ciphertexts,
    ],
    [
      'a LastPass CSV whose user names and passwords are still encrypted',
      `url,username,password,totp,extra,name,grouping,fav\nhttp://mail.example,${lpCipher(1)},${lpCipher(2)},,,${lpCipher(3)},,0\n`,
      'LastPass (encrypted)',
      lastPass,
    ],
  ])('%s: nothing is imported and the summary says what to do', (_, text, format, warning) => {
    expect(parseImportText(text)).toEqual({ format, items: [], warnings: [warning], skipped: 0 });
  });

  it.each([
    [
      'one entry of three holding a ciphertext named so is read',
      json([
        { title: 'Mail', password: 'pw1' },
        { title: 'Bank', password: 'pw2' },
        { title: 'Old', encryptedPassword: 'q83vEjRWeJq83vEjRWeJq8==' },
      ]),
      3,
    ],
    ['a TOTP seed alone in base32 is no Samsung Pass export', 'JBSWY3DPEHPK3PXP'.repeat(7), 1],
    // base64 of a salt, an IV and whole AES blocks, too short for Samsung Pass's tables
    ['a key backup of one line of base64 is no Samsung Pass export', `${bytes(20 + 16 + 4 * 16)}\n`, 1, bytes(100)],
    [
      'a PEM body without its armour lines is no Samsung Pass export',
      `${spass.match(/.{1,64}/g).join('\n')}\n`,
      7,
      spass.slice(0, 64),
    ],
    [
      'seven generated passwords of 16 characters are no Samsung Pass export',
      'Xk2pQm9vTr4sLw8z\nBn7cHj3kWq5tYe1u\nRf6gMd2pLs9vKx4a\nTz3wNq8eYb5rJc7m\nPu4kGh6sDn2xVf9q\nWm8aZe1cQr7tHy3p\nLy5bXu9oKi2gSd6n\n',
      7,
      'Xk2pQm9vTr4sLw8z',
    ],
    ['a note that quotes a SOPS value is read', `title,password,notes\nOps,pw,"${enc}"\n`, 1],
    [
      'a text file that mentions "sops:" and a SOPS value without its settings is read',
      'Deploy notes\nsops: we use it for the k8s repo\nadmin password: Adm!n-77\nENC[AES256_GCM,data: is how the encrypted values look\n',
      4,
      'admin password: Adm!n-77',
    ],
    [
      'an entry that holds its plain password beside a ciphertext is read',
      json([{ title: 'A', username: 'helen', password: 'Pl4in!pw', encryptedPassword: 'q83vEjRWeJCrze8SNFZ4kKvN7xI0VniQq83vEjRWeJA=' }]),
      1,
      'Pl4in!pw',
    ],
    [
      "a LastPass CSV with one password that looks like LastPass's ciphertext is read",
      `url,username,password,totp,extra,name,grouping,fav\nhttp://a.example,ada,pw1,,,Mail,,0\nhttp://b.example,ada,${lpCipher(4)},,,Bank,,0\n`,
      2,
    ],
  ])('%s', (_, text, count, secret) => {
    const result = parseImportText(text);
    expect(result.format).not.toMatch(/encrypted|SOPS|Samsung/);
    expect(result.items).toHaveLength(count);
    // a value that may be secret is kept whole, out of sight
    if (secret !== undefined) {
      const hidden = result.items.flatMap((item) => [item.password, ...item.fields.filter((field) => field.hidden).map((field) => field.value)]);
      expect(hidden).toContain(secret);
    }
  });
});
