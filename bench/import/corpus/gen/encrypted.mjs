// Encrypted exports: nothing in them is an entry, and their key material must not
// turn into one. Also a zipped export and a KeePass database, which are no text.
const json = (o) => `${JSON.stringify(o, null, 2)}\n`;
export default function write(add) {
  add(
    'encrypted/pgp-armoured.pgp',
    `-----BEGIN PGP MESSAGE-----

wy4ECQMIQ8fRj3Kp5rTg/2l1n0V8cXy9C1VhG3mNt5R2yZp0xJm7B4HqzL0m1kT
0sBQAbZ9w1v3yXc3s0J8K6Ja1Q2W3e4R5t6Y7u8I9o0PpAaSsDdFfGgHhJjKkLl
ZzXxCcVvBbNnMm1q2w3e4r5t6y7u8i9o0p+/QWERTYUIOPASDFGHJKLZXCVBNM==
=K3x9
-----END PGP MESSAGE-----
`,
    { entries: 0 },
  );
  add(
    'encrypted/padloc-like.json',
    json({
      kind: 'vault-export',
      version: '3.1.0',
      encryptionParams: { algorithm: 'AES-GCM', tagSize: 128, keySize: 256, iv: 'k3Jd9sLq0wPz1xVb', additionalData: 'eyJraW5kIjoidmF1bHQifQ==', version: '3.1.0' },
      keyParams: { algorithm: 'PBKDF2', hash: 'SHA-256', keySize: 256, iterations: 100000, salt: 'Zm9vYmFyYmF6cXV4', version: '3.1.0' },
      encryptedData: 'q8Z0m1kTb4HqzL0wJm7B4HqzL0m1kT0sBQAbZ9w1v3yXc3s0J8K6Ja1Q2W3e4R5t6Y7u8I9o0Pp',
    }),
    { entries: 0 },
  );
  add(
    'encrypted/password-protected.json',
    json({
      encrypted: true,
      passwordProtected: true,
      salt: 'dGhpc2lzYXNhbHQxMjM0NQ==',
      kdfType: 0,
      kdfIterations: 600000,
      kdfMemory: null,
      kdfParallelism: null,
      encKeyValidation_DO_NOT_EDIT: '2.AbCdEfGhIjKlMnOp|QrStUvWxYz0123456789|abcdef',
      data: '2.ZyXwVuTsRqPoNmLk|JiHgFeDcBa9876543210|fedcba',
    }),
    { entries: 0 },
  );
  add(
    'encrypted/openssl-salted.txt',
    'U2FsdGVkX1+3k9sLq0wPz1xVbq8Z0m1kTb4HqzL0wJm7B4HqzL0m1kT0sBQAbZ9w1v3yXc3s0J8K6Ja1Q2W3e4R5\n',
    { entries: 0 },
  );
  add('encrypted/zipped-export.1pux', 'PK\u0003\u0004\u0014\u0000\u0000\u0000export.data', { entries: 0 }, { encoding: 'bytes' });
}
